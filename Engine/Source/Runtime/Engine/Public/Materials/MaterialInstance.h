// UMaterialInstance: a material with some of its parameters given values of their own.
#pragma once

#include "CoreMinimal.h"
#include "Materials/MaterialInterface.h"
#include "UObject/ObjectPtr.h"
#include "MaterialInstance.generated.h"

struct FScalarParameterValue
{
	FMaterialParameterInfo ParameterInfo;
	float ParameterValue = 0.0f;
};

struct FVectorParameterValue
{
	FMaterialParameterInfo ParameterInfo;
	FLinearColor ParameterValue = FLinearColor(0.0f, 0.0f, 0.0f, 0.0f);
};

// An instance derives from its Parent; only parameters the chain's material declares can be given values (a
// value for any other is ignored, as it would have nothing to change).
UCLASS(abstract, BlueprintType)
class ENGINE_API UMaterialInstance : public UMaterialInterface
{
	GENERATED_BODY()

public:
	UMaterialInstance(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// What the instance derives from.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = MaterialInstance)
	TObjectPtr<UMaterialInterface> Parent;

	// The values this instance gives.
	TArray<FScalarParameterValue> ScalarParameterValues;
	TArray<FVectorParameterValue> VectorParameterValues;

	virtual UMaterial* GetMaterial() override;
	virtual const UMaterial* GetMaterial() const override;
	virtual bool GetVectorParameterValue(const FHashedMaterialParameterInfo& ParameterInfo, FLinearColor& OutValue,
										 bool bOveriddenOnly = false) const override;
	virtual bool GetScalarParameterValue(const FHashedMaterialParameterInfo& ParameterInfo, float& OutValue,
										 bool bOveriddenOnly = false) const override;

protected:
	// A parent that derives from this instance is refused (an Error), as it would make a loop.
	void SetParentInternal(UMaterialInterface* NewParent, bool RecacheShaders);
	void SetVectorParameterValueInternal(const FMaterialParameterInfo& ParameterInfo, const FLinearColor& Value);
	void SetScalarParameterValueInternal(const FMaterialParameterInfo& ParameterInfo, float Value);
	void ClearParameterValuesInternal();
};
