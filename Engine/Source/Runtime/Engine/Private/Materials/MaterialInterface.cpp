/*
 * Base parameter lookups that find nothing: an interface with no values of its own reports every
 * name as missing and leaves the output untouched.
 */
#include "Materials/MaterialInterface.h"

UMaterialInterface::UMaterialInterface(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer) {}

bool UMaterialInterface::GetVectorParameterValue(const FHashedMaterialParameterInfo& ParameterInfo,
												 FLinearColor& OutValue, bool bOveriddenOnly) const
{
	return false;
}

bool UMaterialInterface::GetScalarParameterValue(const FHashedMaterialParameterInfo& ParameterInfo, float& OutValue,
												 bool bOveriddenOnly) const
{
	return false;
}
