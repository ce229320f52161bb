// The built-in basic shapes, "/Engine/BasicShapes/...": made the first time something asks for them.

#include "Engine/StaticMesh.h"
#include "Materials/Material.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

namespace
{
// Package names must begin with this exact prefix, case included.
const TCHAR* const BasicShapesFolder = TEXT("/Engine/BasicShapes/");
const TCHAR* const BasicShapeMaterialName = TEXT("BasicShapeMaterial");

// The shapes are 100 units across, centred on their origin.
constexpr double HalfSize = 50.0;

struct FBasicShape
{
	const TCHAR* Name;
	EStaticMeshShape Shape;
	double SphereRadius;
};

// SphereRadius is the distance from the centre to the farthest point. For the cube this is the
// corner, 50·√3 ≈ 86.6. For the sphere it is 50. For the cylinder, taken as radius 50 and
// half-height 50, it is the rim edge, 50·√2 ≈ 70.7.
const FBasicShape BasicShapes[] = {
	{TEXT("Cube"), EStaticMeshShape::Cube, HalfSize * 1.7320508075688772},
	{TEXT("Sphere"), EStaticMeshShape::Sphere, HalfSize},
	{TEXT("Cylinder"), EStaticMeshShape::Cylinder, HalfSize * 1.4142135623730951},
};

// The material's colour parameters default to white, and emissive defaults to black.
void MakeBasicShapeMaterial(UPackage* Package)
{
	UMaterial* const Material =
		NewObject<UMaterial>(Package, UMaterial::StaticClass(), BasicShapeMaterialName, RF_Public | RF_Standalone);
	Material->SetVectorParameterDefault(TEXT("Color"), FLinearColor::White);
	Material->SetVectorParameterDefault(TEXT("BaseColor"), FLinearColor::White);
	Material->SetVectorParameterDefault(TEXT("EmissiveColor"), FLinearColor::Black);
}

// Loads the shared material by its full path and returns false, making no mesh, if it cannot be
// loaded.
bool MakeBasicShapeMesh(UPackage* Package, const FBasicShape& Shape)
{
	const FString MaterialPath = FString(BasicShapesFolder) + BasicShapeMaterialName;
	UMaterialInterface* const Material =
		static_cast<UMaterialInterface*>(StaticLoadObject(UMaterialInterface::StaticClass(), nullptr, *MaterialPath));
	if (!Material)
	{
		return false;
	}
	UStaticMesh* const Mesh =
		NewObject<UStaticMesh>(Package, UStaticMesh::StaticClass(), Shape.Name, RF_Public | RF_Standalone);
	Mesh->SetRenderShape(
		Shape.Shape, FBoxSphereBounds(FVector::ZeroVector, FVector(HalfSize, HalfSize, HalfSize), Shape.SphereRadius));
	Mesh->AddMaterial(Material);
	return true;
}

// "/Engine/BasicShapes/Cube" leaves the name "Cube", which makes the cube mesh, while an unknown
// name returns false. The prefix must match case exactly, but the rest is compared with FString
// ==, which ignores case.
bool LoadBasicShapesPackage(const FString& PackageName)
{
	if (!PackageName.StartsWith(BasicShapesFolder, ESearchCase::CaseSensitive))
	{
		return false;
	}
	const FString Name = PackageName.Mid(FCString::Strlen(BasicShapesFolder));
	if (Name == BasicShapeMaterialName)
	{
		MakeBasicShapeMaterial(CreatePackage(*PackageName));
		return true;
	}
	for (const FBasicShape& Shape : BasicShapes)
	{
		if (Name == Shape.Name)
		{
			return MakeBasicShapeMesh(CreatePackage(*PackageName), Shape);
		}
	}
	return false;
}

// Registers the shapes with the object system when the Engine library loads.
struct FBasicShapesLoaderRegistration
{
	// Construction during static initialization registers the loader.
	FBasicShapesLoaderRegistration() { UE::CoreUObject::FPackageLoaders::Register(&LoadBasicShapesPackage); }
};
FBasicShapesLoaderRegistration GBasicShapesLoaderRegistration;
} // namespace
