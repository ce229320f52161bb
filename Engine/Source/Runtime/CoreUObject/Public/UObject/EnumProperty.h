// FEnumProperty: a value of an enum class, stored as its underlying numeric type.
#pragma once

#include "UObject/UnrealType.h"

class COREUOBJECT_API FEnumProperty : public FProperty
{
	DECLARE_FIELD(FEnumProperty, FProperty, CASTCLASS_FEnumProperty)

public:
	FEnumProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags);
	FEnumProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags, int32 InOffset,
				  EPropertyFlags InFlags, UEnum* InEnum);
	// From a generated record; the underlying property is adopted afterwards (AddCppProperty).
	FEnumProperty(FFieldVariant InOwner, const UECodeGen_Private::FEnumPropertyParams& Prop);
	virtual ~FEnumProperty() override;

	// Takes ownership of the numeric property holding the value (the record before the enum's).
	void AddCppProperty(FProperty* Property);

	UEnum* GetEnum() const { return Enum; }
	FNumericProperty* GetUnderlyingProperty() const { return UnderlyingProp; }

	virtual int32 GetMinAlignment() const override;
	virtual bool Identical(const void* A, const void* B, uint32 PortFlags = 0) const override;
	// The enum's C++ type: "EEnemyType".
	virtual FString GetCPPType(FString* ExtendedTypeText = nullptr, uint32 CPPExportFlags = 0) const override;

protected:
	virtual void CopyValuesInternal(void* Dest, const void* Src, int32 Count) const override;
	virtual void InitializeValueInternal(void* Dest) const override;
	virtual void DestroyValueInternal(void* Dest) const override {}
	virtual void ClearValueInternal(void* Data) const override;

private:
	FNumericProperty* UnderlyingProp = nullptr;
	UEnum* Enum = nullptr;
};
