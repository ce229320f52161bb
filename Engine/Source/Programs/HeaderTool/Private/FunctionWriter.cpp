/*
 * Emits the generated C++ text for one reflected member function of a class, bracketed by Begin
 * and End banner comments. WriteConstruct writes a statics struct, with a parameter struct when
 * there are parameters, then the FFunctionParams initialiser and a construct function that builds
 * the UFunction once and caches it. WriteThunk writes the DEFINE_FUNCTION body. That body reads
 * each non-return parameter from the frame through MakeThunkParameter, calls the native method and
 * stores any return value through the result pointer. Both parts take their identifiers from
 * FGeneratedNames, so the names they share match.
 */
#include "FunctionWriter.h"

#include "GeneratedNames.h"
#include "PropertyRecordWriter.h"

namespace
{
// How the thunk reads one parameter from the frame, and what it passes on to the native function.
struct FThunkParameter
{
	// Statement emitted in the thunk body that declares and fills the local for this parameter.
	std::string Read;
	// Expression passed in the native call; unless changed below it is just the local's name.
	std::string Argument;
};

// Picks the frame macro from the kind and from whether the parameter is a reference. Non-const
// references and every struct reference get the Z_Param_Out_ prefix: 'const FVector& Location'
// gives P_GET_STRUCT_REF(FVector, Z_Param_Out_Location), and 'int32& Count' gives
// P_GET_PROPERTY_REF(FIntProperty, Z_Param_Out_Count).
FThunkParameter MakeThunkParameter(const FPropertyModel& Parameter)
{
	const FPropertyType& Type = Parameter.Type;
	const bool bOutReference = Parameter.bReference && !Parameter.bConst;
	const bool bStructReference = Parameter.bReference && Type.Kind == EPropertyKind::Struct;
	const std::string Name = (bOutReference || bStructReference ? "Z_Param_Out_" : "Z_Param_") + Parameter.Name;
	FThunkParameter Thunk{std::string(), Name};
	switch (Type.Kind)
	{
		case EPropertyKind::Bool:
			Thunk.Read = "P_GET_UBOOL(" + Name + ");";
			break;
		case EPropertyKind::Object:
			Thunk.Read = "P_GET_OBJECT(" + Type.TypeName + ", " + Name + ");";
			break;
		case EPropertyKind::Class:
			Thunk.Read = "P_GET_OBJECT(UClass, " + Name + ");";
			break;
		case EPropertyKind::Enum:
			Thunk.Read = "P_GET_ENUM(" + Type.TypeName + ", " + Name + ");";
			break;
		case EPropertyKind::Struct:
			Thunk.Read =
				(bStructReference ? "P_GET_STRUCT_REF(" : "P_GET_STRUCT(") + Type.TypeName + ", " + Name + ");";
			break;
		default:
			Thunk.Read = (bOutReference ? "P_GET_PROPERTY_REF(" : "P_GET_PROPERTY(") +
						 FGeneratedNames::PropertyClassOfKind(Type.Kind) + ", " + Name + ");";
			// A byte-backed enum is read through its property class and turned back into the enum
			// with a functional cast, so a parameter Mode of type EMode is passed as
			// EMode(Z_Param_Mode).
			if (Type.bEnumAsByte)
			{
				Thunk.Argument = Type.TypeName + "(" + Name + ")";
			}
			break;
	}
	return Thunk;
}
} // namespace

FFunctionWriter::FFunctionWriter(const FClassModel& InClass, const FFunctionModel& InFunction)
	: Class(InClass), Function(InFunction)
{
}

void FFunctionWriter::Write(FCodeWriter& Writer) const
{
	const std::string Title = "Class " + Class.Name + " Function " + Function.Name;
	Writer.Line("// Begin " + Title);
	WriteConstruct(Writer);
	WriteThunk(Writer);
	Writer.Line("// End " + Title);
	Writer.Line();
}

