// FLinearColor (float channels in linear space) and FColor (8-bit channels, stored in the engine's
// B, G, R, A memory order).

#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Math/MathFwd.h"
#include "Math/UnrealMathUtility.h"
#include "Math/Vector.h"
#include "Templates/TypeHash.h"

// Declared early because FLinearColor's constructor and conversion methods name FColor before its
// definition.
struct FColor;

// The default constructor leaves all four channels at 0, so alpha is 0 (transparent black). The
// four-float constructor instead defaults alpha to 1.
struct FLinearColor
{
	float R = 0.f;
	float G = 0.f;
	float B = 0.f;
	float A = 0.f;

	CORE_API static const FLinearColor White;
	CORE_API static const FLinearColor Gray;
	CORE_API static const FLinearColor Black;
	CORE_API static const FLinearColor Transparent;
	CORE_API static const FLinearColor Red;
	CORE_API static const FLinearColor Green;
	CORE_API static const FLinearColor Blue;
	CORE_API static const FLinearColor Yellow;

	constexpr FLinearColor() = default;
	constexpr FLinearColor(float InR, float InG, float InB, float InA = 1.0f) : R(InR), G(InG), B(InB), A(InA) {}
	// The member initializers still run for this constructor, so an FLinearColor(ForceInit) has
	// all channels at 0.
	explicit constexpr FLinearColor(EForceInit) {}
	explicit FLinearColor(ENoInit) {}
	// From an sRGB-encoded color: the color channels are converted to linear, alpha is kept as is.
	CORE_API FLinearColor(const FColor& Color);
	// Each double component is narrowed to float, and alpha is fixed at 1.
	explicit FLinearColor(const FVector& Vector) : R((float)Vector.X), G((float)Vector.Y), B((float)Vector.Z), A(1.f) {}

	CORE_API static FLinearColor FromSRGBColor(const FColor& Color);
	// Reads the 8-bit channels as linear values, with no sRGB conversion.
	CORE_API static FLinearColor FromPow22Color(const FColor& Color);

	// Clamps to [0, 1] and quantizes, sRGB-encoding the color channels when bSRGB is set.
	CORE_API FColor ToFColor(const bool bSRGB) const;
	FORCEINLINE FColor ToFColorSRGB() const;
	CORE_API FColor QuantizeRound() const;

	// Index 0 is R, 1 is G and 2 is B, and any other index falls through to A. So Component(7) and
	// Component(-1) both return A.
	FORCEINLINE float& Component(int32 Index) { return Index == 0 ? R : (Index == 1 ? G : (Index == 2 ? B : A)); }
	FORCEINLINE float Component(int32 Index) const { return Index == 0 ? R : (Index == 1 ? G : (Index == 2 ? B : A)); }

	FORCEINLINE FLinearColor operator+(const FLinearColor& C) const
	{
		return FLinearColor(R + C.R, G + C.G, B + C.B, A + C.A);
	}
	FORCEINLINE FLinearColor operator-(const FLinearColor& C) const
	{
		return FLinearColor(R - C.R, G - C.G, B - C.B, A - C.A);
	}
	FORCEINLINE FLinearColor operator*(const FLinearColor& C) const
	{
		return FLinearColor(R * C.R, G * C.G, B * C.B, A * C.A);
	}
	// Divides channel by channel with no check, so a zero channel in C yields an infinity or NaN
	// in that channel.
	FORCEINLINE FLinearColor operator/(const FLinearColor& C) const
	{
		return FLinearColor(R / C.R, G / C.G, B / C.B, A / C.A);
	}
	// Scales all four channels, alpha included.
	FORCEINLINE FLinearColor operator*(float Scalar) const
	{
		return FLinearColor(R * Scalar, G * Scalar, B * Scalar, A * Scalar);
	}
	// Multiplies by one reciprocal instead of doing four divisions, so results can differ from
	// true division in the last bit.
	FORCEINLINE FLinearColor operator/(float Scalar) const
	{
		const float InvScalar = 1.0f / Scalar;
		return FLinearColor(R * InvScalar, G * InvScalar, B * InvScalar, A * InvScalar);
	}
	FORCEINLINE FLinearColor& operator+=(const FLinearColor& C)
	{
		R += C.R;
		G += C.G;
		B += C.B;
		A += C.A;
		return *this;
	}
	FORCEINLINE FLinearColor& operator-=(const FLinearColor& C)
	{
		R -= C.R;
		G -= C.G;
		B -= C.B;
		A -= C.A;
		return *this;
	}
	FORCEINLINE FLinearColor& operator*=(const FLinearColor& C)
	{
		R *= C.R;
		G *= C.G;
		B *= C.B;
		A *= C.A;
		return *this;
	}
	FORCEINLINE FLinearColor& operator*=(float Scalar)
	{
		R *= Scalar;
		G *= Scalar;
		B *= Scalar;
		A *= Scalar;
		return *this;
	}
	FORCEINLINE FLinearColor& operator/=(float Scalar)
	{
		const float InvScalar = 1.0f / Scalar;
		R *= InvScalar;
		G *= InvScalar;
		B *= InvScalar;
		A *= InvScalar;
		return *this;
	}

