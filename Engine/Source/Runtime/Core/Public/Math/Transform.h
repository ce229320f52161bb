// TTransform: scale, then rotation, then translation. A * B applies A first, then B, so a child's
// world transform is ChildRelative * ParentWorld.
//
// As in the engine, composing and inverting is exact for uniform scale only.

#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Math/Axis.h"
#include "Math/MathFwd.h"
#include "Math/Matrix.h"
#include "Math/Quat.h"
#include "Math/Rotator.h"
#include "Math/UnrealMathUtility.h"
#include "Math/Vector.h"

#include <type_traits>

namespace UE::Math
{
// Keeps rotation, translation and scale as separate parts and combines them only when transforming
// or composing, never as a matrix.
template<typename T>
struct TTransform
{
	static_assert(std::is_floating_point_v<T>, "TTransform only holds floating point components");

	using FReal = T;

	static const TTransform Identity;

	// The member initializers give the identity rotation and a scale of (1, 1, 1).
	TTransform() = default;
	explicit TTransform(ENoInit) {}
	explicit TTransform(const TVector<T>& InTranslation) : Translation(InTranslation) {}
	explicit TTransform(const TQuat<T>& InRotation) : Rotation(InRotation) {}
	explicit TTransform(const TRotator<T>& InRotation) : Rotation(InRotation.Quaternion()) {}
	TTransform(const TQuat<T>& InRotation, const TVector<T>& InTranslation,
			   const TVector<T>& InScale3D = TVector<T>(1, 1, 1))
		: Rotation(InRotation), Translation(InTranslation), Scale3D(InScale3D)
	{
	}
	TTransform(const TRotator<T>& InRotation, const TVector<T>& InTranslation,
			   const TVector<T>& InScale3D = TVector<T>(1, 1, 1))
		: Rotation(InRotation.Quaternion()), Translation(InTranslation), Scale3D(InScale3D)
	{
	}

	template<typename FArg>
	requires(!std::is_same_v<T, FArg>) explicit TTransform(const TTransform<FArg>& From)
		: Rotation(TQuat<T>(From.GetRotation())), Translation(TVector<T>(From.GetTranslation())),
		  Scale3D(TVector<T>(From.GetScale3D()))
	{
	}

	// Parts.

	FORCEINLINE TVector<T> GetLocation() const { return Translation; }
	// Returns a reference, where GetLocation returns a copy.
	FORCEINLINE const TVector<T>& GetTranslation() const { return Translation; }
	FORCEINLINE TQuat<T> GetRotation() const { return Rotation; }
	FORCEINLINE TRotator<T> Rotator() const { return Rotation.Rotator(); }
	FORCEINLINE const TVector<T>& GetScale3D() const { return Scale3D; }

	FORCEINLINE void SetLocation(const TVector<T>& Origin) { Translation = Origin; }
	FORCEINLINE void SetTranslation(const TVector<T>& NewTranslation) { Translation = NewTranslation; }
	FORCEINLINE void AddToTranslation(const TVector<T>& DeltaTranslation) { Translation += DeltaTranslation; }
	FORCEINLINE void SetRotation(const TQuat<T>& NewRotation) { Rotation = NewRotation; }
	FORCEINLINE void SetScale3D(const TVector<T>& NewScale3D) { Scale3D = NewScale3D; }
	FORCEINLINE void SetComponents(const TQuat<T>& InRotation, const TVector<T>& InTranslation,
								   const TVector<T>& InScale3D)
	{
		Rotation = InRotation;
		Translation = InTranslation;
		Scale3D = InScale3D;
	}
	FORCEINLINE void SetIdentity() { *this = TTransform(); }

	FORCEINLINE T GetMaximumAxisScale() const { return Scale3D.GetAbsMax(); }
	FORCEINLINE T GetMinimumAxisScale() const { return Scale3D.GetAbsMin(); }
	// The rotation contributes 1, so the value is negative only when an odd number of axes are
	// mirrored.
	FORCEINLINE T GetDeterminant() const { return Scale3D.X * Scale3D.Y * Scale3D.Z; }
	FORCEINLINE bool IsRotationNormalized() const { return Rotation.IsNormalized(); }
	FORCEINLINE void NormalizeRotation() { Rotation.Normalize(); }
	FORCEINLINE void RemoveScaling(T Tolerance = UE_SMALL_NUMBER) { Scale3D = TVector<T>(1, 1, 1); }

	// Transforming points and directions.

