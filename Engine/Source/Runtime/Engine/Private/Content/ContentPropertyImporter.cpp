/*
 * Sets reflected property values from JSON values, checking each value's kind, shape and range and
 * writing a message when a check fails. ImportValue picks the case by property type, with helpers
 * for numbers, enums, the five fixed-shape structs and object or class references. Each helper
 * writes the property only after its checks pass. Reference properties resolve paths through
 * FContentLoader, so importing one property may load another content asset.
 */
#include "Content/ContentAssetContext.h"
#include "Content/ContentLoader.h"
#include "Content/ContentPropertyValues.h"
#include "Dom/JsonValue.h"
#include "UObject/Class.h"
#include "UObject/EnumProperty.h"
#include "UObject/UnrealType.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace
{
FString DescribeNumber(const double Number)
{
	char Buffer[64];
	// to_chars without a precision gives the shortest text that reads back as the same double,
	// such as "2.5" or "1e+20".
	const std::to_chars_result Result = std::to_chars(Buffer, Buffer + sizeof(Buffer), Number);
	*Result.ptr = '\0';
	return FString(UTF8_TO_TCHAR(Buffer));
}

FString ExpectedGot(const TCHAR* Expected, const FJsonValue& Value)
{
	return FString::Printf(TEXT("expected %s, got %s"), Expected, *FContentAssetContext::DescribeKind(Value));
}

// The range of an integer property, from its kind.
struct FIntegerRange
{
	const TCHAR* TypeName;
	double Min;
	// Exclusive, so that 2^63 and 2^64 (exact doubles) bound the 64-bit types.
	double MaxExclusive;
};

bool GetIntegerRange(const FNumericProperty* Property, FIntegerRange& OutRange)
{
	if (CastField<FByteProperty>(Property))
	{
		// Only plain bytes reach this point; bytes that carry an enum are imported by name before
		// the numeric case.
		OutRange = {TEXT("uint8"), 0.0, 256.0};
	}
	else if (CastField<FInt8Property>(Property))
	{
		OutRange = {TEXT("int8"), -128.0, 128.0};
	}
	else if (CastField<FInt16Property>(Property))
	{
		OutRange = {TEXT("int16"), -32768.0, 32768.0};
	}
	else if (CastField<FUInt16Property>(Property))
	{
		OutRange = {TEXT("uint16"), 0.0, 65536.0};
	}
	else if (CastField<FIntProperty>(Property))
	{
		// Every bound is an exact double, so the comparisons in ImportNumeric need no rounding;
		// 2147483648 is the first value past the int32 range.
		OutRange = {TEXT("int32"), -2147483648.0, 2147483648.0};
	}
	else if (CastField<FUInt32Property>(Property))
	{
		OutRange = {TEXT("uint32"), 0.0, 4294967296.0};
	}
	else if (CastField<FInt64Property>(Property))
	{
		OutRange = {TEXT("int64"), -9223372036854775808.0, 9223372036854775808.0};
	}
	else if (CastField<FUInt64Property>(Property))
	{
		OutRange = {TEXT("uint64"), 0.0, 18446744073709551616.0};
	}
	else
	{
		// Any other integer type has no range here and is refused by ImportNumeric.
		return false;
	}
	return true;
}

FString DescribeRangeLimit(const double Limit)
{
	return DescribeNumber(Limit);
}

bool ImportNumeric(const FNumericProperty* Property, void* ValuePtr, const FJsonValue& Value, FString& OutError)
{
	double Number = 0.0;
	if (!Value.TryGetNumber(Number))
	{
		OutError = ExpectedGot(TEXT("a number"), Value);
		return false;
	}
	if (Property->IsFloatingPoint())
	{
		// The negated comparison also refuses NaN, which fails every comparison; double properties
		// take any number.
		if (CastField<FFloatProperty>(Property) && !(std::fabs(Number) <= (double)std::numeric_limits<float>::max()))
		{
			OutError = FString::Printf(TEXT("%s is out of range for float"), *DescribeNumber(Number));
			return false;
		}
		Property->SetFloatingPointPropertyValue(ValuePtr, Number);
		return true;
	}

	FIntegerRange Range;
	if (!GetIntegerRange(Property, Range))
	{
		OutError = FString::Printf(TEXT("properties of type %s cannot be set from content"), *Property->GetCPPType());
		return false;
	}
	// 2.5 for an int32 gives "expected a whole number for int32, got 2.5".
	if (std::trunc(Number) != Number)
	{
		OutError =
			FString::Printf(TEXT("expected a whole number for %s, got %s"), Range.TypeName, *DescribeNumber(Number));
		return false;
	}
	// 300 for a uint8 gives "300 is out of range for uint8 (0 to 255)".
	if (Number < Range.Min || Number >= Range.MaxExclusive)
	{
		OutError =
			FString::Printf(TEXT("%s is out of range for %s (%s to %s)"), *DescribeNumber(Number), Range.TypeName,
							*DescribeRangeLimit(Range.Min), *DescribeRangeLimit(Range.MaxExclusive - 1.0));
		return false;
	}
	// Unsigned types take the uint64 conversion, so a uint64 value of 2^63 or more is not pushed
	// through int64.
	if (Range.Min < 0.0)
	{
		Property->SetIntPropertyValue(ValuePtr, (int64)Number);
	}
	else
	{
		Property->SetIntPropertyValue(ValuePtr, (uint64)Number);
	}
	return true;
}

bool ImportEnumValue(const UEnum* Enum, const FNumericProperty* Underlying, void* ValuePtr, const FJsonValue& Value,
					 FString& OutError)
{
	FString Name;
	if (!Value.TryGetString(Name))
	{
		OutError = ExpectedGot(*FString::Printf(TEXT("a value of %s by name"), *Enum->GetName()), Value);
		return false;
	}
	// The name is matched against the enum's entry names; on a miss, every name is listed in index
	// order.
	const int32 Index = Enum->GetIndexByNameString(Name);
	if (Index == INDEX_NONE)
	{
		TArray<FString> Names;
		for (int32 EnumIndex = 0; EnumIndex < Enum->NumEnums(); ++EnumIndex)
		{
			Names.Add(Enum->GetNameStringByIndex(EnumIndex));
		}
		OutError = FString::Printf(TEXT("unknown value '%s' of enum %s (values: %s)"), *Name, *Enum->GetName(),
								   *FString::Join(Names, TEXT(", ")));
		return false;
	}
	// The entry's value, not its index, is stored, through the underlying integer property (the
	// byte itself for byte enums).
	Underlying->SetIntPropertyValue(ValuePtr, Enum->GetValueByIndex(Index));
	return true;
}

bool ReadComponents(const FJsonValue& Value, const int32 Num, const TCHAR* Shape, double* OutNumbers, FString& OutError)
{
	const TArray<TSharedPtr<FJsonValue>>* Elements = nullptr;
	// A wrong length reports the count, as in "expected [x, y, z], got an array of 2 values"; a
	// value that is not an array reports its kind.
	if (!Value.TryGetArray(Elements) || Elements->Num() != Num)
	{
		const FString Got = Elements ? FString::Printf(TEXT("an array of %d values"), Elements->Num())
									 : FContentAssetContext::DescribeKind(Value);
		OutError = FString::Printf(TEXT("expected %s, got %s"), Shape, *Got);
		return false;
	}
	for (int32 Index = 0; Index < Num; ++Index)
	{
		// OutNumbers must hold at least Num doubles; ImportStruct's array holds four, the most any
		// shape reads.
		if (!(*Elements)[Index]->TryGetNumber(OutNumbers[Index]))
		{
			OutError = FString::Printf(TEXT("expected %s, element %d is %s"), Shape, Index,
									   *FContentAssetContext::DescribeKind(*(*Elements)[Index]));
			return false;
		}
	}
	return true;
}

bool ImportStruct(const FStructProperty* Property, void* ValuePtr, const FJsonValue& Value, FString& OutError)
{
	const UScriptStruct* const Struct = Property->Struct;
	// Numbers are read as doubles; FLinearColor narrows them to float below.
	double Numbers[4] = {};
	if (Struct == TBaseStructure<FVector>::Get())
	{
		if (!ReadComponents(Value, 3, TEXT("[x, y, z]"), Numbers, OutError))
		{
			return false;
		}
		*(FVector*)ValuePtr = FVector(Numbers[0], Numbers[1], Numbers[2]);
		return true;
	}
	if (Struct == TBaseStructure<FVector2D>::Get())
	{
		if (!ReadComponents(Value, 2, TEXT("[x, y]"), Numbers, OutError))
		{
			return false;
		}
		*(FVector2D*)ValuePtr = FVector2D(Numbers[0], Numbers[1]);
		return true;
	}
	if (Struct == TBaseStructure<FRotator>::Get())
	{
		if (!ReadComponents(Value, 3, TEXT("[pitch, yaw, roll]"), Numbers, OutError))
		{
			return false;
		}
		*(FRotator*)ValuePtr = FRotator(Numbers[0], Numbers[1], Numbers[2]);
		return true;
	}
	if (Struct == TBaseStructure<FLinearColor>::Get())
	{
		if (!ReadComponents(Value, 4, TEXT("[r, g, b, a]"), Numbers, OutError))
		{
			return false;
		}
		*(FLinearColor*)ValuePtr =
			FLinearColor((float)Numbers[0], (float)Numbers[1], (float)Numbers[2], (float)Numbers[3]);
		return true;
	}
	if (Struct == TBaseStructure<FColor>::Get())
	{
		if (!ReadComponents(Value, 4, TEXT("[r, g, b, a] (whole numbers from 0 to 255)"), Numbers, OutError))
		{
			return false;
		}
		for (int32 Index = 0; Index < 4; ++Index)
		{
			// Each channel must be a whole number from 0 to 255, so 256 or 12.5 is refused.
			if (std::trunc(Numbers[Index]) != Numbers[Index] || Numbers[Index] < 0.0 || Numbers[Index] > 255.0)
			{
				OutError = FString::Printf(TEXT("element %d: %s is out of range for a colour channel (0 to 255)"),
										   Index, *DescribeNumber(Numbers[Index]));
				return false;
			}
		}
		*(FColor*)ValuePtr = FColor((uint8)Numbers[0], (uint8)Numbers[1], (uint8)Numbers[2], (uint8)Numbers[3]);
		return true;
	}
	// Structs other than the five above are refused.
	OutError = FString::Printf(TEXT("properties of type %s cannot be set from content"), *Property->GetCPPType());
	return false;
}

bool ImportReference(const FObjectPropertyBase* Property, void* ValuePtr, const FJsonValue& Value, FString& OutError)
{
	// JSON null clears the reference, for object and class properties alike.
	if (Value.IsNull())
	{
		Property->SetObjectPropertyValue(ValuePtr, nullptr);
		return true;
	}
	FString Path;
	if (!Value.TryGetString(Path))
	{
		OutError = ExpectedGot(
			CastField<FClassProperty>(Property) ? TEXT("a class path or null") : TEXT("an object path or null"), Value);
		return false;
	}

	if (const FClassProperty* const ClassProperty = CastField<FClassProperty>(Property))
	{
		// The class must derive from the property's MetaClass; a path outside /Script/ may load a
		// content asset here.
		UClass* const Class = FContentLoader::LoadClassByPath(Path, ClassProperty->MetaClass, OutError);
		if (!Class)
		{
			return false;
		}
		Property->SetObjectPropertyValue(ValuePtr, Class);
		return true;
	}

	// This may load a content asset, nested inside the load in progress and subject to its cycle
	// and depth checks.
	UObject* const Object = FContentLoader::LoadObjectByPath(Path, OutError);
	if (!Object)
	{
		return false;
	}
	// A null PropertyClass accepts any object.
	if (Property->PropertyClass && !Object->IsA(Property->PropertyClass))
	{
		OutError = FString::Printf(TEXT("'%s' is a %s, not a %s"), *Path, *Object->GetClass()->GetName(),
								   *Property->PropertyClass->GetName());
		return false;
	}
	Property->SetObjectPropertyValue(ValuePtr, Object);
	return true;
}
} // namespace

