// APlayerStart: where a player's pawn enters the level.
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "PlayerStart.generated.h"

// Placed in a level; the game mode spawns a player's default pawn at the first one (or at the one whose tag a
// restart names), facing its yaw.
UCLASS(Blueprintable, hidecategories = (Collision))
class ENGINE_API APlayerStart : public AActor
{
	GENERATED_BODY()

public:
	APlayerStart(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// A name FindPlayerStart can ask for.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Object)
	FName PlayerStartTag;
};
