/*
 * Stores an unscaled sphere radius and builds its collision sphere from that radius times the
 * smallest absolute world scale axis.
 */
#include "Components/SphereComponent.h"

USphereComponent::USphereComponent(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer) {}

void USphereComponent::SetSphereRadius(const float InSphereRadius, const bool bUpdateOverlaps)
{
	SphereRadius = InSphereRadius;
	OnCollisionShapeChanged(bUpdateOverlaps);
}

float USphereComponent::GetShapeScale() const
{
	// For example, a scale of (2,-3,1) gives 1, so the sphere never grows past the narrowest axis.
	return (float)GetComponentTransform().GetScale3D().GetAbsMin();
}

float USphereComponent::GetScaledSphereRadius() const
{
	return SphereRadius * GetShapeScale();
}

FCollisionShape USphereComponent::GetCollisionShape(const float Inflation) const
{
	// A negative inflation that is larger than the radius gives a radius of 0, not a negative one.
	return FCollisionShape::MakeSphere(FMath::Max(GetScaledSphereRadius() + Inflation, 0.0f));
}
