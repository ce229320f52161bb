/*
 * Converts int64 sums and floats to int32, clamping to the range's ends; the three rounding
 * functions round in float first, then share one range check that maps NaN to 0.
 */
#include "STGMath.h"

namespace
{
// The first float past the int32 range, 2^31; -2^31 is the last float inside it.
constexpr float Int32RangeEnd = 2147483648.0f;

int32 WholeFloatToInt32Saturated(float WholeValue)
{
	// NaN fails every comparison below, so it must be caught first or it would reach the cast.
	if (FMath::IsNaN(WholeValue))
	{
		return 0;
	}
	if (WholeValue >= Int32RangeEnd)
	{
		return MAX_int32;
	}
	if (WholeValue < -Int32RangeEnd)
	{
		return MIN_int32;
	}
	return (int32)WholeValue;
}
} // namespace

namespace STGMath
{
int32 SaturateToInt32(int64 Value)
{
	return (int32)FMath::Clamp<int64>(Value, MIN_int32, MAX_int32);
}

int32 AddSaturated(int32 A, int32 B)
{
	// Widened first so the sum cannot overflow: MAX_int32 + 1 is 2^31 in 64 bits, clamped back to
	// MAX_int32.
	return SaturateToInt32((int64)A + (int64)B);
}

int32 TruncToInt32Saturated(float Value)
{
	return WholeFloatToInt32Saturated(FMath::TruncToFloat(Value));
}

int32 FloorToInt32Saturated(float Value)
{
	return WholeFloatToInt32Saturated(FMath::FloorToFloat(Value));
}

int32 CeilToInt32Saturated(float Value)
{
	return WholeFloatToInt32Saturated(FMath::CeilToFloat(Value));
}
} // namespace STGMath
