/*
 * Defaulted constructors for the base and local player subsystem classes.
 */
#include "Subsystems/Subsystem.h"

#include "Subsystems/LocalPlayerSubsystem.h"

USubsystem::USubsystem() = default;

ULocalPlayerSubsystem::ULocalPlayerSubsystem() = default;
