/*
 * Material instances keep their own scalar and vector overrides in arrays and defer everything
 * else to a parent chain that ends at a base material. Lookups check the instance's own list and
 * then walk up through the parents. Setters accept only names the base material declares, and
 * setting a parent refuses any chain that leads back to the instance.
 */
#include "Materials/MaterialInstance.h"

#include "Materials/Material.h"
#include "Templates/Casts.h"

DEFINE_LOG_CATEGORY_STATIC(LogMaterial, Log, All);

namespace
{
template<class TValue>
TValue* FindParameterValue(TArray<TValue>& Values, const FName Name)
{
	return Values.FindByPredicate([Name](const TValue& Value) { return Value.ParameterInfo.Name == Name; });
}

template<class TValue>
const TValue* FindParameterValue(const TArray<TValue>& Values, const FName Name)
{
	return Values.FindByPredicate([Name](const TValue& Value) { return Value.ParameterInfo.Name == Name; });
}
} // namespace

UMaterialInstance::UMaterialInstance(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer) {}

UMaterial* UMaterialInstance::GetMaterial()
{
	// Recurses up the parent chain, so an instance with no parent has no base material.
	return Parent ? Parent->GetMaterial() : nullptr;
}

const UMaterial* UMaterialInstance::GetMaterial() const
{
	return Parent ? static_cast<const UMaterialInterface*>(Parent.Get())->GetMaterial() : nullptr;
}

bool UMaterialInstance::GetVectorParameterValue(const FHashedMaterialParameterInfo& ParameterInfo,
												FLinearColor& OutValue, const bool bOveriddenOnly) const
{
	if (const FVectorParameterValue* const Value = FindParameterValue(VectorParameterValues, ParameterInfo.Name))
	{
		OutValue = Value->ParameterValue;
		return true;
	}
	// The instance's own override wins; otherwise, unless only overrides are wanted, the parent
	// answers with its overrides or defaults. For I2 -> I1 -> M, where only I1 sets Tint, I2
	// returns I1's Tint.
	return !bOveriddenOnly && Parent && Parent->GetVectorParameterValue(ParameterInfo, OutValue, false);
}

bool UMaterialInstance::GetScalarParameterValue(const FHashedMaterialParameterInfo& ParameterInfo, float& OutValue,
												const bool bOveriddenOnly) const
{
	if (const FScalarParameterValue* const Value = FindParameterValue(ScalarParameterValues, ParameterInfo.Name))
	{
		OutValue = Value->ParameterValue;
		return true;
	}
	return !bOveriddenOnly && Parent && Parent->GetScalarParameterValue(ParameterInfo, OutValue, false);
}

void UMaterialInstance::SetParentInternal(UMaterialInterface* NewParent, bool RecacheShaders)
{
	// Walks NewParent and its instance ancestors until a non-instance or a null parent ends the
	// chain; meeting this object means the new link would form a loop, so the old parent is kept.
	for (const UMaterialInterface* Ancestor = NewParent; Ancestor;)
	{
		if (Ancestor == this)
		{
			UE_LOG(LogMaterial, Error, TEXT("%s cannot take %s as its parent: it derives from %s itself."),
				   *GetPathName(), *NewParent->GetPathName(), *GetName());
			return;
		}
		const UMaterialInstance* const Instance = Cast<UMaterialInstance>(Ancestor);
		Ancestor = Instance ? Instance->Parent.Get() : nullptr;
	}
	Parent = NewParent;
}

void UMaterialInstance::SetVectorParameterValueInternal(const FMaterialParameterInfo& ParameterInfo,
														const FLinearColor& Value)
{
	FLinearColor Declared;
	const UMaterial* const Material = GetMaterial();
	// Only names the base material declares may be overridden; an unknown name, or no base
	// material, is ignored without a message.
	if (!Material || !Material->GetVectorParameterValue(ParameterInfo, Declared))
	{
		return;
	}
	// An existing override is updated in place, so a name never gets a second entry.
	if (FVectorParameterValue* const Existing = FindParameterValue(VectorParameterValues, ParameterInfo.Name))
	{
		Existing->ParameterValue = Value;
		return;
	}
	VectorParameterValues.Add(FVectorParameterValue{ParameterInfo, Value});
}

void UMaterialInstance::SetScalarParameterValueInternal(const FMaterialParameterInfo& ParameterInfo, const float Value)
{
	float Declared = 0.0f;
	const UMaterial* const Material = GetMaterial();
	if (!Material || !Material->GetScalarParameterValue(ParameterInfo, Declared))
	{
		return;
	}
	if (FScalarParameterValue* const Existing = FindParameterValue(ScalarParameterValues, ParameterInfo.Name))
	{
		Existing->ParameterValue = Value;
		return;
	}
	ScalarParameterValues.Add(FScalarParameterValue{ParameterInfo, Value});
}

void UMaterialInstance::ClearParameterValuesInternal()
{
	ScalarParameterValues.Reset();
	VectorParameterValues.Reset();
}
