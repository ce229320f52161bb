// IEnhancedInputSubsystemInterface: applying mapping contexts to a player's input.
#pragma once

#include "CoreMinimal.h"

class UEnhancedPlayerInput;
class UInputMappingContext;

// How a change of the applied contexts takes effect.
struct FModifyContextOptions
{
	// Keys held when the mappings are rebuilt are ignored by the mappings new to them until released, so a
	// held key does not suddenly act through a context added under it.
	uint8 bIgnoreAllPressedKeysUntilRelease : 1 = true;
	// Rebuilds the mappings now even during the input step (otherwise they are rebuilt when it ends).
	uint8 bForceImmediately : 1 = false;
	// Tells the user settings of the change (kept for the engine's signature; there are none here).
	uint8 bNotifyUserSettings : 1 = false;
};

// Implemented by the subsystems that own a player input (the local player's). A null context is ignored.
class ENHANCEDINPUT_API IEnhancedInputSubsystemInterface
{
public:
	virtual ~IEnhancedInputSubsystemInterface() = default;

	// The player input the contexts apply to; null while the player has no controller.
	virtual UEnhancedPlayerInput* GetPlayerInput() const = 0;

	// Applies a context at a priority (a context applied already takes the new priority). Higher priorities
	// are evaluated first. Nothing happens without a player input.
	virtual void AddMappingContext(const UInputMappingContext* MappingContext, int32 Priority,
								   const FModifyContextOptions& Options = FModifyContextOptions());
	virtual void RemoveMappingContext(const UInputMappingContext* MappingContext,
									  const FModifyContextOptions& Options = FModifyContextOptions());
	// Removes every applied context.
	virtual void ClearAllMappings();
	// Rebuilds the mappings from the applied contexts (when the input step ends, unless forced).
	virtual void RequestRebuildControlMappings(const FModifyContextOptions& Options = FModifyContextOptions());

	// Whether the context is applied (and at which priority).
	virtual bool HasMappingContext(const UInputMappingContext* MappingContext) const;
	virtual bool HasMappingContext(const UInputMappingContext* MappingContext, int32& OutFoundPriority) const;
};
