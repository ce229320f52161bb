// UPlayer: a player of the game, on this machine or (in the engine) across the network.
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectPtr.h"
#include "UObject/Object.h"
#include "Player.generated.h"

class APlayerController;
class UWorld;

UCLASS(Transient, config = Engine)
class ENGINE_API UPlayer : public UObject
{
	GENERATED_BODY()

public:
	UPlayer();

	// The controller the player plays through, once the game mode has logged the player in.
	UPROPERTY(Transient)
	TObjectPtr<APlayerController> PlayerController;

	// The player's controller when it is in that world, else null.
	APlayerController* GetPlayerController(const UWorld* const InWorld) const;
};
