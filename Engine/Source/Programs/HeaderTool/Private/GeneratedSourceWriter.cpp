#include "GeneratedSourceWriter.h"

#include "ClassWriter.h"
#include "CodeWriter.h"
#include "Crc32.h"
#include "EnumWriter.h"
#include "FunctionWriter.h"
#include "GeneratedNames.h"

#include <set>

namespace
{
// The construct functions a unit refers to, declared at its top: structs, classes, enums, package.
class FCrossReferences
{
public:
	explicit FCrossReferences(const FModuleInfo& InModule) : Module(InModule) {}

	void AddClass(const std::string& Name) { Classes.insert(FGeneratedNames::ClassConstruct(Name)); }

	void AddClassNoRegister(const std::string& Name) { Classes.insert(FGeneratedNames::ClassNoRegister(Name)); }

	void AddType(const FPropertyType& Type)
	{
		switch (Type.Kind)
		{
			case EPropertyKind::Struct:
				Structs.insert(FGeneratedNames::StructConstruct(Type.TypeName));
				break;
			case EPropertyKind::Object:
				Classes.insert(FGeneratedNames::ClassNoRegister(Type.TypeName));
				break;
			case EPropertyKind::Class:
				Classes.insert(FGeneratedNames::ClassConstruct("UClass"));
				Classes.insert(FGeneratedNames::ClassNoRegister(Type.TypeName));
				break;
			case EPropertyKind::Enum:
				Enums.insert(FGeneratedNames::EnumConstruct(Type.EnumModule, Type.TypeName));
				break;
			case EPropertyKind::Byte:
				if (Type.bEnumAsByte)
				{
					Enums.insert(FGeneratedNames::EnumConstruct(Type.EnumModule, Type.TypeName));
				}
				break;
			default:
				break;
		}
	}

	void AddEnum(const std::string& Name) { Enums.insert(FGeneratedNames::EnumConstruct(Module.Name, Name)); }