	// This compares exactly. Equals uses a strict less-than, so a channel differing by exactly
	// Tolerance counts as different.
	FORCEINLINE bool operator==(const FLinearColor& C) const { return R == C.R && G == C.G && B == C.B && A == C.A; }
	FORCEINLINE bool operator!=(const FLinearColor& C) const { return !(*this == C); }
	FORCEINLINE bool Equals(const FLinearColor& C, float Tolerance = UE_KINDA_SMALL_NUMBER) const
	{
		return FMath::Abs(R - C.R) < Tolerance && FMath::Abs(G - C.G) < Tolerance && FMath::Abs(B - C.B) < Tolerance &&
			   FMath::Abs(A - C.A) < Tolerance;
	}

	// Alpha is clamped to the same range as the color channels.
	FORCEINLINE FLinearColor GetClamped(float InMin = 0.0f, float InMax = 1.0f) const
	{
		return FLinearColor(FMath::Clamp(R, InMin, InMax), FMath::Clamp(G, InMin, InMax), FMath::Clamp(B, InMin, InMax),
							FMath::Clamp(A, InMin, InMax));
	}
	FORCEINLINE FLinearColor CopyWithNewOpacity(float NewOpacity) const { return FLinearColor(R, G, B, NewOpacity); }
	// The weights sum to 1, so white gives 1.0 and pure red (1, 0, 0) gives 0.3. Alpha is ignored.
	FORCEINLINE float GetLuminance() const { return R * 0.3f + G * 0.59f + B * 0.11f; }
	// Unlike GetLuminance, GetMax and GetMin include alpha.
	FORCEINLINE float GetMax() const { return FMath::Max(FMath::Max(FMath::Max(R, G), B), A); }
	FORCEINLINE float GetMin() const { return FMath::Min(FMath::Min(FMath::Min(R, G), B), A); }
	// Squaring makes the test symmetric around zero, and alpha plays no part.
	FORCEINLINE bool IsAlmostBlack() const
	{
		return FMath::Square(R) < UE_DELTA && FMath::Square(G) < UE_DELTA && FMath::Square(B) < UE_DELTA;
	}

	// Euclidean distance over all four channels, alpha included.
	static FORCEINLINE float Dist(const FLinearColor& V1, const FLinearColor& V2)
	{
		return FMath::Sqrt(FMath::Square(V2.R - V1.R) + FMath::Square(V2.G - V1.G) + FMath::Square(V2.B - V1.B) +
						   FMath::Square(V2.A - V1.A));
	}

	CORE_API FString ToString() const;
};

// Allows the scalar on the left, as in 0.5f * Color, by forwarding to the member operator.
FORCEINLINE FLinearColor operator*(float Scalar, const FLinearColor& Color)
{
	return Color * Scalar;
}

