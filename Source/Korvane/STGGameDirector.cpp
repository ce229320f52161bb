#include "STGGameDirector.h"

ASTGGameDirector::ASTGGameDirector()
{
	// Only the can-ever-tick switch: interval, group, start state and ticking while paused keep the
	// engine's defaults, so the director stands still while the game is paused.
	PrimaryActorTick.bCanEverTick = true;
}

void ASTGGameDirector::BeginPlay()
{
	Super::BeginPlay();
}

void ASTGGameDirector::Tick(float DeltaTime)
{
	Super::Tick(DeltaTime);
}
