// Reflected functions: natives order, parameter structs, parameter flags and exec thunks.
#include <gtest/gtest.h>

#include <ostream>

#include "HeaderToolTestSupport.h"
#include "ReflectionFlags.h"

using namespace HeaderToolTest;

// Checks reflected functions on fixture headers and small inline headers. It covers the order of
// natives, link entries, construct functions and exec wrappers, the function and parameter flags
// in the models, and the parameter structs and exec thunks in the generated source. A
// parameterized suite puts one parameter at a time into a one-function class. It checks the
// frame-reading macro, the call argument and the parameter struct member that each parameter type
// produces. The last test covers return values, non-const out references and default arguments.
TEST(HeaderToolFunctions, ListsFunctionsAlphabeticallyWhateverTheDeclarationOrder)
{
	const FRun Run = ReflectFixtures({"STGHUDManager"});
	ASSERT_EQ(Run.ErrorLines(), std::vector<std::string>());
	// Alphabetical, though the header declares UpdateScore, UpdateLives, UpdateTimer, ShowVictory
	// and ShowGameOver in that order.
	const std::vector<std::string> Sorted = {"ShowGameOver", "ShowVictory", "UpdateLives", "UpdateScore",
											 "UpdateTimer"};

	std::vector<std::string> Natives;
	std::vector<std::string> Links;
	std::vector<std::string> Wrappers;
	std::vector<std::string> Constructs;
	// The four expected lists are built from the same sorted names, so every section must follow
	// one order.
	for (const std::string& Name : Sorted)
	{
		Natives.push_back("{ \"" + Name + "\", &ASTGHUDManager::exec" + Name + " },");
		Links.push_back("{ &Z_Construct_UFunction_ASTGHUDManager_" + Name + ", \"" + Name + "\" },");
		Wrappers.push_back("DECLARE_FUNCTION(exec" + Name + ");");
		Constructs.push_back("UFunction* Z_Construct_UFunction_ASTGHUDManager_" + Name + "()");
	}
	const std::string& Source = Run.File("STGHUDManager.gen.cpp");
	EXPECT_TRUE(AppearInOrder(Section(Source, "static const FNameNativePtrPair Funcs[] = {", "};"), Natives));
	EXPECT_TRUE(AppearInOrder(Section(Source, "FClassFunctionLinkInfo FuncInfo[] = {", "};"), Links));
	EXPECT_TRUE(AppearInOrder(Source, Constructs));
	EXPECT_TRUE(AppearInOrder(Run.File("STGHUDManager.generated.h"), Wrappers));

	const FFunctionModel& UpdateTimer = FindFunction(Run.Class("ASTGHUDManager"), "UpdateTimer");
	// Not virtual, so FUNC_Final; declared under public:, so FUNC_Public.
	EXPECT_EQ(UpdateTimer.Flags, static_cast<uint32>(FUNC_BlueprintCallable | FUNC_Native | FUNC_Final | FUNC_Public));
	EXPECT_NE(Section(Source, "DEFINE_FUNCTION(ASTGHUDManager::execUpdateTimer)", "}")
				  .find("\tP_GET_PROPERTY(FFloatProperty, Z_Param_TimeRemaining);\n\tP_FINISH;\n\tP_NATIVE_BEGIN;\n"
						"\tP_THIS->UpdateTimer(Z_Param_TimeRemaining);\n"),
			  std::string::npos);
	// A function without parameters has no parameter struct and no property list.
	const std::string ShowVictory =
		Section(Source, "struct Z_Construct_UFunction_ASTGHUDManager_ShowVictory_Statics", "return ReturnFunction;");
	EXPECT_EQ(ShowVictory.find("_Parms"), std::string::npos);
	// With no parameters, the name in the function's params is followed by a null pointer and two
	// zeros.
	EXPECT_NE(ShowVictory.find("\"ShowVictory\",\n\tnullptr,\n\t0,\n\t0,\n"), std::string::npos);
}

