// How a player's view passes from one view target to another (see APlayerController::SetViewTargetWithBlend).
#pragma once

#include "CoreMinimal.h"

// The curve of a view-target blend.
enum EViewTargetBlendFunction : int
{
	// Straight interpolation.
	VTBlend_Linear,
	// Slow start and end, fast middle.
	VTBlend_Cubic,
	// Eased in by the blend exponent.
	VTBlend_EaseIn,
	// Eased out by the blend exponent.
	VTBlend_EaseOut,
	// Eased in and out by the blend exponent.
	VTBlend_EaseInOut,
	// The blend is computed elsewhere: the new target shows at once.
	VTBlend_PreBlended,
	VTBlend_MAX,
};

// A view-target change: how long, along which curve.
struct FViewTargetTransitionParams
{
	// Seconds the blend takes; 0 switches at once.
	float BlendTime = 0.0f;
	EViewTargetBlendFunction BlendFunction = VTBlend_Cubic;
	// The exponent of the eased curves.
	float BlendExp = 2.0f;
	// Whether the outgoing view is frozen while the blend runs.
	uint32 bLockOutgoing : 1 = false;

	// The blend's weight of the new view at TimePct (0 to 1) of the blend.
	ENGINE_API float GetBlendAlpha(const float& TimePct) const;
};
