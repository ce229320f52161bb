/*
 * Returns a player's controller, optionally filtered to the one that belongs to a given world.
 */
#include "Engine/Player.h"

#include "Engine/World.h"
#include "GameFramework/PlayerController.h"

UPlayer::UPlayer() = default;

APlayerController* UPlayer::GetPlayerController(const UWorld* const InWorld) const
{
	if (!InWorld || !PlayerController)
	{
		return PlayerController;
	}
	// With no world or no controller, the stored controller (possibly null) comes back as is;
	// otherwise it is returned only if it lives in InWorld.
	return PlayerController->GetWorld() == InWorld ? PlayerController.Get() : nullptr;
}
