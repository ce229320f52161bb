/*
 * Gives the string, name and text property types constructors that take generated parameters, and
 * gives text its own equality check.
 */
#include "UObject/UnrealType.h"

IMPLEMENT_FIELD(FStrProperty)
IMPLEMENT_FIELD(FNameProperty)
IMPLEMENT_FIELD(FTextProperty)

FStrProperty::FStrProperty(FFieldVariant InOwner, const UECodeGen_Private::FGenericPropertyParams& Prop)
	: TProperty<FString, FProperty>(InOwner, Prop)
{
}

FNameProperty::FNameProperty(FFieldVariant InOwner, const UECodeGen_Private::FGenericPropertyParams& Prop)
	: TProperty<FName, FProperty>(InOwner, Prop)
{
}

FTextProperty::FTextProperty(FFieldVariant InOwner, const UECodeGen_Private::FGenericPropertyParams& Prop)
	: TProperty<FText, FProperty>(InOwner, Prop)
{
}

bool FTextProperty::Identical(const void* A, const void* B, uint32 PortFlags) const
{
	// Compares the strings the two texts produce, not the text objects themselves.
	return GetOptionalPropertyValue(A).ToString() == GetOptionalPropertyValue(B).ToString();
}
