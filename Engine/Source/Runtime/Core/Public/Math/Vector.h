// TVector: a 3D vector (FVector has double components, FVector3f float ones).
//
// The engine's frame: X forward, Y right, Z up. Components start at zero.

#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Math/Axis.h"
#include "Math/IntPoint.h"
#include "Math/MathFwd.h"
#include "Math/UnrealMathUtility.h"
#include "Math/Vector2D.h"
#include "Misc/AssertionMacros.h"
#include "Templates/TypeHash.h"

#include <type_traits>

namespace UE::Math
{
template<typename T>
struct TVector
{
	// Restricts T to floating point types, because Normalize, Size and the angle functions depend
	// on fractional results.
	static_assert(std::is_floating_point_v<T>, "TVector only holds floating point components");

	using FReal = T;

	T X = 0;
	T Y = 0;
	T Z = 0;

	// Defined after the struct. Zero() and One() return copies of the first two.
	static const TVector ZeroVector;
	static const TVector OneVector;
	static const TVector UpVector;
	static const TVector DownVector;
	static const TVector ForwardVector;
	static const TVector BackwardVector;
	static const TVector RightVector;
	static const TVector LeftVector;
	static const TVector XAxisVector;
	static const TVector YAxisVector;
	static const TVector ZAxisVector;

	static FORCEINLINE TVector Zero() { return ZeroVector; }
	static FORCEINLINE TVector One() { return OneVector; }

	constexpr TVector() = default;
	explicit constexpr TVector(T InF) : X(InF), Y(InF), Z(InF) {}
	constexpr TVector(T InX, T InY, T InZ) : X(InX), Y(InY), Z(InZ) {}
	// Takes X and Y from the 2D vector and adds the given Z.
	explicit constexpr TVector(const TVector2<T> V, T InZ) : X(V.X), Y(V.Y), Z(InZ) {}
	explicit constexpr TVector(EForceInit) {}
	explicit TVector(ENoInit) {}

	// Conversion between float and double vectors must be written out, because the constructor is
	// explicit. The requires clause keeps it from competing with the copy constructor.
	template<typename FArg>
	requires(!std::is_same_v<T, FArg>) explicit constexpr TVector(const TVector<FArg>& From)
		: X((T)From.X), Y((T)From.Y), Z((T)From.Z)
	{
	}

	// Products.

	FORCEINLINE TVector operator^(const TVector& V) const
	{
		// Cross product. For example, (1,0,0) ^ (0,1,0) = (0*0 - 0*1, 0*0 - 1*0, 1*1 - 0*0) =
		// (0,0,1). Like |, ^ binds more loosely than + and comparisons, so write (A ^ B) + C.
		return TVector(Y * V.Z - Z * V.Y, Z * V.X - X * V.Z, X * V.Y - Y * V.X);
	}
	FORCEINLINE TVector Cross(const TVector& V) const { return *this ^ V; }
	static FORCEINLINE TVector CrossProduct(const TVector& A, const TVector& B) { return A ^ B; }

	// Dot product. Because | has low precedence, comparisons need parentheses, as in (A | B) > 0.
	FORCEINLINE T operator|(const TVector& V) const { return X * V.X + Y * V.Y + Z * V.Z; }
	FORCEINLINE T Dot(const TVector& V) const { return *this | V; }
	static FORCEINLINE T DotProduct(const TVector& A, const TVector& B) { return A | B; }

	// Component-wise arithmetic.

	FORCEINLINE TVector operator+(const TVector& V) const { return TVector(X + V.X, Y + V.Y, Z + V.Z); }
	FORCEINLINE TVector operator-(const TVector& V) const { return TVector(X - V.X, Y - V.Y, Z - V.Z); }
	FORCEINLINE TVector operator*(const TVector& V) const { return TVector(X * V.X, Y * V.Y, Z * V.Z); }
	FORCEINLINE TVector operator/(const TVector& V) const { return TVector(X / V.X, Y / V.Y, Z / V.Z); }
	FORCEINLINE TVector operator-() const { return TVector(-X, -Y, -Z); }

