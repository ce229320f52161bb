/*
 * Resets the frame, then fills it back to front: the world only when a player view exists, then
 * viewport widgets, then on-screen messages over them.
 */
#include "SceneGatherer.h"

#include "Engine/Engine.h"
#include "OverlayGatherer.h"
#include "SceneFrame.h"
#include "ViewProjection.h"
#include "WorldSceneGatherer.h"

void GatherScene(const UWorld* World, const FIntPoint ViewSize, FSceneFrame& OutFrame)
{
	OutFrame.Reset(ViewSize);
	FMinimalViewInfo View;
	if (GetPlayerView(World, View))
	{
		GatherWorldScene(World, FViewProjection(View, ViewSize), OutFrame);
	}
	GatherViewportWidgets(World, OutFrame);
	GatherOnScreenMessages(GEngine, OutFrame);
}
