/*
 * Drives and inspects player 0 of the world: its controller, its pawn, its view target, and key
 * input fed straight into the controller's InputKey. Each call looks the controller up again and
 * returns false or null when there is none.
 */
#include "Support/TestPlayer.h"

#include "Engine/World.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include "Kismet/GameplayStatics.h"

APlayerController* FTestPlayer::GetController() const
{
	return UGameplayStatics::GetPlayerController(World, 0);
}

APawn* FTestPlayer::GetPawn() const
{
	return UGameplayStatics::GetPlayerPawn(World, 0);
}

AActor* FTestPlayer::GetViewTarget() const
{
	const APlayerController* const Controller = GetController();
	return Controller ? Controller->GetViewTarget() : nullptr;
}

bool FTestPlayer::PressKey(const FKey& Key) const
{
	APlayerController* const Controller = GetController();
	return Controller && Controller->InputKey(Key, IE_Pressed, 1.0f, false);
}

bool FTestPlayer::ReleaseKey(const FKey& Key) const
{
	APlayerController* const Controller = GetController();
	return Controller && Controller->InputKey(Key, IE_Released, 0.0f, false);
}

bool FTestPlayer::PressKeys(std::initializer_list<FKey> Keys) const
{
	bool bAll = true;
	for (const FKey& Key : Keys)
	{
		// PressKey runs before the && so every key is still pressed after a failure, while bAll
		// records whether all of them succeeded.
		bAll = PressKey(Key) && bAll;
	}
	return bAll;
}

bool FTestPlayer::ReleaseKeys(std::initializer_list<FKey> Keys) const
{
	bool bAll = true;
	for (const FKey& Key : Keys)
	{
		bAll = ReleaseKey(Key) && bAll;
	}
	return bAll;
}

bool FTestPlayer::TapKey(const FKey& Key) const
{
	// If the press fails, the release is skipped.
	return PressKey(Key) && ReleaseKey(Key);
}
