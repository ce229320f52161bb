// FMath: the engine's math helpers, and the math constants.

#pragma once

#include "CoreTypes.h"
#include "HAL/PlatformMath.h"
#include "Math/MathFwd.h"

#include <cmath>
#include <type_traits>

// Single-precision constants. The UE_DOUBLE_ block below repeats the common ones as doubles, so
// double code does not lose precision by mixing with these float literals.
#define UE_PI (3.1415926535897932f)
#define UE_SMALL_NUMBER (1.e-8f)
#define UE_KINDA_SMALL_NUMBER (1.e-4f)
#define UE_BIG_NUMBER (3.4e+38f)
#define UE_EULERS_NUMBER (2.71828182845904523536f)
#define UE_GOLDEN_RATIO (1.6180339887498948482045868343656381f)
#define UE_FLOAT_NON_FRACTIONAL (8388608.f)
#define UE_MAX_FLT (3.402823466e+38F)
#define UE_INV_PI (0.31830988618f)
#define UE_HALF_PI (1.57079632679f)
#define UE_TWO_PI (6.28318530717f)
#define UE_PI_SQUARED (9.86960440108f)
#define UE_DELTA (0.00001f)

// Double-precision twins of the float constants above. UnwindRadians and TVector's angle
// conversions use them, casting down to the working type.
#define UE_DOUBLE_PI (3.141592653589793238462643383279502884197169399)
#define UE_DOUBLE_SMALL_NUMBER (1.e-8)
#define UE_DOUBLE_KINDA_SMALL_NUMBER (1.e-4)
#define UE_DOUBLE_BIG_NUMBER (3.4e+38)
#define UE_DOUBLE_EULERS_NUMBER (2.7182818284590452353602874713526624977572)
#define UE_DOUBLE_INV_PI (0.31830988618379067154)
#define UE_DOUBLE_HALF_PI (1.57079632679489661923)
#define UE_DOUBLE_TWO_PI (6.28318530717958647692)
#define UE_DOUBLE_DELTA (0.00001)

// Tolerances for geometry tests. UE_THRESH_VECTOR_NORMALIZED is the bound that
// TVector::IsNormalized compares |1 - SizeSquared| against, so it limits squared length, not
// length.
#define UE_THRESH_POINT_ON_PLANE (0.10f)
#define UE_THRESH_NORMALS_ARE_PARALLEL (0.999845f)
#define UE_THRESH_NORMALS_ARE_ORTHOGONAL (0.017455f)
#define UE_THRESH_VECTOR_NORMALIZED (0.01f)
#define UE_THRESH_QUAT_NORMALIZED (0.01f)

// The engine's older names for the same constants.
#define PI UE_PI
#define SMALL_NUMBER UE_SMALL_NUMBER
#define KINDA_SMALL_NUMBER UE_KINDA_SMALL_NUMBER
#define BIG_NUMBER UE_BIG_NUMBER
#define EULERS_NUMBER UE_EULERS_NUMBER
#define MAX_FLT UE_MAX_FLT
#define INV_PI UE_INV_PI
#define HALF_PI UE_HALF_PI
#define TWO_PI UE_TWO_PI
#define DOUBLE_PI UE_DOUBLE_PI
#define DOUBLE_SMALL_NUMBER UE_DOUBLE_SMALL_NUMBER
#define DOUBLE_KINDA_SMALL_NUMBER UE_DOUBLE_KINDA_SMALL_NUMBER
#define THRESH_VECTOR_NORMALIZED UE_THRESH_VECTOR_NORMALIZED
#define THRESH_QUAT_NORMALIZED UE_THRESH_QUAT_NORMALIZED

// Every member is static and keeps no state of its own, so calls need no order. Abs, Min, Max,
// TruncToInt, FRand, Asin, Sqrt and FloorToFloat are called unqualified and are reached through
// FPlatformMath.
struct FMath : public FPlatformMath
{
	// Random numbers, all drawn through FRand.

