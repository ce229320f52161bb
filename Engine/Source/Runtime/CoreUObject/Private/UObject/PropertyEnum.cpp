/*
 * Implements enum properties whose values are held through an owned underlying integer property.
 * Size, alignment and comparisons come from that property once AddCppProperty attaches it. Values
 * are copied, zeroed and cleared as raw bytes.
 */
#include "UObject/EnumProperty.h"

IMPLEMENT_FIELD(FEnumProperty)

FEnumProperty::FEnumProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags)
	: FProperty(InOwner, InName, InObjectFlags)
{
}

FEnumProperty::FEnumProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags, int32 InOffset,
							 EPropertyFlags InFlags, UEnum* InEnum)
	: FProperty(InOwner, InName, InObjectFlags, InOffset, InFlags), Enum(InEnum)
{
}

FEnumProperty::FEnumProperty(FFieldVariant InOwner, const UECodeGen_Private::FEnumPropertyParams& Prop)
	: FProperty(InOwner, Prop), Enum(Prop.EnumFunc ? Prop.EnumFunc() : nullptr)
{
}

FEnumProperty::~FEnumProperty()
{
	// The underlying property is owned here and deleted along with the enum property.
	delete UnderlyingProp;
}

void FEnumProperty::AddCppProperty(FProperty* Property)
{
	// Only one underlying property may be attached, and it must be an integer. ElementSize is
	// taken from it, so sizes are valid only after this call.
	checkf(!UnderlyingProp, TEXT("Enum property %s already has an underlying property"), *GetName());
	UnderlyingProp = CastFieldChecked<FNumericProperty>(Property);
	checkf(UnderlyingProp->IsInteger(), TEXT("The underlying property of enum property %s is not an integer"),
		   *GetName());
	ElementSize = UnderlyingProp->ElementSize;
}

int32 FEnumProperty::GetMinAlignment() const
{
	return UnderlyingProp ? UnderlyingProp->GetMinAlignment() : 1;
}

bool FEnumProperty::Identical(const void* A, const void* B, uint32 PortFlags) const
{
	// A null side reads as 0; UnderlyingProp must already be attached.
	const int64 ValueA = A ? UnderlyingProp->GetSignedIntPropertyValue(A) : 0;
	const int64 ValueB = B ? UnderlyingProp->GetSignedIntPropertyValue(B) : 0;
	return ValueA == ValueB;
}

FString FEnumProperty::GetCPPType(FString* ExtendedTypeText, uint32 CPPExportFlags) const
{
	return Enum ? Enum->CppType : UnderlyingProp->GetCPPType(ExtendedTypeText, CPPExportFlags);
}

void FEnumProperty::CopyValuesInternal(void* Dest, const void* Src, int32 Count) const
{
	FMemory::Memcpy(Dest, Src, (SIZE_T)ElementSize * Count);
}

void FEnumProperty::InitializeValueInternal(void* Dest) const
{
	FMemory::Memzero(Dest, (SIZE_T)GetSize());
}

void FEnumProperty::ClearValueInternal(void* Data) const
{
	// Zeroes only one element, while InitializeValueInternal zeroes GetSize bytes.
	FMemory::Memzero(Data, (SIZE_T)ElementSize);
}