	FORCEINLINE TVector<T> TransformPosition(const TVector<T>& V) const
	{
		// Scales first, then rotates, then translates. Example: a scale of 2, a quarter turn about
		// Z and a translation of (10, 0, 0) take (1, 0, 0) through (2, 0, 0) and (0, 2, 0) to (10,
		// 2, 0).
		return Rotation.RotateVector(Scale3D * V) + Translation;
	}
	FORCEINLINE TVector<T> TransformPositionNoScale(const TVector<T>& V) const
	{
		return Rotation.RotateVector(V) + Translation;
	}
	FORCEINLINE TVector<T> TransformVector(const TVector<T>& V) const { return Rotation.RotateVector(Scale3D * V); }
	FORCEINLINE TVector<T> TransformVectorNoScale(const TVector<T>& V) const { return Rotation.RotateVector(V); }
	// Applies Q first, then this rotation.
	FORCEINLINE TQuat<T> TransformRotation(const TQuat<T>& Q) const { return Rotation * Q; }

	FORCEINLINE TVector<T> InverseTransformPosition(const TVector<T>& V) const
	{
		// Reverses TransformPosition step by step, so the example's (10, 2, 0) returns to (1, 0,
		// 0); an axis with zero scale maps to 0.
		return Rotation.UnrotateVector(V - Translation) * GetSafeScaleReciprocal(Scale3D);
	}
	FORCEINLINE TVector<T> InverseTransformPositionNoScale(const TVector<T>& V) const
	{
		return Rotation.UnrotateVector(V - Translation);
	}
	FORCEINLINE TVector<T> InverseTransformVector(const TVector<T>& V) const
	{
		return Rotation.UnrotateVector(V) * GetSafeScaleReciprocal(Scale3D);
	}
	FORCEINLINE TVector<T> InverseTransformVectorNoScale(const TVector<T>& V) const
	{
		return Rotation.UnrotateVector(V);
	}
	// Removes this rotation from Q; Rotation is assumed to be unit length.
	FORCEINLINE TQuat<T> InverseTransformRotation(const TQuat<T>& Q) const { return Rotation.Inverse() * Q; }

	FORCEINLINE TVector<T> GetUnitAxis(EAxis::Type InAxis) const { return TransformVectorNoScale(AxisVector(InAxis)); }
	// GetUnitAxis ignores scale; GetScaledAxis returns a vector whose length is that axis's scale.
	FORCEINLINE TVector<T> GetScaledAxis(EAxis::Type InAxis) const { return TransformVector(AxisVector(InAxis)); }

	// Composition.

	// The transform that applies A, then B.
	static void Multiply(TTransform* OutTransform, const TTransform* A, const TTransform* B)
	{
		// The quaternion product applies its right operand first, so B * A applies A's rotation,
		// then B's.
		OutTransform->Rotation = B->Rotation * A->Rotation;
		OutTransform->Scale3D = A->Scale3D * B->Scale3D;
		// A's translation is carried through B's scale and rotation, and B's translation is then
		// added.
		OutTransform->Translation = B->Rotation.RotateVector(B->Scale3D * A->Translation) + B->Translation;
	}

	FORCEINLINE TTransform operator*(const TTransform& Other) const
	{
		TTransform Output(NoInit);
		Multiply(&Output, this, &Other);
		return Output;
	}
	FORCEINLINE TTransform& operator*=(const TTransform& Other)
	{
		// The output may be A: Multiply reads each of A's fields no later than it overwrites that
		// field.
		Multiply(this, this, &Other);
		return *this;
	}
	FORCEINLINE TTransform operator*(const TQuat<T>& Other) const
	{
		// Appends a pure rotation that applies after this transform.
		return *this * TTransform(Other, TVector<T>(0, 0, 0), TVector<T>(1, 1, 1));
	}

	TTransform Inverse() const
	{
		// Example: a translation of (10, 0, 0) with scale 2 inverts to scale 0.5 and translation
		// (-5, 0, 0), since 0.5 x (2p + 10) - 5 = p.
		const TQuat<T> InvRotation = Rotation.Inverse();
		const TVector<T> InvScale3D = GetSafeScaleReciprocal(Scale3D);
		// The translation is negated, scaled by the reciprocal and rotated back, which places it
		// in the inverse's frame.
		const TVector<T> InvTranslation = InvRotation.RotateVector(InvScale3D * -Translation);
		return TTransform(InvRotation, InvTranslation, InvScale3D);
	}

