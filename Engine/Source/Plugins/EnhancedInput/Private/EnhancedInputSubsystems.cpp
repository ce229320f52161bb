/*
 * Finds a local player's player input by going from the local player to its controller and then to
 * the controller's player input; any missing step, or an input of another class, gives null.
 */
#include "EnhancedInputSubsystems.h"

#include "Engine/LocalPlayer.h"
#include "EnhancedPlayerInput.h"
#include "GameFramework/PlayerController.h"

UEnhancedInputLocalPlayerSubsystem::UEnhancedInputLocalPlayerSubsystem() = default;

UEnhancedPlayerInput* UEnhancedInputLocalPlayerSubsystem::GetPlayerInput() const
{
	const ULocalPlayer* const LocalPlayer = GetLocalPlayer<ULocalPlayer>();
	const APlayerController* const PlayerController = LocalPlayer ? LocalPlayer->PlayerController.Get() : nullptr;
	return PlayerController ? Cast<UEnhancedPlayerInput>(PlayerController->PlayerInput.Get()) : nullptr;
}
