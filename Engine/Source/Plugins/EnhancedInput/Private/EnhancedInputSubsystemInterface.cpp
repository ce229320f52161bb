/*
 * Forwards context changes to the player input returned by GetPlayerInput, and asks it to rebuild
 * its mappings after each change that the code takes to have altered something. Every method does
 * nothing when that player input is null.
 */
#include "EnhancedInputSubsystemInterface.h"

#include "EnhancedPlayerInput.h"
#include "InputMappingContext.h"

void IEnhancedInputSubsystemInterface::AddMappingContext(const UInputMappingContext* MappingContext,
														 const int32 Priority, const FModifyContextOptions& Options)
{
	UEnhancedPlayerInput* const PlayerInput = GetPlayerInput();
	if (MappingContext && PlayerInput)
	{
		// Re-adding an applied context only changes its priority, but the rebuild is still
		// requested because priority decides which keys each context may consume.
		PlayerInput->AddAppliedContext(MappingContext, Priority);
		RequestRebuildControlMappings(Options);
	}
}

void IEnhancedInputSubsystemInterface::RemoveMappingContext(const UInputMappingContext* MappingContext,
															const FModifyContextOptions& Options)
{
	UEnhancedPlayerInput* const PlayerInput = GetPlayerInput();
	// The rebuild is skipped when the context was not applied, so removing an unknown context
	// costs nothing.
	if (MappingContext && PlayerInput && PlayerInput->RemoveAppliedContext(MappingContext))
	{
		RequestRebuildControlMappings(Options);
	}
}

void IEnhancedInputSubsystemInterface::ClearAllMappings()
{
	if (UEnhancedPlayerInput* const PlayerInput = GetPlayerInput())
	{
		PlayerInput->ClearAppliedContexts();
		// Default options, so keys held now are ignored by the mappings until released.
		RequestRebuildControlMappings(FModifyContextOptions());
	}
}

void IEnhancedInputSubsystemInterface::RequestRebuildControlMappings(const FModifyContextOptions& Options)
{
	if (UEnhancedPlayerInput* const PlayerInput = GetPlayerInput())
	{
		PlayerInput->RequestRebuildControlMappings(Options);
	}
}

bool IEnhancedInputSubsystemInterface::HasMappingContext(const UInputMappingContext* MappingContext) const
{
	// The found priority is discarded; it is only written when the context is found.
	int32 Priority = 0;
	return HasMappingContext(MappingContext, Priority);
}

bool IEnhancedInputSubsystemInterface::HasMappingContext(const UInputMappingContext* MappingContext,
														 int32& OutFoundPriority) const
{
	const UEnhancedPlayerInput* const PlayerInput = GetPlayerInput();
	return MappingContext && PlayerInput && PlayerInput->FindAppliedContextPriority(MappingContext, OutFoundPriority);
}
