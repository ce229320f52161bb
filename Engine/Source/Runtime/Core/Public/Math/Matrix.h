// TMatrix: a 4x4 matrix in the engine's row-vector convention: a point transforms as P * M, the
// rows are the X, Y and Z axes and the origin, and A * B applies A first, then B.

#pragma once

#include "CoreTypes.h"
#include "Math/Axis.h"
#include "Math/MathFwd.h"
#include "Math/Quat.h"
#include "Math/Rotator.h"
#include "Math/UnrealMathUtility.h"
#include "Math/Vector.h"
#include "Misc/AssertionMacros.h"

#include <type_traits>

namespace UE::Math
{
// The sixteen elements are stored as M[Row][Col]; every product and transform below treats rows as
// the axes and the last row as the origin, so changing the index order anywhere would transpose
// results.
template<typename T>
struct TMatrix
{
	static_assert(std::is_floating_point_v<T>, "TMatrix only holds floating point elements");

	using FReal = T;

	// Every constructor that leaves M alone starts from this identity, including the ENoInit one;
	// the array is aligned to 16 bytes.
	alignas(16) T M[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

	static const TMatrix Identity;

	constexpr TMatrix() = default;
	explicit TMatrix(EForceInit) { *this = TMatrix(); }
	explicit TMatrix(ENoInit) {}

	// Each vector fills the first three elements of a row; the fourth column is 0 for the axes and
	// 1 for the origin row, so TransformPosition adds InW as the translation.
	TMatrix(const TVector<T>& InX, const TVector<T>& InY, const TVector<T>& InZ, const TVector<T>& InW)
	{
		SetRow(0, InX, T(0));
		SetRow(1, InY, T(0));
		SetRow(2, InZ, T(0));
		SetRow(3, InW, T(1));
	}

	FORCEINLINE void SetIdentity() { *this = TMatrix(); }

	// Applies this, then Other.
	TMatrix operator*(const TMatrix& Other) const
	{
		// Skipping initialization is harmless here because the loop writes all sixteen elements.
		TMatrix Result(NoInit);
		for (int32 Row = 0; Row < 4; ++Row)
		{
			for (int32 Col = 0; Col < 4; ++Col)
			{
				// A row of this times a column of Other; with row vectors P * (A * B) equals (P *
				// A) * B, which is why A * B applies A first.
				Result.M[Row][Col] = M[Row][0] * Other.M[0][Col] + M[Row][1] * Other.M[1][Col] +
									 M[Row][2] * Other.M[2][Col] + M[Row][3] * Other.M[3][Col];
			}
		}
		return Result;
	}
	FORCEINLINE TMatrix& operator*=(const TMatrix& Other)
	{
		*this = *this * Other;
		return *this;
	}

	bool operator==(const TMatrix& Other) const
	{
		for (int32 Row = 0; Row < 4; ++Row)
		{
			for (int32 Col = 0; Col < 4; ++Col)
			{
				if (M[Row][Col] != Other.M[Row][Col])
				{
					return false;
				}
			}
		}
		return true;
	}
	FORCEINLINE bool operator!=(const TMatrix& Other) const { return !(*this == Other); }

	// Tolerance is absolute, per element and inclusive, so a difference of exactly Tolerance still
	// counts as equal.
	bool Equals(const TMatrix& Other, T Tolerance = UE_KINDA_SMALL_NUMBER) const
	{
		for (int32 Row = 0; Row < 4; ++Row)
		{
			for (int32 Col = 0; Col < 4; ++Col)
			{
				if (FMath::Abs(M[Row][Col] - Other.M[Row][Col]) > Tolerance)
				{
					return false;
				}
			}
		}
		return true;
	}

	FORCEINLINE TVector<T> TransformPosition(const TVector<T>& V) const
	{
		// Treats V as the row vector (X, Y, Z, 1): the fourth row adds the origin, and the fourth
		// column is ignored, so there is no perspective divide.
		return TVector<T>(V.X * M[0][0] + V.Y * M[1][0] + V.Z * M[2][0] + M[3][0],
						  V.X * M[0][1] + V.Y * M[1][1] + V.Z * M[2][1] + M[3][1],
						  V.X * M[0][2] + V.Y * M[1][2] + V.Z * M[2][2] + M[3][2]);
	}

	// Ignores the translation.
	FORCEINLINE TVector<T> TransformVector(const TVector<T>& V) const
	{
		// Same as TransformPosition with a fourth component of 0, so the origin row drops out.
		return TVector<T>(V.X * M[0][0] + V.Y * M[1][0] + V.Z * M[2][0], V.X * M[0][1] + V.Y * M[1][1] + V.Z * M[2][1],
						  V.X * M[0][2] + V.Y * M[1][2] + V.Z * M[2][2]);
	}

	FORCEINLINE TVector<T> InverseTransformPosition(const TVector<T>& V) const
	{
		// Inverts the whole matrix on every call; a singular matrix inverts to the identity, so V
		// then comes back unchanged.
		return Inverse().TransformPosition(V);
	}

	FORCEINLINE TVector<T> InverseTransformVector(const TVector<T>& V) const { return Inverse().TransformVector(V); }

	TMatrix GetTransposed() const
	{
		TMatrix Result(NoInit);
		for (int32 Row = 0; Row < 4; ++Row)
		{
			for (int32 Col = 0; Col < 4; ++Col)
			{
				Result.M[Row][Col] = M[Col][Row];
			}
		}
		return Result;
	}

	T Determinant() const
	{
		// Laplace expansion down column 0: each term is a 3x3 minor of the other three rows over
		// columns 1 to 3, with alternating signs.
		return M[0][0] * Minor3(1, 2, 3, 1, 2, 3) - M[1][0] * Minor3(0, 2, 3, 1, 2, 3) +
			   M[2][0] * Minor3(0, 1, 3, 1, 2, 3) - M[3][0] * Minor3(0, 1, 2, 1, 2, 3);
	}

	// The inverse, or the identity for a singular matrix (as the engine's Inverse does).
	TMatrix Inverse() const
	{
		// Expands along row 0 with Cofactor rather than calling Determinant; both give the same
		// value.
		const T Det = FullDeterminant();
		// Below UE_SMALL_NUMBER in absolute value, dividing by the determinant would blow up, so
		// the identity is returned.
		if (FMath::Abs(Det) < (T)UE_SMALL_NUMBER)
		{
			return Identity;
		}
		TMatrix Result(NoInit);
		const T InvDet = T(1) / Det;
		for (int32 Row = 0; Row < 4; ++Row)
		{
			for (int32 Col = 0; Col < 4; ++Col)
			{
				// Swapping Row and Col transposes the cofactor matrix into the adjugate, and
				// dividing by the determinant gives the inverse. Example: diagonal (2, 2, 2, 1)
				// has determinant 8 and cofactor 4 at [0][0], so Result[0][0] is 0.5.
				Result.M[Row][Col] = Cofactor(Col, Row) * InvDet;
			}
		}
		return Result;
	}
	// Does the same work as Inverse, singular case included.
	FORCEINLINE TMatrix InverseFast() const { return Inverse(); }

	FORCEINLINE TVector<T> GetOrigin() const { return TVector<T>(M[3][0], M[3][1], M[3][2]); }
	FORCEINLINE void SetOrigin(const TVector<T>& NewOrigin)
	{
		M[3][0] = NewOrigin.X;
		M[3][1] = NewOrigin.Y;
		M[3][2] = NewOrigin.Z;
	}

	// Returns the axis row without normalizing, so its length is that axis's scale.
	TVector<T> GetScaledAxis(EAxis::Type Axis) const
	{
		switch (Axis)
		{
			case EAxis::X:
				return TVector<T>(M[0][0], M[0][1], M[0][2]);
			case EAxis::Y:
				return TVector<T>(M[1][0], M[1][1], M[1][2]);
			case EAxis::Z:
				return TVector<T>(M[2][0], M[2][1], M[2][2]);
			default:
				checkNoEntry();
		}
	}
	FORCEINLINE TVector<T> GetUnitAxis(EAxis::Type Axis) const { return GetScaledAxis(Axis).GetSafeNormal(); }
	FORCEINLINE void GetScaledAxes(TVector<T>& X, TVector<T>& Y, TVector<T>& Z) const
	{
		X = GetScaledAxis(EAxis::X);
		Y = GetScaledAxis(EAxis::Y);
		Z = GetScaledAxis(EAxis::Z);
	}
	FORCEINLINE void GetUnitAxes(TVector<T>& X, TVector<T>& Y, TVector<T>& Z) const
	{
		X = GetUnitAxis(EAxis::X);
		Y = GetUnitAxis(EAxis::Y);
		Z = GetUnitAxis(EAxis::Z);
	}
	// Each component is the length of one axis row, so it is never negative and the sign of a
	// mirrored axis is lost.
	FORCEINLINE TVector<T> GetScaleVector() const
	{
		return TVector<T>(GetScaledAxis(EAxis::X).Size(), GetScaledAxis(EAxis::Y).Size(),
						  GetScaledAxis(EAxis::Z).Size());
	}

	TMatrix RemoveTranslation() const
	{
		TMatrix Result(*this);
		// Clears only the first three elements of row 3; M[3][3] and the fourth column stay.
		Result.SetOrigin(TVector<T>(0, 0, 0));
		return Result;
	}

	// The rotation of the (unscaled) axes.
	TRotator<T> Rotator() const
	{
		const TVector<T> XAxis = GetScaledAxis(EAxis::X);
		const TVector<T> YAxis = GetScaledAxis(EAxis::Y);
		const TVector<T> ZAxis = GetScaledAxis(EAxis::Z);
		const T RadToDeg = T(180) / (T)UE_DOUBLE_PI;
		// Pitch is the elevation of the X axis above the XY plane and Yaw is its heading, both
		// taken with Atan2 so that every quadrant works; Roll stays 0 until the next step.
		TRotator<T> Result(FMath::Atan2(XAxis.Z, FMath::Sqrt(FMath::Square(XAxis.X) + FMath::Square(XAxis.Y))) *
							   RadToDeg,
						   FMath::Atan2(XAxis.Y, XAxis.X) * RadToDeg, T(0));
		// The roll is what is left between our Y axis and the one pitch and yaw alone would give.
		const TVector<T> SYAxis = Result.RotateVector(TVector<T>(0, 1, 0));
		// Example: for the identity, SYAxis is (0, 1, 0), so Roll is Atan2(0, 1), which is 0.
		Result.Roll = FMath::Atan2(ZAxis | SYAxis, YAxis | SYAxis) * RadToDeg;
		return Result;
	}

	TQuat<T> ToQuat() const
	{
		// The axes are normalized first so that scale does not distort the quaternion.
		const TVector<T> X = GetUnitAxis(EAxis::X);
		const TVector<T> Y = GetUnitAxis(EAxis::Y);
		const TVector<T> Z = GetUnitAxis(EAxis::Z);
		const T Trace = X.X + Y.Y + Z.Z;
		TQuat<T> Q;
		// Branching keeps the square root argument large, because each branch starts from the
		// largest of the four components. Example: the identity has trace 3, so InvS is 0.5 and S
		// is 0.25, giving (0, 0, 0, 1).
		if (Trace > T(0))
		{
			const T InvS = FMath::InvSqrt(Trace + T(1));
			const T S = T(0.5) * InvS;
			Q = TQuat<T>((Y.Z - Z.Y) * S, (Z.X - X.Z) * S, (X.Y - Y.X) * S, T(0.5) / InvS);
		}
		else if (X.X >= Y.Y && X.X >= Z.Z)
		{
			// When X.X is the largest diagonal element, the X component is the largest and is
			// computed directly, and the others are divided by it.
			const T S = FMath::Sqrt(T(1) + X.X - Y.Y - Z.Z) * T(2);
			Q = TQuat<T>(T(0.25) * S, (X.Y + Y.X) / S, (X.Z + Z.X) / S, (Y.Z - Z.Y) / S);
		}
		else if (Y.Y >= Z.Z)
		{
			const T S = FMath::Sqrt(T(1) + Y.Y - X.X - Z.Z) * T(2);
			Q = TQuat<T>((X.Y + Y.X) / S, T(0.25) * S, (Y.Z + Z.Y) / S, (Z.X - X.Z) / S);
		}
		else
		{
			const T S = FMath::Sqrt(T(1) + Z.Z - X.X - Y.Y) * T(2);
			Q = TQuat<T>((X.Z + Z.X) / S, (Y.Z + Z.Y) / S, T(0.25) * S, (X.Y - Y.X) / S);
		}
		// Normalizing absorbs rounding from the branch arithmetic.
		Q.Normalize();
		return Q;
	}

private:
	FORCEINLINE void SetRow(int32 Row, const TVector<T>& V, T W)
	{
		M[Row][0] = V.X;
		M[Row][1] = V.Y;
		M[Row][2] = V.Z;
		M[Row][3] = W;
	}

	// Determinant of the 3x3 block at rows R0..R2 and columns C0..C2, expanded down column C0.
	FORCEINLINE T Minor3(int32 R0, int32 R1, int32 R2, int32 C0, int32 C1, int32 C2) const
	{
		return M[R0][C0] * (M[R1][C1] * M[R2][C2] - M[R2][C1] * M[R1][C2]) -
			   M[R1][C0] * (M[R0][C1] * M[R2][C2] - M[R2][C1] * M[R0][C2]) +
			   M[R2][C0] * (M[R0][C1] * M[R1][C2] - M[R1][C1] * M[R0][C2]);
	}

	T Cofactor(int32 Row, int32 Col) const
	{
		int32 Rows[3];
		int32 Cols[3];
		// Collects the three row indices other than Row in ascending order; for Row = 1 that is
		// {0, 2, 3}.
		for (int32 Index = 0, Next = 0; Index < 4; ++Index)
		{
			if (Index != Row)
			{
				Rows[Next++] = Index;
			}
		}
		for (int32 Index = 0, Next = 0; Index < 4; ++Index)
		{
			if (Index != Col)
			{
				Cols[Next++] = Index;
			}
		}
		const T Minor = Minor3(Rows[0], Rows[1], Rows[2], Cols[0], Cols[1], Cols[2]);
		// The sign follows a checkerboard: positive when Row + Col is even.
		return ((Row + Col) % 2 == 0) ? Minor : -Minor;
	}

	T FullDeterminant() const
	{
		T Result = 0;
		for (int32 Col = 0; Col < 4; ++Col)
		{
			Result += M[0][Col] * Cofactor(0, Col);
		}
		return Result;
	}
};

// Empty braces let the default member initializer produce the identity.
template<typename T>
const TMatrix<T> TMatrix<T>::Identity{};

// A rotation followed by a translation.
template<typename T>
struct TRotationTranslationMatrix : public TMatrix<T>
{
	// Builds the rows directly from sines and cosines: row 0 is the facing direction, row 1 the
	// right axis, row 2 the up axis, and row 3 holds Origin.
	TRotationTranslationMatrix(const TRotator<T>& Rot, const TVector<T>& Origin)
	{
		const T DegToRad = (T)UE_DOUBLE_PI / T(180);
		T SP;
		T SY;
		T SR;
		T CP;
		T CY;
		T CR;
		// Fmod removes whole turns before the conversion to radians, which keeps the sine argument
		// small.
		FMath::SinCos(&SP, &CP, FMath::Fmod(Rot.Pitch, (T)360) * DegToRad);
		FMath::SinCos(&SY, &CY, FMath::Fmod(Rot.Yaw, (T)360) * DegToRad);
		FMath::SinCos(&SR, &CR, FMath::Fmod(Rot.Roll, (T)360) * DegToRad);
		// M lives in a dependent base class, so an unqualified name would not find it; this
		// reference aliases this->M for the assignments below.
		T(&M)[4][4] = this->M;
		// Example: Yaw 90 with zero pitch and roll gives row 0 = (0, 1, 0), row 1 = (-1, 0, 0) and
		// row 2 = (0, 0, 1), so forward turns to +Y.
		M[0][0] = CP * CY;
		M[0][1] = CP * SY;
		M[0][2] = SP;
		M[0][3] = 0;
		M[1][0] = SR * SP * CY - CR * SY;
		M[1][1] = SR * SP * SY + CR * CY;
		M[1][2] = -SR * CP;
		M[1][3] = 0;
		M[2][0] = -(CR * SP * CY + SR * SY);
		M[2][1] = CY * SR - CR * SP * SY;
		M[2][2] = CR * CP;
		M[2][3] = 0;
		M[3][0] = Origin.X;
		M[3][1] = Origin.Y;
		M[3][2] = Origin.Z;
		M[3][3] = 1;
	}
};

template<typename T>
struct TRotationMatrix : public TRotationTranslationMatrix<T>
{
	explicit TRotationMatrix(const TRotator<T>& Rot) : TRotationTranslationMatrix<T>(Rot, TVector<T>(0, 0, 0)) {}

