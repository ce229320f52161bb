// FGenericPlatformMath: the C math library under the engine's names.
//
// float arguments are computed in single precision (sqrtf, sinf, ...) and double arguments in
// double; integral arguments, and mixed float and double, resolve to double.

#pragma once

#include "CoreTypes.h"

#include <cmath>
#include <cstdlib>
#include <type_traits>

namespace UE::Math::Private
{
// True for any two arithmetic types except the same floating type twice: <float, double> and
// <int32, int32> qualify, while <float, float> does not and keeps its exact overload.
template<typename A, typename B>
inline constexpr bool TIsMixedArithmetic =
	std::is_arithmetic_v<A>&& std::is_arithmetic_v<B> && !(std::is_same_v<A, B> && std::is_floating_point_v<A>);
} // namespace UE::Math::Private

// Adds an overload taking any other arithmetic type, computed in double.
#define UE_RESOLVE_FLOAT_AMBIGUITY(Func)                                                                               \
	template<typename T>                                                                                               \
	requires(std::is_arithmetic_v<T> && !std::is_floating_point_v<T>) static FORCEINLINE double Func(T Value)          \
	{                                                                                                                  \
		return Func((double)Value);                                                                                    \
	}

// Without it, Pow(2, 3.0f) matches the float and double overloads equally well and fails as
// ambiguous; this overload casts both arguments to double.
#define UE_RESOLVE_FLOAT_AMBIGUITY_2_ARGS(Func)                                                                        \
	template<typename A, typename B>                                                                                   \
	requires UE::Math::Private::TIsMixedArithmetic<A, B>                                                               \
	static FORCEINLINE double Func(A X, B Y)                                                                           \
	{                                                                                                                  \
		return Func((double)X, (double)Y);                                                                             \
	}

// All members are static and keep no state.
struct FGenericPlatformMath
{
	// Truncation and rounding. Rounding goes half up (toward positive infinity), as in the engine.

	static constexpr FORCEINLINE int32 TruncToInt32(float F) { return (int32)F; }
	// The cast drops the fraction toward zero: 1.7 gives 1 and -1.7 gives -1.
	static constexpr FORCEINLINE int32 TruncToInt32(double F) { return (int32)F; }
	static constexpr FORCEINLINE int64 TruncToInt64(double F) { return (int64)F; }
	// Float arguments yield int32 and double ones int64, so TruncToInt and its Floor, Round and
	// Ceil kin widen with the argument.
	static constexpr FORCEINLINE int32 TruncToInt(float F) { return TruncToInt32(F); }
	static constexpr FORCEINLINE int64 TruncToInt(double F) { return TruncToInt64(F); }
	static FORCEINLINE float TruncToFloat(float F) { return std::trunc(F); }
	static FORCEINLINE double TruncToDouble(double F) { return std::trunc(F); }
	// Returns double despite the name, so double precision is kept.
	static FORCEINLINE double TruncToFloat(double F) { return TruncToDouble(F); }

	// Flooring before the truncating cast makes negatives go down: -1.5 floors to -2 and gives -2,
	// where the bare cast would give -1.
	static FORCEINLINE int32 FloorToInt32(float F) { return TruncToInt32(std::floor(F)); }
	static FORCEINLINE int32 FloorToInt32(double F) { return TruncToInt32(std::floor(F)); }
	static FORCEINLINE int64 FloorToInt64(double F) { return TruncToInt64(std::floor(F)); }
	static FORCEINLINE int32 FloorToInt(float F) { return FloorToInt32(F); }
	static FORCEINLINE int64 FloorToInt(double F) { return FloorToInt64(F); }
	static FORCEINLINE float FloorToFloat(float F) { return std::floor(F); }
	static FORCEINLINE double FloorToDouble(double F) { return std::floor(F); }
	static FORCEINLINE double FloorToFloat(double F) { return FloorToDouble(F); }

	// Adding 0.5 then flooring rounds ties upward: 2.5 gives 3, -2.5 gives -2, -2.6 gives -3.
	static FORCEINLINE int32 RoundToInt32(float F) { return FloorToInt32(F + 0.5f); }
	static FORCEINLINE int32 RoundToInt32(double F) { return FloorToInt32(F + 0.5); }
	static FORCEINLINE int64 RoundToInt64(double F) { return FloorToInt64(F + 0.5); }
	static FORCEINLINE int32 RoundToInt(float F) { return RoundToInt32(F); }
	static FORCEINLINE int64 RoundToInt(double F) { return RoundToInt64(F); }
	static FORCEINLINE float RoundToFloat(float F) { return FloorToFloat(F + 0.5f); }
	static FORCEINLINE double RoundToDouble(double F) { return FloorToDouble(F + 0.5); }
	static FORCEINLINE double RoundToFloat(double F) { return RoundToDouble(F); }