	// A whole number in [0, A - 1] (0 when A <= 0).
	static FORCEINLINE int32 RandHelper(int32 A) { return A > 0 ? Min(TruncToInt(FRand() * (float)A), A - 1) : 0; }
	// Works like RandHelper but scales in double so that large A are not truncated to float
	// precision. The Min with A - 1 keeps the result in range even if the product truncates to A.
	static FORCEINLINE int64 RandHelper64(int64 A)
	{
		return A > 0 ? Min<int64>(TruncToInt((double)FRand() * (double)A), A - 1) : 0;
	}
	// A whole number in [Min, Max], both included.
	static FORCEINLINE int32 RandRange(int32 Min, int32 Max)
	{
		// Both ends are included, hence the + 1. For (3, 5), Range is 3 and the result is 3 plus a
		// value in [0, 2].
		const int32 Range = (Max - Min) + 1;
		return Min + RandHelper(Range);
	}
	static FORCEINLINE int64 RandRange(int64 Min, int64 Max)
	{
		const int64 Range = (Max - Min) + 1;
		return Min + RandHelper64(Range);
	}
	static FORCEINLINE float RandRange(float InMin, float InMax) { return FRandRange(InMin, InMax); }
	static FORCEINLINE double RandRange(double InMin, double InMax) { return FRandRange(InMin, InMax); }
	static FORCEINLINE float FRandRange(float InMin, float InMax) { return InMin + (InMax - InMin) * FRand(); }
	static FORCEINLINE double FRandRange(double InMin, double InMax) { return InMin + (InMax - InMin) * FRand(); }
	UE_RESOLVE_FLOAT_AMBIGUITY_2_ARGS(FRandRange)
	static FORCEINLINE bool RandBool() { return RandRange(0, 1) == 1; }
	// A uniformly distributed unit vector.
	CORE_API static FVector VRand();

	// Comparisons.

	template<typename T, typename U>
	static constexpr FORCEINLINE bool IsWithin(const T& TestValue, const U& MinValue, const U& MaxValue)
	{
		// Half-open range: MinValue is inside and MaxValue is outside. IsWithin(5, 0, 5) is false.
		return (TestValue >= MinValue) && (TestValue < MaxValue);
	}

	// Both ends are inside. IsWithinInclusive(5, 0, 5) is true.
	template<typename T, typename U>
	static constexpr FORCEINLINE bool IsWithinInclusive(const T& TestValue, const U& MinValue, const U& MaxValue)
	{
		return (TestValue >= MinValue) && (TestValue <= MaxValue);
	}

	// An absolute difference, not a relative one. Large magnitudes therefore need a larger
	// ErrorTolerance than the 1e-8 default.
	static FORCEINLINE bool IsNearlyEqual(float A, float B, float ErrorTolerance = UE_SMALL_NUMBER)
	{
		return Abs<float>(A - B) <= ErrorTolerance;
	}
	static FORCEINLINE bool IsNearlyEqual(double A, double B, double ErrorTolerance = UE_DOUBLE_SMALL_NUMBER)
	{
		return Abs<double>(A - B) <= ErrorTolerance;
	}
	// Mixed argument types, such as float and double, are both widened to double and compared with
	// a double tolerance.
	template<typename A, typename B>
	requires UE::Math::Private::TIsMixedArithmetic<A, B>
	static FORCEINLINE bool IsNearlyEqual(A X, B Y, double ErrorTolerance = UE_DOUBLE_SMALL_NUMBER)
	{
		return IsNearlyEqual((double)X, (double)Y, ErrorTolerance);
	}

	static FORCEINLINE bool IsNearlyZero(float Value, float ErrorTolerance = UE_SMALL_NUMBER)
	{
		return Abs<float>(Value) <= ErrorTolerance;
	}
	static FORCEINLINE bool IsNearlyZero(double Value, double ErrorTolerance = UE_DOUBLE_SMALL_NUMBER)
	{
		return Abs<double>(Value) <= ErrorTolerance;
	}
	// Integers are widened to double. Since the default tolerance is below 1, only 0 counts as
	// nearly zero.
	template<typename T>
	requires(std::is_integral_v<T>) static FORCEINLINE
		bool IsNearlyZero(T Value, double ErrorTolerance = UE_DOUBLE_SMALL_NUMBER)
	{
		return IsNearlyZero((double)Value, ErrorTolerance);
	}

