// FViewProjection: maps world points to pixels of a view of a given size, as a camera's view info sees them.
#pragma once

#include "Camera/CameraTypes.h"
#include "CoreMinimal.h"
#include "SceneFrame.h"

class UWorld;

// The field of view is horizontal (the view's width shows it whatever its height); an orthographic view
// shows OrthoWidth world units across its width. The view's own axes decide the screen's: its right (Y) axis
// points right, its up (Z) axis up; a camera pitched -90 degrees with no yaw looks down with world +X up and
// world +Y right.
class FViewProjection
{
public:
	// Points nearer to a perspective camera than this (world units) are not drawn.
	static constexpr double NearClipPlane = 10.0;

	FViewProjection(const FMinimalViewInfo& InView, FIntPoint InViewSize);

	// The pixel a world point lands on; false when a perspective view cannot see it (behind the near plane) or it
	// lands too far out to be drawn (see IsDrawablePixel), or nowhere (a view at no finite place).
	bool Project(const FVector& WorldPoint, FVector2D& OutPixel) const;
	// How many pixels one world unit across the view covers at the point's depth (0 where nothing shows).
	double GetPixelsPerUnit(const FVector& WorldPoint) const;
	// How far in front of the camera the point is, along its view direction.
	double GetDepth(const FVector& WorldPoint) const { return (WorldPoint - Location) | Forward; }

	bool IsOrthographic() const { return bOrthographic; }

private:
	FVector Location;
	FVector Forward;
	FVector Right;
	FVector Up;
	FVector2D Centre;
	bool bOrthographic = false;
	// Perspective: pixels per unit of (sideways offset / depth). Orthographic: pixels per world unit.
	double Scale = 1.0;
};

// Player controller 0's view (its view target's camera); false when the world has no player controller.
bool GetPlayerView(const UWorld* World, FMinimalViewInfo& OutView);