	// Ceiling before the cast: 1.2 gives 2 and -1.5 gives -1.
	static FORCEINLINE int32 CeilToInt32(float F) { return TruncToInt32(std::ceil(F)); }
	static FORCEINLINE int32 CeilToInt32(double F) { return TruncToInt32(std::ceil(F)); }
	static FORCEINLINE int64 CeilToInt64(double F) { return TruncToInt64(std::ceil(F)); }
	static FORCEINLINE int32 CeilToInt(float F) { return CeilToInt32(F); }
	static FORCEINLINE int64 CeilToInt(double F) { return CeilToInt64(F); }
	static FORCEINLINE float CeilToFloat(float F) { return std::ceil(F); }
	static FORCEINLINE double CeilToDouble(double F) { return std::ceil(F); }
	static FORCEINLINE double CeilToFloat(double F) { return CeilToDouble(F); }

	// Value minus its truncation: keeps the sign (-1.25 gives -0.25).
	static FORCEINLINE float Fractional(float Value) { return Value - TruncToFloat(Value); }
	static FORCEINLINE double Fractional(double Value) { return Value - TruncToDouble(Value); }
	// Value minus its floor: always in [0, 1) (-1.25 gives 0.75).
	static FORCEINLINE float Frac(float Value) { return Value - FloorToFloat(Value); }
	static FORCEINLINE double Frac(double Value) { return Value - FloorToDouble(Value); }
	// std::modf gives both parts with the input's sign: -1.25 returns -0.25 and stores -1.0
	// through OutIntPart, which must not be null.
	static FORCEINLINE float Modf(const float InValue, float* OutIntPart) { return std::modf(InValue, OutIntPart); }
	static FORCEINLINE double Modf(const double InValue, double* OutIntPart) { return std::modf(InValue, OutIntPart); }

	// Exponentials and logarithms.

	static FORCEINLINE float Exp(float Value) { return std::exp(Value); }
	static FORCEINLINE double Exp(double Value) { return std::exp(Value); }
	static FORCEINLINE float Exp2(float Value) { return std::exp2(Value); }
	static FORCEINLINE double Exp2(double Value) { return std::exp2(Value); }
	static FORCEINLINE float Loge(float Value) { return std::log(Value); }
	static FORCEINLINE double Loge(double Value) { return std::log(Value); }
	// Change of base: LogX(2, 8) is 2.0794 / 0.6931 = 3. A Base of 1 divides by ln(1) = 0, giving
	// an infinity, or NaN when Value is also 1.
	static FORCEINLINE float LogX(float Base, float Value) { return Loge(Value) / Loge(Base); }
	static FORCEINLINE double LogX(double Base, double Value) { return Loge(Value) / Loge(Base); }
	static FORCEINLINE float Log2(float Value) { return std::log2(Value); }
	static FORCEINLINE double Log2(double Value) { return std::log2(Value); }
	// Integer arguments such as Exp(1) compute in double.
	UE_RESOLVE_FLOAT_AMBIGUITY(Exp)
	UE_RESOLVE_FLOAT_AMBIGUITY(Loge)
	UE_RESOLVE_FLOAT_AMBIGUITY(Log2)
	UE_RESOLVE_FLOAT_AMBIGUITY_2_ARGS(LogX)

	// The remainder of X / Y with the sign of X. A divisor of (nearly) zero gives 0 rather than NaN.
	static FORCEINLINE float Fmod(float X, float Y)
	{
		// Divisors with magnitude up to 1e-8 count as zero, so Fmod(5.f, 1e-9f) returns 0;
		// otherwise std::fmod keeps the sign of X, as Fmod(-7.f, 3.f) gives -1.
		if (std::fabs(Y) <= 1.e-8f)
		{
			return 0.f;
		}
		return std::fmod(X, Y);
	}
	static FORCEINLINE double Fmod(double X, double Y)
	{
		if (std::fabs(Y) <= 1.e-8)
		{
			return 0.0;
		}
		return std::fmod(X, Y);
	}
	// Fmod(7, 2.0f) mixes types and computes in double, giving 1.0.
	UE_RESOLVE_FLOAT_AMBIGUITY_2_ARGS(Fmod)

