// Debug drawing: lines a world shows for a frame, a while, or until flushed.
#pragma once

#include "CoreMinimal.h"

#ifndef ENABLE_DRAW_DEBUG
#define ENABLE_DRAW_DEBUG 1
#endif

class UWorld;

// The depth priority of lines drawn in front of everything.
enum ESceneDepthPriorityGroup : int
{
	SDPG_World = 0,
	SDPG_Foreground = 1,
	SDPG_MAX = 2,
};

// Draws a line in the world. Not persistent with a life time of 0 or less (-1, the default) shows it for the
// frame it is drawn in only: the next frame clears it when it begins. A life time above 0 shows it for that
// many seconds of frames; bPersistentLines shows it until FlushPersistentDebugLines. A depth priority of
// SDPG_Foreground draws it in front of everything. Nothing is drawn without a world.
ENGINE_API void DrawDebugLine(const UWorld* InWorld, FVector const& LineStart, FVector const& LineEnd,
							  FColor const& Color, bool bPersistentLines = false, float LifeTime = -1.f,
							  uint8 DepthPriority = 0, float Thickness = 0.f);

// Removes every persistent and timed line of the world.
ENGINE_API void FlushPersistentDebugLines(const UWorld* InWorld);
