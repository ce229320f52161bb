// FBoxSphereBounds: an origin with a box and a sphere around it, both holding the same thing.
#pragma once

#include "CoreMinimal.h"

struct FBoxSphereBounds
{
	FVector Origin = FVector::ZeroVector;
	// The box's half size.
	FVector BoxExtent = FVector::ZeroVector;
	double SphereRadius = 0.0;

	FBoxSphereBounds() = default;
	FBoxSphereBounds(const FVector& InOrigin, const FVector& InBoxExtent, const double InSphereRadius)
		: Origin(InOrigin), BoxExtent(InBoxExtent), SphereRadius(InSphereRadius)
	{
	}

	FVector GetBoxMin() const { return Origin - BoxExtent; }
	FVector GetBoxMax() const { return Origin + BoxExtent; }

	bool operator==(const FBoxSphereBounds& Other) const
	{
		return Origin == Other.Origin && BoxExtent == Other.BoxExtent && SphereRadius == Other.SphereRadius;
	}
};