	// Trigonometry, in radians.

	static FORCEINLINE float Sin(float Value) { return std::sin(Value); }
	static FORCEINLINE double Sin(double Value) { return std::sin(Value); }
	// Clamping to [-1, 1] turns a rounding overshoot like 1.0000001f into pi/2 instead of NaN; a
	// NaN argument fails both tests, becomes 1 and also gives pi/2.
	static FORCEINLINE float Asin(float Value) { return std::asin(Value < -1.f ? -1.f : (Value < 1.f ? Value : 1.f)); }
	static FORCEINLINE double Asin(double Value)
	{
		return std::asin(Value < -1.0 ? -1.0 : (Value < 1.0 ? Value : 1.0));
	}
	static FORCEINLINE float Sinh(float Value) { return std::sinh(Value); }
	static FORCEINLINE double Sinh(double Value) { return std::sinh(Value); }
	static FORCEINLINE float Cos(float Value) { return std::cos(Value); }
	static FORCEINLINE double Cos(double Value) { return std::cos(Value); }
	// Clamped like Asin: past 1 gives 0, below -1 gives pi, and NaN becomes 1 and gives 0.
	static FORCEINLINE float Acos(float Value) { return std::acos(Value < -1.f ? -1.f : (Value < 1.f ? Value : 1.f)); }
	static FORCEINLINE double Acos(double Value)
	{
		return std::acos(Value < -1.0 ? -1.0 : (Value < 1.0 ? Value : 1.0));
	}
	static FORCEINLINE float Tan(float Value) { return std::tan(Value); }
	static FORCEINLINE double Tan(double Value) { return std::tan(Value); }
	static FORCEINLINE float Atan(float Value) { return std::atan(Value); }
	static FORCEINLINE double Atan(double Value) { return std::atan(Value); }
	// Y comes first, and both signs pick the quadrant, so Atan2(1, -1) is 3pi/4 where Atan(-1) is
	// -pi/4.
	static FORCEINLINE float Atan2(float Y, float X) { return std::atan2(Y, X); }
	static FORCEINLINE double Atan2(double Y, double X) { return std::atan2(Y, X); }
	UE_RESOLVE_FLOAT_AMBIGUITY(Sin)
	UE_RESOLVE_FLOAT_AMBIGUITY(Asin)
	UE_RESOLVE_FLOAT_AMBIGUITY(Cos)
	UE_RESOLVE_FLOAT_AMBIGUITY(Acos)
	UE_RESOLVE_FLOAT_AMBIGUITY(Tan)
	UE_RESOLVE_FLOAT_AMBIGUITY(Atan)
	UE_RESOLVE_FLOAT_AMBIGUITY_2_ARGS(Atan2)

	// Powers and roots.

	static FORCEINLINE float Sqrt(float Value) { return std::sqrt(Value); }
	static FORCEINLINE double Sqrt(double Value) { return std::sqrt(Value); }
	static FORCEINLINE float Pow(float A, float B) { return std::pow(A, B); }
	static FORCEINLINE double Pow(double A, double B) { return std::pow(A, B); }
	// An exact reciprocal square root: 0 gives +infinity and a negative input gives NaN.
	static FORCEINLINE float InvSqrt(float F) { return 1.0f / std::sqrt(F); }
	static FORCEINLINE double InvSqrt(double F) { return 1.0 / std::sqrt(F); }
	// Gives exactly InvSqrt's value.
	static FORCEINLINE float InvSqrtEst(float F) { return InvSqrt(F); }
	static FORCEINLINE double InvSqrtEst(double F) { return InvSqrt(F); }
	UE_RESOLVE_FLOAT_AMBIGUITY(Sqrt)
	UE_RESOLVE_FLOAT_AMBIGUITY(InvSqrt)
	UE_RESOLVE_FLOAT_AMBIGUITY_2_ARGS(Pow)

	// Classification.

