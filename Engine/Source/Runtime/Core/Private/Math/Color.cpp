/*
 * Defines the named colour constants and converts between 8-bit FColor and floating-point
 * FLinearColor. Some conversions decode or encode the sRGB transfer curve, while others only
 * rescale by 255. Alpha is always rescaled without a curve.
 */
#include "Math/Color.h"

#include <cmath>

const FLinearColor FLinearColor::White(1.f, 1.f, 1.f);
const FLinearColor FLinearColor::Gray(0.5f, 0.5f, 0.5f);
const FLinearColor FLinearColor::Black(0.f, 0.f, 0.f);
const FLinearColor FLinearColor::Transparent(0.f, 0.f, 0.f, 0.f);
const FLinearColor FLinearColor::Red(1.f, 0.f, 0.f);
const FLinearColor FLinearColor::Green(0.f, 1.f, 0.f);
const FLinearColor FLinearColor::Blue(0.f, 0.f, 1.f);
const FLinearColor FLinearColor::Yellow(1.f, 1.f, 0.f);

const FColor FColor::White(255, 255, 255);
const FColor FColor::Black(0, 0, 0);
const FColor FColor::Transparent(0, 0, 0, 0);
const FColor FColor::Red(255, 0, 0);
const FColor FColor::Green(0, 255, 0);
const FColor FColor::Blue(0, 0, 255);
const FColor FColor::Yellow(255, 255, 0);
const FColor FColor::Cyan(0, 255, 255);
const FColor FColor::Magenta(255, 0, 255);
const FColor FColor::Orange(243, 156, 18);
const FColor FColor::Purple(169, 7, 228);
const FColor FColor::Turquoise(26, 188, 156);
const FColor FColor::Silver(189, 195, 199);
const FColor FColor::Emerald(46, 204, 113);

namespace
{
float SRGBToLinear(uint8 Channel)
{
	const double Encoded = Channel / 255.0;
	// This is the piecewise sRGB decode: a straight segment near black and a 2.4 power above it;
	// 128 gives about 0.216.
	const double Linear = Encoded <= 0.04045 ? Encoded / 12.92 : std::pow((Encoded + 0.055) / 1.055, 2.4);
	return (float)Linear;
}

float LinearToSRGB(float Linear)
{
	return Linear <= 0.0031308f ? Linear * 12.92f : FMath::Pow(Linear, 1.0f / 2.4f) * 1.055f - 0.055f;
}

uint8 Quantize(float Channel)
{
	// Scaling by 255.999 and flooring spreads the unit range evenly over 256 codes while mapping
	// 1.0 to 255 instead of 256.
	return (uint8)FMath::FloorToInt(Channel * 255.999f);
}
} // namespace

FLinearColor::FLinearColor(const FColor& Color)
	: R(SRGBToLinear(Color.R)), G(SRGBToLinear(Color.G)), B(SRGBToLinear(Color.B)), A(Color.A / 255.0f)
{
}

FLinearColor FLinearColor::FromSRGBColor(const FColor& Color)
{
	return FLinearColor(Color);
}

FLinearColor FLinearColor::FromPow22Color(const FColor& Color)
{
	// Uses a plain 2.2 power curve rather than the piecewise sRGB curve, so results differ
	// slightly from FromSRGBColor.
	return FLinearColor(FMath::Pow(Color.R / 255.0f, 2.2f), FMath::Pow(Color.G / 255.0f, 2.2f),
						FMath::Pow(Color.B / 255.0f, 2.2f), Color.A / 255.0f);
}

FColor FLinearColor::ToFColor(const bool bSRGB) const
{
	// Clamping before encoding makes values above 1 saturate to 255 and negative values to 0.
	float FloatR = FMath::Clamp(R, 0.0f, 1.0f);
	float FloatG = FMath::Clamp(G, 0.0f, 1.0f);
	float FloatB = FMath::Clamp(B, 0.0f, 1.0f);
	const float FloatA = FMath::Clamp(A, 0.0f, 1.0f);
	if (bSRGB)
	{
		FloatR = LinearToSRGB(FloatR);
		FloatG = LinearToSRGB(FloatG);
		FloatB = LinearToSRGB(FloatB);
	}
	return FColor(Quantize(FloatR), Quantize(FloatG), Quantize(FloatB), Quantize(FloatA));
}

FColor FLinearColor::QuantizeRound() const
{
	const auto Round = [](float Channel)
	{
		// Rounds before clamping and applies no curve: 1.2 becomes 306 and is then clamped to 255.
		return (uint8)FMath::Clamp(FMath::RoundToInt(Channel * 255.f), 0, 255);
	};
	return FColor(Round(R), Round(G), Round(B), Round(A));
}

FString FLinearColor::ToString() const
{
	return FString::Printf(TEXT("(R=%f,G=%f,B=%f,A=%f)"), R, G, B, A);
}

FLinearColor FColor::ReinterpretAsLinear() const
{
	return FLinearColor(R / 255.f, G / 255.f, B / 255.f, A / 255.f);
}

FString FColor::ToString() const
{
	return FString::Printf(TEXT("(R=%i,G=%i,B=%i,A=%i)"), R, G, B, A);
}

FString FColor::ToHex() const
{
	// Prints two uppercase hex digits per channel in R, G, B, A order; Transparent gives 00000000.
	return FString::Printf(TEXT("%02X%02X%02X%02X"), R, G, B, A);
}
