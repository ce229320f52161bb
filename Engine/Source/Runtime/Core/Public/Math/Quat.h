// TQuat: a rotation as a unit quaternion. A * B means "apply B, then A".

#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Math/MathFwd.h"
#include "Math/Rotator.h"
#include "Math/UnrealMathUtility.h"
#include "Math/Vector.h"
#include "Misc/AssertionMacros.h"

#include <type_traits>

namespace UE::Math
{
// The vector part X, Y, Z comes with the scalar W; RotateVector, Inverse and Rotator treat the
// quaternion as unit length, so call Normalize after sums or scaling.
template<typename T>
struct TQuat
{
	static_assert(std::is_floating_point_v<T>, "TQuat only holds floating point components");

	using FReal = T;

	// A default quaternion is the identity.
	T X = 0;
	T Y = 0;
	T Z = 0;
	// A W of 1 with a zero vector part is the identity rotation.
	T W = 1;

	static const TQuat Identity;

	constexpr TQuat() = default;
	constexpr TQuat(T InX, T InY, T InZ, T InW) : X(InX), Y(InY), Z(InZ), W(InW) {}
	// ForceInitToZero gives the all-zero quaternion, which is no valid rotation; any other
	// EForceInit value keeps the identity.
	explicit constexpr TQuat(EForceInit ZeroOrNot) : W(ZeroOrNot == ForceInitToZero ? T(0) : T(1)) {}
	// The default member initializers still apply, so this also yields the identity.
	explicit TQuat(ENoInit) {}
	explicit TQuat(const TRotator<T>& R) { *this = R.Quaternion(); }

	// A rotation of AngleRad radians about the unit vector Axis.
	TQuat(TVector<T> Axis, T AngleRad)
	{
		// A quaternion stores the sine and cosine of half the angle. Example: Axis (0, 0, 1) with
		// pi / 2 gives (0, 0, 0.7071, 0.7071). A non-unit Axis gives a non-unit quaternion.
		const T HalfA = T(0.5) * AngleRad;
		T S;
		T C;
		FMath::SinCos(&S, &C, HalfA);
		X = S * Axis.X;
		Y = S * Axis.Y;
		Z = S * Axis.Z;
		W = C;
	}

	// Converts between precisions; the constraint keeps it from competing with the copy
	// constructor.
	template<typename FArg>
	requires(!std::is_same_v<T, FArg>) explicit constexpr TQuat(const TQuat<FArg>& From)
		: X((T)From.X), Y((T)From.Y), Z((T)From.Z), W((T)From.W)
	{
	}

	static FORCEINLINE TQuat MakeFromRotator(const TRotator<T>& R) { return R.Quaternion(); }
	static TQuat MakeFromEuler(const TVector<T>& Euler) { return TRotator<T>::MakeFromEuler(Euler).Quaternion(); }

	// Componentwise, so the result is generally not unit length.
	FORCEINLINE TQuat operator+(const TQuat& Q) const { return TQuat(X + Q.X, Y + Q.Y, Z + Q.Z, W + Q.W); }
	FORCEINLINE TQuat operator-(const TQuat& Q) const { return TQuat(X - Q.X, Y - Q.Y, Z - Q.Z, W - Q.W); }
	FORCEINLINE TQuat operator-() const { return TQuat(-X, -Y, -Z, -W); }

	// The rotation that applies Q first, then this.
	FORCEINLINE TQuat operator*(const TQuat& Q) const
	{
		// Hamilton product; the identity on either side returns the other operand unchanged.
		return TQuat(W * Q.X + X * Q.W + Y * Q.Z - Z * Q.Y, W * Q.Y - X * Q.Z + Y * Q.W + Z * Q.X,
					 W * Q.Z + X * Q.Y - Y * Q.X + Z * Q.W, W * Q.W - X * Q.X - Y * Q.Y - Z * Q.Z);
	}
	FORCEINLINE TQuat& operator*=(const TQuat& Q)
	{
		*this = *this * Q;
		return *this;
	}
	FORCEINLINE TVector<T> operator*(const TVector<T>& V) const { return RotateVector(V); }

