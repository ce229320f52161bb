/*
 * Static helpers that find the world from any object, then read or change it: actors by class,
 * pause state, and player controllers or pawns by index. Each helper goes through
 * GetWorldFromContext and returns empty, null or false when no world is found.
 */
#include "Kismet/GameplayStatics.h"

#include "Engine/Engine.h"
#include "Engine/World.h"
#include "EngineGlobals.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"

UWorld* UGameplayStatics::GetWorldFromContext(const UObject* WorldContextObject)
{
	if (GEngine)
	{
		// With an engine present, the lookup goes through it, which logs a failure and yields
		// null.
		return GEngine->GetWorldFromContextObject(WorldContextObject, EGetWorldErrorMode::LogAndReturnNull);
	}
	// Without an engine, the object's own world is used, and a null object gives null.
	return WorldContextObject ? WorldContextObject->GetWorld() : nullptr;
}

void UGameplayStatics::GetAllActorsOfClass(const UObject* WorldContextObject, TSubclassOf<AActor> ActorClass,
										   TArray<AActor*>& OutActors)
{
	// Cleared first, so the caller gets an empty array rather than stale entries when the class or
	// world is missing.
	OutActors.Reset();
	// No class finds nothing rather than every actor.
	UClass* const Class = ActorClass.Get();
	if (!Class)
	{
		return;
	}
	if (const UWorld* const World = GetWorldFromContext(WorldContextObject))
	{
		World->GetActorsOfClass(Class, OutActors);
	}
}

AActor* UGameplayStatics::GetActorOfClass(const UObject* WorldContextObject, TSubclassOf<AActor> ActorClass)
{
	TArray<AActor*> Actors;
	GetAllActorsOfClass(WorldContextObject, ActorClass, Actors);
	// The first match in the order GetActorsOfClass fills the array, or null when there is none.
	return Actors.Num() > 0 ? Actors[0] : nullptr;
}

bool UGameplayStatics::SetGamePaused(const UObject* WorldContextObject, const bool bPaused)
{
	UWorld* const World = GetWorldFromContext(WorldContextObject);
	if (!World)
	{
		return false;
	}
	World->SetGamePaused(bPaused);
	return true;
}

bool UGameplayStatics::IsGamePaused(const UObject* WorldContextObject)
{
	const UWorld* const World = GetWorldFromContext(WorldContextObject);
	return World ? World->IsPaused() : false;
}

APlayerController* UGameplayStatics::GetPlayerController(const UObject* WorldContextObject, const int32 PlayerIndex)
{
	const UWorld* const World = GetWorldFromContext(WorldContextObject);
	if (!World)
	{
		return nullptr;
	}
	// Only non-null controllers are counted: with controllers [A, null, B], index 1 gives B.
	int32 Index = 0;
	for (FConstPlayerControllerIterator It = World->GetPlayerControllerIterator(); It; ++It)
	{
		APlayerController* const PlayerController = It->Get();
		if (PlayerController)
		{
			if (Index == PlayerIndex)
			{
				return PlayerController;
			}
			++Index;
		}
	}
	return nullptr;
}

APawn* UGameplayStatics::GetPlayerPawn(const UObject* WorldContextObject, const int32 PlayerIndex)
{
	APlayerController* const PlayerController = GetPlayerController(WorldContextObject, PlayerIndex);
	return PlayerController ? PlayerController->GetPawn() : nullptr;
}