	template<typename T>
	static constexpr FORCEINLINE bool IsPowerOfTwo(T Value)
	{
		return ((Value & (Value - 1)) == (T)0);
	}

	// Combining values.

	template<typename T>
	static constexpr FORCEINLINE T Max3(const T A, const T B, const T C)
	{
		return Max(Max(A, B), C);
	}

	template<typename T>
	static constexpr FORCEINLINE T Min3(const T A, const T B, const T C)
	{
		return Min(Min(A, B), C);
	}

	template<typename T>
	static constexpr FORCEINLINE T Square(const T A)
	{
		return A * A;
	}

	template<typename T>
	static constexpr FORCEINLINE T Cube(const T A)
	{
		return A * A * A;
	}

	template<typename T>
	static constexpr FORCEINLINE T Clamp(const T X, const T MinValue, const T MaxValue)
	{
		// Compares against MinValue first. For X = 7 in [0, 5], 7 is not below 0, and 7 is not
		// below 5, so 5 is returned.
		return X < MinValue ? MinValue : (X < MaxValue ? X : MaxValue);
	}

	// Chosen only when the three types differ. All three are converted to their common type before
	// clamping, so Clamp(int, float, double) returns a double.
	template<typename T, typename U, typename V>
	requires(std::is_arithmetic_v<T>&& std::is_arithmetic_v<U>&& std::is_arithmetic_v<V> &&
			 !(std::is_same_v<T, U> &&
			   std::is_same_v<T, V>)) static constexpr FORCEINLINE std::common_type_t<T, U, V> Clamp(const T X,
																									 const U MinValue,
																									 const V MaxValue)
	{
		using R = std::common_type_t<T, U, V>;
		return Clamp<R>((R)X, (R)MinValue, (R)MaxValue);
	}

	// X wrapped into [Min, Max].
	template<typename T>
	static constexpr T Wrap(const T X, const T MinValue, const T MaxValue)
	{
		// A range of zero width has nowhere to wrap, so it returns MaxValue.
		const T Size = MaxValue - MinValue;
		if (Size == 0)
		{
			return MaxValue;
		}
		T EndVal = X;
		// Steps by whole range widths, and both ends stay inside. With [0, 360], 370 becomes 10,
		// -10 becomes 350, and 360 stays 360.
		while (EndVal < MinValue)
		{
			EndVal += Size;
		}
		while (EndVal > MaxValue)
		{
			EndVal -= Size;
		}
		return EndVal;
	}

	template<typename T>
	static FORCEINLINE T GridSnap(T Location, T Grid)
	{
		// Rounds to the nearest multiple by adding half a grid before flooring. With Grid 5, 7
		// gives floor(1.9) * 5 = 5 and 8 gives floor(2.1) * 5 = 10. A zero grid returns Location
		// unchanged.
		return (Grid == T{}) ? Location : (FloorToFloat((Location + Grid / (T)2) / Grid) * Grid);
	}

	template<typename T>
	static constexpr FORCEINLINE T DivideAndRoundUp(T Dividend, T Divisor)
	{
		// Adding Divisor - 1 before the truncating division rounds a positive quotient up. For 7 /
		// 2, (7 + 1) / 2 = 4.
		return (Dividend + Divisor - 1) / Divisor;
	}

	template<typename T>
	static constexpr FORCEINLINE T DivideAndRoundDown(T Dividend, T Divisor)
	{
		return Dividend / Divisor;
	}

	template<typename T>
	static constexpr FORCEINLINE T DivideAndRoundNearest(T Dividend, T Divisor)
	{
		// For non-negative dividends, half the divisor is added before truncating. For 7 / 2, (7 +
		// 1) / 2 = 4, and for 5 / 3, (5 + 1) / 3 = 2.
		return (Dividend >= 0) ? (Dividend + Divisor / 2) / Divisor : (Dividend - Divisor / 2 + 1) / Divisor;
	}

	// Angles.