	// This transform relative to Other: the result R satisfies R * Other == *this.
	TTransform GetRelativeTransform(const TTransform& Other) const
	{
		// Any axis of Other with near-zero scale gets a reciprocal of 0.
		const TVector<T> SafeRecipScale3D = GetSafeScaleReciprocal(Other.Scale3D, (T)UE_SMALL_NUMBER);
		const TQuat<T> InverseRot = Other.Rotation.Inverse();
		TTransform Result(NoInit);
		Result.Scale3D = Scale3D * SafeRecipScale3D;
		Result.Translation = InverseRot.RotateVector(Translation - Other.Translation) * SafeRecipScale3D;
		// Applies this rotation, then undoes Other's.
		Result.Rotation = InverseRot * Rotation;
		return Result;
	}

	// Comparison.

	FORCEINLINE bool Equals(const TTransform& Other, T Tolerance = UE_KINDA_SMALL_NUMBER) const
	{
		// Each part must be within Tolerance; the rotation also matches its own negation.
		return Rotation.Equals(Other.Rotation, Tolerance) && Translation.Equals(Other.Translation, Tolerance) &&
			   Scale3D.Equals(Other.Scale3D, Tolerance);
	}
	FORCEINLINE bool EqualsNoScale(const TTransform& Other, T Tolerance = UE_KINDA_SMALL_NUMBER) const
	{
		return Rotation.Equals(Other.Rotation, Tolerance) && Translation.Equals(Other.Translation, Tolerance);
	}
	FORCEINLINE bool ContainsNaN() const
	{
		return Rotation.ContainsNaN() || Translation.ContainsNaN() || Scale3D.ContainsNaN();
	}

	// As matrices (row-vector convention).

	TMatrix<T> ToMatrixWithScale() const
	{
		// Goes through Euler angles, then scales row i by axis i's scale, since the rows are the
		// axes. Example: a scale of (2, 1, 1) doubles only the X row.
		TMatrix<T> Result = TRotationTranslationMatrix<T>(Rotation.Rotator(), Translation);
		for (int32 Col = 0; Col < 3; ++Col)
		{
			Result.M[0][Col] *= Scale3D.X;
			Result.M[1][Col] *= Scale3D.Y;
			Result.M[2][Col] *= Scale3D.Z;
		}
		return Result;
	}
	TMatrix<T> ToMatrixNoScale() const { return TRotationTranslationMatrix<T>(Rotation.Rotator(), Translation); }

	// Translation|Rotation(pitch,yaw,roll)|Scale, as the engine writes it.
	FString ToString() const
	{
		const TRotator<T> R = Rotator();
		return FString::Printf(TEXT("%f,%f,%f|%f,%f,%f|%f,%f,%f"), (double)Translation.X, (double)Translation.Y,
							   (double)Translation.Z, (double)R.Pitch, (double)R.Yaw, (double)R.Roll, (double)Scale3D.X,
							   (double)Scale3D.Y, (double)Scale3D.Z);
	}

	static TVector<T> GetSafeScaleReciprocal(const TVector<T>& InScale, T Tolerance = (T)UE_SMALL_NUMBER)
	{
		// An axis whose absolute value is at most Tolerance gets 0 instead of a huge or infinite
		// reciprocal. Example: (2, 0, -4) gives (0.5, 0, -0.25).
		return TVector<T>(FMath::Abs(InScale.X) <= Tolerance ? T(0) : T(1) / InScale.X,
						  FMath::Abs(InScale.Y) <= Tolerance ? T(0) : T(1) / InScale.Y,
						  FMath::Abs(InScale.Z) <= Tolerance ? T(0) : T(1) / InScale.Z);
	}

private:
	static TVector<T> AxisVector(EAxis::Type InAxis)
	{
		// Any value other than X or Y selects the Z axis.
		return InAxis == EAxis::X ? TVector<T>(1, 0, 0)
								  : (InAxis == EAxis::Y ? TVector<T>(0, 1, 0) : TVector<T>(0, 0, 1));
	}

	// Inverse, UnrotateVector and the inverse transforms treat this as unit length;
	// NormalizeRotation restores that.
	TQuat<T> Rotation;
	TVector<T> Translation;
	TVector<T> Scale3D = TVector<T>(1, 1, 1);
};

// Empty braces leave every member to its default initializer.
template<typename T>
const TTransform<T> TTransform<T>::Identity{};
} // namespace UE::Math