TEST(HeaderToolFunctions, OverlapHandlerGetsItsParameterStructAndThunk)
{
	const FRun Run = ReflectFixtures({"STGProjectile"});
	ASSERT_EQ(Run.ErrorLines(), std::vector<std::string>());
	const std::string& Source = Run.File("STGProjectile.gen.cpp");
	// The parameter struct repeats the declared parameters in order, and it holds the const
	// reference SweepResult by value.
	EXPECT_NE(Source.find("\tstruct STGProjectile_eventOnOverlapBegin_Parms\n\t{\n"
						  "\t\tUPrimitiveComponent* OverlappedComp;\n"
						  "\t\tAActor* OtherActor;\n"
						  "\t\tUPrimitiveComponent* OtherComp;\n"
						  "\t\tint32 OtherBodyIndex;\n"
						  "\t\tbool bFromSweep;\n"
						  "\t\tFHitResult SweepResult;\n"
						  "\t};\n"),
			  std::string::npos);
	// Object pointers use P_GET_OBJECT, int32 reads an FIntProperty and bool uses P_GET_UBOOL. The
	// const struct reference is read by reference into a Z_Param_Out_ name, which is passed on to
	// the call.
	EXPECT_NE(Source.find("DEFINE_FUNCTION(ASTGProjectile::execOnOverlapBegin)\n{\n"
						  "\tP_GET_OBJECT(UPrimitiveComponent, Z_Param_OverlappedComp);\n"
						  "\tP_GET_OBJECT(AActor, Z_Param_OtherActor);\n"
						  "\tP_GET_OBJECT(UPrimitiveComponent, Z_Param_OtherComp);\n"
						  "\tP_GET_PROPERTY(FIntProperty, Z_Param_OtherBodyIndex);\n"
						  "\tP_GET_UBOOL(Z_Param_bFromSweep);\n"
						  "\tP_GET_STRUCT_REF(FHitResult, Z_Param_Out_SweepResult);\n"
						  "\tP_FINISH;\n"
						  "\tP_NATIVE_BEGIN;\n"
						  "\tP_THIS->OnOverlapBegin(Z_Param_OverlappedComp, Z_Param_OtherActor, Z_Param_OtherComp, "
						  "Z_Param_OtherBodyIndex, Z_Param_bFromSweep, Z_Param_Out_SweepResult);\n"
						  "\tP_NATIVE_END;\n}\n"),
			  std::string::npos);
	// The bool parameter gets a set-bit helper sized by bool and by the parameter struct, and
	// SweepResult's record names FHitResult's struct construct function.
	EXPECT_TRUE(AppearInOrder(
		Source, {
					"((STGProjectile_eventOnOverlapBegin_Parms*)Obj)->bFromSweep = 1;",
					"sizeof(bool), sizeof(STGProjectile_eventOnOverlapBegin_Parms), &NewProp_bFromSweep_SetBit,",
					"STRUCT_OFFSET(STGProjectile_eventOnOverlapBegin_Parms, SweepResult) },\n"
					"\tZ_Construct_UScriptStruct_FHitResult,\n",
				}));

	const FFunctionModel& Function = FindFunction(Run.Class("ASTGProjectile"), "OnOverlapBegin");
	// Declared under protected: and without BlueprintCallable. The reference parameter alone gives
	// FUNC_HasOutParms, even though it is const.
	EXPECT_EQ(Function.Flags, static_cast<uint32>(FUNC_Native | FUNC_Final | FUNC_Protected | FUNC_HasOutParms));
	// A void function has no ReturnValue parameter.
	EXPECT_EQ(Function.GetReturnValue(), nullptr);

	const FPropertyModel& SweepResult = FindParameter(Function, "SweepResult");
	// Even when const, a reference parameter is an out parameter marked with CPF_ReferenceParm and
	// CPF_ConstParm, and it gets NativeConst metadata. The hex literal is that flag set as written
	// into the record.
	EXPECT_EQ(SweepResult.Flags,
			  CPF_Parm | CPF_OutParm | CPF_ReferenceParm | CPF_ConstParm | CPF_NativeAccessSpecifierPublic);
	EXPECT_EQ(SweepResult.Metadata, (FMetadataMap{{"NativeConst", ""}}));
	EXPECT_NE(Section(Source, "NewProp_SweepResult = {", "};").find("(EPropertyFlags)0x0010000008000182ull"),
			  std::string::npos);

	// Component pointer parameters are instanced references; an actor pointer is not.
	const FPropertyModel& OverlappedComp = FindParameter(Function, "OverlappedComp");
	EXPECT_EQ(OverlappedComp.Flags, CPF_Parm | CPF_InstancedReference | CPF_NativeAccessSpecifierPublic);
	EXPECT_EQ(OverlappedComp.Metadata, (FMetadataMap{{"EditInline", "true"}}));
	EXPECT_EQ(FindParameter(Function, "OtherActor").Flags, CPF_Parm | CPF_NativeAccessSpecifierPublic);
	EXPECT_TRUE(FindParameter(Function, "OtherActor").Metadata.empty());
}

