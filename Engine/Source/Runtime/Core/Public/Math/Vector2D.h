// TVector2: a 2D vector (FVector2D has double components, FVector2f float ones).

#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Math/IntPoint.h"
#include "Math/MathFwd.h"
#include "Math/UnrealMathUtility.h"
#include "Misc/AssertionMacros.h"
#include "Templates/TypeHash.h"

#include <type_traits>

namespace UE::Math
{
// A plain value type with two floating point components. Arithmetic operators act on each axis
// separately, except | (dot) and ^ (cross), which return scalars.
template<typename T>
struct TVector2
{
	// Instantiating with an integer type fails to compile. Integer points stay FIntPoint and
	// convert through the FIntPoint constructor.
	static_assert(std::is_floating_point_v<T>, "TVector2 only holds floating point components");

	using FReal = T;

	// The default initializers make the defaulted constructor and the EForceInit constructor
	// produce (0, 0).
	T X = 0;
	T Y = 0;

	// These constants are defined after the struct body. Zero() and One() return copies of them.
	static const TVector2 ZeroVector;
	static const TVector2 UnitVector;
	static const TVector2 Unit45Deg;

	static FORCEINLINE TVector2 Zero() { return ZeroVector; }
	// UnitVector is (1, 1), so One() has length sqrt(2), not 1.
	static FORCEINLINE TVector2 One() { return UnitVector; }

	constexpr TVector2() = default;
	constexpr TVector2(T InX, T InY) : X(InX), Y(InY) {}
	// Explicit, so a bare scalar never turns into a vector silently. TVector2(2.0) gives (2, 2).
	explicit constexpr TVector2(T InF) : X(InF), Y(InF) {}
	explicit constexpr TVector2(EForceInit) {}
	explicit TVector2(ENoInit) {}
	// Each int32 is cast to T. For float, magnitudes above 2^24 can round to a neighbouring value.
	explicit constexpr TVector2(FIntPoint InPos) : X((T)InPos.X), Y((T)InPos.Y) {}

	// The X and Y of a 3D vector.
	explicit TVector2(const TVector<T>& V) : X(V.X), Y(V.Y) {}

	// Converts between float and double vectors. The requires clause keeps this template from
	// competing with the copy constructor. Explicit, so a narrowing double-to-float conversion
	// must be written out.
	template<typename FArg>
	requires(!std::is_same_v<T, FArg>) explicit constexpr TVector2(const TVector2<FArg>& From)
		: X((T)From.X), Y((T)From.Y)
	{
	}

	FORCEINLINE TVector2 operator+(const TVector2& V) const { return TVector2(X + V.X, Y + V.Y); }
	FORCEINLINE TVector2 operator-(const TVector2& V) const { return TVector2(X - V.X, Y - V.Y); }
	// Multiplies per component, so (2, 3) * (4, 5) is (8, 15). Use operator| for the dot product.
	FORCEINLINE TVector2 operator*(const TVector2& V) const { return TVector2(X * V.X, Y * V.Y); }
	FORCEINLINE TVector2 operator/(const TVector2& V) const { return TVector2(X / V.X, Y / V.Y); }
	FORCEINLINE TVector2 operator-() const { return TVector2(-X, -Y); }
	// Dot product: (1, 2) | (3, 4) = 3 + 8 = 11. In C++, | binds more loosely than comparisons, so
	// write (A | B) > 0 with parentheses.
	FORCEINLINE T operator|(const TVector2& V) const { return X * V.X + Y * V.Y; }
	// The z component of the 3D cross product. (1, 0) ^ (0, 1) = 1, which is positive when V lies
	// counterclockwise from this vector.
	FORCEINLINE T operator^(const TVector2& V) const { return X * V.Y - Y * V.X; }

	// The scalar operators accept any arithmetic type and cast it to T first. V + 1 adds 1 to both
	// axes.
	template<typename FArg>
	requires std::is_arithmetic_v<FArg> FORCEINLINE TVector2 operator+(FArg A) const
	{
		return TVector2(X + (T)A, Y + (T)A);
	}
	template<typename FArg>
	requires std::is_arithmetic_v<FArg> FORCEINLINE TVector2 operator-(FArg A) const
	{
		return TVector2(X - (T)A, Y - (T)A);
	}
	template<typename FArg>
	requires std::is_arithmetic_v<FArg> FORCEINLINE TVector2 operator*(FArg Scale) const
	{
		return TVector2(X * (T)Scale, Y * (T)Scale);
	}
	template<typename FArg>
	requires std::is_arithmetic_v<FArg> FORCEINLINE TVector2 operator/(FArg Scale) const
	{
		// Dividing costs one division plus two multiplications, so the result can differ in the
		// last bit from X / Scale. Scale 4 gives RScale 0.25.
		const T RScale = T(1) / (T)Scale;
		return TVector2(X * RScale, Y * RScale);
	}

