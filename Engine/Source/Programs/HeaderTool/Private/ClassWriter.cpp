/*
 * Emits the generated registration code for one reflected class as text into a code writer. The
 * output holds a native function registrar, a no-register accessor, a statics struct of metadata,
 * property records and class parameters, a lazily constructing class function, a StaticClass
 * specialization and, when needed, an empty destructor. Write drives the sequence and calls
 * WriteNatives, WriteStatics and WriteClassParams in turn. The statics must be written before the
 * construct function, because that function names the statics' ClassParams.
 */
#include "ClassWriter.h"

#include "GeneratedNames.h"
#include "PropertyRecordWriter.h"

FClassWriter::FClassWriter(const FModuleInfo& InModule, const FClassModel& InClass) : Module(InModule), Class(InClass)
{
}

void FClassWriter::Write(FCodeWriter& Writer) const
{
	const std::string& Name = Class.Name;
	const std::string Registration = FGeneratedNames::ClassRegistrationInfo(Name);
	Writer.Line("// Begin Class " + Name);
	WriteNatives(Writer);
	Writer.Line("IMPLEMENT_CLASS_NO_AUTO_REGISTRATION(" + Name + ");");
	Writer.Line("UClass* " + FGeneratedNames::ClassNoRegister(Name) + "()");
	Writer.Line("{");
	Writer.Line(1, "return " + Name + "::StaticClass();");
	Writer.Line("}");
	WriteStatics(Writer);
	Writer.Line("UClass* " + FGeneratedNames::ClassConstruct(Name) + "()");
	Writer.Line("{");
	// The generated function builds the class once, caches it in the registration info's
	// OuterSingleton and returns the cached pointer on later calls.
	Writer.Line(1, "if (!" + Registration + ".OuterSingleton)");
	Writer.Line(1, "{");
	Writer.Line(2, "UECodeGen_Private::ConstructUClass(" + Registration + ".OuterSingleton,");
	Writer.Line(3, FGeneratedNames::ClassStatics(Name) + "::ClassParams);");
	Writer.Line(1, "}");
	Writer.Line(1, "return " + Registration + ".OuterSingleton;");
	Writer.Line("}");
	Writer.Line("template<> " + Module.GetApiMacro() + " UClass* StaticClass<" + Name + ">()");
	Writer.Line("{");
	Writer.Line(1, "return " + Name + "::StaticClass();");
	Writer.Line("}");
	Writer.Line("DEFINE_VTABLE_PTR_HELPER_CTOR(" + Name + ");");
	// An empty destructor is emitted only when the class model does not declare one, so a declared
	// destructor is not defined twice.
	if (!Class.bDeclaresDestructor)
	{
		Writer.Line(Name + "::~" + Name + "() {}");
	}
	Writer.Line("// End Class " + Name);
	Writer.Line();
}

void FClassWriter::WriteNatives(FCodeWriter& Writer) const
{
	const std::string& Name = Class.Name;
	Writer.Line("void " + Name + "::StaticRegisterNatives" + Name + "()");
	Writer.Line("{");
	// With no functions, the generated StaticRegisterNatives has an empty body and no Funcs array.
	if (!Class.Functions.empty())
	{
		Writer.Line(1, "UClass* Class = " + Name + "::StaticClass();");
		Writer.Line(1, "static const FNameNativePtrPair Funcs[] = {");
		// Functions are listed in sorted order, each paired with its exec thunk, e.g. { "Jump",
		// &AMyActor::execJump }.
		for (const FFunctionModel* Function : Class.GetSortedFunctions())
		{
			Writer.Line(2, "{ " + QuoteCString(Function->Name) + ", &" + Name + "::exec" + Function->Name + " },");
		}
		Writer.Line(1, "};");
		Writer.Line(1, "FNativeFunctionRegistrar::RegisterFunctions(Class, Funcs, UE_ARRAY_COUNT(Funcs));");
	}
	Writer.Line("}");
}