	template<typename FArg>
	requires std::is_arithmetic_v<FArg> FORCEINLINE TQuat operator*(FArg Scale) const
	{
		return TQuat(X * (T)Scale, Y * (T)Scale, Z * (T)Scale, W * (T)Scale);
	}
	template<typename FArg>
	requires std::is_arithmetic_v<FArg> FORCEINLINE TQuat operator/(FArg Scale) const
	{
		const T Recip = T(1) / (T)Scale;
		return TQuat(X * Recip, Y * Recip, Z * Recip, W * Recip);
	}

	// The 4D dot product; for unit quaternions it is the cosine of half the angle between the two
	// rotations, which Slerp relies on.
	FORCEINLINE T operator|(const TQuat& Q) const { return X * Q.X + Y * Q.Y + Z * Q.Z + W * Q.W; }

	// An exact comparison, so Q and -Q differ here although Equals accepts them.
	FORCEINLINE bool operator==(const TQuat& Q) const { return X == Q.X && Y == Q.Y && Z == Q.Z && W == Q.W; }
	FORCEINLINE bool operator!=(const TQuat& Q) const { return !(*this == Q); }

	// Q and -Q are the same rotation: either counts as equal.
	FORCEINLINE bool Equals(const TQuat& Q, T Tolerance = UE_KINDA_SMALL_NUMBER) const
	{
		return (FMath::Abs(X - Q.X) <= Tolerance && FMath::Abs(Y - Q.Y) <= Tolerance &&
				FMath::Abs(Z - Q.Z) <= Tolerance && FMath::Abs(W - Q.W) <= Tolerance) ||
			   (FMath::Abs(X + Q.X) <= Tolerance && FMath::Abs(Y + Q.Y) <= Tolerance &&
				FMath::Abs(Z + Q.Z) <= Tolerance && FMath::Abs(W + Q.W) <= Tolerance);
	}
	// Because Equals also tests the negation, (0, 0, 0, -1) counts as the identity.
	FORCEINLINE bool IsIdentity(T Tolerance = UE_SMALL_NUMBER) const { return Equals(Identity, Tolerance); }
	FORCEINLINE bool ContainsNaN() const
	{
		// Also true for infinities, not only NaN.
		return !FMath::IsFinite(X) || !FMath::IsFinite(Y) || !FMath::IsFinite(Z) || !FMath::IsFinite(W);
	}

	FORCEINLINE T SizeSquared() const { return X * X + Y * Y + Z * Z + W * W; }
	FORCEINLINE T Size() const { return FMath::Sqrt(SizeSquared()); }
	FORCEINLINE bool IsNormalized() const { return FMath::Abs(T(1) - SizeSquared()) < (T)UE_THRESH_QUAT_NORMALIZED; }

	void Normalize(T Tolerance = UE_SMALL_NUMBER)
	{
		const T SquareSum = SizeSquared();
		// Tolerance is compared with the squared length; below it the quaternion is too short to
		// rescale reliably and becomes the identity.
		if (SquareSum >= Tolerance)
		{
			const T Scale = FMath::InvSqrt(SquareSum);
			X *= Scale;
			Y *= Scale;
			Z *= Scale;
			W *= Scale;
		}
		else
		{
			*this = Identity;
		}
	}
	FORCEINLINE TQuat GetNormalized(T Tolerance = UE_SMALL_NUMBER) const
	{
		TQuat Result(*this);
		Result.Normalize(Tolerance);
		return Result;
	}

	// The inverse of a unit quaternion.
	FORCEINLINE TQuat Inverse() const { return TQuat(-X, -Y, -Z, W); }

	// Expands q v q* as v + 2W(q x v) + q x (2 q x v) without building a matrix. Example: the
	// quarter turn (0, 0, 0.7071, 0.7071) takes (1, 0, 0) to (0, 1, 0).
	TVector<T> RotateVector(const TVector<T>& V) const
	{
		const TVector<T> Q(X, Y, Z);
		const TVector<T> TT = TVector<T>::CrossProduct(Q, V) * T(2);
		return V + TT * W + TVector<T>::CrossProduct(Q, TT);
	}

	TVector<T> UnrotateVector(const TVector<T>& V) const
	{
		// Negating the vector part conjugates the quaternion, which undoes RotateVector when the
		// quaternion is unit length.
		const TVector<T> Q(-X, -Y, -Z);
		const TVector<T> TT = TVector<T>::CrossProduct(Q, V) * T(2);
		return V + TT * W + TVector<T>::CrossProduct(Q, TT);
	}

