// ULocalPlayer: a player on this machine, with the subsystems made for it.
#pragma once

#include "CoreMinimal.h"
#include "Engine/Player.h"
#include "Subsystems/LocalPlayerSubsystem.h"
#include "Subsystems/SubsystemCollection.h"
#include "LocalPlayer.generated.h"

// A world that plays with a game mode makes local player 0 when play begins; the player's subsystems
// (every ULocalPlayerSubsystem class loaded then) are made and initialised when it is added, and go when it
// is removed or destroyed.
UCLASS(Transient, config = Engine)
class ENGINE_API ULocalPlayer : public UPlayer
{
	GENERATED_BODY()

public:
	ULocalPlayer();

	// The player joins the game: its subsystems are made.
	virtual void PlayerAdded();
	// The player leaves the game: its subsystems are deinitialised.
	virtual void PlayerRemoved();

	// The player's subsystem of that class (or of a class derived from it), or null.
	template<class TSubsystemClass>
	TSubsystemClass* GetSubsystem() const
	{
		return SubsystemCollection.GetSubsystem<TSubsystemClass>();
	}

	template<class TSubsystemClass>
	static FORCEINLINE TSubsystemClass* GetSubsystem(const ULocalPlayer* LocalPlayer)
	{
		return LocalPlayer ? LocalPlayer->GetSubsystem<TSubsystemClass>() : nullptr;
	}

	// Which physical controller (keyboard, pad) the player uses.
	int32 GetControllerId() const { return ControllerId; }
	void SetControllerId(int32 NewControllerId) { ControllerId = NewControllerId; }

	virtual UWorld* GetWorld() const override;
	virtual void BeginDestroy() override;

private:
	FSubsystemCollection<ULocalPlayerSubsystem> SubsystemCollection;
	int32 ControllerId = 0;
};
