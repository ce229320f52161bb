/*
 * Turns reflected property values into JSON values: booleans, numbers, enum names, strings, object
 * paths, fixed-shape number arrays for vectors, rotators and colours, and JSON objects for other
 * structs. ExportValue picks the shape by property type. ExportStruct calls back into ExportValue
 * for each struct member, so nested structs are exported recursively. Types it does not handle
 * become null.
 */
#include "Content/ContentPropertyValues.h"
#include "Dom/JsonObject.h"
#include "Dom/JsonValue.h"
#include "UObject/Class.h"
#include "UObject/EnumProperty.h"
#include "UObject/UnrealType.h"

#include <charconv>
#include <cstdlib>

namespace
{
// A float as the shortest decimal that reads back as the same float, so 0.1f is written 0.1.
double FloatForJson(const float Value)
{
	char Buffer[64];
	// One byte is kept free for the terminator written below. to_chars without a precision gives
	// the shortest text that reads back as the same float, and strtod turns that text into the
	// nearest double, so 0.1f gives 0.1 rather than 0.100000001490116.
	const std::to_chars_result Result = std::to_chars(Buffer, Buffer + sizeof(Buffer) - 1, Value);
	*Result.ptr = '\0';
	return std::strtod(Buffer, nullptr);
}

TSharedPtr<FJsonValue> MakeNumbers(std::initializer_list<double> Numbers)
{
	TArray<TSharedPtr<FJsonValue>> Elements;
	for (const double Number : Numbers)
	{
		Elements.Add(MakeShared<FJsonValueNumber>(Number));
	}
	return MakeShared<FJsonValueArray>(Elements);
}

TSharedPtr<FJsonValue> ExportStruct(const FStructProperty* Property, const void* ValuePtr)
{
	// The fixed shapes are chosen by comparing the struct with the reflected types of FVector,
	// FVector2D, FRotator, FLinearColor and FColor; the importer reads the same five shapes.
	const UScriptStruct* const Struct = Property->Struct;
	if (Struct == TBaseStructure<FVector>::Get())
	{
		const FVector& Vector = *(const FVector*)ValuePtr;
		return MakeNumbers({Vector.X, Vector.Y, Vector.Z});
	}
	if (Struct == TBaseStructure<FVector2D>::Get())
	{
		const FVector2D& Vector = *(const FVector2D*)ValuePtr;
		return MakeNumbers({Vector.X, Vector.Y});
	}
	if (Struct == TBaseStructure<FRotator>::Get())
	{
		const FRotator& Rotator = *(const FRotator*)ValuePtr;
		return MakeNumbers({Rotator.Pitch, Rotator.Yaw, Rotator.Roll});
	}
	if (Struct == TBaseStructure<FLinearColor>::Get())
	{
		const FLinearColor& Color = *(const FLinearColor*)ValuePtr;
		return MakeNumbers(
			{FloatForJson(Color.R), FloatForJson(Color.G), FloatForJson(Color.B), FloatForJson(Color.A)});
	}
	if (Struct == TBaseStructure<FColor>::Get())
	{
		const FColor& Color = *(const FColor*)ValuePtr;
		// Channels are written as their 0 to 255 values.
		return MakeNumbers({(double)Color.R, (double)Color.G, (double)Color.B, (double)Color.A});
	}
	// Other structs: their reflected members, by name.
	TSharedPtr<FJsonObject> Object = MakeShared<FJsonObject>();
	// Members are keyed by their reflected names, including those of parent structs.
	for (TFieldIterator<FProperty> It(Struct); It; ++It)
	{
		Object->SetField(It->GetName(),
						 FContentPropertyExporter::ExportValue(*It, It->ContainerPtrToValuePtr<void>(ValuePtr)));
	}
	return MakeShared<FJsonValueObject>(Object);
}
} // namespace

TSharedPtr<FJsonValue> FContentPropertyExporter::ExportValue(const FProperty* Property, const void* ValuePtr)
{
	// The order matters: FByteProperty is also numeric, so an enum-backed byte must be caught
	// before the numeric case, and float comes before the general numeric case so that it gets the
	// shortest form.
	if (const FBoolProperty* const BoolProperty = CastField<FBoolProperty>(Property))
	{
		return MakeShared<FJsonValueBoolean>(BoolProperty->GetPropertyValue(ValuePtr));
	}
	if (const FEnumProperty* const EnumProperty = CastField<FEnumProperty>(Property))
	{
		const int64 Value = EnumProperty->GetUnderlyingProperty()->GetSignedIntPropertyValue(ValuePtr);
		return MakeShared<FJsonValueString>(EnumProperty->GetEnum()->GetNameStringByValue(Value));
	}
	if (const FByteProperty* const ByteProperty = CastField<FByteProperty>(Property);
		ByteProperty && ByteProperty->Enum)
	{
		return MakeShared<FJsonValueString>(
			ByteProperty->Enum->GetNameStringByValue(ByteProperty->GetSignedIntPropertyValue(ValuePtr)));
	}
	if (CastField<FFloatProperty>(Property))
	{
		return MakeShared<FJsonValueNumber>(FloatForJson(*(const float*)ValuePtr));
	}
	// Doubles pass through unchanged, and integers are converted to double.
	if (const FNumericProperty* const NumericProperty = CastField<FNumericProperty>(Property))
	{
		return MakeShared<FJsonValueNumber>(NumericProperty->IsFloatingPoint()
												? NumericProperty->GetFloatingPointPropertyValue(ValuePtr)
												: (double)NumericProperty->GetSignedIntPropertyValue(ValuePtr));
	}
	if (const FStructProperty* const StructProperty = CastField<FStructProperty>(Property))
	{
		return ExportStruct(StructProperty, ValuePtr);
	}
	// Class properties derive from the object property base, so classes are exported as path names
	// too.
	if (const FObjectPropertyBase* const ObjectProperty = CastField<FObjectPropertyBase>(Property))
	{
		const UObject* const Object = ObjectProperty->GetObjectPropertyValue(ValuePtr);
		if (!Object)
		{
			return MakeShared<FJsonValueNull>();
		}
		return MakeShared<FJsonValueString>(Object->GetPathName());
	}
	if (CastField<FStrProperty>(Property))
	{
		return MakeShared<FJsonValueString>(*(const FString*)ValuePtr);
	}
	if (CastField<FNameProperty>(Property))
	{
		return MakeShared<FJsonValueString>(((const FName*)ValuePtr)->ToString());
	}
	if (CastField<FTextProperty>(Property))
	{
		return MakeShared<FJsonValueString>(((const FText*)ValuePtr)->ToString());
	}
	// Any other property type is written as null.
	return MakeShared<FJsonValueNull>();
}

TSharedPtr<FJsonObject> FContentPropertyExporter::ExportProperties(const UObject* Object)
{
	TSharedPtr<FJsonObject> Result = MakeShared<FJsonObject>();
	for (TFieldIterator<FProperty> It(Object->GetClass()); It; ++It)
	{
		const FProperty* const Property = *It;
		// Fixed-size arrays are skipped, matching the importer, which refuses them.
		if (Property->ArrayDim != 1)
		{
			continue;
		}
		Result->SetField(Property->GetName(), ExportValue(Property, Property->ContainerPtrToValuePtr<void>(Object)));
	}
	return Result;
}
