/*
 * Static mesh components block all dynamic objects and raise no overlap events by default. Their
 * materials and collision shape come from the assigned mesh.
 */
#include "Components/StaticMeshComponent.h"

#include "Engine/StaticMesh.h"
#include "Materials/MaterialInterface.h"

UStaticMeshComponent::UStaticMeshComponent(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
	SetCollisionProfileName(FName(TEXT("BlockAllDynamic")), /*bUpdateOverlaps*/ false);
	bGenerateOverlapEvents = false;
}

bool UStaticMeshComponent::SetStaticMesh(UStaticMesh* NewMesh)
{
	// The same mesh, two nulls included, returns false and leaves the shape untouched.
	if (NewMesh == StaticMesh)
	{
		return false;
	}
	StaticMesh = NewMesh;
	OnCollisionShapeChanged(/*bUpdateOverlaps*/ true);
	return true;
}

int32 UStaticMeshComponent::GetNumMaterials() const
{
	return StaticMesh ? StaticMesh->GetStaticMaterials().Num() : 0;
}

UMaterialInterface* UStaticMeshComponent::GetMaterial(const int32 ElementIndex) const
{
	// An override set on the component wins over the mesh's own material for that slot.
	if (UMaterialInterface* const Override = Super::GetMaterial(ElementIndex))
	{
		return Override;
	}
	return StaticMesh ? StaticMesh->GetMaterial(ElementIndex) : nullptr;
}

FCollisionShape UStaticMeshComponent::GetCollisionShape(const float Inflation) const
{
	// A missing mesh, or a mesh whose render shape is None, gives a default-constructed shape.
	if (!StaticMesh || StaticMesh->GetRenderShape() == EStaticMeshShape::None)
	{
		return FCollisionShape();
	}
	const FVector Scale = GetComponentTransform().GetScale3D().GetAbs();
	const FBoxSphereBounds Bounds = StaticMesh->GetBounds();
	if (StaticMesh->GetRenderShape() == EStaticMeshShape::Sphere)
	{
		// The sphere uses the smallest absolute scale axis. The box scales each axis, and each
		// extent is clamped at 0.
		return FCollisionShape::MakeSphere(FMath::Max((float)(Bounds.SphereRadius * Scale.GetMin()) + Inflation, 0.0f));
	}
	return FCollisionShape::MakeBox(
		(Bounds.BoxExtent * Scale + FVector((double)Inflation)).ComponentMax(FVector::ZeroVector));
}
