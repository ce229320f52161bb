/*
 * Emits C++ source text that describes a type's properties as static parameter records inside the
 * statics struct named by the scope. WriteDeclarations and WriteDefinitions walk the same property
 * list in the same order, so declarations, definitions and the PropPointers array line up.
 * WriteMetadataArrays must produce its arrays before the definitions, since each record's
 * METADATA_PARAMS names them. An enum property gets an extra "_Underlying" record placed just
 * before its own record. A bool property gets a setter function in place of a member offset.
 */
#include "PropertyRecordWriter.h"

#include "GeneratedNames.h"

namespace
{
// Shared tail of each record's base part. The text ends by closing a brace the caller opened, so
// every writer below opens one more brace than it closes itself.
const char* const ObjectFlags = "RF_Public | RF_Transient | RF_MarkAsNative, 1 }";

std::string FlagsLiteral(const uint64 Flags)
{
	// The "ull" suffix keeps the full 64-bit value in the emitted literal, and the cast gives it
	// the flag enum type.
	return "(EPropertyFlags)" + FormatHex(Flags, 16) + "ull";
}

std::string RecordName(const FPropertyModel& Property)
{
	// For a property Health this gives NewProp_Health. The metadata array and the bool setter add
	// _MetaData and _SetBit to the same name, so declarations, definitions and MetadataParams must
	// build it identically.
	return "NewProp_" + Property.Name;
}

std::string UnderlyingRecordType(const FPropertyModel& Property)
{
	// Only a byte underlying kind uses the byte record, which carries an extra enum field (see
	// WriteUnderlyingRecord). Every other underlying kind uses the generic record.
	return Property.Type.UnderlyingKind == EPropertyKind::Byte ? "FBytePropertyParams" : "FGenericPropertyParams";
}

// The fields a record of this kind holds between its offset and its metadata.
std::string KindFields(const FPropertyType& Type)
{
	// Each non-empty result ends in a comma because the metadata line follows it. Kinds with no
	// extra fields return empty, and WriteRecord then drops the line.
	switch (Type.Kind)
	{
		case EPropertyKind::Byte:
			// A plain uint8 has no enum, so the slot gets nullptr. Only a TEnumAsByte property
			// names its enum's construct function.
			return (Type.bEnumAsByte ? FGeneratedNames::EnumConstruct(Type.EnumModule, Type.TypeName) : "nullptr") +
				   ",";
		case EPropertyKind::Struct:
			return FGeneratedNames::StructConstruct(Type.TypeName) + ",";
		case EPropertyKind::Object:
			return FGeneratedNames::ClassNoRegister(Type.TypeName) + ",";
		case EPropertyKind::Class:
			// A class property lists the metaclass construct function first, then the class the
			// property is limited to.
			return "Z_Construct_UClass_UClass, " + FGeneratedNames::ClassNoRegister(Type.TypeName) + ",";
		case EPropertyKind::Enum:
			return FGeneratedNames::EnumConstruct(Type.EnumModule, Type.TypeName) + ",";
		default:
			return {};
	}
}
} // namespace

FPropertyRecordWriter::FPropertyRecordWriter(const std::vector<FPropertyModel>& InProperties,
											 FPropertyRecordScope InScope)
	: Properties(InProperties), Scope(std::move(InScope))
{
}

std::string FPropertyRecordWriter::RecordType(const FPropertyModel& Property)
{
	// Chooses the record struct by kind, and both declaration and definition use this name, so
	// they agree. Kinds without their own case, such as the sized integers and strings, share the
	// generic record.
	switch (Property.Type.Kind)
	{
		case EPropertyKind::Bool:
			return "FBoolPropertyParams";
		case EPropertyKind::Byte:
			return "FBytePropertyParams";
		case EPropertyKind::Struct:
			return "FStructPropertyParams";
		case EPropertyKind::Enum:
			return "FEnumPropertyParams";
		case EPropertyKind::Object:
			return "FObjectPropertyParams";
		case EPropertyKind::Class:
			return "FClassPropertyParams";
		default:
			return "FGenericPropertyParams";
	}
}

void FPropertyRecordWriter::WriteMetadataArrays(FCodeWriter& Writer) const
{
	for (const FPropertyModel& Property : Properties)
	{
		if (!Property.Metadata.empty())
		{
			// A property with no metadata gets no array; MetadataParams then writes a zero count
			// with nullptr instead of naming one.
			WriteMetadataArray(Writer, 1, RecordName(Property) + "_MetaData", Property.Metadata);
		}
	}
}

void FPropertyRecordWriter::WriteDeclarations(FCodeWriter& Writer) const
{
	for (const FPropertyModel& Property : Properties)
	{
		if (Property.Type.Kind == EPropertyKind::Enum)
		{
			// The underlying record is declared before the enum's own record, matching the order
			// of the definitions and of PropPointers.
			Writer.Line(1, "static const UECodeGen_Private::" + UnderlyingRecordType(Property) + " " +
							   RecordName(Property) + "_Underlying;");
		}
		if (Property.Type.Kind == EPropertyKind::Bool)
		{
			Writer.Line(1, "static void " + RecordName(Property) + "_SetBit(void* Obj);");
		}
		Writer.Line(1, "static const UECodeGen_Private::" + RecordType(Property) + " " + RecordName(Property) + ";");
	}
	// No array is declared for a type without properties, since an empty array cannot be defined.
	// WriteDefinitions skips it under the same test.
	if (!Properties.empty())
	{
		Writer.Line(1, "static const UECodeGen_Private::FPropertyParamsBase* const PropPointers[];");
	}
}

