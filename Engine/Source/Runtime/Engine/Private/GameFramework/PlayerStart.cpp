#include "GameFramework/PlayerStart.h"

#include "Components/SceneComponent.h"

APlayerStart::APlayerStart(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
	// The place the pawn starts at.
	SetRootComponent(CreateDefaultSubobject<USceneComponent>(TEXT("DefaultSceneRoot")));
}
