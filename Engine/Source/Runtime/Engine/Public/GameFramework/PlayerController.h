// APlayerController: the controller of a player, which turns the player's input into actions.
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Controller.h"
#include "PlayerController.generated.h"

UCLASS(config = Game, BlueprintType, Blueprintable)
class ENGINE_API APlayerController : public AController
{
	GENERATED_BODY()

public:
	APlayerController();

	// The input step of a frame: processes the player's input, calling what is bound to it.
	virtual void TickPlayerInput(const float DeltaSeconds, const bool bGamePaused);
};
