// FCollisionShape: the shape a primitive component collides with, in its own space (scale applied).
#pragma once

#include "CoreMinimal.h"

namespace ECollisionShape
{
enum Type
{
	// No volume: a component with this shape overlaps nothing.
	Line,
	Box,
	Sphere,
};
} // namespace ECollisionShape

struct ENGINE_API FCollisionShape
{
	ECollisionShape::Type ShapeType = ECollisionShape::Line;

	union
	{
		struct
		{
			float HalfExtentX;
			float HalfExtentY;
			float HalfExtentZ;
		} Box;

		struct
		{
			float Radius;
		} Sphere;
	};

	FCollisionShape() : Box{0.0f, 0.0f, 0.0f} {}

	static FCollisionShape MakeBox(const FVector& BoxHalfExtent)
	{
		FCollisionShape Shape;
		Shape.SetBox(BoxHalfExtent);
		return Shape;
	}

	static FCollisionShape MakeSphere(const float SphereRadius)
	{
		FCollisionShape Shape;
		Shape.SetSphere(SphereRadius);
		return Shape;
	}

	void SetBox(const FVector& HalfExtent)
	{
		ShapeType = ECollisionShape::Box;
		Box.HalfExtentX = (float)HalfExtent.X;
		Box.HalfExtentY = (float)HalfExtent.Y;
		Box.HalfExtentZ = (float)HalfExtent.Z;
	}

	void SetSphere(const float Radius)
	{
		ShapeType = ECollisionShape::Sphere;
		Box = {0.0f, 0.0f, 0.0f};
		Sphere.Radius = Radius;
	}

	bool IsLine() const { return ShapeType == ECollisionShape::Line; }
	bool IsBox() const { return ShapeType == ECollisionShape::Box; }
	bool IsSphere() const { return ShapeType == ECollisionShape::Sphere; }

	FVector GetBox() const { return FVector(Box.HalfExtentX, Box.HalfExtentY, Box.HalfExtentZ); }
	float GetSphereRadius() const { return Sphere.Radius; }

	// The half size of the box that holds the shape.
	FVector GetExtent() const
	{
		switch (ShapeType)
		{
			case ECollisionShape::Box:
				return GetBox();
			case ECollisionShape::Sphere:
				return FVector(Sphere.Radius, Sphere.Radius, Sphere.Radius);
			default:
				return FVector::ZeroVector;
		}
	}
};