	// Sine and cosine of one angle, computed together.
	static FORCEINLINE void SinCos(float* ScalarSin, float* ScalarCos, float Value)
	{
		::sincosf(Value, ScalarSin, ScalarCos);
	}
	static FORCEINLINE void SinCos(double* ScalarSin, double* ScalarCos, double Value)
	{
		::sincos(Value, ScalarSin, ScalarCos);
	}

	// Here this only forwards to Asin, so the result matches Asin exactly.
	static FORCEINLINE float FastAsin(float Value) { return Asin(Value); }
	static FORCEINLINE double FastAsin(double Value) { return Asin(Value); }

	static constexpr FORCEINLINE float RadiansToDegrees(float RadVal) { return RadVal * (180.f / UE_PI); }
	static constexpr FORCEINLINE double RadiansToDegrees(double RadVal) { return RadVal * (180.0 / UE_DOUBLE_PI); }
	static constexpr FORCEINLINE float DegreesToRadians(float DegVal) { return DegVal * (UE_PI / 180.f); }
	static constexpr FORCEINLINE double DegreesToRadians(double DegVal) { return DegVal * (UE_DOUBLE_PI / 180.0); }
	template<typename T>
	requires std::is_integral_v<T>
	static constexpr FORCEINLINE double DegreesToRadians(T DegVal) { return DegreesToRadians((double)DegVal); }
	template<typename T>
	requires std::is_integral_v<T>
	static constexpr FORCEINLINE double RadiansToDegrees(T RadVal) { return RadiansToDegrees((double)RadVal); }

	// An angle in degrees brought into [-180, 180].
	template<typename T>
	static FORCEINLINE T UnwindDegrees(T A)
	{
		// Removes whole turns one at a time, so the loop count grows with the size of A. Both 180
		// and -180 can come out. For example, 190 gives -170 and -540 gives -180.
		while (A > (T)180)
		{
			A -= (T)360;
		}
		while (A < (T)-180)
		{
			A += (T)360;
		}
		return A;
	}

	template<typename T>
	static FORCEINLINE T UnwindRadians(T A)
	{
		// Same as UnwindDegrees with pi and two pi. The double constants are cast to T, so float
		// input is compared with float-rounded bounds.
		while (A > (T)UE_DOUBLE_PI)
		{
			A -= (T)UE_DOUBLE_TWO_PI;
		}
		while (A < (T)-UE_DOUBLE_PI)
		{
			A += (T)UE_DOUBLE_TWO_PI;
		}
		return A;
	}

	// The shortest signed turn from A1 to A2, in degrees.
	template<typename T>
	static FORCEINLINE T FindDeltaAngleDegrees(T A1, T A2)
	{
		// Unwinding the raw difference picks the short way round. From 350 to 10, 10 - 350 = -340
		// unwinds to 20.
		return UnwindDegrees(A2 - A1);
	}

	template<typename T>
	static FORCEINLINE T ClampAngle(T AngleDegrees, T MinAngleDegrees, T MaxAngleDegrees)
	{
		// Works around the range's center so that ranges crossing ±180 behave. For Min 315 and Max
		// 45, MaxDelta = Unwind(-270) * 0.5 = 45 and the center is Unwind(360) = 0.
		const T MaxDelta = UnwindDegrees(MaxAngleDegrees - MinAngleDegrees) * (T)0.5;
		const T RangeCenter = UnwindDegrees(MinAngleDegrees + MaxDelta);
		const T DeltaFromCenter = UnwindDegrees(AngleDegrees - RangeCenter);
		// Out-of-range angles snap to the nearer edge. With the center at 0 and half-width 45, the
		// angle 100 has delta 100 and returns 45. The angle 350 has delta -10, stays inside, and
		// returns -10.
		if (DeltaFromCenter > MaxDelta)
		{
			return UnwindDegrees(RangeCenter + MaxDelta);
		}
		if (DeltaFromCenter < -MaxDelta)
		{
			return UnwindDegrees(RangeCenter - MaxDelta);
		}
		return UnwindDegrees(AngleDegrees);
	}

	// Interpolation.

