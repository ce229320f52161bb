// AInputTestGameMode: a game mode whose players get an AInputRecordingPawn.
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/GameModeBase.h"
#include "InputTestGameMode.generated.h"

UCLASS()
class ENHANCEDINPUTTESTS_API AInputTestGameMode : public AGameModeBase
{
	GENERATED_BODY()

public:
	AInputTestGameMode();
};
