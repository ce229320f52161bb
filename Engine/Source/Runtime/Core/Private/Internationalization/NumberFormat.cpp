/*
 * Turns integers and doubles into English digit strings under FNumberFormattingOptions. Each
 * formatter produces sign, integral digits and fractional digits, and Assemble adds the sign,
 * pads, cuts and groups the integral part, then joins the fraction with a point. Integers get only
 * the zero fraction that MinimumFraction builds. Doubles are scaled by a power of ten, rounded by
 * the chosen mode, split back into whole and fractional parts, and stripped of trailing zeros down
 * to the minimum.
 */
#include "Internationalization/NumberFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace
{
constexpr TCHAR GroupSeparator = ',';
constexpr TCHAR DecimalSeparator = '.';
constexpr int32 MaxExactFractionalDigits = 15;

// Digits of the integral part, padded or cut to the options' bounds, grouped by three.
FString FormatIntegralDigits(FString Digits, const FNumberFormattingOptions& Options)
{
	const int32 MinDigits = std::max(Options.MinimumIntegralDigits, 0);
	const int32 MaxDigits = std::max(Options.MaximumIntegralDigits, MinDigits);
	if (Digits.Len() < MinDigits)
	{
		Digits = FString::ChrN(MinDigits - Digits.Len(), '0') + Digits;
	}
	// Cutting keeps the rightmost digits: 12345 with a maximum of 3 becomes 345.
	if (Digits.Len() > MaxDigits)
	{
		Digits = Digits.Right(MaxDigits);
	}
	if (!Options.UseGrouping)
	{
		return Digits;
	}
	FString Grouped;
	Grouped.Reserve(Digits.Len() + Digits.Len() / 3);
	for (int32 Index = 0; Index < Digits.Len(); ++Index)
	{
		// A separator goes before each digit that has a multiple of three digits to its right:
		// 1234567 gets one before index 1 and index 4, giving 1,234,567.
		if (Index > 0 && (Digits.Len() - Index) % 3 == 0)
		{
			Grouped.AppendChar(GroupSeparator);
		}
		Grouped.AppendChar(Digits[Index]);
	}
	return Grouped;
}

FString Assemble(bool bNegative, const FString& IntegralDigits, const FString& FractionalDigits,
				 const FNumberFormattingOptions& Options)
{
	FString Result;
	if (bNegative)
	{
		Result.AppendChar('-');
	}
	else if (Options.AlwaysSign)
	{
		Result.AppendChar('+');
	}
	Result += FormatIntegralDigits(IntegralDigits, Options);
	if (!FractionalDigits.IsEmpty())
	{
		Result.AppendChar(DecimalSeparator);
		Result += FractionalDigits;
	}
	return Result;
}

FString MinimumFraction(const FNumberFormattingOptions& Options)
{
	// Integers have no real fraction, so only the zeros the minimum asks for are added, capped by
	// the maximum; a minimum of 2 gives 00.
	const int32 Digits = std::clamp(Options.MinimumFractionalDigits, 0, std::max(Options.MaximumFractionalDigits, 0));
	return FString::ChrN(Digits, '0');
}

double RoundMagnitude(double Magnitude, bool bNegative, ERoundingMode Mode)
{
	// Works on the absolute value, so the directional modes swap for negatives: -1.2 under
	// ToNegativeInfinity rounds its magnitude 1.2 up to 2, giving -2. HalfToZero takes ceil(m -
	// 0.5), so 2.5 gives 2 and 2.6 gives 3.
	switch (Mode)
	{
		case ERoundingMode::HalfToEven:
			return std::nearbyint(Magnitude);
		case ERoundingMode::HalfFromZero:
			return std::floor(Magnitude + 0.5);
		case ERoundingMode::HalfToZero:
			return std::ceil(Magnitude - 0.5);
		case ERoundingMode::FromZero:
			return std::ceil(Magnitude);
		case ERoundingMode::ToZero:
			return std::floor(Magnitude);
		case ERoundingMode::ToNegativeInfinity:
			return bNegative ? std::ceil(Magnitude) : std::floor(Magnitude);
		case ERoundingMode::ToPositiveInfinity:
			return bNegative ? std::floor(Magnitude) : std::ceil(Magnitude);
	}
	return std::nearbyint(Magnitude);
}
} // namespace

namespace UE::Text::Private
{
FString FormatUnsigned(uint64 Value, const FNumberFormattingOptions& Options)
{
	return Assemble(false, FString::Printf(TEXT("%llu"), Value), MinimumFraction(Options), Options);
}

FString FormatSigned(int64 Value, const FNumberFormattingOptions& Options)
{
	// The magnitude of int64's minimum does not fit in int64: compute it unsigned.
	const uint64 Magnitude = Value < 0 ? 0 - (uint64)Value : (uint64)Value;
	return Assemble(Value < 0, FString::Printf(TEXT("%llu"), Magnitude), MinimumFraction(Options), Options);
}

FString FormatFloating(double Value, const FNumberFormattingOptions& Options)
{
	if (std::isnan(Value))
	{
		return TEXT("NaN");
	}
	if (std::isinf(Value))
	{
		return Value < 0 ? TEXT("-Infinity") : TEXT("Infinity");
	}
	const bool bNegative = Value < 0;
	const int32 MaxFractional = std::clamp(Options.MaximumFractionalDigits, 0, MaxExactFractionalDigits);
	const int32 MinFractional = std::clamp(Options.MinimumFractionalDigits, 0, MaxFractional);
	const double Scale = std::pow(10.0, MaxFractional);
	const double Rounded = RoundMagnitude(std::fabs(Value) * Scale, bNegative, Options.RoundingMode);

	FString IntegralDigits;
	FString FractionalDigits;
	// Below this bound the rounded value fits in uint64, so exact integer division splits it: 1.25
	// with one digit under HalfFromZero scales to 12.5, rounds to 13 and splits into 1 and 3.
	if (Rounded < 9.0e18)
	{
		const uint64 Scaled = (uint64)Rounded;
		const uint64 Divisor = (uint64)Scale;
		IntegralDigits = FString::Printf(TEXT("%llu"), Scaled / Divisor);
		if (MaxFractional > 0)
		{
			// Zero-padded to the full width, so 1.05 with two digits gives 05, not 5.
			FractionalDigits = FString::Printf(TEXT("%0*llu"), MaxFractional, Scaled % Divisor);
		}
	}
	else
	{
		// Too large for an exact integer: let printf do the rounding.
		const FString Printed = FString::Printf(TEXT("%.*f"), MaxFractional, std::fabs(Value));
		if (!Printed.Split(TEXT("."), &IntegralDigits, &FractionalDigits))
		{
			IntegralDigits = Printed;
		}
	}
	int32 Keep = FractionalDigits.Len();
	// Drops trailing zeros but keeps at least the minimum: a fraction of 50 with a minimum of 0
	// becomes 5, so 1.50 prints as 1.5.
	while (Keep > MinFractional && FractionalDigits[Keep - 1] == '0')
	{
		--Keep;
	}
	FractionalDigits.LeftInline(Keep);

	// A negative value that rounds to zero, such as -0.001 with two digits, prints without a minus
	// sign.
	const bool bIsZero = Rounded == 0.0;
	return Assemble(bNegative && !bIsZero, IntegralDigits, FractionalDigits, Options);
}
} // namespace UE::Text::Private