	void Write(FCodeWriter& Writer) const
	{
		Writer.Line("// Begin Cross Module References");
		for (const std::string& Name : Structs)
		{
			Writer.Line("UScriptStruct* " + Name + "();");
		}
		for (const std::string& Name : Classes)
		{
			Writer.Line("UClass* " + Name + "();");
		}
		for (const std::string& Name : Enums)
		{
			Writer.Line("UEnum* " + Name + "();");
		}
		Writer.Line("UPackage* " + Module.GetPackageConstructName() + "();");
		Writer.Line("// End Cross Module References");
		Writer.Line();
	}

private:
	const FModuleInfo& Module;
	std::set<std::string> Structs;
	std::set<std::string> Classes;
	std::set<std::string> Enums;
};

FCrossReferences CollectCrossReferences(const FModuleInfo& Module, const FHeaderModel& Header)
{
	FCrossReferences References(Module);
	for (const FEnumModel& Enum : Header.Enums)
	{
		References.AddEnum(Enum.Name);
	}
	for (const FClassModel& Class : Header.Classes)
	{
		References.AddClass(Class.BaseName);
		References.AddClass(Class.Name);
		References.AddClassNoRegister(Class.Name);
		for (const FPropertyModel& Property : Class.Properties)
		{
			References.AddType(Property.Type);
		}
		for (const FFunctionModel& Function : Class.Functions)
		{
			for (const FPropertyModel& Parameter : Function.Parameters)
			{
				References.AddType(Parameter.Type);
			}
		}
	}
	return References;
}

void WriteRegistration(FCodeWriter& Writer, const FModuleInfo& Module, const FHeaderModel& Header)
{
	if (Header.Classes.empty() && Header.Enums.empty())
	{
		return;
	}
	const std::string Statics = "Z_CompiledInDeferFile_" + Header.FileId + "_Statics";
	Writer.Line("// Begin Registration");
	Writer.Line("struct " + Statics);
	Writer.Line("{");
	if (!Header.Enums.empty())
	{
		Writer.Line(1, "static constexpr FEnumRegisterCompiledInInfo EnumInfo[] = {");
		for (const FEnumModel& Enum : Header.Enums)
		{
			Writer.Line(2, "{ " + FGeneratedNames::EnumStaticEnum(Enum.Name) + ", TEXT(" + QuoteCString(Enum.Name) +
							   "), &" + FGeneratedNames::EnumRegistrationInfo(Enum.Name) + ",");
			Writer.Line(3, "CONSTRUCT_RELOAD_VERSION_INFO(FEnumReloadVersionInfo, " +
							   std::to_string(Enum.DeclarationCrc) + "U) },");
		}
		Writer.Line(1, "};");
	}
	if (!Header.Classes.empty())
	{
		Writer.Line(1, "static constexpr FClassRegisterCompiledInInfo ClassInfo[] = {");
		for (const FClassModel& Class : Header.Classes)
		{
			Writer.Line(2, "{ " + FGeneratedNames::ClassConstruct(Class.Name) + ", " + Class.Name +
							   "::StaticClass, TEXT(" + QuoteCString(Class.Name) + "),");
			Writer.Line(3, "&" + FGeneratedNames::ClassRegistrationInfo(Class.Name) + ",");
			Writer.Line(3, "CONSTRUCT_RELOAD_VERSION_INFO(FClassReloadVersionInfo, sizeof(" + Class.Name + "), " +
							   std::to_string(Class.DeclarationCrc) + "U) },");
		}
		Writer.Line(1, "};");
	}
	Writer.Line("};");
	const std::string Variable =
		"Z_CompiledInDeferFile_" + Header.FileId + "_" + std::to_string(FCrc32::Compute(Header.FileId));
	Writer.Line("static FRegisterCompiledInInfo " + Variable + "(TEXT(" + QuoteCString(Module.Package) + "),");
	if (Header.Classes.empty())
	{
		Writer.Line(1, "nullptr, 0,");
	}
	else
	{
		Writer.Line(1, Statics + "::ClassInfo,");
		Writer.Line(1, "UE_ARRAY_COUNT(" + Statics + "::ClassInfo),");
	}
	Writer.Line(1, "nullptr, 0,");
	if (Header.Enums.empty())
	{
		Writer.Line(1, "nullptr, 0);");
	}
	else
	{
		Writer.Line(1, Statics + "::EnumInfo,");
		Writer.Line(1, "UE_ARRAY_COUNT(" + Statics + "::EnumInfo));");
	}
	Writer.Line("// End Registration");
}
} // namespace

std::string FGeneratedSourceWriter::Write(const FModuleInfo& Module, const FHeaderModel& Header)
{
	FCodeWriter Writer;
	Writer.Line("// Generated by HeaderTool from " + Header.BaseName + ".h. Do not edit.");
	Writer.Line("#include \"UObject/GeneratedCppIncludes.h\"");
	Writer.Line("#include " + QuoteCString(Header.IncludePath));
	Writer.Line();
	Writer.Line("PRAGMA_DISABLE_DEPRECATION_WARNINGS");
	Writer.Line("void EmptyLinkFunctionForGeneratedCode" + Header.BaseName + "() {}");
	Writer.Line();
	CollectCrossReferences(Module, Header).Write(Writer);
	for (const FEnumModel& Enum : Header.Enums)
	{
		FEnumWriter(Module, Enum).Write(Writer);
	}
	for (const FClassModel& Class : Header.Classes)
	{
		for (const FFunctionModel* Function : Class.GetSortedFunctions())
		{
			FFunctionWriter(Class, *Function).Write(Writer);
		}
		FClassWriter(Module, Class).Write(Writer);
	}
	WriteRegistration(Writer, Module, Header);
	Writer.Line("PRAGMA_ENABLE_DEPRECATION_WARNINGS");
	return Writer.GetText();
}
