/*
 * Tracks whether a tick function is enabled. Before registration, SetTickFunctionEnable stores the
 * starting state; after it, the call changes the live flag. Registration happens only when
 * bCanEverTick is set and copies the starting state in, while unregistering clears both flags.
 * Actor and component ticks reach their target only while it is valid and not being destroyed.
 */
#include "Engine/EngineBaseTypes.h"

#include "Components/ActorComponent.h"
#include "GameFramework/Actor.h"

FTickFunction::FTickFunction() : bTickEvenWhenPaused(false), bCanEverTick(false), bStartWithTickEnabled(true) {}

void FTickFunction::SetTickFunctionEnable(const bool bInEnabled)
{
	if (bRegistered)
	{
		bTickEnabled = bInEnabled;
	}
	else
	{
		bStartWithTickEnabled = bInEnabled;
	}
}

void FTickFunction::RegisterTickFunction()
{
	if (bCanEverTick && !bRegistered)
	{
		bRegistered = true;
		bTickEnabled = bStartWithTickEnabled;
	}
}

void FTickFunction::UnRegisterTickFunction()
{
	bRegistered = false;
	bTickEnabled = false;
}

void FActorTickFunction::ExecuteTick(const float DeltaTime, const ELevelTick TickType)
{
	if (Target && IsValid(Target) && !Target->IsActorBeingDestroyed())
	{
		Target->TickActor(DeltaTime, TickType, *this);
	}
}

void FActorComponentTickFunction::ExecuteTick(const float DeltaTime, const ELevelTick TickType)
{
	if (Target && IsValid(Target) && !Target->IsBeingDestroyed())
	{
		Target->TickComponent(DeltaTime, TickType, this);
	}
}
