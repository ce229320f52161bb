/*
 * Builds a camera's projection once from its view info and view size, then maps world points to
 * pixels: the camera's axes split an offset into depth, right and up, and Scale turns those into
 * pixels, divided by depth in perspective views.
 */
#include "ViewProjection.h"

#include "Engine/World.h"
#include "GameFramework/PlayerController.h"

#include <cmath>

namespace
{
// Views narrower or wider than this would divide by nearly nothing.
constexpr double MinFieldOfView = 1.0;
constexpr double MaxFieldOfView = 179.0;
// An orthographic width of 0 or less has nothing to show; the engine's default stands in for it.
constexpr double DefaultOrthoWidth = 512.0;
} // namespace

FViewProjection::FViewProjection(const FMinimalViewInfo& InView, const FIntPoint InViewSize)
	: Location(InView.Location), Centre(InViewSize.X * 0.5, InViewSize.Y * 0.5),
	  bOrthographic(InView.ProjectionMode == ECameraProjectionMode::Orthographic)
{
	const FQuat Rotation = InView.Rotation.Quaternion();
	Forward = Rotation.GetAxisX();
	Right = Rotation.GetAxisY();
	Up = Rotation.GetAxisZ();
	if (bOrthographic)
	{
		const double OrthoWidth = InView.OrthoWidth > 0.0f ? (double)InView.OrthoWidth : DefaultOrthoWidth;
		Scale = InViewSize.X / OrthoWidth;
	}
	else
	{
		const double FieldOfView = FMath::Clamp((double)InView.FOV, MinFieldOfView, MaxFieldOfView);
		// A point at the edge of the field of view lands on the view's edge: with a width of 960
		// and an FOV of 90, Centre.X is 480 and tan(45°) is 1, so Scale is 480.
		Scale = Centre.X / std::tan(FMath::DegreesToRadians(FieldOfView) * 0.5);
	}
}

bool FViewProjection::Project(const FVector& WorldPoint, FVector2D& OutPixel) const
{
	const FVector Offset = WorldPoint - Location;
	double PixelsPerUnit = Scale;
	if (!bOrthographic)
	{
		const double Depth = Offset | Forward;
		// Negated so that a NaN depth, from a view at no finite place, fails too.
		if (!(Depth >= NearClipPlane))
		{
			return false;
		}
		PixelsPerUnit = Scale / Depth;
	}
	// Screen Y grows downwards, so the up component is subtracted.
	OutPixel = FVector2D(Centre.X + (Offset | Right) * PixelsPerUnit, Centre.Y - (Offset | Up) * PixelsPerUnit);
	return IsDrawablePixel(OutPixel);
}

double FViewProjection::GetPixelsPerUnit(const FVector& WorldPoint) const
{
	if (bOrthographic)
	{
		return Scale;
	}
	const double Depth = GetDepth(WorldPoint);
	return Depth >= NearClipPlane ? Scale / Depth : 0.0;
}

bool GetPlayerView(const UWorld* const World, FMinimalViewInfo& OutView)
{
	const APlayerController* const Controller = World ? World->GetFirstPlayerController() : nullptr;
	if (!Controller)
	{
		return false;
	}
	Controller->GetPlayerViewInfo(OutView);
	return true;
}
