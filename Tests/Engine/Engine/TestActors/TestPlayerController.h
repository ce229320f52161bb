// ATestPlayerController: a player controller whose input step is recorded.
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/PlayerController.h"
#include "TestPlayerController.generated.h"

UCLASS()
class ENGINETESTS_API ATestPlayerController : public APlayerController
{
	GENERATED_BODY()

public:
	virtual void TickPlayerInput(const float DeltaSeconds, const bool bGamePaused) override;
};