	template<typename T, typename U>
	static constexpr FORCEINLINE T Lerp(const T& A, const T& B, const U& Alpha)
	{
		// At Alpha = 1, rounding in A + (B - A) can miss B slightly. LerpStable avoids this.
		return (T)(A + Alpha * (B - A));
	}

	template<typename T, typename U>
	static constexpr FORCEINLINE T LerpStable(const T& A, const T& B, const U& Alpha)
	{
		// Weights the two ends separately, so Alpha = 0 gives exactly A and Alpha = 1 gives
		// exactly B for finite inputs.
		return (T)((A * ((U)1 - Alpha)) + (B * Alpha));
	}

	template<typename T>
	static constexpr FORCEINLINE T SmoothStep(T A, T B, T X)
	{
		// Outside [A, B) the curve is flat at 0 or 1. Inside it is 3t² - 2t³. For A = 0, B = 10, X
		// = 2.5, t = 0.25, which gives 0.0625 * 2.5 = 0.15625.
		if (X < A)
		{
			return 0;
		}
		if (X >= B)
		{
			return 1;
		}
		const T InterpFraction = (X - A) / (B - A);
		return InterpFraction * InterpFraction * ((T)3 - (T)2 * InterpFraction);
	}

	// Moves Current toward Target by a share of the distance that grows with InterpSpeed.
	template<typename T1, typename T2 = T1, typename T3 = T2, typename T4 = T3>
	requires(std::is_arithmetic_v<T1>&& std::is_arithmetic_v<T2>&& std::is_arithmetic_v<T3>&&
				 std::is_arithmetic_v<T4>) static auto FInterpTo(T1 Current, T2 Target, T3 DeltaTime, T4 InterpSpeed)
	{
		using T = std::common_type_t<T1, T2, T3, T4, float>;
		// A speed of zero or less means "no smoothing": the result jumps straight to Target.
		if (InterpSpeed <= 0)
		{
			return (T)Target;
		}
		const T Dist = (T)Target - (T)Current;
		// Snaps once the squared gap is below 1e-8, so repeated calls reach Target instead of
		// creeping toward it forever.
		if (Square(Dist) < (T)UE_SMALL_NUMBER)
		{
			return (T)Target;
		}
		// The step fraction DeltaTime * InterpSpeed is clamped to [0, 1], so a long frame never
		// overshoots. From 0 to 10 with dt 0.1 and speed 5, the results are 5, then 7.5.
		return (T)Current + Dist * Clamp<T>((T)DeltaTime * (T)InterpSpeed, (T)0, (T)1);
	}

	// Moves Current toward Target at a constant speed.
	template<typename T1, typename T2 = T1, typename T3 = T2, typename T4 = T3>
	requires(std::is_arithmetic_v<T1>&& std::is_arithmetic_v<T2>&& std::is_arithmetic_v<T3>&&
				 std::is_arithmetic_v<T4>) static auto FInterpConstantTo(T1 Current, T2 Target, T3 DeltaTime,
																		 T4 InterpSpeed)
	{
		using T = std::common_type_t<T1, T2, T3, T4, float>;
		// There is no shortcut for a speed of zero or less. With speed 0 the step is 0 and Current
		// is returned unchanged unless it is already within tolerance.
		const T Dist = (T)Target - (T)Current;
		if (Square(Dist) < (T)UE_SMALL_NUMBER)
		{
			return (T)Target;
		}
		// Moves by at most Step either way. From 0 to 10 with speed 30 and dt 0.1, Step is 3 and
		// the result is 3.
		const T Step = (T)InterpSpeed * (T)DeltaTime;
		return (T)Current + Clamp<T>(Dist, -Step, Step);
	}

	template<typename T, typename TimeType, typename SpeedType>
	static UE::Math::TVector<T> VInterpTo(const UE::Math::TVector<T>& Current, const UE::Math::TVector<T>& Target,
										  TimeType DeltaTime, SpeedType InterpSpeed)
	{
		if (InterpSpeed <= 0)
		{
			return Target;
		}
		const UE::Math::TVector<T> Dist = Target - Current;
		// Snaps on a squared length below 1e-4, which is looser than FInterpTo's 1e-8 threshold.
		if (Dist.SizeSquared() < (T)UE_KINDA_SMALL_NUMBER)
		{
			return Target;
		}
		return Current + Dist * Clamp<T>((T)(DeltaTime * InterpSpeed), (T)0, (T)1);
	}

