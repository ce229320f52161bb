/*
 * Turns off ticking for this actor type, so it cannot be set to tick later.
 */
#include "GameFramework/Info.h"

AInfo::AInfo(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
	PrimaryActorTick.bCanEverTick = false;
}
