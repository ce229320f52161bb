#include "Engine/LocalPlayer.h"

#include "GameFramework/PlayerController.h"

ULocalPlayer::ULocalPlayer() = default;

void ULocalPlayer::PlayerAdded()
{
	SubsystemCollection.Initialize(this);
}

void ULocalPlayer::PlayerRemoved()
{
	SubsystemCollection.Deinitialize();
}

UWorld* ULocalPlayer::GetWorld() const
{
	if (PlayerController)
	{
		return PlayerController->GetWorld();
	}
	UObject* const Outer = GetOuter();
	return Outer ? Outer->GetWorld() : nullptr;
}

void ULocalPlayer::BeginDestroy()
{
	// A player torn down with its world leaves the game then.
	PlayerRemoved();
	Super::BeginDestroy();
}