void FClassWriter::WriteStatics(FCodeWriter& Writer) const
{
	const std::string Statics = FGeneratedNames::ClassStatics(Class.Name);
	const FPropertyRecordWriter Records(Class.Properties, FPropertyRecordScope{Statics, Class.Name});

	Writer.Line("struct " + Statics);
	Writer.Line("{");
	WriteMetadataArray(Writer, 1, "Class_MetaDataParams", Class.Metadata);
	Records.WriteMetadataArrays(Writer);
	Records.WriteDeclarations(Writer);
	Writer.Line(1, "static UObject* (*const DependentSingletons[])();");
	// FuncInfo is declared only when the class has functions; otherwise WriteClassParams must pass
	// nullptr and 0 in its place.
	if (!Class.Functions.empty())
	{
		Writer.Line(1, "static constexpr UECodeGen_Private::FClassFunctionLinkInfo FuncInfo[] = {");
		for (const FFunctionModel* Function : Class.GetSortedFunctions())
		{
			Writer.Line(2, "{ &" + FGeneratedNames::FunctionConstruct(Class.Name, Function->Name) + ", " +
							   QuoteCString(Function->Name) + " },");
		}
		Writer.Line(1, "};");
	}
	Writer.Line(1, "static constexpr UECodeGen_Private::FCppClassTypeInfoStatic StaticCppClassTypeInfo = {");
	Writer.Line(2, "TCppClassTypeTraits<" + Class.Name + ">::IsAbstract,");
	Writer.Line(1, "};");
	Writer.Line(1, "static const UECodeGen_Private::FClassParams ClassParams;");
	Writer.Line("};");

	Records.WriteDefinitions(Writer);
	// Defined after the struct closes; the list holds the base class's construct function and the
	// module package's construct function.
	Writer.Line("UObject* (*const " + Statics + "::DependentSingletons[])() = {");
	Writer.Line(1, "(UObject* (*)())" + FGeneratedNames::ClassConstruct(Class.BaseName) + ",");
	Writer.Line(1, "(UObject* (*)())" + Module.GetPackageConstructName() + ",");
	Writer.Line("};");
	WriteClassParams(Writer);
}

void FClassWriter::WriteClassParams(FCodeWriter& Writer) const
{
	const bool bHasFunctions = !Class.Functions.empty();
	const bool bHasProperties = !Class.Properties.empty();
	// FClassParams is initialized by position, so these lines must stay in this order; moving one
	// shifts every later value into the wrong field.
	Writer.Line("const UECodeGen_Private::FClassParams " + FGeneratedNames::ClassStatics(Class.Name) +
				"::ClassParams = {");
	Writer.Line(1, "&" + Class.Name + "::StaticClass,");
	Writer.Line(1, Class.Name + "::StaticConfigName(),");
	Writer.Line(1, "&StaticCppClassTypeInfo,");
	Writer.Line(1, "DependentSingletons,");
	Writer.Line(1, bHasFunctions ? "FuncInfo," : "nullptr,");
	Writer.Line(1, bHasProperties ? "PropPointers," : "nullptr,");
	Writer.Line(1, "nullptr,");
	Writer.Line(1, "UE_ARRAY_COUNT(DependentSingletons),");
	Writer.Line(1, bHasFunctions ? "UE_ARRAY_COUNT(FuncInfo)," : "0,");
	Writer.Line(1, bHasProperties ? "UE_ARRAY_COUNT(PropPointers)," : "0,");
	Writer.Line(1, "0,");
	// Flags are printed as eight zero-padded hex digits, e.g. 0x1A becomes 0x0000001Au.
	Writer.Line(1, FormatHex(Class.ClassFlags, 8) + "u,");
	Writer.Line(1, "METADATA_PARAMS(UE_ARRAY_COUNT(Class_MetaDataParams), Class_MetaDataParams)");
	Writer.Line("};");
}