	FORCEINLINE TVector2& operator+=(const TVector2& V)
	{
		X += V.X;
		Y += V.Y;
		return *this;
	}
	FORCEINLINE TVector2& operator-=(const TVector2& V)
	{
		X -= V.X;
		Y -= V.Y;
		return *this;
	}
	FORCEINLINE TVector2& operator*=(const TVector2& V)
	{
		X *= V.X;
		Y *= V.Y;
		return *this;
	}
	// Divides each axis directly, unlike the scalar /= below, which multiplies by a reciprocal.
	FORCEINLINE TVector2& operator/=(const TVector2& V)
	{
		X /= V.X;
		Y /= V.Y;
		return *this;
	}
	template<typename FArg>
	requires std::is_arithmetic_v<FArg> FORCEINLINE TVector2& operator*=(FArg Scale)
	{
		X *= (T)Scale;
		Y *= (T)Scale;
		return *this;
	}
	template<typename FArg>
	requires std::is_arithmetic_v<FArg> FORCEINLINE TVector2& operator/=(FArg V)
	{
		const T RV = T(1) / (T)V;
		X *= RV;
		Y *= RV;
		return *this;
	}

	// Exact bitwise-value comparison. Use Equals when rounding error is expected.
	FORCEINLINE bool operator==(const TVector2& V) const { return X == V.X && Y == V.Y; }
	FORCEINLINE bool operator!=(const TVector2& V) const { return !(*this == V); }
	// Tests each axis on its own, not the distance. With Tolerance 0.1, (0, 0) equals (0.1, 0.1)
	// even though they are about 0.141 apart.
	FORCEINLINE bool Equals(const TVector2& V, T Tolerance = UE_KINDA_SMALL_NUMBER) const
	{
		return FMath::Abs(X - V.X) <= Tolerance && FMath::Abs(Y - V.Y) <= Tolerance;
	}
	FORCEINLINE bool IsNearlyZero(T Tolerance = UE_KINDA_SMALL_NUMBER) const
	{
		return FMath::Abs(X) <= Tolerance && FMath::Abs(Y) <= Tolerance;
	}
	FORCEINLINE bool IsZero() const { return X == 0 && Y == 0; }
	// Infinity also makes this return true, because IsFinite rejects both NaN and infinite values.
	FORCEINLINE bool ContainsNaN() const { return !FMath::IsFinite(X) || !FMath::IsFinite(Y); }

	// An index outside 0..1 fails checkf and aborts. The returned reference points at the member
	// itself, so writes through it change the vector.
	FORCEINLINE T& operator[](int32 Index)
	{
		checkf(Index >= 0 && Index < 2, TEXT("Vector component index %d out of range"), Index);
		return Index == 0 ? X : Y;
	}
	FORCEINLINE T operator[](int32 Index) const
	{
		checkf(Index >= 0 && Index < 2, TEXT("Vector component index %d out of range"), Index);
		return Index == 0 ? X : Y;
	}
	FORCEINLINE T& Component(int32 Index) { return (*this)[Index]; }
	FORCEINLINE T Component(int32 Index) const { return (*this)[Index]; }

	FORCEINLINE void Set(T InX, T InY)
	{
		X = InX;
		Y = InY;
	}

	static FORCEINLINE T DotProduct(const TVector2& A, const TVector2& B) { return A | B; }
	static FORCEINLINE T CrossProduct(const TVector2& A, const TVector2& B) { return A ^ B; }
	// Skips the square root. Comparing squared distances gives the same ordering as comparing
	// distances.
	static FORCEINLINE T DistSquared(const TVector2& V1, const TVector2& V2)
	{
		return FMath::Square(V2.X - V1.X) + FMath::Square(V2.Y - V1.Y);
	}
	static FORCEINLINE T Distance(const TVector2& V1, const TVector2& V2) { return FMath::Sqrt(DistSquared(V1, V2)); }
	static FORCEINLINE TVector2 Max(const TVector2& A, const TVector2& B)
	{
		return TVector2(FMath::Max(A.X, B.X), FMath::Max(A.Y, B.Y));
	}
	static FORCEINLINE TVector2 Min(const TVector2& A, const TVector2& B)
	{
		return TVector2(FMath::Min(A.X, B.X), FMath::Min(A.Y, B.Y));
	}

	FORCEINLINE T GetMax() const { return FMath::Max(X, Y); }
	FORCEINLINE T GetAbsMax() const { return FMath::Max(FMath::Abs(X), FMath::Abs(Y)); }
	FORCEINLINE T GetMin() const { return FMath::Min(X, Y); }
	FORCEINLINE TVector2 GetAbs() const { return TVector2(FMath::Abs(X), FMath::Abs(Y)); }
	// Zero counts as positive, and so does -0.0 because -0.0 >= 0 is true. (0, -3) maps to (1,
	// -1).
	FORCEINLINE TVector2 GetSignVector() const { return TVector2(X >= 0 ? T(1) : T(-1), Y >= 0 ? T(1) : T(-1)); }
	// Applies the same bounds to both axes: (5, -5) clamped to [-1, 2] gives (2, -1).
	FORCEINLINE TVector2 ClampAxes(T MinAxisVal, T MaxAxisVal) const
	{
		return TVector2(FMath::Clamp(X, MinAxisVal, MaxAxisVal), FMath::Clamp(Y, MinAxisVal, MaxAxisVal));
	}
	FORCEINLINE TVector2 ComponentMin(const TVector2& Other) const { return Min(*this, Other); }
	FORCEINLINE TVector2 ComponentMax(const TVector2& Other) const { return Max(*this, Other); }

