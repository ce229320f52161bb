// What the screen shows over the world, gathered into a frame: the widgets added to the viewport and the
// engine's on-screen debug messages.
#pragma once

#include "CoreMinimal.h"

class UEngine;
class UWorld;
struct FSceneFrame;

// Widgets are laid out on a 1920x1080 screen of slate units, scaled uniformly to fit the view.
constexpr double OverlayLayoutWidth = 1920.0;
constexpr double OverlayLayoutHeight = 1080.0;
double GetOverlayScale(FIntPoint ViewSize);

// The widgets shown on the world's screen, back to front: each visible text block's current text in its colour
// and font size, each visible image's rectangle; a canvas places its children at their slots. A hidden or
// collapsed widget hides what it holds.
void GatherViewportWidgets(const UWorld* World, FSceneFrame& OutFrame);

// The engine's on-screen debug messages showing now, top to bottom as the engine orders them (the newer on
// top), in a column at the left below the corner where a HUD keeps its score.
void GatherOnScreenMessages(const UEngine* Engine, FSceneFrame& OutFrame);

// A line of the launcher's own (a hint to the player), centred near the bottom of the screen.
void AddStatusLine(const FString& Text, const FColor Color, FSceneFrame& OutFrame);