	// Acos returns [0, pi], so the angle lies in [0, 2 pi]; a negative W gives more than a half
	// turn.
	FORCEINLINE T GetAngle() const { return T(2) * FMath::Acos(W); }

	TVector<T> GetRotationAxis() const
	{
		const T SquareSum = X * X + Y * Y + Z * Z;
		// A near-zero vector part means a rotation of about zero degrees, where any axis would do,
		// so the X axis is returned.
		if (SquareSum < (T)UE_SMALL_NUMBER)
		{
			return TVector<T>::XAxisVector;
		}
		const T Scale = FMath::InvSqrt(SquareSum);
		return TVector<T>(X * Scale, Y * Scale, Z * Scale);
	}

	void ToAxisAndAngle(TVector<T>& Axis, T& Angle) const
	{
		Angle = GetAngle();
		Axis = GetRotationAxis();
	}

	// The angle in radians between the two rotations.
	T AngularDistance(const TQuat& Q) const
	{
		const T InnerProd = X * Q.X + Y * Q.Y + Z * Q.Z + W * Q.W;
		// 2d^2 - 1 turns the cosine of the half angle into the cosine of the full angle, and
		// squaring makes Q and -Q give the same distance. Example: equal rotations give d = 1 and
		// a distance of 0.
		return FMath::Acos((T(2) * InnerProd * InnerProd) - T(1));
	}

	FORCEINLINE TVector<T> GetAxisX() const { return RotateVector(TVector<T>(1, 0, 0)); }
	FORCEINLINE TVector<T> GetAxisY() const { return RotateVector(TVector<T>(0, 1, 0)); }
	FORCEINLINE TVector<T> GetAxisZ() const { return RotateVector(TVector<T>(0, 0, 1)); }
	FORCEINLINE TVector<T> GetForwardVector() const { return GetAxisX(); }
	FORCEINLINE TVector<T> GetRightVector() const { return GetAxisY(); }
	FORCEINLINE TVector<T> GetUpVector() const { return GetAxisZ(); }
	FORCEINLINE TVector<T> Vector() const { return GetAxisX(); }

	TRotator<T> Rotator() const
	{
		// SingularityTest is half the sine of the pitch. Near 0.5 in magnitude the pitch nears 90
		// degrees and yaw and roll turn about the same axis, so the first two branches fix the
		// pitch and fold the remainder into roll.
		const T SingularityTest = Z * X - W * Y;
		const T YawY = T(2) * (W * Z + X * Y);
		const T YawX = T(1) - T(2) * (FMath::Square(Y) + FMath::Square(Z));
		// 2 x 0.4999995 is 0.999999, whose arcsine is about 89.92 degrees.
		const T SingularityThreshold = T(0.4999995);
		const T RadToDeg = T(180) / (T)UE_DOUBLE_PI;
		TRotator<T> Result;
		if (SingularityTest < -SingularityThreshold)
		{
			Result.Pitch = T(-90);
			Result.Yaw = FMath::Atan2(YawY, YawX) * RadToDeg;
			// NormalizeAxis keeps the folded roll in (-180, 180].
			Result.Roll = TRotator<T>::NormalizeAxis(-Result.Yaw - (T(2) * FMath::Atan2(X, W) * RadToDeg));
		}
		else if (SingularityTest > SingularityThreshold)
		{
			Result.Pitch = T(90);
			Result.Yaw = FMath::Atan2(YawY, YawX) * RadToDeg;
			Result.Roll = TRotator<T>::NormalizeAxis(Result.Yaw - (T(2) * FMath::Atan2(X, W) * RadToDeg));
		}
		else
		{
			Result.Pitch = FMath::Asin(T(2) * SingularityTest) * RadToDeg;
			Result.Yaw = FMath::Atan2(YawY, YawX) * RadToDeg;
			Result.Roll =
				FMath::Atan2(T(-2) * (W * X + Y * Z), T(1) - T(2) * (FMath::Square(X) + FMath::Square(Y))) * RadToDeg;
		}
		return Result;
	}

	FORCEINLINE TVector<T> Euler() const { return Rotator().Euler(); }

