// UMaterialInterface: what a mesh is drawn with, a material or an instance of one.
#pragma once

#include "CoreMinimal.h"
#include "MaterialTypes.h"
#include "UObject/Object.h"
#include "MaterialInterface.generated.h"

class UMaterial;

// A material declares parameters with default values; an instance derives from a material (or another
// instance) and may give some of those parameters values of its own. Reading a parameter walks up that chain.
UCLASS(abstract, BlueprintType, HideCategories = (Thumbnail))
class ENGINE_API UMaterialInterface : public UObject
{
	GENERATED_BODY()

public:
	UMaterialInterface(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// The material at the root of the chain (null for an instance without a parent).
	virtual UMaterial* GetMaterial() { return nullptr; }
	virtual const UMaterial* GetMaterial() const { return nullptr; }
	UMaterial* GetBaseMaterial() { return GetMaterial(); }

	// The value of a vector parameter here: this one's own value, else what it derives from gives. False when
	// the chain's material does not declare the parameter (with bOveriddenOnly: when this one sets no value).
	virtual bool GetVectorParameterValue(const FHashedMaterialParameterInfo& ParameterInfo, FLinearColor& OutValue,
										 bool bOveriddenOnly = false) const;
	virtual bool GetScalarParameterValue(const FHashedMaterialParameterInfo& ParameterInfo, float& OutValue,
										 bool bOveriddenOnly = false) const;
};
