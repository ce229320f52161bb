// Forward declarations of the math templates and the engine's aliases for them.

#pragma once

#include "CoreTypes.h"

namespace UE::Math
{
// Declared without definitions so that headers can name these templates in references, pointers
// and aliases without including the full math headers.
template<typename T>
struct TVector;
template<typename T>
struct TVector2;
template<typename T>
struct TRotator;
template<typename T>
struct TQuat;
template<typename T>
struct TMatrix;
template<typename T>
struct TTransform;
// Takes an integer type rather than a floating type; the aliases below instantiate it for int32
// and int64.
template<typename IntType>
struct TIntPoint;
} // namespace UE::Math

using FVector = UE::Math::TVector<double>;
using FVector3d = UE::Math::TVector<double>;
using FVector3f = UE::Math::TVector<float>;
using FVector2D = UE::Math::TVector2<double>;
using FVector2d = UE::Math::TVector2<double>;
using FVector2f = UE::Math::TVector2<float>;
using FRotator = UE::Math::TRotator<double>;
using FRotator3d = UE::Math::TRotator<double>;
using FRotator3f = UE::Math::TRotator<float>;
using FQuat = UE::Math::TQuat<double>;
using FQuat4d = UE::Math::TQuat<double>;
using FQuat4f = UE::Math::TQuat<float>;
using FMatrix = UE::Math::TMatrix<double>;
using FMatrix44d = UE::Math::TMatrix<double>;
using FMatrix44f = UE::Math::TMatrix<float>;
using FTransform = UE::Math::TTransform<double>;
using FTransform3d = UE::Math::TTransform<double>;
using FTransform3f = UE::Math::TTransform<float>;
using FIntPoint = UE::Math::TIntPoint<int32>;
using FInt32Point = UE::Math::TIntPoint<int32>;
using FInt64Point = UE::Math::TIntPoint<int64>;

// Declared outside UE::Math as plain structs, not templates, so they have no float and double
// variants.
struct FLinearColor;
struct FColor;
