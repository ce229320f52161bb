// ATestGameMode: a game mode whose players get an ATestPossessionPawn.
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/GameModeBase.h"
#include "TestGameMode.generated.h"

UCLASS()
class ENGINETESTS_API ATestGameMode : public AGameModeBase
{
	GENERATED_BODY()

public:
	ATestGameMode();
};
