// UContentLevel: a level read from content, checked and ready to be opened into a world.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Templates/SubclassOf.h"
#include "Content/ContentPropertyValues.h"
#include "ContentLevel.generated.h"

class AActor;
class AGameModeBase;
class UWorld;

// One actor the level places.
struct FContentPlacedActor
{
	UClass* Class = nullptr;
	FName Name;
	FTransform Transform;
	FContentPropertyValues Properties;
};

UCLASS()
class ENGINE_API UContentLevel : public UObject
{
	GENERATED_BODY()

public:
	UContentLevel();

	// The game mode the level names, or null.
	UPROPERTY(VisibleAnywhere, Category = Level)
	TSubclassOf<AGameModeBase> GameMode;

	const TArray<FContentPlacedActor>& GetPlacedActors() const { return PlacedActors; }
	void AddPlacedActor(FContentPlacedActor&& PlacedActor) { PlacedActors.Add(MoveTemp(PlacedActor)); }

	// Spawns the placed actors into the world in order, each deferred, given its property values, then
	// finished; records the game mode in the world. Fails, spawning nothing, when a name is taken.
	bool OpenInto(UWorld* World, FString& OutError, TArray<AActor*>* OutActors = nullptr) const;

private:
	TArray<FContentPlacedActor> PlacedActors;
};