	static TMatrix<T> Make(const TRotator<T>& Rot) { return TRotationMatrix(Rot); }
	// Goes through Euler angles via Rotator rather than building the matrix straight from the
	// quaternion.
	static TMatrix<T> Make(const TQuat<T>& Rot) { return TRotationMatrix(Rot.Rotator()); }

	// A rotation whose X axis is XAxis; Z stays as close to up as it can.
	static TMatrix<T> MakeFromX(const TVector<T>& XAxis)
	{
		const TVector<T> NewX = XAxis.GetSafeNormal();
		// Crossing with a vector nearly parallel to NewX would give a near-zero, unstable result,
		// so when NewX is within UE_KINDA_SMALL_NUMBER of vertical, the X axis becomes the
		// reference.
		const TVector<T> UpVector =
			(FMath::Abs(NewX.Z) < (T)(1.f - UE_KINDA_SMALL_NUMBER)) ? TVector<T>(0, 0, 1) : TVector<T>(1, 0, 0);
		const TVector<T> NewY = (UpVector ^ NewX).GetSafeNormal();
		// NewX and NewY are unit and orthogonal, so their cross product needs no normalizing.
		// Example: XAxis (1, 0, 0) gives NewY (0, 1, 0) and NewZ (0, 0, 1), which is the identity.
		const TVector<T> NewZ = NewX ^ NewY;
		return TMatrix<T>(NewX, NewY, NewZ, TVector<T>(0, 0, 0));
	}