void FFunctionWriter::WriteConstruct(FCodeWriter& Writer) const
{
	const std::string Statics = FGeneratedNames::FunctionStatics(Class.Name, Function.Name);
	const std::string Parms = FGeneratedNames::ParmsStruct(Class.Name, Function.Name);
	const std::string Construct = FGeneratedNames::FunctionConstruct(Class.Name, Function.Name);
	const bool bHasParameters = !Function.Parameters.empty();
	// Records receives the statics and parameter-struct names. Its metadata arrays and
	// declarations are written inside the statics struct, and its definitions only after that
	// struct is closed.
	const FPropertyRecordWriter Records(Function.Parameters, FPropertyRecordScope{Statics, Parms});

	Writer.Line("struct " + Statics);
	Writer.Line("{");
	if (bHasParameters)
	{
		Writer.Line(1, "struct " + Parms);
		Writer.Line(1, "{");
		for (const FPropertyModel& Parameter : Function.Parameters)
		{
			// Members follow the parameter order, and the parser appends any return value after
			// the real parameters, so it comes last. The size of this struct goes into FuncParams.
			Writer.Line(2, Parameter.Type.CppType + " " + Parameter.Name + ";");
		}
		Writer.Line(1, "};");
	}
	WriteMetadataArray(Writer, 1, "Function_MetaDataParams", Function.Metadata);
	Records.WriteMetadataArrays(Writer);
	Records.WriteDeclarations(Writer);
	Writer.Line(1, "static const UECodeGen_Private::FFunctionParams FuncParams;");
	Writer.Line("};");
	Records.WriteDefinitions(Writer);

	Writer.Line("const UECodeGen_Private::FFunctionParams " + Statics + "::FuncParams = {");
	Writer.Line(1, "(UObject* (*)())" + FGeneratedNames::ClassConstruct(Class.Name) + ", nullptr, " +
					   QuoteCString(Function.Name) + ",");
	// Without parameters there is no Parms struct, so the pointer, count and size slots get
	// nullptr, 0 and 0.
	if (bHasParameters)
	{
		Writer.Line(1, Statics + "::PropPointers,");
		Writer.Line(1, "UE_ARRAY_COUNT(" + Statics + "::PropPointers),");
		Writer.Line(1, "sizeof(" + Statics + "::" + Parms + "),");
	}
	else
	{
		Writer.Line(1, "nullptr,");
		Writer.Line(1, "0,");
		Writer.Line(1, "0,");
	}
	Writer.Line(1, "RF_Public | RF_Transient | RF_MarkAsNative, (EFunctionFlags)" + FormatHex(Function.Flags, 8) + ",");
	Writer.Line(1, "METADATA_PARAMS(UE_ARRAY_COUNT(" + Statics + "::Function_MetaDataParams),");
	Writer.Line(2, Statics + "::Function_MetaDataParams) };");

	Writer.Line("UFunction* " + Construct + "()");
	Writer.Line("{");
	// The emitted function builds the UFunction on its first call and returns the cached pointer
	// on every later call.
	Writer.Line(1, "static UFunction* ReturnFunction = nullptr;");
	Writer.Line(1, "if (!ReturnFunction)");
	Writer.Line(1, "{");
	Writer.Line(2, "UECodeGen_Private::ConstructUFunction(&ReturnFunction, " + Statics + "::FuncParams);");
	Writer.Line(1, "}");
	Writer.Line(1, "return ReturnFunction;");
	Writer.Line("}");
}

void FFunctionWriter::WriteThunk(FCodeWriter& Writer) const
{
	Writer.Line("DEFINE_FUNCTION(" + Class.Name + "::exec" + Function.Name + ")");
	Writer.Line("{");
	std::string Arguments;
	for (const FPropertyModel& Parameter : Function.Parameters)
	{
		// The return value is not read from the frame; it is written through Z_Param__Result after
		// the call.
		if (Parameter.bReturnValue)
		{
			continue;
		}
		const FThunkParameter Thunk = MakeThunkParameter(Parameter);
		Writer.Line(1, Thunk.Read);
		// Arguments are joined with ', ' in parameter order, e.g. 'Z_Param_A, Z_Param_Out_B'.
		Arguments += (Arguments.empty() ? "" : ", ") + Thunk.Argument;
	}
	// P_FINISH comes after the last parameter read and before the native call.
	Writer.Line(1, "P_FINISH;");
	Writer.Line(1, "P_NATIVE_BEGIN;");
	const std::string Call = "P_THIS->" + Function.Name + "(" + Arguments + ");";
	if (const FPropertyModel* ReturnValue = Function.GetReturnValue())
	{
		// The result buffer is cast to the return type, e.g. '*(int32*)Z_Param__Result =
		// P_THIS->GetCount();'.
		Writer.Line(1, "*(" + ReturnValue->Type.CppType + "*)Z_Param__Result = " + Call);
	}
	else
	{
		Writer.Line(1, Call);
	}
	Writer.Line(1, "P_NATIVE_END;");
	Writer.Line("}");
}