	template<typename FArg>
	requires std::is_arithmetic_v<FArg> FORCEINLINE TVector operator+(FArg Bias) const
	{
		return TVector(X + (T)Bias, Y + (T)Bias, Z + (T)Bias);
	}
	template<typename FArg>
	requires std::is_arithmetic_v<FArg> FORCEINLINE TVector operator-(FArg Bias) const
	{
		return TVector(X - (T)Bias, Y - (T)Bias, Z - (T)Bias);
	}
	template<typename FArg>
	requires std::is_arithmetic_v<FArg> FORCEINLINE TVector operator*(FArg Scale) const
	{
		return TVector(X * (T)Scale, Y * (T)Scale, Z * (T)Scale);
	}
	template<typename FArg>
	requires std::is_arithmetic_v<FArg> FORCEINLINE TVector operator/(FArg Scale) const
	{
		// Multiplies by the reciprocal instead of dividing each component. Scale must be nonzero,
		// or the components become infinite or NaN.
		const T RScale = T(1) / (T)Scale;
		return TVector(X * RScale, Y * RScale, Z * RScale);
	}

	FORCEINLINE TVector& operator+=(const TVector& V)
	{
		X += V.X;
		Y += V.Y;
		Z += V.Z;
		return *this;
	}
	FORCEINLINE TVector& operator-=(const TVector& V)
	{
		X -= V.X;
		Y -= V.Y;
		Z -= V.Z;
		return *this;
	}
	FORCEINLINE TVector& operator*=(const TVector& V)
	{
		X *= V.X;
		Y *= V.Y;
		Z *= V.Z;
		return *this;
	}
	FORCEINLINE TVector& operator/=(const TVector& V)
	{
		X /= V.X;
		Y /= V.Y;
		Z /= V.Z;
		return *this;
	}
	template<typename FArg>
	requires std::is_arithmetic_v<FArg> FORCEINLINE TVector& operator*=(FArg Scale)
	{
		X *= (T)Scale;
		Y *= (T)Scale;
		Z *= (T)Scale;
		return *this;
	}
	template<typename FArg>
	requires std::is_arithmetic_v<FArg> FORCEINLINE TVector& operator/=(FArg Scale)
	{
		const T RScale = T(1) / (T)Scale;
		X *= RScale;
		Y *= RScale;
		Z *= RScale;
		return *this;
	}

	// Comparison.

	FORCEINLINE bool operator==(const TVector& V) const { return X == V.X && Y == V.Y && Z == V.Z; }
	FORCEINLINE bool operator!=(const TVector& V) const { return !(*this == V); }
	// Compares each component separately, not the distance between the vectors. (0,0,0) and
	// (1e-4,1e-4,1e-4) are equal here, although they lie about 1.7e-4 apart.
	FORCEINLINE bool Equals(const TVector& V, T Tolerance = UE_KINDA_SMALL_NUMBER) const
	{
		return FMath::Abs(X - V.X) <= Tolerance && FMath::Abs(Y - V.Y) <= Tolerance && FMath::Abs(Z - V.Z) <= Tolerance;
	}
	FORCEINLINE bool AllComponentsEqual(T Tolerance = UE_KINDA_SMALL_NUMBER) const
	{
		return FMath::Abs(X - Y) <= Tolerance && FMath::Abs(X - Z) <= Tolerance && FMath::Abs(Y - Z) <= Tolerance;
	}
	FORCEINLINE bool IsNearlyZero(T Tolerance = UE_KINDA_SMALL_NUMBER) const
	{
		return FMath::Abs(X) <= Tolerance && FMath::Abs(Y) <= Tolerance && FMath::Abs(Z) <= Tolerance;
	}
	FORCEINLINE bool IsZero() const { return X == 0 && Y == 0 && Z == 0; }
	// Tests IsFinite, so this is also true for infinite components, not just NaN.
	FORCEINLINE bool ContainsNaN() const { return !FMath::IsFinite(X) || !FMath::IsFinite(Y) || !FMath::IsFinite(Z); }

	// Components.

	FORCEINLINE T& operator[](int32 Index)
	{
		// Reads through X, Y and Z by name, not by memory offset. An index that gets past the
		// check and is neither 0 nor 1 selects Z.
		checkf(Index >= 0 && Index < 3, TEXT("Vector component index %d out of range"), Index);
		return Index == 0 ? X : (Index == 1 ? Y : Z);
	}
	FORCEINLINE T operator[](int32 Index) const
	{
		checkf(Index >= 0 && Index < 3, TEXT("Vector component index %d out of range"), Index);
		return Index == 0 ? X : (Index == 1 ? Y : Z);
	}
	FORCEINLINE T& Component(int32 Index) { return (*this)[Index]; }
	FORCEINLINE T Component(int32 Index) const { return (*this)[Index]; }
	FORCEINLINE T GetComponentForAxis(EAxis::Type Axis) const
	{
		// Any axis other than X, Y or Z yields 0.
		return Axis == EAxis::X ? X : (Axis == EAxis::Y ? Y : (Axis == EAxis::Z ? Z : T(0)));
	}

