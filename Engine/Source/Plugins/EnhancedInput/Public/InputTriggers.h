// When an action acts: its trigger state each frame, and the events a change of state fires.
#pragma once

#include "CoreMinimal.h"
#include "InputTriggers.generated.h"

// Where an action stands in a frame. An action without triggers of its own is Triggered while its value is
// not zero, and None otherwise.
UENUM(BlueprintType)
enum class ETriggerState : uint8
{
	// Not acting.
	None,
	// Acting, but not (yet) triggered.
	Ongoing,
	// Triggered.
	Triggered,
};

// The events bindings listen to; each is one bit, so a frame can fire several (Started and Triggered when an
// action triggers from nothing).
UENUM(BlueprintType, meta = (Bitflags, UseEnumValuesAsMaskValuesInEditor = "true"))
enum class ETriggerEvent : uint8
{
	// No event: a binding to it never fires.
	None = 0 UMETA(Hidden),
	// Every frame the action is triggered (None or Ongoing to Triggered, or Triggered to Triggered).
	Triggered = 1,
	// The frame the action starts acting (None to Ongoing or Triggered).
	Started = 2,
	// Every frame the action acts without triggering (Ongoing to Ongoing, Triggered to Ongoing).
	Ongoing = 4,
	// The frame the action stops acting without having triggered (Ongoing to None).
	Canceled = 8,
	// The frame the action stops after it triggered (Triggered to None).
	Completed = 16,
};
ENUM_CLASS_FLAGS(ETriggerEvent);
