// Writes a snapshot of a world's live actors as JSON: class, name, location and reflected properties.
#pragma once

#include "CoreMinimal.h"

class UWorld;

// The snapshot as text: { "Time": ..., "Frames": ..., "Actors": [ { "Class", "Name", "Location", "Properties" } ] },
// the actors in the order they entered the world.
FString MakeActorDump(const UWorld* World, int64 FramesRun);

// Writes the snapshot to a file; false with a message when it cannot be written.
bool WriteActorDump(const UWorld* World, int64 FramesRun, const FString& Filename, FString& OutError);