namespace
{
struct FThunkCase
{
	// Text placed between the parentheses of Take in the generated header.
	const char* Parameter;
	// The frame-reading line expected in the thunk.
	const char* Read;
	// The expression the thunk passes to Take.
	const char* Argument;
	// The member expected in the parameter struct.
	const char* Member;
};

// A case shows in test lists and failure messages by its parameter.
void PrintTo(const FThunkCase& Case, std::ostream* Stream)
{
	*Stream << Case.Parameter;
}

// const FString& is read as a value, while int32& and FVector& use the _REF macros and
// Z_Param_Out_ names. TEnumAsByte is read as a byte and converted back with
// ECollisionChannel(...). TSubclassOf is read as a UClass object. Reference parameters become
// plain members of the parameter struct.
const FThunkCase ThunkCases[] = {
	{"float Value", "P_GET_PROPERTY(FFloatProperty, Z_Param_Value);", "Z_Param_Value", "float Value;"},
	{"double Value", "P_GET_PROPERTY(FDoubleProperty, Z_Param_Value);", "Z_Param_Value", "double Value;"},
	{"uint8 Value", "P_GET_PROPERTY(FByteProperty, Z_Param_Value);", "Z_Param_Value", "uint8 Value;"},
	{"int64 Value", "P_GET_PROPERTY(FInt64Property, Z_Param_Value);", "Z_Param_Value", "int64 Value;"},
	{"EEnemyType Value", "P_GET_ENUM(EEnemyType, Z_Param_Value);", "Z_Param_Value", "EEnemyType Value;"},
	{"TEnumAsByte<ECollisionChannel> Value", "P_GET_PROPERTY(FByteProperty, Z_Param_Value);",
	 "ECollisionChannel(Z_Param_Value)", "TEnumAsByte<ECollisionChannel> Value;"},
	{"FVector2D Value", "P_GET_STRUCT(FVector2D, Z_Param_Value);", "Z_Param_Value", "FVector2D Value;"},
	{"const FString& Value", "P_GET_PROPERTY(FStrProperty, Z_Param_Value);", "Z_Param_Value", "FString Value;"},
	{"FName Value", "P_GET_PROPERTY(FNameProperty, Z_Param_Value);", "Z_Param_Value", "FName Value;"},
	{"FText Value", "P_GET_PROPERTY(FTextProperty, Z_Param_Value);", "Z_Param_Value", "FText Value;"},
	{"TSubclassOf<AActor> Value", "P_GET_OBJECT(UClass, Z_Param_Value);", "Z_Param_Value",
	 "TSubclassOf<AActor> Value;"},
	{"TObjectPtr<AActor> Value", "P_GET_OBJECT(AActor, Z_Param_Value);", "Z_Param_Value", "TObjectPtr<AActor> Value;"},
	{"int32& Value", "P_GET_PROPERTY_REF(FIntProperty, Z_Param_Out_Value);", "Z_Param_Out_Value", "int32 Value;"},
	{"FVector& Value", "P_GET_STRUCT_REF(FVector, Z_Param_Out_Value);", "Z_Param_Out_Value", "FVector Value;"},
	{"bool bValue", "P_GET_UBOOL(Z_Param_bValue);", "Z_Param_bValue", "bool bValue;"},
};

// An empty fixture type needed by the parameterized suite.
class HeaderToolThunks : public ::testing::TestWithParam<FThunkCase>
{
};
} // namespace

