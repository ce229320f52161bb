/*
 * Stores a box collision extent and derives the scaled, optionally inflated collision shape from
 * the component's transform.
 */
#include "Components/BoxComponent.h"

UBoxComponent::UBoxComponent(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer) {}

void UBoxComponent::SetBoxExtent(const FVector InBoxExtent, const bool bUpdateOverlaps)
{
	BoxExtent = InBoxExtent;
	OnCollisionShapeChanged(bUpdateOverlaps);
}

FVector UBoxComponent::GetScaledBoxExtent() const
{
	// The absolute scale keeps mirrored components positive: an extent of (10,10,10) with scale
	// (-2,1,1) gives (20,10,10).
	return BoxExtent * GetComponentTransform().GetScale3D().GetAbs();
}

FCollisionShape UBoxComponent::GetCollisionShape(const float Inflation) const
{
	const FVector Extent = GetScaledBoxExtent() + FVector((double)Inflation);
	// A negative inflation can shrink the box but never below zero: an extent of 5 inflated by -8
	// gives 0, not -3.
	return FCollisionShape::MakeBox(Extent.ComponentMax(FVector::ZeroVector));
}
