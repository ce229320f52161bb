/*
 * Reads and writes a mesh component's override materials by element index.
 */
#include "Components/MeshComponent.h"

#include "Materials/MaterialInterface.h"

UMeshComponent::UMeshComponent(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer) {}

TArray<UMaterialInterface*> UMeshComponent::GetMaterials() const
{
	TArray<UMaterialInterface*> Materials;
	for (int32 Index = 0; Index < GetNumMaterials(); ++Index)
	{
		Materials.Add(GetMaterial(Index));
	}
	return Materials;
}

UMaterialInterface* UMeshComponent::GetMaterial(const int32 ElementIndex) const
{
	// An index out of range, including a negative one, yields null rather than failing.
	return OverrideMaterials.IsValidIndex(ElementIndex) ? OverrideMaterials[ElementIndex].Get() : nullptr;
}

void UMeshComponent::SetMaterial(const int32 ElementIndex, UMaterialInterface* Material)
{
	if (ElementIndex < 0)
	{
		return;
	}
	if (OverrideMaterials.Num() <= ElementIndex)
	{
		// Growing fills the gap with null entries: on an empty list, index 2 gives three entries,
		// the first two null.
		OverrideMaterials.SetNum(ElementIndex + 1);
	}
	OverrideMaterials[ElementIndex] = Material;
}
