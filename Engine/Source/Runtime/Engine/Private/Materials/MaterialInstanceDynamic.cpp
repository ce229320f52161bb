/*
 * Dynamic material instances: a factory that names, places and parents a new instance, plus
 * name-based setters and getters that forward to the material instance lookups and setters.
 */
#include "Materials/MaterialInstanceDynamic.h"

#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

UMaterialInstanceDynamic::UMaterialInstanceDynamic(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

UMaterialInstanceDynamic* UMaterialInstanceDynamic::Create(UMaterialInterface* ParentMaterial, UObject* InOuter,
														   FName Name)
{
	// With no outer given, the instance lives in the transient package.
	UObject* const Outer = InOuter ? InOuter : GetTransientPackage();
	// A name in use in that outer gets a number, rather than clashing with what holds it.
	if (!Name.IsNone() && StaticFindObjectFast(nullptr, Outer, Name))
	{
		Name = MakeUniqueObjectName(Outer, UMaterialInstanceDynamic::StaticClass(), Name);
	}
	UMaterialInstanceDynamic* const Instance =
		NewObject<UMaterialInstanceDynamic>(Outer, UMaterialInstanceDynamic::StaticClass(), Name);
	// A fresh instance cannot be its own ancestor, so the parent check accepts here. A null parent
	// leaves the instance without a base material, and later sets are ignored.
	Instance->SetParentInternal(ParentMaterial, false);
	return Instance;
}

void UMaterialInstanceDynamic::SetScalarParameterValue(const FName ParameterName, const float Value)
{
	SetScalarParameterValueInternal(FMaterialParameterInfo(ParameterName), Value);
}

void UMaterialInstanceDynamic::SetVectorParameterValue(const FName ParameterName, const FLinearColor& Value)
{
	SetVectorParameterValueInternal(FMaterialParameterInfo(ParameterName), Value);
}

float UMaterialInstanceDynamic::K2_GetScalarParameterValue(const FName ParameterName)
{
	// The zero start is what the caller gets if the lookup writes nothing.
	float Value = 0.0f;
	GetScalarParameterValue(ParameterName, Value);
	return Value;
}

FLinearColor UMaterialInstanceDynamic::K2_GetVectorParameterValue(const FName ParameterName)
{
	FLinearColor Value(0.0f, 0.0f, 0.0f, 0.0f);
	GetVectorParameterValue(ParameterName, Value);
	return Value;
}

void UMaterialInstanceDynamic::ClearParameterValues()
{
	ClearParameterValuesInternal();
}