// The constructors take channels in R, G, B order even though B is stored first.
struct FColor
{
	// The engine's memory order: a little-endian uint32 reads 0xAARRGGBB.
	uint8 B = 0;
	uint8 G = 0;
	uint8 R = 0;
	uint8 A = 0;

	CORE_API static const FColor White;
	CORE_API static const FColor Black;
	CORE_API static const FColor Transparent;
	CORE_API static const FColor Red;
	CORE_API static const FColor Green;
	CORE_API static const FColor Blue;
	CORE_API static const FColor Yellow;
	CORE_API static const FColor Cyan;
	CORE_API static const FColor Magenta;
	CORE_API static const FColor Orange;
	CORE_API static const FColor Purple;
	CORE_API static const FColor Turquoise;
	CORE_API static const FColor Silver;
	CORE_API static const FColor Emerald;

	constexpr FColor() = default;
	// Alpha defaults to 255 (opaque), whereas a default-constructed FColor has alpha 0.
	constexpr FColor(uint8 InR, uint8 InG, uint8 InB, uint8 InA = 255) : B(InB), G(InG), R(InR), A(InA) {}
	explicit constexpr FColor(EForceInit) {}
	explicit FColor(ENoInit) {}
	// Unpacks an 0xAARRGGBB value. For example, 0xFF102030 gives A 0xFF, R 0x10, G 0x20 and B
	// 0x30.
	explicit constexpr FColor(uint32 InColor)
		: B((uint8)(InColor & 0xff)), G((uint8)((InColor >> 8) & 0xff)), R((uint8)((InColor >> 16) & 0xff)),
		  A((uint8)((InColor >> 24) & 0xff))
	{
	}

	// This is the inverse of the uint32 constructor, so FColor(C.ToPackedARGB()) == C.
	FORCEINLINE constexpr uint32 ToPackedARGB() const
	{
		return ((uint32)A << 24) | ((uint32)R << 16) | ((uint32)G << 8) | B;
	}
	// With R 0x10, G 0x20, B 0x30 and A 0xFF this gives 0xFF302010.
	FORCEINLINE constexpr uint32 ToPackedABGR() const
	{
		return ((uint32)A << 24) | ((uint32)B << 16) | ((uint32)G << 8) | R;
	}
	// The same color packs to 0x102030FF.
	FORCEINLINE constexpr uint32 ToPackedRGBA() const
	{
		return ((uint32)R << 24) | ((uint32)G << 16) | ((uint32)B << 8) | A;
	}
	// The same color packs to 0x302010FF.
	FORCEINLINE constexpr uint32 ToPackedBGRA() const
	{
		return ((uint32)B << 24) | ((uint32)G << 16) | ((uint32)R << 8) | A;
	}
	FORCEINLINE constexpr uint32 DWColor() const { return ToPackedARGB(); }

	FORCEINLINE bool operator==(const FColor& C) const { return R == C.R && G == C.G && B == C.B && A == C.A; }
	FORCEINLINE bool operator!=(const FColor& C) const { return !(*this == C); }

	FORCEINLINE FColor WithAlpha(uint8 Alpha) const { return FColor(R, G, B, Alpha); }

	// Each channel / 255, with no sRGB conversion.
	CORE_API FLinearColor ReinterpretAsLinear() const;

	CORE_API FString ToString() const;
	CORE_API FString ToHex() const;

	// Packing four bytes into 32 bits is one-to-one, so distinct colors always get distinct
	// hashes.
	friend FORCEINLINE uint32 GetTypeHash(const FColor& Color) { return Color.ToPackedARGB(); }
};

// Defined here because returning FColor by value needs FColor to be a complete type.
FORCEINLINE FColor FLinearColor::ToFColorSRGB() const
{
	return ToFColor(true);
}

// Combines the per-channel float hashes in pairs, (R, G) and (B, A), and then combines the two
// results.
FORCEINLINE uint32 GetTypeHash(const FLinearColor& Color)
{
	return HashCombineFast(HashCombineFast(GetTypeHash(Color.R), GetTypeHash(Color.G)),
						   HashCombineFast(GetTypeHash(Color.B), GetTypeHash(Color.A)));
}
