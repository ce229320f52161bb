// TRotator: an orientation as Pitch (about Y, up is positive), Yaw (about Z, toward +Y is positive)
// and Roll (about X), in degrees. Constructed in the order (Pitch, Yaw, Roll).

#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Math/MathFwd.h"
#include "Math/UnrealMathUtility.h"
#include "Math/Vector.h"
#include "Misc/AssertionMacros.h"

#include <type_traits>

namespace UE::Math
{
template<typename T>
struct TRotator
{
	static_assert(std::is_floating_point_v<T>, "TRotator only holds floating point components");

	using FReal = T;

	// Angles are in degrees and no range is kept; values such as 720 or -30 stay as given until
	// Normalize or Clamp is called.
	T Pitch = 0;
	T Yaw = 0;
	T Roll = 0;

	static const TRotator ZeroRotator;

	constexpr TRotator() = default;
	explicit constexpr TRotator(T InF) : Pitch(InF), Yaw(InF), Roll(InF) {}
	constexpr TRotator(T InPitch, T InYaw, T InRoll) : Pitch(InPitch), Yaw(InYaw), Roll(InRoll) {}
	// Leaves the default member initializers in place, so the result is all zero.
	explicit constexpr TRotator(EForceInit) {}
	// The default member initializers still run here, so this also gives zero.
	explicit TRotator(ENoInit) {}
	explicit TRotator(const TQuat<T>& Quat) { *this = Quat.Rotator(); }

	template<typename FArg>
	requires(!std::is_same_v<T, FArg>) explicit constexpr TRotator(const TRotator<FArg>& From)
		: Pitch((T)From.Pitch), Yaw((T)From.Yaw), Roll((T)From.Roll)
	{
	}

	FORCEINLINE TRotator operator+(const TRotator& R) const
	{
		return TRotator(Pitch + R.Pitch, Yaw + R.Yaw, Roll + R.Roll);
	}
	FORCEINLINE TRotator operator-(const TRotator& R) const
	{
		return TRotator(Pitch - R.Pitch, Yaw - R.Yaw, Roll - R.Roll);
	}
	template<typename FArg>
	requires std::is_arithmetic_v<FArg> FORCEINLINE TRotator operator*(FArg Scale) const
	{
		return TRotator(Pitch * (T)Scale, Yaw * (T)Scale, Roll * (T)Scale);
	}
	template<typename FArg>
	requires std::is_arithmetic_v<FArg> FORCEINLINE TRotator& operator*=(FArg Scale)
	{
		Pitch *= (T)Scale;
		Yaw *= (T)Scale;
		Roll *= (T)Scale;
		return *this;
	}
	FORCEINLINE TRotator& operator+=(const TRotator& R)
	{
		Pitch += R.Pitch;
		Yaw += R.Yaw;
		Roll += R.Roll;
		return *this;
	}
	FORCEINLINE TRotator& operator-=(const TRotator& R)
	{
		Pitch -= R.Pitch;
		Yaw -= R.Yaw;
		Roll -= R.Roll;
		return *this;
	}

	// An exact comparison, so 0 and 360 differ here although Equals treats them as equal.
	FORCEINLINE bool operator==(const TRotator& R) const { return Pitch == R.Pitch && Yaw == R.Yaw && Roll == R.Roll; }
	FORCEINLINE bool operator!=(const TRotator& R) const { return !(*this == R); }

	// Compares as orientations: 370 degrees equals 10.
	FORCEINLINE bool Equals(const TRotator& R, T Tolerance = UE_KINDA_SMALL_NUMBER) const
	{
		// Each difference is wrapped into (-180, 180] first. Example: a Yaw of 179 against -179
		// differs by 358, which wraps to -2.
		return FMath::Abs(NormalizeAxis(Pitch - R.Pitch)) <= Tolerance &&
			   FMath::Abs(NormalizeAxis(Yaw - R.Yaw)) <= Tolerance &&
			   FMath::Abs(NormalizeAxis(Roll - R.Roll)) <= Tolerance;
	}
	FORCEINLINE bool IsNearlyZero(T Tolerance = UE_KINDA_SMALL_NUMBER) const
	{
		return FMath::Abs(NormalizeAxis(Pitch)) <= Tolerance && FMath::Abs(NormalizeAxis(Yaw)) <= Tolerance &&
			   FMath::Abs(NormalizeAxis(Roll)) <= Tolerance;
	}
	// An exact test after wrapping into [0, 360): 360 counts as zero, but -0.0001 wraps to
	// 359.9999 and does not.
	FORCEINLINE bool IsZero() const { return ClampAxis(Pitch) == 0 && ClampAxis(Yaw) == 0 && ClampAxis(Roll) == 0; }
	FORCEINLINE bool ContainsNaN() const
	{
		return !FMath::IsFinite(Pitch) || !FMath::IsFinite(Yaw) || !FMath::IsFinite(Roll);
	}

	// Adds without wrapping.
	FORCEINLINE TRotator& Add(T DeltaPitch, T DeltaYaw, T DeltaRoll)
	{
		Pitch += DeltaPitch;
		Yaw += DeltaYaw;
		Roll += DeltaRoll;
		return *this;
	}