	FORCEINLINE void Set(T InX, T InY, T InZ)
	{
		X = InX;
		Y = InY;
		Z = InZ;
	}

	FORCEINLINE T GetMax() const { return FMath::Max(FMath::Max(X, Y), Z); }
	FORCEINLINE T GetAbsMax() const { return FMath::Max(FMath::Max(FMath::Abs(X), FMath::Abs(Y)), FMath::Abs(Z)); }
	FORCEINLINE T GetMin() const { return FMath::Min(FMath::Min(X, Y), Z); }
	FORCEINLINE T GetAbsMin() const { return FMath::Min(FMath::Min(FMath::Abs(X), FMath::Abs(Y)), FMath::Abs(Z)); }
	FORCEINLINE TVector GetAbs() const { return TVector(FMath::Abs(X), FMath::Abs(Y), FMath::Abs(Z)); }
	FORCEINLINE TVector ComponentMin(const TVector& Other) const
	{
		return TVector(FMath::Min(X, Other.X), FMath::Min(Y, Other.Y), FMath::Min(Z, Other.Z));
	}
	FORCEINLINE TVector ComponentMax(const TVector& Other) const
	{
		return TVector(FMath::Max(X, Other.X), FMath::Max(Y, Other.Y), FMath::Max(Z, Other.Z));
	}
	static FORCEINLINE TVector Min(const TVector& A, const TVector& B) { return A.ComponentMin(B); }
	static FORCEINLINE TVector Max(const TVector& A, const TVector& B) { return A.ComponentMax(B); }
	FORCEINLINE TVector GetSignVector() const
	{
		// A zero component maps to +1, and so does -0.0, since -0.0 >= 0 holds.
		return TVector(X >= 0 ? T(1) : T(-1), Y >= 0 ? T(1) : T(-1), Z >= 0 ? T(1) : T(-1));
	}

	// Length and direction.

	FORCEINLINE T Size() const { return FMath::Sqrt(X * X + Y * Y + Z * Z); }
	FORCEINLINE T Length() const { return Size(); }
	FORCEINLINE T SizeSquared() const { return X * X + Y * Y + Z * Z; }
	FORCEINLINE T SquaredLength() const { return SizeSquared(); }
	FORCEINLINE T Size2D() const { return FMath::Sqrt(X * X + Y * Y); }
	FORCEINLINE T SizeSquared2D() const { return X * X + Y * Y; }

	// The tolerance bounds the squared length. A length of 0.998 has a squared length near 0.996,
	// so it fails here (0.004 > 1e-4) but passes IsNormalized (0.004 < 0.01).
	FORCEINLINE bool IsUnit(T LengthSquaredTolerance = UE_KINDA_SMALL_NUMBER) const
	{
		return FMath::Abs(T(1) - SizeSquared()) < LengthSquaredTolerance;
	}
	FORCEINLINE bool IsNormalized() const { return FMath::Abs(T(1) - SizeSquared()) < (T)UE_THRESH_VECTOR_NORMALIZED; }

	// Scales to unit length; leaves the vector alone and returns false when it is too short.
	bool Normalize(T Tolerance = UE_SMALL_NUMBER)
	{
		// Tolerance is compared with the squared length. (5e-5, 0, 0) squares to 2.5e-9, which is
		// below 1e-8, so the vector is left as it is.
		const T SquareSum = SizeSquared();
		if (SquareSum > Tolerance)
		{
			const T Scale = FMath::InvSqrt(SquareSum);
			X *= Scale;
			Y *= Scale;
			Z *= Scale;
			return true;
		}
		return false;
	}

	FORCEINLINE TVector GetUnsafeNormal() const
	{
		// No length check: a zero vector gives non-finite components, so callers must know the
		// vector is not tiny.
		const T Scale = FMath::InvSqrt(SizeSquared());
		return TVector(X * Scale, Y * Scale, Z * Scale);
	}

	// The unit vector in this direction, or ResultIfZero when the vector is too short.
	TVector GetSafeNormal(T Tolerance = UE_SMALL_NUMBER, const TVector& ResultIfZero = ZeroVector) const
	{
		const T SquareSum = SizeSquared();
		// An exact squared length of 1 returns the vector untouched, which skips InvSqrt's
		// rounding.
		if (SquareSum == T(1))
		{
			return *this;
		}
		if (SquareSum < Tolerance)
		{
			return ResultIfZero;
		}
		const T Scale = FMath::InvSqrt(SquareSum);
		return TVector(X * Scale, Y * Scale, Z * Scale);
	}

