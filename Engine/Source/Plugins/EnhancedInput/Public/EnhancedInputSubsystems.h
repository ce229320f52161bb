// UEnhancedInputLocalPlayerSubsystem: the Enhanced Input of one local player.
#pragma once

#include "CoreMinimal.h"
#include "EnhancedInputSubsystemInterface.h"
#include "Subsystems/LocalPlayerSubsystem.h"
#include "EnhancedInputSubsystems.generated.h"

// Made for every local player while the plug-in is loaded; it applies mapping contexts to the player
// input of the player's controller.
UCLASS()
class ENHANCEDINPUT_API UEnhancedInputLocalPlayerSubsystem : public ULocalPlayerSubsystem,
															 public IEnhancedInputSubsystemInterface
{
	GENERATED_BODY()

public:
	UEnhancedInputLocalPlayerSubsystem();

	virtual UEnhancedPlayerInput* GetPlayerInput() const override;
};