void FPropertyRecordWriter::WriteDefinitions(FCodeWriter& Writer) const
{
	for (const FPropertyModel& Property : Properties)
	{
		if (Property.Type.Kind == EPropertyKind::Enum)
		{
			WriteUnderlyingRecord(Writer, Property);
		}
		// This is a separate if, not else-if. An enum property gets its underlying record here and
		// its own record through the else below, while a bool gets only the setter-based record.
		if (Property.Type.Kind == EPropertyKind::Bool)
		{
			WriteBoolRecord(Writer, Property);
		}
		else
		{
			WriteRecord(Writer, Property);
		}
	}
	if (Properties.empty())
	{
		return;
	}
	Writer.Line("const UECodeGen_Private::FPropertyParamsBase* const " + Scope.StaticsName + "::PropPointers[] = {");
	for (const FPropertyModel& Property : Properties)
	{
		const std::string Pointer = "(const UECodeGen_Private::FPropertyParamsBase*)&" + Scope.StaticsName + "::";
		// An enum contributes two pointers, its underlying record first. For example, properties
		// Mode (enum) and Health (int32) yield three entries.
		if (Property.Type.Kind == EPropertyKind::Enum)
		{
			Writer.Line(1, Pointer + RecordName(Property) + "_Underlying,");
		}
		Writer.Line(1, Pointer + RecordName(Property) + ",");
	}
	Writer.Line("};");
}

std::string FPropertyRecordWriter::MetadataParams(const FPropertyModel& Property) const
{
	if (Property.Metadata.empty())
	{
		return "METADATA_PARAMS(0, nullptr)";
	}
	// The array name is rebuilt exactly as WriteMetadataArrays builds it, so the count and pointer
	// refer to that array.
	const std::string Array = RecordName(Property) + "_MetaData";
	return "METADATA_PARAMS(UE_ARRAY_COUNT(" + Array + "), " + Array + ")";
}

void FPropertyRecordWriter::WriteRecord(FCodeWriter& Writer, const FPropertyModel& Property) const
{
	Writer.Line("const UECodeGen_Private::" + RecordType(Property) + " " + Scope.StaticsName +
				"::" + RecordName(Property) + " = {");
	Writer.Line(1, "{ { " + QuoteCString(Property.Name) + ", nullptr, " + FlagsLiteral(Property.Flags) + ", " +
					   FGeneratedNames::GenFlags(Property.Type) + ",");
	Writer.Line(2, ObjectFlags + std::string(","));
	// The member's position comes from STRUCT_OFFSET on the owner type, so Property.Name must be
	// the member's C++ name.
	Writer.Line(2, "STRUCT_OFFSET(" + Scope.OwnerType + ", " + Property.Name + ") },");
	const std::string Fields = KindFields(Property.Type);
	if (!Fields.empty())
	{
		Writer.Line(1, Fields);
	}
	Writer.Line(1, MetadataParams(Property) + " };");
}

void FPropertyRecordWriter::WriteBoolRecord(FCodeWriter& Writer, const FPropertyModel& Property) const
{
	Writer.Line("void " + Scope.StaticsName + "::" + RecordName(Property) + "_SetBit(void* Obj)");
	Writer.Line("{");
	// The setter writes 1 into the member through a raw object pointer, which lets the record
	// reach the bool without an offset.
	Writer.Line(1, "((" + Scope.OwnerType + "*)Obj)->" + Property.Name + " = 1;");
	Writer.Line("}");
	Writer.Line("const UECodeGen_Private::FBoolPropertyParams " + Scope.StaticsName + "::" + RecordName(Property) +
				" = {");
	Writer.Line(1, "{ " + QuoteCString(Property.Name) + ", nullptr, " + FlagsLiteral(Property.Flags) + ",");
	Writer.Line(2, FGeneratedNames::GenFlags(Property.Type) + ",");
	Writer.Line(2, ObjectFlags + std::string(","));
	// In place of STRUCT_OFFSET, the bool record gives the bool's size, the owner's size and the
	// setter's address.
	Writer.Line(1, "sizeof(bool), sizeof(" + Scope.OwnerType + "), &" + RecordName(Property) + "_SetBit,");
	Writer.Line(1, MetadataParams(Property) + " };");
}

void FPropertyRecordWriter::WriteUnderlyingRecord(FCodeWriter& Writer, const FPropertyModel& Property) const
{
	const bool bByte = Property.Type.UnderlyingKind == EPropertyKind::Byte;
	Writer.Line("const UECodeGen_Private::" + UnderlyingRecordType(Property) + " " + Scope.StaticsName +
				"::" + RecordName(Property) + "_Underlying = {");
	// The underlying record has the fixed name "UnderlyingType" and no property flags. Its gen
	// flags come from the underlying kind rather than from the enum's kind.
	Writer.Line(1, "{ { \"UnderlyingType\", nullptr, " + FlagsLiteral(0) + ", " +
					   FGeneratedNames::GenFlagsOfKind(Property.Type.UnderlyingKind) + ",");
	// Where WriteRecord closes with the member offset, this record writes 0.
	Writer.Line(2, ObjectFlags + std::string(", 0 },"));
	// A byte underlying record has an enum field before its metadata, filled with nullptr; the
	// generic record has none.
	Writer.Line(1, std::string(bByte ? "nullptr, " : "") + "METADATA_PARAMS(0, nullptr) };");
}
