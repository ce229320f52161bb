#include "Components/InputComponent.h"

UInputComponent::UInputComponent(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
	bBlockInput = false;
}

FInputBindingHandle::FInputBindingHandle()
{
	// Handles are never reused, so a stale one removes nothing.
	static uint32 NextHandle = 0;
	Handle = ++NextHandle;
}
