/*
 * Keeps this component's action bindings as owned pointers in the order they were made; removal
 * reshapes that list, and calls already gathered for the current input step run on copies, so
 * removal doesn't affect them.
 */
#include "EnhancedInputComponent.h"

UEnhancedInputComponent::UEnhancedInputComponent(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
}

bool UEnhancedInputComponent::RemoveBindingByHandle(const uint32 Handle)
{
	// Every binding with that handle goes; clones share their source's handle, but these live only
	// in the player input's pending calls, not in this list.
	return EnhancedActionEventBindings.RemoveAll([Handle](const TUniquePtr<FEnhancedInputActionEventBinding>& Binding)
												 { return Binding->GetHandle() == Handle; }) > 0;
}

bool UEnhancedInputComponent::RemoveActionEventBinding(const int32 BindingIndex)
{
	// Indices follow binding order, so removing one shifts the index of every later binding down
	// by one.
	if (!EnhancedActionEventBindings.IsValidIndex(BindingIndex))
	{
		return false;
	}
	EnhancedActionEventBindings.RemoveAt(BindingIndex);
	return true;
}

void UEnhancedInputComponent::ClearActionEventBindings()
{
	EnhancedActionEventBindings.Reset();
}
