/*
 * Keeps a static mesh's material slots and its render shape and bounds. Materials are appended in
 * order, each slot named after its material, and read back by index.
 */
#include "Engine/StaticMesh.h"

#include "Materials/MaterialInterface.h"

UStaticMesh::UStaticMesh(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer) {}

UMaterialInterface* UStaticMesh::GetMaterial(const int32 MaterialIndex) const
{
	// An out-of-range index returns null instead of asserting.
	return StaticMaterials.IsValidIndex(MaterialIndex) ? StaticMaterials[MaterialIndex].MaterialInterface.Get()
													   : nullptr;
}

FName UStaticMesh::AddMaterial(UMaterialInterface* Material)
{
	// A null material still takes a slot, named None.
	const FName SlotName = Material ? Material->GetFName() : FName(TEXT("None"));
	StaticMaterials.Add(FStaticMaterial(Material, SlotName));
	return SlotName;
}

void UStaticMesh::SetRenderShape(const EStaticMeshShape InShape, const FBoxSphereBounds& InBounds)
{
	Shape = InShape;
	Bounds = InBounds;
}