	// The unit vector of the XY part, with Z zero.
	TVector GetSafeNormal2D(T Tolerance = UE_SMALL_NUMBER, const TVector& ResultIfZero = ZeroVector) const
	{
		const T SquareSum = SizeSquared2D();
		if (SquareSum == T(1))
		{
			// The XY part is already unit, so only Z needs clearing.
			return Z == 0 ? *this : TVector(X, Y, T(0));
		}
		if (SquareSum < Tolerance)
		{
			return ResultIfZero;
		}
		const T Scale = FMath::InvSqrt(SquareSum);
		return TVector(X * Scale, Y * Scale, T(0));
	}

	void ToDirectionAndLength(TVector& OutDir, T& OutLength) const
	{
		// OutLength is always written. OutDir becomes zero when the length is 1e-8 or less.
		OutLength = Size();
		if (OutLength > (T)UE_SMALL_NUMBER)
		{
			const T OneOverLength = T(1) / OutLength;
			OutDir = TVector(X * OneOverLength, Y * OneOverLength, Z * OneOverLength);
		}
		else
		{
			OutDir = ZeroVector;
		}
	}

	TVector GetClampedToSize(T Min, T Max) const
	{
		T VecSize = Size();
		// A tiny vector has a zero direction, so it stays zero even when Min is above 0. (3,4,0)
		// clamped to [0, 2] becomes (1.2, 1.6, 0).
		const TVector VecDir = (VecSize > (T)UE_SMALL_NUMBER) ? (*this / VecSize) : ZeroVector;
		VecSize = FMath::Clamp(VecSize, Min, Max);
		return VecSize * VecDir;
	}

	TVector GetClampedToSize2D(T Min, T Max) const
	{
		T VecSize2D = Size2D();
		const TVector VecDir = (VecSize2D > (T)UE_SMALL_NUMBER) ? (*this / VecSize2D) : ZeroVector;
		VecSize2D = FMath::Clamp(VecSize2D, Min, Max);
		// Only the XY length is clamped. Z passes through unchanged.
		return TVector(VecSize2D * VecDir.X, VecSize2D * VecDir.Y, Z);
	}

	TVector GetClampedToMaxSize(T MaxSize) const
	{
		// A MaxSize below 1e-4 collapses the vector to zero. Otherwise the squared comparison
		// avoids a square root when the vector is already short enough.
		if (MaxSize < (T)UE_KINDA_SMALL_NUMBER)
		{
			return ZeroVector;
		}
		const T VSq = SizeSquared();
		if (VSq > FMath::Square(MaxSize))
		{
			const T Scale = MaxSize * FMath::InvSqrt(VSq);
			return TVector(X * Scale, Y * Scale, Z * Scale);
		}
		return *this;
	}

	TVector GetClampedToMaxSize2D(T MaxSize) const
	{
		if (MaxSize < (T)UE_KINDA_SMALL_NUMBER)
		{
			// The 2D version keeps Z even when it zeroes X and Y.
			return TVector(T(0), T(0), Z);
		}
		const T VSq2D = SizeSquared2D();
		if (VSq2D > FMath::Square(MaxSize))
		{
			const T Scale = MaxSize * FMath::InvSqrt(VSq2D);
			return TVector(X * Scale, Y * Scale, Z);
		}
		return *this;
	}

	TVector BoundToCube(T Radius) const
	{
		return TVector(FMath::Clamp(X, -Radius, Radius), FMath::Clamp(Y, -Radius, Radius),
					   FMath::Clamp(Z, -Radius, Radius));
	}

	// Rotates around Axis (a unit vector) by AngleDeg degrees; positive turns X toward Y about Z.
	TVector RotateAngleAxis(const T AngleDeg, const TVector& Axis) const
	{
		return RotateAngleAxisRad(FMath::DegreesToRadians(AngleDeg), Axis);
	}

