// Fixture: a game mode with a config name and hidden categories.
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/GameModeBase.h"
#include "STGGameMode.generated.h"

/**
 * The game mode of the arena.
 *
 * Names the ship as the default pawn.
 */
UCLASS(config = Game, hidecategories = (Navigation))
class KORVANE_API ASTGGameMode : public AGameModeBase
{
	GENERATED_BODY()

public:
	ASTGGameMode(const FObjectInitializer& ObjectInitializer);

	UPROPERTY(Config, EditDefaultsOnly, Category = "Rules")
	int32 StartingLives = 3;
};
