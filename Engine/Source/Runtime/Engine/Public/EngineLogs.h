// The Engine module's log categories.
#pragma once

#include "CoreMinimal.h"

// Spawning actors (refused spawns are errors here).
ENGINE_API DECLARE_LOG_CATEGORY_EXTERN(LogSpawn, Log, All);
// Actors and components.
ENGINE_API DECLARE_LOG_CATEGORY_EXTERN(LogActor, Log, All);
// Worlds: creation, play, pause, teardown.
ENGINE_API DECLARE_LOG_CATEGORY_EXTERN(LogWorld, Log, All);
// Content assets read from the project's Content folder.
ENGINE_API DECLARE_LOG_CATEGORY_EXTERN(LogContent, Log, All);