	TVector RotateAngleAxisRad(const T AngleRad, const TVector& Axis) const
	{
		T S;
		T C;
		FMath::SinCos(&S, &C, AngleRad);
		// Applies the axis-angle rotation matrix, which assumes a unit Axis. Rotating (1,0,0) by
		// 90 degrees about (0,0,1) gives S = 1, C = 0, and y = (OMC*XY + ZS)*X = 1, so the result
		// is (0,1,0).
		const T XX = Axis.X * Axis.X;
		const T YY = Axis.Y * Axis.Y;
		const T ZZ = Axis.Z * Axis.Z;
		const T XY = Axis.X * Axis.Y;
		const T YZ = Axis.Y * Axis.Z;
		const T ZX = Axis.Z * Axis.X;
		const T XS = Axis.X * S;
		const T YS = Axis.Y * S;
		const T ZS = Axis.Z * S;
		const T OMC = T(1) - C;
		return TVector((OMC * XX + C) * X + (OMC * XY - ZS) * Y + (OMC * ZX + YS) * Z,
					   (OMC * XY + ZS) * X + (OMC * YY + C) * Y + (OMC * YZ - XS) * Z,
					   (OMC * ZX - YS) * X + (OMC * YZ + XS) * Y + (OMC * ZZ + C) * Z);
	}

	// The angle of the XY direction from +X, in radians (positive toward +Y).
	T HeadingAngle() const
	{
		const TVector PlaneDir = TVector(X, Y, T(0)).GetSafeNormal();
		// Acos alone only gives [0, pi], so the sign of Y restores the side. (-1,-1,0) gives
		// -3pi/4.
		T Angle = FMath::Acos(PlaneDir.X);
		if (PlaneDir.Y < T(0))
		{
			Angle *= T(-1);
		}
		return Angle;
	}

	T CosineAngle2D(TVector B) const
	{
		TVector A(*this);
		A.Z = T(0);
		B.Z = T(0);
		// Normalize leaves too-short vectors unchanged, so a zero input on either side gives 0
		// instead of NaN.
		A.Normalize();
		B.Normalize();
		return A | B;
	}

	// Divides by A | A, so A must be nonzero. A need not be unit.
	FORCEINLINE TVector ProjectOnTo(const TVector& A) const { return A * ((*this | A) / (A | A)); }
	// Assumes Normal is unit. Otherwise the result is scaled by its squared length.
	FORCEINLINE TVector ProjectOnToNormal(const TVector& Normal) const { return Normal * (*this | Normal); }
	FORCEINLINE TVector MirrorByVector(const TVector& MirrorNormal) const
	{
		// Reflects across the plane with unit normal MirrorNormal. (1,-1,0) mirrored by (0,1,0)
		// gives (1,1,0).
		return *this - MirrorNormal * (T(2) * (*this | MirrorNormal));
	}
	static FORCEINLINE TVector VectorPlaneProject(const TVector& V, const TVector& PlaneNormal)
	{
		// Removes the part of V along PlaneNormal, which must be unit. What remains lies in the
		// plane.
		return V - V.ProjectOnToNormal(PlaneNormal);
	}

	// Orientation: pitch from Z, yaw = atan2(Y, X), no roll.
	TRotator<T> ToOrientationRotator() const
	{
		TRotator<T> R;
		R.Yaw = FMath::RadiansToDegrees(FMath::Atan2(Y, X));
		// Pitch uses Atan2 against the XY length, which is never negative, so pitch stays within
		// [-90, 90]. (1,0,1) gives yaw 0 and pitch 45.
		R.Pitch = FMath::RadiansToDegrees(FMath::Atan2(Z, FMath::Sqrt(X * X + Y * Y)));
		R.Roll = 0;
		return R;
	}
	FORCEINLINE TRotator<T> Rotation() const { return ToOrientationRotator(); }

	TQuat<T> ToOrientationQuat() const
	{
		// Builds the quaternion for the same yaw and pitch, with zero roll, directly from
		// half-angle sines and cosines, without going through a rotator.
		const T YawRad = FMath::Atan2(Y, X);
		const T PitchRad = FMath::Atan2(Z, FMath::Sqrt(X * X + Y * Y));
		T SP;
		T SY;
		T CP;
		T CY;
		FMath::SinCos(&SP, &CP, PitchRad * T(0.5));
		FMath::SinCos(&SY, &CY, YawRad * T(0.5));
		return TQuat<T>(SP * SY, -SP * CY, CP * SY, CP * CY);
	}

	// Distances.

