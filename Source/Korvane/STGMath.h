// Number conversions that stay defined at the extremes: a score, a life count, a health or a number of
// seconds past the int32 range stops at the range's nearest end instead of wrapping round.
#pragma once

#include "CoreMinimal.h"

namespace STGMath
{
// An int64 as int32, values past the int32 range giving its nearest end.
int32 SaturateToInt32(int64 Value);

// A + B, stopping at the nearest end of the int32 range.
int32 AddSaturated(int32 A, int32 B);

// A float rounded toward zero, down or up, as int32; values past the int32 range give its nearest end, and NaN
// gives 0.
int32 TruncToInt32Saturated(float Value);
int32 FloorToInt32Saturated(float Value);
int32 CeilToInt32Saturated(float Value);
} // namespace STGMath