	template<typename T, typename TimeType, typename SpeedType>
	static UE::Math::TVector<T> VInterpConstantTo(const UE::Math::TVector<T>& Current,
												  const UE::Math::TVector<T>& Target, TimeType DeltaTime,
												  SpeedType InterpSpeed)
	{
		const UE::Math::TVector<T> Delta = Target - Current;
		const T DeltaM = Delta.Size();
		const T MaxStep = (T)(InterpSpeed * DeltaTime);
		// Moves MaxStep along the unit direction when the gap is larger than MaxStep. From (0, 0,
		// 0) to (3, 4, 0) with MaxStep 2, the gap is 5 and the result is (1.2, 1.6, 0). When
		// MaxStep is not positive, Current is returned unchanged.
		if (DeltaM > MaxStep)
		{
			return MaxStep > 0 ? Current + Delta / DeltaM * MaxStep : Current;
		}
		return Target;
	}

	template<typename T, typename TimeType, typename SpeedType>
	static UE::Math::TVector2<T> Vector2DInterpTo(const UE::Math::TVector2<T>& Current,
												  const UE::Math::TVector2<T>& Target, TimeType DeltaTime,
												  SpeedType InterpSpeed)
	{
		if (InterpSpeed <= 0)
		{
			return Target;
		}
		const UE::Math::TVector2<T> Dist = Target - Current;
		if (Dist.SizeSquared() < (T)UE_KINDA_SMALL_NUMBER)
		{
			return Target;
		}
		return Current + Dist * Clamp<T>((T)(DeltaTime * InterpSpeed), (T)0, (T)1);
	}

	// Ranges: a TVector2 holds (Min, Max).

	template<typename T>
	static FORCEINLINE T GetRangePct(T MinValue, T MaxValue, T Value)
	{
		// Returns the fraction of the way from MinValue to MaxValue, unclamped. (10, 20, 15) gives
		// 0.5 and 25 gives 1.5.
		const T Divisor = MaxValue - MinValue;
		if (IsNearlyZero(Divisor))
		{
			// A nearly empty range cannot be divided by, so the result is a step: 1 at or past
			// MaxValue, else 0.
			return (Value >= MaxValue) ? (T)1 : (T)0;
		}
		return (Value - MinValue) / Divisor;
	}

	// type_identity_t deduces T from Range alone. A Value of another arithmetic type is therefore
	// converted instead of causing a deduction conflict.
	template<typename T>
	static FORCEINLINE T GetRangePct(const UE::Math::TVector2<T>& Range, const std::type_identity_t<T> Value)
	{
		return GetRangePct(Range.X, Range.Y, Value);
	}

	template<typename T>
	static FORCEINLINE T GetRangeValue(const UE::Math::TVector2<T>& Range, const std::type_identity_t<T> Pct)
	{
		return Lerp<T>(Range.X, Range.Y, Pct);
	}

	template<typename T>
	static FORCEINLINE T GetMappedRangeValueClamped(const UE::Math::TVector2<T>& InputRange,
													const UE::Math::TVector2<T>& OutputRange,
													const std::type_identity_t<T> Value)
	{
		// With input (0, 100), output (10, 20) and Value 150, the fraction 1.5 is clamped to 1 and
		// the result is 20. The unclamped version below gives 25.
		const T ClampedPct = Clamp<T>(GetRangePct(InputRange, Value), (T)0, (T)1);
		return GetRangeValue(OutputRange, ClampedPct);
	}

	template<typename T>
	static FORCEINLINE T GetMappedRangeValueUnclamped(const UE::Math::TVector2<T>& InputRange,
													  const UE::Math::TVector2<T>& OutputRange,
													  const std::type_identity_t<T> Value)
	{
		return GetRangeValue(OutputRange, GetRangePct(InputRange, Value));
	}
};