	static FORCEINLINE T Dist(const TVector& V1, const TVector& V2) { return FMath::Sqrt(DistSquared(V1, V2)); }
	static FORCEINLINE T Distance(const TVector& V1, const TVector& V2) { return Dist(V1, V2); }
	static FORCEINLINE T DistSquared(const TVector& V1, const TVector& V2)
	{
		return FMath::Square(V2.X - V1.X) + FMath::Square(V2.Y - V1.Y) + FMath::Square(V2.Z - V1.Z);
	}
	// The XY forms ignore Z, which measures distance in the horizontal plane.
	static FORCEINLINE T DistXY(const TVector& V1, const TVector& V2) { return FMath::Sqrt(DistSquaredXY(V1, V2)); }
	static FORCEINLINE T Dist2D(const TVector& V1, const TVector& V2) { return DistXY(V1, V2); }
	static FORCEINLINE T DistSquaredXY(const TVector& V1, const TVector& V2)
	{
		return FMath::Square(V2.X - V1.X) + FMath::Square(V2.Y - V1.Y);
	}
	static FORCEINLINE T DistSquared2D(const TVector& V1, const TVector& V2) { return DistSquaredXY(V1, V2); }

	static FORCEINLINE TVector RadiansToDegrees(const TVector& RadVector)
	{
		return RadVector * (T(180) / (T)UE_DOUBLE_PI);
	}
	static FORCEINLINE TVector DegreesToRadians(const TVector& DegVector)
	{
		return DegVector * ((T)UE_DOUBLE_PI / T(180));
	}

	FString ToString() const
	{
		// Components are widened to double for Printf's variadic arguments. %3.3f prints three
		// decimals.
		return FString::Printf(TEXT("X=%3.3f Y=%3.3f Z=%3.3f"), (double)X, (double)Y, (double)Z);
	}

	// Reads "X=.. Y=.. Z=.." as ToString writes it; false when a component is missing.
	bool InitFromString(const FString& InSourceString)
	{
		// Components are zeroed first, and && stops at the first missing key. When "Y=" is absent,
		// X keeps its parsed value and Y and Z stay 0.
		X = Y = Z = 0;
		return ParseComponent(InSourceString, TEXT("X="), X) && ParseComponent(InSourceString, TEXT("Y="), Y) &&
			   ParseComponent(InSourceString, TEXT("Z="), Z);
	}

private:
	static bool ParseComponent(const FString& Source, const TCHAR* Key, T& OutValue)
	{
		// Finds the first case-insensitive match. The + 2 skips the key itself and relies on every
		// key being two characters long.
		const int32 Index = Source.Find(Key, ESearchCase::IgnoreCase);
		if (Index == INDEX_NONE)
		{
			return false;
		}
		OutValue = (T)FCString::Atod(*Source + Index + 2);
		return true;
	}
};

template<typename T>
const TVector<T> TVector<T>::ZeroVector(0, 0, 0);
template<typename T>
const TVector<T> TVector<T>::OneVector(1, 1, 1);
template<typename T>
const TVector<T> TVector<T>::UpVector(0, 0, 1);
template<typename T>
const TVector<T> TVector<T>::DownVector(0, 0, -1);
template<typename T>
const TVector<T> TVector<T>::ForwardVector(1, 0, 0);
template<typename T>
const TVector<T> TVector<T>::BackwardVector(-1, 0, 0);
template<typename T>
const TVector<T> TVector<T>::RightVector(0, 1, 0);
template<typename T>
const TVector<T> TVector<T>::LeftVector(0, -1, 0);
template<typename T>
const TVector<T> TVector<T>::XAxisVector(1, 0, 0);
template<typename T>
const TVector<T> TVector<T>::YAxisVector(0, 1, 0);
template<typename T>
const TVector<T> TVector<T>::ZAxisVector(0, 0, 1);

// Lets the scalar come first, as in 2 * V, by forwarding to V * 2.
template<typename T, typename FArg>
requires std::is_arithmetic_v<FArg> FORCEINLINE TVector<T>
operator*(FArg Scale, const TVector<T>& V)
{
	return V.operator*(Scale);
}

template<typename T>
FORCEINLINE uint32 GetTypeHash(const TVector<T>& Vector)
{
	// Hashes X, Y and Z separately and combines them in that order.
	return HashCombineFast(HashCombineFast(::GetTypeHash(Vector.X), ::GetTypeHash(Vector.Y)), ::GetTypeHash(Vector.Z));
}
} // namespace UE::Math

template<typename T>
struct TIsPODType<UE::Math::TVector<T>>
{
	// Marks TVector as plain data for templates that check TIsPODType. It holds only three
	// floating-point fields and declares no copy operations or destructor of its own.
	static constexpr bool Value = true;
};

// The orientation functions need TRotator and TQuat, which need TVector.
#include "Math/Rotator.h"
#include "Math/Quat.h"
