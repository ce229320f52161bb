/*
 * Emits the generated registration code for one enum. The output holds a cached static accessor
 * and its StaticEnum specialization, a statics struct of metadata and enumerators, the enum
 * parameters, and a construct function.
 */
#include "EnumWriter.h"

#include "GeneratedNames.h"

FEnumWriter::FEnumWriter(const FModuleInfo& InModule, const FEnumModel& InEnum) : Module(InModule), Enum(InEnum) {}

void FEnumWriter::Write(FCodeWriter& Writer) const
{
	const std::string& Name = Enum.Name;
	const std::string Registration = FGeneratedNames::EnumRegistrationInfo(Name);
	const std::string StaticEnum = FGeneratedNames::EnumStaticEnum(Name);
	// The construct and statics names include the module name, while the registration and accessor
	// names use only the enum name.
	const std::string Construct = FGeneratedNames::EnumConstruct(Module.Name, Name);
	const std::string Statics = FGeneratedNames::EnumStatics(Module.Name, Name);
	const std::string Package = Module.GetPackageConstructName();

	Writer.Line("// Begin Enum " + Name);
	// Two caches are used: the accessor fills OuterSingleton through GetStaticEnum, and the
	// construct function below fills InnerSingleton.
	Writer.Line("static FEnumRegistrationInfo " + Registration + ";");
	Writer.Line("static UEnum* " + StaticEnum + "()");
	Writer.Line("{");
	Writer.Line(1, "if (!" + Registration + ".OuterSingleton)");
	Writer.Line(1, "{");
	Writer.Line(2, Registration + ".OuterSingleton =");
	Writer.Line(3, "GetStaticEnum(" + Construct + ", (UObject*)" + Package + "(), TEXT(" + QuoteCString(Name) + "));");
	Writer.Line(1, "}");
	Writer.Line(1, "return " + Registration + ".OuterSingleton;");
	Writer.Line("}");
	Writer.Line("template<> " + Module.GetApiMacro() + " UEnum* StaticEnum<" + Name + ">()");
	Writer.Line("{");
	Writer.Line(1, "return " + StaticEnum + "();");
	Writer.Line("}");

	Writer.Line("struct " + Statics);
	Writer.Line("{");
	WriteMetadataArray(Writer, 1, "Enum_MetaDataParams", Enum.Metadata);
	Writer.Line(1, "static constexpr UECodeGen_Private::FEnumeratorParam Enumerators[] = {");
	for (const FEnumeratorModel& Enumerator : Enum.Enumerators)
	{
		const std::string Qualified = Name + "::" + Enumerator.Name;
		// Each entry pairs the qualified name with its value cast to int64, e.g. { "EColor::Red",
		// (int64)EColor::Red }.
		Writer.Line(2, "{ " + QuoteCString(Qualified) + ", (int64)" + Qualified + " },");
	}
	Writer.Line(1, "};");
	Writer.Line(1, "static const UECodeGen_Private::FEnumParams EnumParams;");
	Writer.Line("};");

	Writer.Line("const UECodeGen_Private::FEnumParams " + Statics + "::EnumParams = {");
	// The enum's name fills both name fields of the parameters.
	Writer.Line(1, "(UObject* (*)())" + Package + ", " + QuoteCString(Name) + ", " + QuoteCString(Name) + ",");
	Writer.Line(1, Statics + "::Enumerators, UE_ARRAY_COUNT(" + Statics + "::Enumerators),");
	// Every enum this writer emits gets the same object flags and is registered in the enum class
	// form.
	Writer.Line(1, "RF_Public | RF_Transient | RF_MarkAsNative, EEnumFlags::None, (uint8)UEnum::ECppForm::EnumClass,");
	Writer.Line(1, "METADATA_PARAMS(UE_ARRAY_COUNT(" + Statics + "::Enum_MetaDataParams), " + Statics +
					   "::Enum_MetaDataParams) };");

	Writer.Line("UEnum* " + Construct + "()");
	Writer.Line("{");
	// Like the accessor, the construct function builds the enum once and returns the cached
	// pointer on later calls.
	Writer.Line(1, "if (!" + Registration + ".InnerSingleton)");
	Writer.Line(1, "{");
	Writer.Line(2,
				"UECodeGen_Private::ConstructUEnum(" + Registration + ".InnerSingleton, " + Statics + "::EnumParams);");
	Writer.Line(1, "}");
	Writer.Line(1, "return " + Registration + ".InnerSingleton;");
	Writer.Line("}");
	Writer.Line("// End Enum " + Name);
	Writer.Line();
}
