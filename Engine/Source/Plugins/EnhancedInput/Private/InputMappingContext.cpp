/*
 * Edits a context's list of key mappings. The edits reach the player's mappings only when they are
 * next rebuilt from the applied contexts.
 */
#include "InputMappingContext.h"

#include "InputAction.h"

UInputMappingContext::UInputMappingContext() = default;

FEnhancedActionKeyMapping& UInputMappingContext::MapKey(const UInputAction* Action, FKey ToKey)
{
	// Appends even a duplicate pair; the returned reference lasts only until the list changes.
	return Mappings.Add_GetRef(FEnhancedActionKeyMapping(Action, ToKey));
}

void UInputMappingContext::UnmapKey(const UInputAction* Action, FKey Key)
{
	// Removes every mapping of that action and key, whatever its modifiers.
	Mappings.RemoveAll([Action, &Key](const FEnhancedActionKeyMapping& Mapping)
					   { return Mapping.Action == Action && Mapping.Key == Key; });
}

void UInputMappingContext::UnmapAllKeysFromAction(const UInputAction* Action)
{
	Mappings.RemoveAll([Action](const FEnhancedActionKeyMapping& Mapping) { return Mapping.Action == Action; });
}

void UInputMappingContext::UnmapAll()
{
	Mappings.Reset();
}
