/*
 * Holds a material's vector and scalar parameter defaults in maps keyed by name and answers
 * lookups from them.
 */
#include "Materials/Material.h"

UMaterial::UMaterial(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer) {}

void UMaterial::SetVectorParameterDefault(const FName ParameterName, const FLinearColor& DefaultValue)
{
	// TMap::Add replaces the value of a name already present, so setting a default twice keeps the
	// last one.
	VectorParameterDefaults.Add(ParameterName, DefaultValue);
}

void UMaterial::SetScalarParameterDefault(const FName ParameterName, const float DefaultValue)
{
	ScalarParameterDefaults.Add(ParameterName, DefaultValue);
}

bool UMaterial::GetVectorParameterValue(const FHashedMaterialParameterInfo& ParameterInfo, FLinearColor& OutValue,
										const bool bOveriddenOnly) const
{
	// A material's values are its defaults: it overrides nothing.
	const FLinearColor* const Value = VectorParameterDefaults.Find(ParameterInfo.Name);
	// Asking for overridden values only always fails here, even for a known name; otherwise the
	// stored default is copied out.
	if (!Value || bOveriddenOnly)
	{
		return false;
	}
	OutValue = *Value;
	return true;
}

bool UMaterial::GetScalarParameterValue(const FHashedMaterialParameterInfo& ParameterInfo, float& OutValue,
										const bool bOveriddenOnly) const
{
	const float* const Value = ScalarParameterDefaults.Find(ParameterInfo.Name);
	if (!Value || bOveriddenOnly)
	{
		return false;
	}
	OutValue = *Value;
	return true;
}
