// UMeshComponent: a primitive component drawn as a mesh, whose material slots may be overridden.
#pragma once

#include "CoreMinimal.h"
#include "Components/PrimitiveComponent.h"
#include "MeshComponent.generated.h"

UCLASS(abstract, ShowCategories = (VirtualTexture))
class ENGINE_API UMeshComponent : public UPrimitiveComponent
{
	GENERATED_BODY()

public:
	UMeshComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// The materials set on this component, by slot; a null entry leaves the slot to the mesh.
	TArray<TObjectPtr<UMaterialInterface>> OverrideMaterials;

	// The material of each slot.
	TArray<UMaterialInterface*> GetMaterials() const;
	void EmptyOverrideMaterials() { OverrideMaterials.Reset(); }

	virtual UMaterialInterface* GetMaterial(int32 ElementIndex) const override;
	virtual void SetMaterial(int32 ElementIndex, UMaterialInterface* Material) override;
};