	static FORCEINLINE bool IsNaN(float A) { return std::isnan(A); }
	static FORCEINLINE bool IsNaN(double A) { return std::isnan(A); }
	static FORCEINLINE bool IsFinite(float A) { return std::isfinite(A); }
	static FORCEINLINE bool IsFinite(double A) { return std::isfinite(A); }
	// std::signbit also reports -0.0 and negative-signed NaN, where A < 0 would be false.
	static FORCEINLINE bool IsNegativeOrNegativeZero(float A) { return std::signbit(A); }
	static FORCEINLINE bool IsNegativeOrNegativeZero(double A) { return std::signbit(A); }

	// A uniform draw in [0, 1] from the C library's rand(). The only caller of rand() in the engine:
	// the sequence of draws is exactly the sequence of calls the game makes.
	static FORCEINLINE float FRand() { return (float)(std::rand() & 0x00ffffff) / (float)0x00ffffff; }

	// Generic helpers.

	template<typename T>
	static constexpr FORCEINLINE T Abs(const T A)
	{
		// -0.0 and NaN fail the comparison and come back unchanged.
		return (A < (T)0) ? -A : A;
	}

	template<typename T>
	static constexpr FORCEINLINE T Sign(const T A)
	{
		// Zero, -0.0 and NaN fail both comparisons and give 0.
		return (A > (T)0) ? (T)1 : ((A < (T)0) ? (T)-1 : (T)0);
	}

	template<typename T>
	static constexpr FORCEINLINE T Max(const T A, const T B)
	{
		// Ties return B, and any comparison with NaN is false, so Max(NaN, 1.0) is 1.0 but
		// Max(1.0, NaN) is NaN.
		return (B < A) ? A : B;
	}

	template<typename T>
	static constexpr FORCEINLINE T Min(const T A, const T B)
	{
		// Ties return B; Min(NaN, 1.0) is 1.0, Min(1.0, NaN) is NaN.
		return (A < B) ? A : B;
	}

	// Mixed arithmetic types compare in their common type (float and double give double).
	template<typename A, typename B>
	requires(std::is_arithmetic_v<A>&& std::is_arithmetic_v<B> &&
			 !std::is_same_v<A, B>) static constexpr FORCEINLINE std::common_type_t<A, B> Max(const A X, const B Y)
	{
		using T = std::common_type_t<A, B>;
		// Both values are cast to the common type first: Max(2, 2.5f) compares floats and returns
		// 2.5f, and int32 with uint32 compares as uint32, so Max(-1, 2u) returns 4294967295.
		return Max<T>((T)X, (T)Y);
	}

	template<typename A, typename B>
	requires(std::is_arithmetic_v<A>&& std::is_arithmetic_v<B> &&
			 !std::is_same_v<A, B>) static constexpr FORCEINLINE std::common_type_t<A, B> Min(const A X, const B Y)
	{
		using T = std::common_type_t<A, B>;
		return Min<T>((T)X, (T)Y);
	}

	// 31 minus the leading zeros is the index of the top set bit: 8 and 9 give 3. Zero is tested
	// first since the builtin is undefined for 0, and it gives 0 like 1.
	static constexpr FORCEINLINE uint32 FloorLog2(uint32 Value) { return Value == 0 ? 0 : 31 - __builtin_clz(Value); }
	static constexpr FORCEINLINE uint64 FloorLog2_64(uint64 Value)
	{
		return Value == 0 ? 0 : 63 - __builtin_clzll(Value);
	}
	// 1 gives 31; zero is handled apart and gives 32.
	static constexpr FORCEINLINE uint32 CountLeadingZeros(uint32 Value)
	{
		return Value == 0 ? 32 : __builtin_clz(Value);
	}
	static constexpr FORCEINLINE uint32 CountTrailingZeros(uint32 Value)
	{
		return Value == 0 ? 32 : __builtin_ctz(Value);
	}
	// The smallest exponent whose power of two reaches Arg: 8 gives FloorLog2(7) + 1 = 3, 9 gives
	// 4, and 0 and 1 give 0.
	static constexpr FORCEINLINE uint32 CeilLogTwo(uint32 Arg) { return Arg <= 1 ? 0 : FloorLog2(Arg - 1) + 1; }
	// 5 gives 1 << 3 = 8, 8 stays 8, and 0 gives 1.
	static constexpr FORCEINLINE uint32 RoundUpToPowerOfTwo(uint32 Arg) { return 1u << CeilLogTwo(Arg); }
	// Counts set bits over all 64 bits: 0xFF gives 8.
	static constexpr FORCEINLINE uint32 CountBits(uint64 Bits) { return (uint32)__builtin_popcountll(Bits); }
};
