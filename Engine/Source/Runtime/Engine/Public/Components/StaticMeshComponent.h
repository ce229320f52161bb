// UStaticMeshComponent: a component drawn as a static mesh.
#pragma once

#include "CoreMinimal.h"
#include "Components/MeshComponent.h"
#include "StaticMeshComponent.generated.h"

class UStaticMesh;

// A mesh blocks what it meets by default ("BlockAllDynamic") and generates no overlap events; turned on, it
// overlaps with its mesh's shape (the sphere for a sphere mesh, else the bounds box), scaled.
UCLASS(ClassGroup = (Rendering, Common), hidecategories = (Object, Activation, "Components|Activation"),
	   ShowCategories = (Mobility), editinlinenew, meta = (BlueprintSpawnableComponent))
class ENGINE_API UStaticMeshComponent : public UMeshComponent
{
	GENERATED_BODY()

public:
	UStaticMeshComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Changes the mesh; false when it already had that one.
	virtual bool SetStaticMesh(UStaticMesh* NewMesh);
	UStaticMesh* GetStaticMesh() const { return StaticMesh; }

	// The mesh's slots; an override set on this component wins over the mesh's material.
	virtual int32 GetNumMaterials() const override;
	virtual UMaterialInterface* GetMaterial(int32 ElementIndex) const override;

	virtual FCollisionShape GetCollisionShape(float Inflation = 0.0f) const override;

private:
	// The mesh drawn.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = StaticMesh, meta = (AllowPrivateAccess = "true"))
	TObjectPtr<UStaticMesh> StaticMesh;
};