TEST_P(HeaderToolThunks, ReadsEachParameterKindFromTheFrame)
{
	const FThunkCase& Case = GetParam();
	// The header declares its own EEnemyType, so the enum case refers to an enum declared in the
	// reflected module itself.
	const FRun Run =
		ReflectText(std::string("UENUM()\nenum class EEnemyType : uint8\n{\n\tFodder,\n};\n\n"
								"UCLASS()\nclass KORVANE_API ACaller : public AActor\n{\n\tGENERATED_BODY()\npublic:\n"
								"\tUFUNCTION()\n\tvoid Take(") +
					Case.Parameter + ");\n};\n");
	ASSERT_EQ(Run.ErrorLines(), std::vector<std::string>());
	const std::string& Source = Run.File("Fixture.gen.cpp");
	// The read line must be followed directly by P_FINISH and the call; on failure the thunk text
	// is printed.
	EXPECT_NE(Source.find(std::string("\t") + Case.Read + "\n\tP_FINISH;\n\tP_NATIVE_BEGIN;\n\tP_THIS->Take(" +
						  Case.Argument + ");\n"),
			  std::string::npos)
		<< Section(Source, "DEFINE_FUNCTION", "}");
	// The parameter struct takes the class name without its A prefix: ACaller gives
	// Caller_eventTake_Parms.
	EXPECT_NE(Section(Source, "struct Caller_eventTake_Parms", "};").find(std::string("\t\t") + Case.Member + "\n"),
			  std::string::npos);
}

// Instances are named by index, because parameter texts contain spaces, '&', '<' and other
// characters not allowed in test names.
INSTANTIATE_TEST_SUITE_P(Cases, HeaderToolThunks, ::testing::ValuesIn(ThunkCases),
						 [](const ::testing::TestParamInfo<FThunkCase>& Info)
						 { return "Parameter" + std::to_string(Info.index); });

TEST(HeaderToolFunctions, ReturnValuesComeLastAndOutParametersMarkTheFunction)
{
	const FRun Run = ReflectText("UCLASS()\nclass KORVANE_API AScorer : public AActor\n{\n\tGENERATED_BODY()\npublic:\n"
								 "\tUFUNCTION(BlueprintCallable, Category = \"Score\")\n"
								 "\tvirtual bool AddScore(int32 Points, int32& OutTotal, float Scale = 1.5f);\n};\n");
	ASSERT_EQ(Run.ErrorLines(), std::vector<std::string>());
	const FFunctionModel& Function = FindFunction(Run.Class("AScorer"), "AddScore");
	// Three declared parameters plus a ReturnValue that is added last.
	ASSERT_EQ(Function.Parameters.size(), 4u);
	EXPECT_EQ(Function.Parameters.back().Name, "ReturnValue");
	EXPECT_EQ(Function.Parameters.back().Flags,
			  CPF_Parm | CPF_OutParm | CPF_ReturnParm | CPF_NativeAccessSpecifierPublic);
	// A non-const reference is an out parameter without CPF_ReferenceParm, unlike the const
	// SweepResult above.
	EXPECT_EQ(FindParameter(Function, "OutTotal").Flags, CPF_Parm | CPF_OutParm | CPF_NativeAccessSpecifierPublic);
	EXPECT_EQ(FindParameter(Function, "Points").Flags, CPF_Parm | CPF_NativeAccessSpecifierPublic);
	// Virtual: not final. The default value is kept for the editor.
	EXPECT_EQ(Function.Flags, static_cast<uint32>(FUNC_BlueprintCallable | FUNC_Native | FUNC_Public |
												  FUNC_HasOutParms | FUNC_HasDefaults));
	// The default is stored under "CPP_Default_" plus the parameter name, with its text kept as
	// written, suffix included.
	EXPECT_EQ(Function.Metadata.at("CPP_Default_Scale"), "1.5f");

	const std::string& Source = Run.File("Fixture.gen.cpp");
	// The result is written through Z_Param__Result, cast to the return type.
	EXPECT_NE(
		Source.find(
			"\t*(bool*)Z_Param__Result = P_THIS->AddScore(Z_Param_Points, Z_Param_Out_OutTotal, Z_Param_Scale);\n"),
		std::string::npos);
	// In both the parameter struct and the property list, ReturnValue follows the declared
	// parameters.
	EXPECT_TRUE(AppearInOrder(Section(Source, "struct Scorer_eventAddScore_Parms", "};"),
							  {"int32 Points;", "int32 OutTotal;", "float Scale;", "bool ReturnValue;"}));
	EXPECT_TRUE(
		AppearInOrder(Section(Source, "AddScore_Statics::PropPointers[] = {", "};"),
					  {"::NewProp_Points,", "::NewProp_OutTotal,", "::NewProp_Scale,", "::NewProp_ReturnValue,"}));
}
