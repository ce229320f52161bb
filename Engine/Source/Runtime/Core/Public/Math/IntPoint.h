// TIntPoint: a 2D point with integer components (FIntPoint has int32 ones).

#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Math/MathFwd.h"
#include "Math/UnrealMathUtility.h"
#include "Misc/AssertionMacros.h"
#include "Templates/TypeHash.h"

#include <type_traits>

namespace UE::Math
{
// The components default to 0, and the static_assert limits IntType to integral types.
template<typename InIntType>
struct TIntPoint
{
	using IntType = InIntType;
	static_assert(std::is_integral_v<IntType>, "TIntPoint only holds integral components");

	IntType X = 0;
	IntType Y = 0;

	static const TIntPoint ZeroValue;
	static const TIntPoint NoneValue;

	constexpr TIntPoint() = default;
	constexpr TIntPoint(IntType InX, IntType InY) : X(InX), Y(InY) {}
	// Sets both components, so TIntPoint(3) is (3, 3). It is explicit so that a lone integer never
	// converts to a point implicitly.
	explicit constexpr TIntPoint(IntType InXY) : X(InXY), Y(InXY) {}
	explicit constexpr TIntPoint(EForceInit) {}
	explicit TIntPoint(ENoInit) {}

	// Converts between integer widths with a plain cast, so values outside IntType's range follow
	// C++ conversion rules. The same-type case is excluded so this never competes with the copy
	// constructor.
	template<typename OtherIntType>
	requires(!std::is_same_v<IntType, OtherIntType>) explicit constexpr TIntPoint(TIntPoint<OtherIntType> Other)
		: X((IntType)Other.X), Y((IntType)Other.Y)
	{
	}

	// The checkf rejects anything but 0 (X) or 1 (Y) before the ternary picks a component.
	FORCEINLINE IntType& operator[](IntType Index)
	{
		checkf(Index >= 0 && Index < 2, TEXT("Point component index out of range"));
		return Index == 0 ? X : Y;
	}
	FORCEINLINE IntType operator[](IntType Index) const
	{
		checkf(Index >= 0 && Index < 2, TEXT("Point component index out of range"));
		return Index == 0 ? X : Y;
	}

	FORCEINLINE bool operator==(const TIntPoint& Other) const { return X == Other.X && Y == Other.Y; }
	FORCEINLINE bool operator!=(const TIntPoint& Other) const { return !(*this == Other); }

	FORCEINLINE TIntPoint& operator*=(IntType Scale)
	{
		X *= Scale;
		Y *= Scale;
		return *this;
	}
	// Integer division truncates toward zero, so (7, -7) /= 2 gives (3, -3).
	FORCEINLINE TIntPoint& operator/=(IntType Divisor)
	{
		X /= Divisor;
		Y /= Divisor;
		return *this;
	}
	FORCEINLINE TIntPoint& operator+=(const TIntPoint& Other)
	{
		X += Other.X;
		Y += Other.Y;
		return *this;
	}
	FORCEINLINE TIntPoint& operator-=(const TIntPoint& Other)
	{
		X -= Other.X;
		Y -= Other.Y;
		return *this;
	}
	FORCEINLINE TIntPoint operator*(IntType Scale) const { return TIntPoint(X * Scale, Y * Scale); }
	FORCEINLINE TIntPoint operator/(IntType Divisor) const { return TIntPoint(X / Divisor, Y / Divisor); }
	FORCEINLINE TIntPoint operator+(const TIntPoint& Other) const { return TIntPoint(X + Other.X, Y + Other.Y); }
	FORCEINLINE TIntPoint operator-(const TIntPoint& Other) const { return TIntPoint(X - Other.X, Y - Other.Y); }
	// Multiplies and divides component by component, so (6, 8) / (2, 4) is (3, 2).
	FORCEINLINE TIntPoint operator*(const TIntPoint& Other) const { return TIntPoint(X * Other.X, Y * Other.Y); }
	FORCEINLINE TIntPoint operator/(const TIntPoint& Other) const { return TIntPoint(X / Other.X, Y / Other.Y); }

	FORCEINLINE TIntPoint ComponentMin(const TIntPoint& Other) const
	{
		return TIntPoint(FMath::Min(X, Other.X), FMath::Min(Y, Other.Y));
	}
	FORCEINLINE TIntPoint ComponentMax(const TIntPoint& Other) const
	{
		return TIntPoint(FMath::Max(X, Other.X), FMath::Max(Y, Other.Y));
	}
	FORCEINLINE IntType GetMax() const { return FMath::Max(X, Y); }
	FORCEINLINE IntType GetMin() const { return FMath::Min(X, Y); }
	FORCEINLINE IntType SizeSquared() const { return X * X + Y * Y; }
	// Takes the square root in double and truncates the result. So (3, 4) gives 5, but (1, 1)
	// gives 1 because sqrt(2) is about 1.414.
	FORCEINLINE IntType Size() const { return (IntType)FMath::Sqrt((double)SizeSquared()); }

	// Each component is divided with rounding up, so (5, 8) with divisor 4 gives (2, 2).
	static FORCEINLINE TIntPoint DivideAndRoundUp(TIntPoint Lhs, IntType Divisor)
	{
		return TIntPoint(FMath::DivideAndRoundUp(Lhs.X, Divisor), FMath::DivideAndRoundUp(Lhs.Y, Divisor));
	}

	// Widening to long long lets one %lld format serve every IntType, so (3, -1) prints as "X=3
	// Y=-1".
	FString ToString() const { return FString::Printf(TEXT("X=%lld Y=%lld"), (long long)X, (long long)Y); }
};

template<typename IntType>
const TIntPoint<IntType> TIntPoint<IntType>::ZeroValue(0, 0);
// Both components are INDEX_NONE, which gives a sentinel point distinct from ZeroValue.
template<typename IntType>
const TIntPoint<IntType> TIntPoint<IntType>::NoneValue(INDEX_NONE, INDEX_NONE);

// Combines the hashes of X and Y in that order, so (1, 2) and (2, 1) are combined differently.
template<typename IntType>
FORCEINLINE uint32 GetTypeHash(const TIntPoint<IntType>& Point)
{
	return HashCombineFast(::GetTypeHash(Point.X), ::GetTypeHash(Point.Y));
}
} // namespace UE::Math
