// The module's game mode: names the player ship as the default pawn.
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/GameModeBase.h"
#include "STGGameMode.generated.h"

UCLASS()
class KORVANE_API ASTGGameMode : public AGameModeBase
{
	GENERATED_BODY()

public:
	ASTGGameMode();
};