	// The unit direction this rotation faces: yaw turns it toward +Y, pitch toward +Z.
	TVector<T> Vector() const
	{
		// Roll is ignored, since spinning about the facing direction does not move it. Example:
		// Yaw 90 with Pitch 0 gives (0, 1, 0).
		const T PitchNoWinding = FMath::Fmod(Pitch, (T)360);
		const T YawNoWinding = FMath::Fmod(Yaw, (T)360);
		T CP;
		T SP;
		T CY;
		T SY;
		FMath::SinCos(&SP, &CP, FMath::DegreesToRadians(PitchNoWinding));
		FMath::SinCos(&SY, &CY, FMath::DegreesToRadians(YawNoWinding));
		return TVector<T>(CP * CY, CP * SY, SP);
	}

	TQuat<T> Quaternion() const
	{
		// Pi / 360 is half the factor from degrees to radians, because a quaternion stores the
		// sines and cosines of half angles.
		const T DegToRadHalf = (T)UE_DOUBLE_PI / T(360);
		T SP;
		T SY;
		T SR;
		T CP;
		T CY;
		T CR;
		FMath::SinCos(&SP, &CP, FMath::Fmod(Pitch, (T)360) * DegToRadHalf);
		FMath::SinCos(&SY, &CY, FMath::Fmod(Yaw, (T)360) * DegToRadHalf);
		FMath::SinCos(&SR, &CR, FMath::Fmod(Roll, (T)360) * DegToRadHalf);
		// Example: Yaw 90 alone gives SY = CY = 0.7071 and SP = SR = 0, so the result is (0, 0,
		// 0.7071, 0.7071), a quarter turn about Z.
		return TQuat<T>(CR * SP * SY - SR * CP * CY, -CR * SP * CY - SR * CP * SY, CR * CP * SY - SR * SP * CY,
						CR * CP * CY + SR * SP * SY);
	}
	// Roll goes to X, Pitch to Y and Yaw to Z; MakeFromEuler reads them back in the same layout.
	FORCEINLINE TVector<T> Euler() const { return TVector<T>(Roll, Pitch, Yaw); }
	static FORCEINLINE TRotator MakeFromEuler(const TVector<T>& Euler) { return TRotator(Euler.Y, Euler.Z, Euler.X); }

	FORCEINLINE TVector<T> RotateVector(const TVector<T>& V) const { return Quaternion().RotateVector(V); }
	FORCEINLINE TVector<T> UnrotateVector(const TVector<T>& V) const { return Quaternion().UnrotateVector(V); }
	// Inverts through a quaternion, so the angles returned can differ from the simple negations
	// while still giving the opposite orientation.
	FORCEINLINE TRotator GetInverse() const { return Quaternion().Inverse().Rotator(); }

	// Each axis brought into [0, 360).
	FORCEINLINE TRotator Clamp() const { return TRotator(ClampAxis(Pitch), ClampAxis(Yaw), ClampAxis(Roll)); }
	FORCEINLINE TRotator GetDenormalized() const { return Clamp(); }
	// Each axis brought into (-180, 180].
	FORCEINLINE TRotator GetNormalized() const
	{
		TRotator Result(*this);
		Result.Normalize();
		return Result;
	}
	FORCEINLINE void Normalize()
	{
		Pitch = NormalizeAxis(Pitch);
		Yaw = NormalizeAxis(Yaw);
		Roll = NormalizeAxis(Roll);
	}

	FORCEINLINE TRotator GridSnap(const TRotator& RotGrid) const
	{
		return TRotator(FMath::GridSnap(Pitch, RotGrid.Pitch), FMath::GridSnap(Yaw, RotGrid.Yaw),
						FMath::GridSnap(Roll, RotGrid.Roll));
	}
	// Uses raw differences without wrapping: a yaw of 359 against 1 counts as 358, not 2.
	FORCEINLINE T GetManhattanDistance(const TRotator& R) const
	{
		return FMath::Abs(Yaw - R.Yaw) + FMath::Abs(Pitch - R.Pitch) + FMath::Abs(Roll - R.Roll);
	}

	static FORCEINLINE T ClampAxis(T Angle)
	{
		// Fmod keeps the sign of Angle, so negative input needs one more turn. Example: -90 stays
		// -90 after Fmod and becomes 270, while 720 becomes 0.
		Angle = FMath::Fmod(Angle, (T)360);
		if (Angle < T(0))
		{
			Angle += T(360);
		}
		return Angle;
	}
	static FORCEINLINE T NormalizeAxis(T Angle)
	{
		// Example: 270 becomes -90; 180 stays 180, and -180 clamps to 180, so 180 is the upper end
		// of the range.
		Angle = ClampAxis(Angle);
		if (Angle > T(180))
		{
			Angle -= T(360);
		}
		return Angle;
	}

	FString ToString() const
	{
		return FString::Printf(TEXT("P=%f Y=%f R=%f"), (double)Pitch, (double)Yaw, (double)Roll);
	}
};

template<typename T>
const TRotator<T> TRotator<T>::ZeroRotator(0, 0, 0);

template<typename T, typename FArg>
requires std::is_arithmetic_v<FArg> FORCEINLINE TRotator<T>
operator*(FArg Scale, const TRotator<T>& R)
{
	// Lets the scalar be written on the left.
	return R.operator*(Scale);
}

} // namespace UE::Math

template<typename T>
struct TIsPODType<UE::Math::TRotator<T>>
{
	// Marks TRotator as plain data for code that checks TIsPODType.
	static constexpr bool Value = true;
};

#include "Math/Quat.h"
