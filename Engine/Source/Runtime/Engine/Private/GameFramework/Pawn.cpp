#include "GameFramework/Pawn.h"

#include "GameFramework/Controller.h"

APawn::APawn()
{
	PrimaryActorTick.bCanEverTick = true;
}
