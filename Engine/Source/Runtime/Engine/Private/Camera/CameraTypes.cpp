/*
 * Blends and compares camera views and maps a transition's elapsed fraction to a blend weight.
 * BlendViewInfo moves this view toward another by a weight, and Equals compares every field
 * exactly. GetBlendAlpha clamps the time fraction to 0..1 and shapes it with the chosen easing
 * curve; an unknown blend function yields 1.
 */
#include "Camera/CameraTypes.h"

#include "Camera/PlayerCameraManager.h"

void FMinimalViewInfo::BlendViewInfo(const FMinimalViewInfo& OtherInfo, const float OtherWeight)
{
	Location = FMath::Lerp(Location, OtherInfo.Location, (double)OtherWeight);
	// The normalized difference makes the rotation take the shorter way round: going from yaw 170
	// to yaw -170 gives a delta of 20, not -340.
	const FRotator DeltaAng = (OtherInfo.Rotation - Rotation).GetNormalized();
	Rotation = Rotation + DeltaAng * OtherWeight;
	FOV = FMath::Lerp(FOV, OtherInfo.FOV, OtherWeight);
	OrthoWidth = FMath::Lerp(OrthoWidth, OtherInfo.OrthoWidth, OtherWeight);
	AspectRatio = FMath::Lerp(AspectRatio, OtherInfo.AspectRatio, OtherWeight);
	// Projection mode cannot be interpolated, so it switches to the other view's mode once the
	// weight reaches one half.
	if (OtherWeight >= 0.5f)
	{
		ProjectionMode = OtherInfo.ProjectionMode;
	}
}

bool FMinimalViewInfo::Equals(const FMinimalViewInfo& OtherInfo) const
{
	return Location == OtherInfo.Location && Rotation == OtherInfo.Rotation && FOV == OtherInfo.FOV &&
		   OrthoWidth == OtherInfo.OrthoWidth && AspectRatio == OtherInfo.AspectRatio &&
		   ProjectionMode == OtherInfo.ProjectionMode;
}

float FViewTargetTransitionParams::GetBlendAlpha(const float& TimePct) const
{
	const float Clamped = FMath::Clamp(TimePct, 0.0f, 1.0f);
	switch (BlendFunction)
	{
		case VTBlend_Linear:
			return Clamped;
		case VTBlend_Cubic:
			// Smoothstep: it starts and ends flat and gives 0.5 at the midpoint, since 0.25 * (3 -
			// 1) = 0.5.
			return Clamped * Clamped * (3.0f - 2.0f * Clamped);
		case VTBlend_EaseIn:
			return FMath::Pow(Clamped, BlendExp);
		case VTBlend_EaseOut:
			return 1.0f - FMath::Pow(1.0f - Clamped, BlendExp);
		case VTBlend_EaseInOut:
			// Each half is an eased curve scaled into half the range. For example, with Clamped
			// 0.25 and BlendExp 2 this gives 0.5 * 0.5^2 = 0.125.
			return Clamped < 0.5f ? 0.5f * FMath::Pow(2.0f * Clamped, BlendExp)
								  : 1.0f - 0.5f * FMath::Pow(2.0f * (1.0f - Clamped), BlendExp);
		default:
			return 1.0f;
	}
}