	static TMatrix<T> MakeFromY(const TVector<T>& YAxis)
	{
		const TVector<T> NewY = YAxis.GetSafeNormal();
		// Uses the same choice of reference as MakeFromX, tested against the Y direction.
		const TVector<T> UpVector =
			(FMath::Abs(NewY.Z) < (T)(1.f - UE_KINDA_SMALL_NUMBER)) ? TVector<T>(0, 0, 1) : TVector<T>(1, 0, 0);
		const TVector<T> NewZ = (UpVector ^ NewY).GetSafeNormal();
		const TVector<T> NewX = NewY ^ NewZ;
		return TMatrix<T>(NewX, NewY, NewZ, TVector<T>(0, 0, 0));
	}

	static TMatrix<T> MakeFromZ(const TVector<T>& ZAxis)
	{
		const TVector<T> NewZ = ZAxis.GetSafeNormal();
		// Example: ZAxis (0, 0, 1) switches the reference to (1, 0, 0), giving NewX (0, -1, 0) and
		// NewY (1, 0, 0).
		const TVector<T> UpVector =
			(FMath::Abs(NewZ.Z) < (T)(1.f - UE_KINDA_SMALL_NUMBER)) ? TVector<T>(0, 0, 1) : TVector<T>(1, 0, 0);
		const TVector<T> NewX = (UpVector ^ NewZ).GetSafeNormal();
		const TVector<T> NewY = NewZ ^ NewX;
		return TMatrix<T>(NewX, NewY, NewZ, TVector<T>(0, 0, 0));
	}
};

template<typename T>
struct TTranslationMatrix : public TMatrix<T>
{
	// Starts from the identity and replaces only the origin row.
	explicit TTranslationMatrix(const TVector<T>& Delta) { this->SetOrigin(Delta); }
};

template<typename T>
struct TScaleMatrix : public TMatrix<T>
{
	explicit TScaleMatrix(const TVector<T>& Scale)
	{
		// Only the diagonal changes; translation stays zero and M[3][3] stays 1.
		this->M[0][0] = Scale.X;
		this->M[1][1] = Scale.Y;
		this->M[2][2] = Scale.Z;
	}
	explicit TScaleMatrix(T Scale) : TScaleMatrix(TVector<T>(Scale, Scale, Scale)) {}
};
} // namespace UE::Math

using FRotationMatrix = UE::Math::TRotationMatrix<double>;
using FRotationMatrix44f = UE::Math::TRotationMatrix<float>;
using FRotationTranslationMatrix = UE::Math::TRotationTranslationMatrix<double>;
using FTranslationMatrix = UE::Math::TTranslationMatrix<double>;
using FScaleMatrix = UE::Math::TScaleMatrix<double>;
