// UMaterial: a material, with the parameters it exposes and their default values.
#pragma once

#include "CoreMinimal.h"
#include "Materials/MaterialInterface.h"
#include "Material.generated.h"

// The stand-in keeps what the renderer needs of a material: its named vector (colour) and scalar parameters
// with their default values, which an editor's parameter nodes would give it.
UCLASS(hidecategories = (Object), BlueprintType)
class ENGINE_API UMaterial : public UMaterialInterface
{
	GENERATED_BODY()

public:
	UMaterial(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Declares a parameter (or changes its default value).
	void SetVectorParameterDefault(FName ParameterName, const FLinearColor& DefaultValue);
	void SetScalarParameterDefault(FName ParameterName, float DefaultValue);

	virtual UMaterial* GetMaterial() override { return this; }
	virtual const UMaterial* GetMaterial() const override { return this; }
	virtual bool GetVectorParameterValue(const FHashedMaterialParameterInfo& ParameterInfo, FLinearColor& OutValue,
										 bool bOveriddenOnly = false) const override;
	virtual bool GetScalarParameterValue(const FHashedMaterialParameterInfo& ParameterInfo, float& OutValue,
										 bool bOveriddenOnly = false) const override;

private:
	TMap<FName, FLinearColor> VectorParameterDefaults;
	TMap<FName, float> ScalarParameterDefaults;
};
