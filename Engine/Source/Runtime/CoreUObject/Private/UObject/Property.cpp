/*
 * Implements the base property operations and the numeric property types. Constructors take the
 * name, flags and offset either directly or from generated parameter records. The value helpers
 * apply property flags, self-copy checks and container offsets, then pass the per-type work to the
 * Internal virtuals. The numeric classes differ only in the value type they pass to
 * TProperty_Numeric. The text helpers at the end format 64-bit integers and doubles and parse them
 * strictly.
 */
#include "UObject/UnrealType.h"

#include <cerrno>
#include <cstdlib>

IMPLEMENT_FIELD(FProperty)
IMPLEMENT_FIELD(FNumericProperty)
IMPLEMENT_FIELD(FInt8Property)
IMPLEMENT_FIELD(FInt16Property)
IMPLEMENT_FIELD(FIntProperty)
IMPLEMENT_FIELD(FInt64Property)
IMPLEMENT_FIELD(FUInt16Property)
IMPLEMENT_FIELD(FUInt32Property)
IMPLEMENT_FIELD(FUInt64Property)
IMPLEMENT_FIELD(FFloatProperty)
IMPLEMENT_FIELD(FDoubleProperty)
IMPLEMENT_FIELD(FByteProperty)

FProperty::FProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags)
	: FField(InOwner, InName, InObjectFlags)
{
}

FProperty::FProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags, int32 InOffset,
					 EPropertyFlags InFlags)
	: FField(InOwner, InName, InObjectFlags), PropertyFlags(InFlags), Offset_Internal(InOffset)
{
}

// An ArrayDim of 0 in the record is read as 1, and a null notify name gives an empty FName.
FProperty::FProperty(FFieldVariant InOwner, const UECodeGen_Private::FPropertyParamsBase& Prop,
					 EPropertyFlags AdditionalPropertyFlags)
	: FField(InOwner, FName(UTF8_TO_TCHAR(Prop.NameUTF8)), Prop.ObjectFlags),
	  ArrayDim(Prop.ArrayDim ? Prop.ArrayDim : 1), PropertyFlags(Prop.PropertyFlags | AdditionalPropertyFlags),
	  RepNotifyFunc(Prop.RepNotifyFuncUTF8 ? FName(UTF8_TO_TCHAR(Prop.RepNotifyFuncUTF8)) : FName())
{
}

FProperty::FProperty(FFieldVariant InOwner, const UECodeGen_Private::FPropertyParamsBaseWithOffset& Prop,
					 EPropertyFlags AdditionalPropertyFlags)
	: FProperty(InOwner, static_cast<const UECodeGen_Private::FPropertyParamsBase&>(Prop), AdditionalPropertyFlags)
{
	// The offset is set after delegating, because the base record type carries none.
	Offset_Internal = Prop.Offset;
}

void FProperty::CopySingleValue(void* Dest, const void* Src) const
{
	// Copying a value onto itself is skipped.
	if (Dest != Src)
	{
		CopyValuesInternal(Dest, Src, 1);
	}
}

void FProperty::CopyCompleteValue(void* Dest, const void* Src) const
{
	if (Dest != Src)
	{
		// Copies all ArrayDim elements, where CopySingleValue copies only the first.
		CopyValuesInternal(Dest, Src, ArrayDim);
	}
}

void FProperty::CopyCompleteValue_InContainer(void* Dest, const void* Src) const
{
	// Both containers are turned into value addresses before the self-copy test, so passing the
	// same container twice copies nothing.
	CopyCompleteValue(ContainerPtrToValuePtr<void>(Dest), ContainerPtrToValuePtr<void>(Src));
}

void FProperty::InitializeValue(void* Dest) const
{
	// With CPF_ZeroConstructor the value is set to GetSize zero bytes, and the per-type
	// initializer is not called.
	if (HasAnyPropertyFlags(CPF_ZeroConstructor))
	{
		FMemory::Memzero(Dest, (SIZE_T)GetSize());
	}
	else
	{
		InitializeValueInternal(Dest);
	}
}

void FProperty::InitializeValue_InContainer(void* Dest) const
{
	InitializeValue(ContainerPtrToValuePtr<void>(Dest));
}

void FProperty::DestroyValue(void* Dest) const
{
	// With CPF_NoDestructor nothing is done; otherwise the per-type destroy runs.
	if (!HasAnyPropertyFlags(CPF_NoDestructor))
	{
		DestroyValueInternal(Dest);
	}
}

void FProperty::DestroyValue_InContainer(void* Dest) const
{
	DestroyValue(ContainerPtrToValuePtr<void>(Dest));
}

void FProperty::ClearValue(void* Data) const
{
	ClearValueInternal(Data);
}

