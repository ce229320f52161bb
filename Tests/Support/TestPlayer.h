// FTestPlayer: player 0 of a test world as a test drives and reads it: its keys, its controller, its pawn
// and what it sees.
#pragma once

#include "CoreMinimal.h"
#include "InputCoreTypes.h"
#include "Templates/Casts.h"

#include <initializer_list>

class AActor;
class APawn;
class APlayerController;
class UWorld;

class FTestPlayer
{
public:
	explicit FTestPlayer(UWorld* InWorld) : World(InWorld) {}

	// Player 0's controller and pawn (UGameplayStatics, index 0), or null.
	APlayerController* GetController() const;
	APawn* GetPawn() const;
	template<class T>
	T* GetPawn() const
	{
		return Cast<T>(GetPawn());
	}
	// What player 0 sees through, or null without a controller.
	AActor* GetViewTarget() const;

	// Key events, as the platform sends them; each takes effect at the next frame's input step. False when
	// there is no player controller (with a player input) or the key is unknown.
	bool PressKey(const FKey& Key) const;
	bool ReleaseKey(const FKey& Key) const;
	bool PressKeys(std::initializer_list<FKey> Keys) const;
	bool ReleaseKeys(std::initializer_list<FKey> Keys) const;
	// A press and a release before the next frame: the key counts as held for that one frame.
	bool TapKey(const FKey& Key) const;

private:
	UWorld* World = nullptr;
};
