// UStaticMesh: a mesh asset, with its material slots and its bounds.
#pragma once

#include "CoreMinimal.h"
#include "Math/BoxSphereBounds.h"
#include "UObject/Object.h"
#include "UObject/ObjectPtr.h"
#include "StaticMesh.generated.h"

class UMaterialInterface;

// The geometry the stand-in's renderer draws for a mesh: one of the built-in shapes it knows.
enum class EStaticMeshShape : uint8
{
	None,
	Cube,
	Sphere,
	Cylinder,
};

// A material slot of a mesh.
struct FStaticMaterial
{
	TObjectPtr<UMaterialInterface> MaterialInterface;
	FName MaterialSlotName;

	FStaticMaterial() = default;
	FStaticMaterial(UMaterialInterface* InMaterialInterface, const FName InMaterialSlotName = NAME_None)
		: MaterialInterface(InMaterialInterface), MaterialSlotName(InMaterialSlotName)
	{
	}
};

// The built-in meshes "/Engine/BasicShapes/Cube", "Sphere" and "Cylinder" are 100 units across, centred on
// their origin, with "/Engine/BasicShapes/BasicShapeMaterial" in slot 0.
UCLASS(hidecategories = (Object), BlueprintType, config = Engine)
class ENGINE_API UStaticMesh : public UObject
{
	GENERATED_BODY()

public:
	UStaticMesh(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// The material of a slot (null for no slot).
	UMaterialInterface* GetMaterial(int32 MaterialIndex) const;
	const TArray<FStaticMaterial>& GetStaticMaterials() const { return StaticMaterials; }
	void SetStaticMaterials(const TArray<FStaticMaterial>& InStaticMaterials) { StaticMaterials = InStaticMaterials; }
	// Adds a slot with the material; returns the slot's name.
	FName AddMaterial(UMaterialInterface* Material);

	// The box and sphere that hold the mesh, in its own space.
	FBoxSphereBounds GetBounds() const { return Bounds; }

	// What the renderer draws, and its bounds (the render data a real mesh is built into).
	void SetRenderShape(EStaticMeshShape InShape, const FBoxSphereBounds& InBounds);
	EStaticMeshShape GetRenderShape() const { return Shape; }

private:
	TArray<FStaticMaterial> StaticMaterials;
	FBoxSphereBounds Bounds;
	EStaticMeshShape Shape = EStaticMeshShape::None;
};