	// The shortest rotation taking unit vector A to unit vector B.
	static TQuat FindBetweenNormals(const TVector<T>& A, const TVector<T>& B)
	{
		// NormW is 1 + cos of the angle, and the vector part below is A x B, whose length is the
		// sine; normalizing gives the half-angle quaternion. Example: A (1, 0, 0) and B (0, 1, 0)
		// give (0, 0, 1, 1), which normalizes to a quarter turn about Z.
		T NormW = T(1) + TVector<T>::DotProduct(A, B);
		TQuat Result;
		// Below 1e-6 the vectors are nearly opposite and A x B is too short to give a direction.
		if (NormW >= T(1e-6))
		{
			Result = TQuat(A.Y * B.Z - A.Z * B.Y, A.Z * B.X - A.X * B.Z, A.X * B.Y - A.Y * B.X, NormW);
		}
		else
		{
			// Opposite directions: turn half way around any axis orthogonal to A.
			const T AbsX = FMath::Abs(A.X);
			const T AbsY = FMath::Abs(A.Y);
			const T AbsZ = FMath::Abs(A.Z);
			// Picks a basis vector that A's largest component does not dominate, so A x Basis is
			// non-zero and orthogonal to A; a W of 0 then makes a half turn.
			const TVector<T> Basis = (AbsX > AbsY && AbsX > AbsZ) ? TVector<T>(0, 1, 0) : TVector<T>(-1, 0, 0);
			Result = TQuat(A.Y * Basis.Z - A.Z * Basis.Y, A.Z * Basis.X - A.X * Basis.Z, A.X * Basis.Y - A.Y * Basis.X,
						   T(0));
		}
		Result.Normalize();
		return Result;
	}

	static FORCEINLINE TQuat FindBetweenVectors(const TVector<T>& A, const TVector<T>& B)
	{
		return FindBetweenNormals(A.GetSafeNormal(), B.GetSafeNormal());
	}

	static TQuat Slerp_NotNormalized(const TQuat& Quat1, const TQuat& Quat2, T Slerp)
	{
		const T RawCosom = Quat1 | Quat2;
		// Taking the magnitude picks the shorter arc; the sign goes back onto Scale1 below.
		const T Cosom = FMath::Abs(RawCosom);
		T Scale0;
		T Scale1;
		// At 0.9999 or above, the angle is tiny and Sin(Omega) nears zero, so linear weights are
		// used instead.
		if (Cosom < T(0.9999))
		{
			const T Omega = FMath::Acos(Cosom);
			const T InvSin = T(1) / FMath::Sin(Omega);
			Scale0 = FMath::Sin((T(1) - Slerp) * Omega) * InvSin;
			Scale1 = FMath::Sin(Slerp * Omega) * InvSin;
		}
		else
		{
			Scale0 = T(1) - Slerp;
			Scale1 = Slerp;
		}
		// A negative dot product means -Quat2, the same rotation, is closer, so the blend heads
		// toward it.
		Scale1 = RawCosom >= T(0) ? Scale1 : -Scale1;
		return TQuat(Scale0 * Quat1.X + Scale1 * Quat2.X, Scale0 * Quat1.Y + Scale1 * Quat2.Y,
					 Scale0 * Quat1.Z + Scale1 * Quat2.Z, Scale0 * Quat1.W + Scale1 * Quat2.W);
	}

	static FORCEINLINE TQuat Slerp(const TQuat& Quat1, const TQuat& Quat2, T Alpha)
	{
		// Alpha 0 yields Quat1 and Alpha 1 yields Quat2 or its negation; the blend is normalized
		// because it can come out shorter than unit length.
		return Slerp_NotNormalized(Quat1, Quat2, Alpha).GetNormalized();
	}

	FString ToString() const
	{
		return FString::Printf(TEXT("X=%.9f Y=%.9f Z=%.9f W=%.9f"), (double)X, (double)Y, (double)Z, (double)W);
	}
};

template<typename T>
const TQuat<T> TQuat<T>::Identity(0, 0, 0, 1);

template<typename T, typename FArg>
requires std::is_arithmetic_v<FArg> FORCEINLINE TQuat<T>
operator*(FArg Scale, const TQuat<T>& Q)
{
	// Lets the scalar be written on the left.
	return Q.operator*(Scale);
}
} // namespace UE::Math

template<typename T>
struct TIsPODType<UE::Math::TQuat<T>>
{
	// Marks TQuat as plain data for code that checks TIsPODType.
	static constexpr bool Value = true;
};
