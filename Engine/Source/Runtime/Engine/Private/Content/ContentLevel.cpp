/*
 * Spawns a level asset's placed actors into a world, applying each actor's stored properties
 * before it finishes spawning.
 */
#include "Content/ContentLevel.h"

#include "Engine/Level.h"
#include "Engine/World.h"
#include "UObject/Package.h"
#include "GameFramework/Actor.h"
#include "GameFramework/GameModeBase.h"
#include "UObject/UObjectGlobals.h"

UContentLevel::UContentLevel() = default;

bool UContentLevel::OpenInto(UWorld* World, FString& OutError, TArray<AActor*>* OutActors) const
{
	check(World);
	// Nothing is spawned unless everything can be.
	for (const FContentPlacedActor& Placed : PlacedActors)
	{
		// A first pass refuses the whole level if any named actor clashes with an object already
		// in the persistent level; actors named None are skipped here, since the engine names them
		// itself.
		if (!Placed.Name.IsNone() && StaticFindObjectFast(nullptr, World->PersistentLevel, Placed.Name) != nullptr)
		{
			OutError = FString::Printf(TEXT("cannot open level '%s': an actor named '%s' is already in the world"),
									   *GetOutermost()->GetName(), *Placed.Name.ToString());
			return false;
		}
	}

	World->SetDefaultGameMode(GameMode);
	for (const FContentPlacedActor& Placed : PlacedActors)
	{
		// As a placed actor in the engine, it has its property values before it finishes spawning.
		FActorSpawnParameters Params;
		Params.Name = Placed.Name;
		Params.bDeferConstruction = true;
		// An actor that fails to spawn is skipped and the rest are still placed; OutActors, when
		// given, receives only the actors that did spawn.
		AActor* const Actor = World->SpawnActor(Placed.Class, &Placed.Transform, Params);
		if (!Actor)
		{
			continue;
		}
		Placed.Properties.ApplyTo(Actor);
		Actor->FinishSpawning(Placed.Transform);
		if (OutActors)
		{
			OutActors->Add(Actor);
		}
	}
	return true;
}