bool FContentPropertyImporter::ImportValue(const FProperty* Property, void* ValuePtr, const FJsonValue& Value,
										   FString& OutError)
{
	// Checked first, so fixed-size arrays are refused whatever their element type.
	if (Property->ArrayDim != 1)
	{
		OutError = TEXT("fixed-size array properties cannot be set from content");
		return false;
	}

	if (const FBoolProperty* const BoolProperty = CastField<FBoolProperty>(Property))
	{
		bool bValue = false;
		if (!Value.TryGetBool(bValue))
		{
			OutError = ExpectedGot(TEXT("true or false"), Value);
			return false;
		}
		BoolProperty->SetPropertyValue(ValuePtr, bValue);
		return true;
	}
	if (const FEnumProperty* const EnumProperty = CastField<FEnumProperty>(Property))
	{
		return ImportEnumValue(EnumProperty->GetEnum(), EnumProperty->GetUnderlyingProperty(), ValuePtr, Value,
							   OutError);
	}
	// Placed before the numeric case because an FByteProperty is also numeric; only bytes that
	// carry an enum take names.
	if (const FByteProperty* const ByteProperty = CastField<FByteProperty>(Property);
		ByteProperty && ByteProperty->Enum)
	{
		return ImportEnumValue(ByteProperty->Enum, ByteProperty, ValuePtr, Value, OutError);
	}
	if (const FNumericProperty* const NumericProperty = CastField<FNumericProperty>(Property))
	{
		return ImportNumeric(NumericProperty, ValuePtr, Value, OutError);
	}
	if (const FStructProperty* const StructProperty = CastField<FStructProperty>(Property))
	{
		return ImportStruct(StructProperty, ValuePtr, Value, OutError);
	}
	if (const FObjectPropertyBase* const ObjectProperty = CastField<FObjectPropertyBase>(Property))
	{
		return ImportReference(ObjectProperty, ValuePtr, Value, OutError);
	}

	FString Text;
	// The string is read once, for the three text kinds below.
	const bool bIsString = Value.TryGetString(Text);
	if (CastField<FStrProperty>(Property))
	{
		if (!bIsString)
		{
			OutError = ExpectedGot(TEXT("a string"), Value);
			return false;
		}
		*(FString*)ValuePtr = Text;
		return true;
	}
	if (CastField<FNameProperty>(Property))
	{
		if (!bIsString)
		{
			OutError = ExpectedGot(TEXT("a string"), Value);
			return false;
		}
		*(FName*)ValuePtr = FName(*Text);
		return true;
	}
	if (CastField<FTextProperty>(Property))
	{
		if (!bIsString)
		{
			OutError = ExpectedGot(TEXT("a string"), Value);
			return false;
		}
		*(FText*)ValuePtr = FText::FromString(Text);
		return true;
	}

	// Any property type not handled above, such as arrays, maps or sets, ends here.
	OutError = FString::Printf(TEXT("properties of type %s cannot be set from content"), *Property->GetCPPType());
	return false;
}
