/*
 * A level's world is simply the OwningWorld pointer stored in it.
 */
#include "Engine/Level.h"

#include "Engine/World.h"

ULevel::ULevel() = default;

UWorld* ULevel::GetWorld() const
{
	return OwningWorld;
}
