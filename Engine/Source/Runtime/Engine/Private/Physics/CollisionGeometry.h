// The shapes of primitive components placed in the world, and the tests between two of them: whether they
// overlap, and when, along a straight move of one, they first touch.
#pragma once

#include "CollisionShape.h"
#include "CoreMinimal.h"

namespace UE::Physics::Private
{
// A collision shape at its place: a sphere (Center, Radius) or a box (Center, Rotation, BoxExtent).
struct FWorldShape
{
	ECollisionShape::Type Type = ECollisionShape::Line;
	FVector Center = FVector::ZeroVector;
	FQuat Rotation = FQuat::Identity;
	FVector BoxExtent = FVector::ZeroVector;
	double Radius = 0.0;

	// False for a shape without volume (a line), which overlaps nothing.
	static bool Make(const FCollisionShape& Shape, const FVector& Center, const FQuat& Rotation, FWorldShape& OutShape);

	// The same shape moved by an offset.
	FWorldShape Translated(const FVector& Offset) const;

	// The box of the X/Y plane that holds the shape.
	void GetBoundsXY(FVector2D& OutMin, FVector2D& OutMax) const;

	// The point of the shape (surface or inside) closest to a point.
	FVector GetClosestPoint(const FVector& Point) const;
};

// Whether the two shapes share a point (touching counts).
bool ShapesOverlap(const FWorldShape& A, const FWorldShape& B);

// Moving's shape moves by Delta in a straight line, without turning, and ends as given; Other stays. True
// when they touch along the way, with OutTime the first fraction of the move (0 to 1) at which they do.
bool SweepShapes(const FWorldShape& MovingAtEnd, const FVector& Delta, const FWorldShape& Other, double& OutTime);
} // namespace UE::Physics::Private
