// UMaterialInstanceDynamic: a material instance whose parameters the game changes while it plays.
#pragma once

#include "CoreMinimal.h"
#include "Materials/MaterialInstance.h"
#include "MaterialInstanceDynamic.generated.h"

UCLASS(hidecategories = (Object), BlueprintType)
class ENGINE_API UMaterialInstanceDynamic : public UMaterialInstance
{
	GENERATED_BODY()

public:
	UMaterialInstanceDynamic(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// A new instance of ParentMaterial inside InOuter (the transient package when null).
	static UMaterialInstanceDynamic* Create(UMaterialInterface* ParentMaterial, UObject* InOuter,
											FName Name = NAME_None);

	// Gives a parameter the parent declares a value of this instance's own; any other is ignored.
	UFUNCTION(BlueprintCallable, meta = (Keywords = "SetFloatParameterValue"), Category = "Rendering|Material")
	void SetScalarParameterValue(FName ParameterName, float Value);

	UFUNCTION(BlueprintCallable, meta = (Keywords = "SetColorParameterValue"), Category = "Rendering|Material")
	void SetVectorParameterValue(FName ParameterName, const FLinearColor& Value);

	// The value of a parameter (0 when no material of the chain declares it).
	UFUNCTION(BlueprintCallable,
			  meta = (DisplayName = "Get Scalar Parameter Value", ScriptName = "GetScalarParameterValue",
					  Keywords = "GetFloatParameterValue"),
			  Category = "Rendering|Material")
	float K2_GetScalarParameterValue(FName ParameterName);

	// The value of a parameter (transparent black when no material of the chain declares it).
	UFUNCTION(BlueprintCallable,
			  meta = (DisplayName = "Get Vector Parameter Value", ScriptName = "GetVectorParameterValue",
					  Keywords = "GetColorParameterValue"),
			  Category = "Rendering|Material")
	FLinearColor K2_GetVectorParameterValue(FName ParameterName);

	// Forgets the values this instance gave: it reads as its parent again.
	UFUNCTION(BlueprintCallable, Category = "Rendering|Material")
	void ClearParameterValues();
};