	FORCEINLINE T Size() const { return FMath::Sqrt(X * X + Y * Y); }
	FORCEINLINE T Length() const { return Size(); }
	FORCEINLINE T SizeSquared() const { return X * X + Y * Y; }
	FORCEINLINE T SquaredLength() const { return SizeSquared(); }

	// Rotated by AngleDeg degrees, counterclockwise from +X toward +Y.
	TVector2 GetRotated(T AngleDeg) const
	{
		// Applies the rotation matrix [C -S; S C]. Rotating (1, 0) by 90 gives roughly (0, 1); the
		// X may be a tiny nonzero value from rounding in cos.
		T S;
		T C;
		FMath::SinCos(&S, &C, FMath::DegreesToRadians(AngleDeg));
		return TVector2(C * X - S * Y, S * X + C * Y);
	}

	// Compares the squared length with Tolerance, so Tolerance is in squared units. For (3, 4):
	// SquareSum 25, Scale 0.2, result (0.6, 0.8). At or below Tolerance the result is (0, 0).
	TVector2 GetSafeNormal(T Tolerance = UE_SMALL_NUMBER) const
	{
		const T SquareSum = X * X + Y * Y;
		if (SquareSum > Tolerance)
		{
			const T Scale = FMath::InvSqrt(SquareSum);
			return TVector2(X * Scale, Y * Scale);
		}
		return TVector2(T(0), T(0));
	}

	// The in-place form of GetSafeNormal. When the vector is too short it sets itself to zero and
	// returns false, so callers can tell that it had no direction.
	bool Normalize(T Tolerance = UE_SMALL_NUMBER)
	{
		const T SquareSum = X * X + Y * Y;
		if (SquareSum > Tolerance)
		{
			const T Scale = FMath::InvSqrt(SquareSum);
			X *= Scale;
			Y *= Scale;
			return true;
		}
		X = 0;
		Y = 0;
		return false;
	}

	// Unlike GetSafeNormal, this compares the unsquared length with UE_SMALL_NUMBER. OutLength is
	// written even when OutDir becomes zero. (0, -2) yields length 2 and direction (0, -1).
	void ToDirectionAndLength(TVector2& OutDir, T& OutLength) const
	{
		OutLength = Size();
		if (OutLength > (T)UE_SMALL_NUMBER)
		{
			const T OneOverLength = T(1) / OutLength;
			OutDir = TVector2(X * OneOverLength, Y * OneOverLength);
		}
		else
		{
			OutDir = ZeroVector;
		}
	}

	// Rounds each axis to the nearest int32: (1.6, -0.4) gives (2, 0).
	FORCEINLINE FIntPoint IntPoint() const { return FIntPoint(FMath::RoundToInt32(X), FMath::RoundToInt32(Y)); }
	FORCEINLINE TVector2 RoundToVector() const { return TVector2(FMath::RoundToFloat(X), FMath::RoundToFloat(Y)); }

	// Both axes are printed with three decimals, for example "X=1.500 Y=-2.000". The cast keeps
	// one format string valid for float and double.
	FString ToString() const { return FString::Printf(TEXT("X=%3.3f Y=%3.3f"), (double)X, (double)Y); }
};

template<typename T>
const TVector2<T> TVector2<T>::ZeroVector(0, 0);
template<typename T>
const TVector2<T> TVector2<T>::UnitVector(1, 1);
template<typename T>
const TVector2<T> TVector2<T>::Unit45Deg(0.70710678118654752440, 0.70710678118654752440);

// Lets the scalar come first, as in 2 * V, by forwarding to the member operator.
template<typename T, typename FArg>
requires std::is_arithmetic_v<FArg> FORCEINLINE TVector2<T>
operator*(FArg Scale, const TVector2<T>& V)
{
	return V.operator*(Scale);
}

// Combines the hashes of X then Y, so the order matters and (1, 2) and (2, 1) are hashed
// separately. Used when TVector2 keys a TMap or TSet.
template<typename T>
FORCEINLINE uint32 GetTypeHash(const TVector2<T>& Vector)
{
	return HashCombineFast(::GetTypeHash(Vector.X), ::GetTypeHash(Vector.Y));
}
} // namespace UE::Math

// Marks the vector as plain data for engine container traits.
template<typename T>
struct TIsPODType<UE::Math::TVector2<T>>
{
	static constexpr bool Value = true;
};
