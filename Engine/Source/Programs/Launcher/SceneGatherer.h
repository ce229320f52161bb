// Gathers everything a player's screen shows of a world for one frame.
#pragma once

#include "CoreMinimal.h"

class UWorld;
struct FSceneFrame;

// The view of player controller 0 (nothing of the world without one), the widgets on the world's screen and
// GEngine's on-screen messages, in pixels of a view of ViewSize.
void GatherScene(const UWorld* World, FIntPoint ViewSize, FSceneFrame& OutFrame);
