/*
 * Describes how a property whose value is an embedded script struct works. Each element is
 * Struct->GetStructureSize() bytes. Construction, destruction, copying and comparison are all
 * handed to the UScriptStruct, so a valid Struct is required from construction onward.
 */
#include "UObject/UnrealType.h"

IMPLEMENT_FIELD(FStructProperty)

FStructProperty::FStructProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags)
	: FProperty(InOwner, InName, InObjectFlags)
{
}

FStructProperty::FStructProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags, int32 InOffset,
								 EPropertyFlags InFlags, UScriptStruct* InStruct)
	: FProperty(InOwner, InName, InObjectFlags, InOffset, InFlags), Struct(InStruct)
{
	// Every other method dereferences Struct, so a property without a struct is stopped here.
	checkf(Struct, TEXT("Struct property %s has no struct"), *GetName());
	ElementSize = Struct->GetStructureSize();
}

FStructProperty::FStructProperty(FFieldVariant InOwner, const UECodeGen_Private::FStructPropertyParams& Prop)
	: FProperty(InOwner, Prop), Struct(Prop.ScriptStructFunc ? Prop.ScriptStructFunc() : nullptr)
{
	checkf(Struct, TEXT("Struct property %s has no struct"), *GetName());
	ElementSize = Struct->GetStructureSize();
}

int32 FStructProperty::GetMinAlignment() const
{
	return Struct->GetMinAlignment();
}

bool FStructProperty::Identical(const void* A, const void* B, uint32 PortFlags) const
{
	if (A && B)
	{
		// Both present: the struct decides field by field or through its C++ operations.
		return Struct->CompareScriptStruct(A, B, PortFlags);
	}
	// Both missing counts as equal, without building a default value.
	if (!A && !B)
	{
		return true;
	}
	// A missing value stands for the default one.
	void* DefaultValue = FMemory::Malloc(Struct->GetStructureSize(), Struct->GetMinAlignment());
	// A temporary default instance is built, compared against the value that is present, then
	// destroyed and freed. The comparison is therefore true only when the present value equals a
	// freshly initialized struct.
	Struct->InitializeStruct(DefaultValue);
	const bool bIdentical = Struct->CompareScriptStruct(A ? A : DefaultValue, B ? B : DefaultValue, PortFlags);
	Struct->DestroyStruct(DefaultValue);
	FMemory::Free(DefaultValue);
	return bIdentical;
}

FString FStructProperty::GetCPPType(FString* ExtendedTypeText, uint32 CPPExportFlags) const
{
	return Struct->GetStructCPPName();
}

void FStructProperty::CopyValuesInternal(void* Dest, const void* Src, int32 Count) const
{
	Struct->CopyScriptStruct(Dest, Src, Count);
}

void FStructProperty::InitializeValueInternal(void* Dest) const
{
	// Constructs all ArrayDim elements in place, each one struct size apart.
	Struct->InitializeStruct(Dest, ArrayDim);
}

void FStructProperty::DestroyValueInternal(void* Dest) const
{
	Struct->DestroyStruct(Dest, ArrayDim);
}

void FStructProperty::ClearValueInternal(void* Data) const
{
	// Destroying before re-initializing releases what the old value held, then leaves a freshly
	// defaulted struct in the same memory.
	Struct->DestroyStruct(Data);
	Struct->InitializeStruct(Data);
}
