// What a camera sees: the projection modes and the view a camera gives (FMinimalViewInfo).
#pragma once

#include "CoreMinimal.h"

namespace ECameraProjectionMode
{
enum Type : int
{
	Perspective,
	Orthographic,
};
} // namespace ECameraProjectionMode

// A view: where it is, where it looks, and how it projects.
struct FMinimalViewInfo
{
	FVector Location = FVector::ZeroVector;
	FRotator Rotation = FRotator::ZeroRotator;
	// The horizontal field of view (degrees) in perspective mode.
	float FOV = 90.0f;
	// The width (world units) the view shows in orthographic mode.
	float OrthoWidth = 512.0f;
	// Width over height.
	float AspectRatio = 1.33333333f;
	ECameraProjectionMode::Type ProjectionMode = ECameraProjectionMode::Perspective;

	// Moves this view towards the other by its weight (0 keeps this one, 1 takes the other). The projection
	// mode switches to the other's at the half-way point.
	ENGINE_API void BlendViewInfo(const FMinimalViewInfo& OtherInfo, float OtherWeight);
	ENGINE_API bool Equals(const FMinimalViewInfo& OtherInfo) const;
};
