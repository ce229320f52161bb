#include "GameFramework/Controller.h"

#include "Engine/World.h"
#include "GameFramework/Pawn.h"

AController::AController()
{
	PrimaryActorTick.bCanEverTick = true;
}

void AController::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	if (UWorld* const World = GetWorld())
	{
		World->AddController(this);
	}
}

void AController::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	if (UWorld* const World = GetWorld())
	{
		World->RemoveController(this);
	}
	Super::EndPlay(EndPlayReason);
}