bool FProperty::Identical_InContainer(const void* A, const void* B, int32 ArrayIndex, uint32 PortFlags) const
{
	// A null container stays null instead of being offset, so Identical sees null for that side;
	// the bool and enum versions treat null as false or 0.
	return Identical(A ? ContainerPtrToValuePtr<void>(A, ArrayIndex) : nullptr,
					 B ? ContainerPtrToValuePtr<void>(B, ArrayIndex) : nullptr, PortFlags);
}

#define IMPLEMENT_NUMERIC_PROPERTY_CONSTRUCTOR(TClass, TCppValueType)                                                  \
	TClass::TClass(FFieldVariant InOwner, const UECodeGen_Private::FGenericPropertyParams& Prop)                       \
		: TProperty_Numeric<TCppValueType>(InOwner, Prop)                                                              \
	{                                                                                                                  \
	}

IMPLEMENT_NUMERIC_PROPERTY_CONSTRUCTOR(FInt8Property, int8)
IMPLEMENT_NUMERIC_PROPERTY_CONSTRUCTOR(FInt16Property, int16)
IMPLEMENT_NUMERIC_PROPERTY_CONSTRUCTOR(FIntProperty, int32)
IMPLEMENT_NUMERIC_PROPERTY_CONSTRUCTOR(FInt64Property, int64)
IMPLEMENT_NUMERIC_PROPERTY_CONSTRUCTOR(FUInt16Property, uint16)
IMPLEMENT_NUMERIC_PROPERTY_CONSTRUCTOR(FUInt32Property, uint32)
IMPLEMENT_NUMERIC_PROPERTY_CONSTRUCTOR(FUInt64Property, uint64)
IMPLEMENT_NUMERIC_PROPERTY_CONSTRUCTOR(FFloatProperty, float)
IMPLEMENT_NUMERIC_PROPERTY_CONSTRUCTOR(FDoubleProperty, double)

#undef IMPLEMENT_NUMERIC_PROPERTY_CONSTRUCTOR

FByteProperty::FByteProperty(FFieldVariant InOwner, const UECodeGen_Private::FBytePropertyParams& Prop)
	: TProperty_Numeric<uint8>(InOwner, Prop), Enum(Prop.EnumFunc ? Prop.EnumFunc() : nullptr)
{
}

FString FByteProperty::GetCPPType(FString* ExtendedTypeText, uint32 CPPExportFlags) const
{
	return Enum ? FString::Printf(TEXT("TEnumAsByte<%s>"), *Enum->CppType) : FString(TEXT("uint8"));
}

namespace UE::CoreUObject::Private
{
FString NumberToString(int64 Value)
{
	return FString::Printf(TEXT("%lld"), (long long)Value);
}

FString NumberToString(uint64 Value)
{
	return FString::Printf(TEXT("%llu"), (unsigned long long)Value);
}

FString NumberToString(double Value)
{
	// %f prints six decimals, so 0.1234567 becomes '0.123457' and 1e-9 prints as '0.000000'.
	return FString::Printf(TEXT("%f"), Value);
}

bool ParseInteger(const TCHAR* Text, int64& OutValue)
{
	if (!Text || !*Text)
	{
		return false;
	}
	char* End = nullptr;
	// strtoll sets errno only on failure, such as ERANGE on overflow, so errno is cleared first to
	// keep an earlier value from rejecting valid text.
	errno = 0;
	const long long Value = std::strtoll(TCHAR_TO_UTF8(Text), &End, 10);
	// Parsing must reach the terminator: '12' passes, while '12x' and '12 ' fail. Leading
	// whitespace is skipped by strtoll.
	if (errno != 0 || *End != '\0')
	{
		return false;
	}
	OutValue = Value;
	return true;
}

bool ParseUnsignedInteger(const TCHAR* Text, uint64& OutValue)
{
	// strtoull accepts a leading '-' and negates the result, so without this test '-1' would parse
	// as the largest uint64.
	if (!Text || !*Text || *Text == TEXT('-'))
	{
		return false;
	}
	char* End = nullptr;
	errno = 0;
	const unsigned long long Value = std::strtoull(TCHAR_TO_UTF8(Text), &End, 10);
	if (errno != 0 || *End != '\0')
	{
		return false;
	}
	OutValue = Value;
	return true;
}

bool ParseFloatingPoint(const TCHAR* Text, double& OutValue)
{
	if (!Text || !*Text)
	{
		return false;
	}
	char* End = nullptr;
	errno = 0;
	// Accepts any text strtod reads in full, such as '1.5', '1e3' or 'inf'; an out-of-range value
	// sets errno and fails.
	const double Value = std::strtod(TCHAR_TO_UTF8(Text), &End);
	if (errno != 0 || *End != '\0')
	{
		return false;
	}
	OutValue = Value;
	return true;
}
} // namespace UE::CoreUObject::Private
