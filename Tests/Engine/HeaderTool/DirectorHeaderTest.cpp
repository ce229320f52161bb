// The game director's real header, reflected as the build reflects it.
#include <gtest/gtest.h>

#include "HeaderToolTestSupport.h"
#include "ReflectionFlags.h"

using namespace HeaderToolTest;

namespace
{
// The static local runs the reflection once, on first use, and every test in this file reads that
// same result.
const FRun& DirectorRun()
{
	static const FRun Run = ReflectDirector();
	return Run;
}

const std::string& DirectorSource()
{
	return DirectorRun().File("STGGameDirector.gen.cpp");
}
} // namespace

TEST(HeaderToolDirector, ReadsWithoutErrors)
{
	// Errors are checked in this test alone; the others read the run without checking it.
	EXPECT_EQ(DirectorRun().ErrorLines(), std::vector<std::string>());
}

TEST(HeaderToolDirector, NamesTheBodyMacroAfterTheFileIdAndTheLineOfGeneratedBody)
{
	const FHeaderModel& Header = DirectorRun().Header("STGGameDirector");
	EXPECT_EQ(Header.FileId, "FID_Source_Korvane_STGGameDirector_h");
	// GeneratedBodyLine 12 is the line of GENERATED_BODY in the header, and it appears as _12_ in
	// every macro name below.
	EXPECT_EQ(DirectorRun().Class("ASTGGameDirector").GeneratedBodyLine, 12);

	const std::string& Declarations = DirectorRun().File("STGGameDirector.generated.h");
	// AppearInOrder requires each piece to occur after the previous one, so this also fixes the
	// order of the macro blocks.
	EXPECT_TRUE(AppearInOrder(Declarations,
							  {
								  "#define FID_Source_Korvane_STGGameDirector_h_12_RPC_WRAPPERS_NO_PURE_DECLS \\\n"
								  "\tDECLARE_FUNCTION(execGetPlayAreaSize);\n",
								  "#define FID_Source_Korvane_STGGameDirector_h_12_INCLASS_NO_PURE_DECLS \\\n",
								  "\tDECLARE_CLASS(ASTGGameDirector, AActor, COMPILED_IN_FLAGS(0), CASTCLASS_None, "
								  "TEXT(\"/Script/Korvane\"), KORVANE_API) \\\n",
								  "#define FID_Source_Korvane_STGGameDirector_h_12_ENHANCED_CONSTRUCTORS \\\n",
								  "\tDEFINE_DEFAULT_CONSTRUCTOR_CALL(ASTGGameDirector) \\\n",
								  "\tKORVANE_API virtual ~ASTGGameDirector();\n",
								  "#define FID_Source_Korvane_STGGameDirector_h_12_GENERATED_BODY \\\n",
								  "template<> KORVANE_API UClass* StaticClass<class ASTGGameDirector>();\n",
								  "#define CURRENT_FILE_ID FID_Source_Korvane_STGGameDirector_h\n",
							  }));
	// The director declares its own default constructor, so none is added for it.
	EXPECT_EQ(Declarations.find("ASTGGameDirector() = default;"), std::string::npos);
}

TEST(HeaderToolDirector, ListsPropertiesInDeclarationOrderWithTheirFlags)
{
	struct FExpected
	{
		const char* Name;
		EPropertyKind Kind;
		uint64 Flags;
		const char* Category;
	};
	// Editable properties are editable and Blueprint-visible; Visible ones add EditConst and
	// BlueprintReadOnly.
	constexpr uint64 Public = CPF_NativeAccessSpecifierPublic;
	constexpr uint64 Editable = CPF_Edit | CPF_BlueprintVisible | Public;
	constexpr uint64 Visible = CPF_Edit | CPF_EditConst | CPF_BlueprintVisible | CPF_BlueprintReadOnly | Public;
	const FExpected Expected[] = {
		{"PlayAreaMin", EPropertyKind::Struct, Editable, "Play Area"},
		{"PlayAreaMax", EPropertyKind::Struct, Editable, "Play Area"},
		{"GameDuration", EPropertyKind::Float, Editable, "Game"},
		{"bDebugQuickGame", EPropertyKind::Bool, Editable, "Debug"},
		{"ElapsedTime", EPropertyKind::Float, Visible, "Game"},
		{"bGameActive", EPropertyKind::Bool, Visible, "Game"},
		{"bInCleanupPhase", EPropertyKind::Bool, Visible, "Game"},
	};
	const FClassModel& Class = DirectorRun().Class("ASTGGameDirector");
	// Asserting the size first keeps the indexed loop below inside both arrays.
	ASSERT_EQ(Class.Properties.size(), std::size(Expected));
	std::vector<std::string> PointerOrder;
	for (size_t Index = 0; Index < std::size(Expected); ++Index)
	{
		const FPropertyModel& Property = Class.Properties[Index];
		// Names the property in any failure raised during this iteration.
		SCOPED_TRACE(Expected[Index].Name);
		EXPECT_EQ(Property.Name, Expected[Index].Name);
		EXPECT_EQ(Property.Type.Kind, Expected[Index].Kind);
		EXPECT_EQ(Property.Flags, Expected[Index].Flags);
		EXPECT_EQ(Property.Metadata.at("Category"), Expected[Index].Category);
		EXPECT_EQ(Property.Metadata.at("ModuleRelativePath"), "STGGameDirector.h");
		// Builds the expected pointer-array entries in declaration order for the check after the
		// loop.
		PointerOrder.push_back("&Z_Construct_UClass_ASTGGameDirector_Statics::NewProp_" + Property.Name + ",\n");
	}
	EXPECT_TRUE(AppearInOrder(
		Section(DirectorSource(), "Z_Construct_UClass_ASTGGameDirector_Statics::PropPointers[] = {", "};"),
		PointerOrder));
	// The flag values as written, independent of the tool's own constants.
	EXPECT_NE(
		Section(DirectorSource(), "::NewProp_GameDuration = {", "};").find("(EPropertyFlags)0x0010000000000005ull"),
		std::string::npos);
	// ElapsedTime is a Visible property, so its literal differs from that of the Editable
	// GameDuration.
	EXPECT_NE(
		Section(DirectorSource(), "::NewProp_ElapsedTime = {", "};").find("(EPropertyFlags)0x0010000000020015ull"),
		std::string::npos);
}

TEST(HeaderToolDirector, WritesBoolPropertiesWithASetBitFunctionAndNoOffset)
{
	// Record runs from the SetBit function to the end of the property's params, so both are
	// checked together.
	const std::string Record = Section(
		DirectorSource(), "void Z_Construct_UClass_ASTGGameDirector_Statics::NewProp_bDebugQuickGame_SetBit", "};");
	// A bool is set through a SetBit function on the object rather than written at an offset.
	EXPECT_TRUE(AppearInOrder(
		Record, {
					"((ASTGGameDirector*)Obj)->bDebugQuickGame = 1;",
					"FBoolPropertyParams Z_Construct_UClass_ASTGGameDirector_Statics::NewProp_bDebugQuickGame = {",
					"UECodeGen_Private::EPropertyGenFlags::Bool | UECodeGen_Private::EPropertyGenFlags::NativeBool",
					"sizeof(bool), sizeof(ASTGGameDirector), &NewProp_bDebugQuickGame_SetBit,",
				}));
	// No STRUCT_OFFSET may appear in that stretch.
	EXPECT_EQ(Record.find("STRUCT_OFFSET"), std::string::npos);
}

TEST(HeaderToolDirector, JoinsAThreeLineCommentIntoTheToolTip)
{
	const FPropertyModel& Property = FindProperty(DirectorRun().Class("ASTGGameDirector"), "PlayAreaMin");
	// The three // lines join with line breaks and lose their markers. The raw Comment keeps the
	// markers and ends with a newline.
	EXPECT_EQ(Property.Metadata.at("ToolTip"), "===== PLAY AREA BOUNDS =====\n"
											   "Central definition of play area - other systems read from here\n"
											   "Defaults come from STGGameSettings");
	EXPECT_EQ(Property.Metadata.at("Comment"), "// ===== PLAY AREA BOUNDS =====\n"
											   "// Central definition of play area - other systems read from here\n"
											   "// Defaults come from STGGameSettings\n");
	// The generated literal escapes the line breaks.
	EXPECT_NE(DirectorSource().find("{ \"ToolTip\", \"===== PLAY AREA BOUNDS =====\\nCentral definition of play area - "
									"other systems read from here\\nDefaults come from STGGameSettings\" },"),
			  std::string::npos);

	const FPropertyModel& Uncommented = FindProperty(DirectorRun().Class("ASTGGameDirector"), "PlayAreaMax");
	// PlayAreaMax has no comment directly above it, so neither key is present; count is used
	// because at() would throw.
	EXPECT_EQ(Uncommented.Metadata.count("ToolTip"), 0u);
	EXPECT_EQ(Uncommented.Metadata.count("Comment"), 0u);
}

TEST(HeaderToolDirector, SortsMetadataByKey)
{
	// Keys are emitted sorted: Category, Comment, ModuleRelativePath, ToolTip.
	EXPECT_TRUE(
		AppearInOrder(Section(DirectorSource(), "NewProp_bInCleanupPhase_MetaData[] = {", "};"),
					  {
						  "{ \"Category\", \"Game\" },",
						  "{ \"Comment\", \"// Cleanup phase: spawning done, waiting for all enemies to clear\\n\" },",
						  "{ \"ModuleRelativePath\", \"STGGameDirector.h\" },",
						  "{ \"ToolTip\", \"Cleanup phase: spawning done, waiting for all enemies to clear\" },",
					  }));
	EXPECT_TRUE(AppearInOrder(Section(DirectorSource(), "Class_MetaDataParams[] = {", "};"),
							  {
								  "{ \"IncludePath\", \"STGGameDirector.h\" },",
								  "{ \"ModuleRelativePath\", \"STGGameDirector.h\" },",
							  }));
}

TEST(HeaderToolDirector, ReflectsThePureConstGetterWithItsThunk)
{
	const FFunctionModel& Function = FindFunction(DirectorRun().Class("ASTGGameDirector"), "GetPlayAreaSize");
	// The flags are compared here as the tool's constants, and on the next line as the literal
	// word in the source.
	EXPECT_EQ(Function.Flags, static_cast<uint32>(FUNC_BlueprintCallable | FUNC_BlueprintPure | FUNC_Const |
												  FUNC_Native | FUNC_Final | FUNC_Public | FUNC_HasOutParms));
	EXPECT_NE(DirectorSource().find("(EFunctionFlags)0x54420401,"), std::string::npos);
	EXPECT_EQ(Function.Metadata.at("ToolTip"), "Get the play area dimensions");
	// Parms holds only ReturnValue, since the getter takes no arguments. The thunk finishes
	// reading parameters with P_FINISH and writes the getter's result through Z_Param__Result.
	EXPECT_TRUE(
		AppearInOrder(DirectorSource(),
					  {
						  "struct STGGameDirector_eventGetPlayAreaSize_Parms\n\t{\n\t\tFVector2D ReturnValue;\n\t};",
						  "{ { \"ReturnValue\", nullptr, (EPropertyFlags)0x0010000000000580ull, "
						  "UECodeGen_Private::EPropertyGenFlags::Struct,",
						  "DEFINE_FUNCTION(ASTGGameDirector::execGetPlayAreaSize)\n{\n\tP_FINISH;\n"
						  "\tP_NATIVE_BEGIN;\n\t*(FVector2D*)Z_Param__Result = "
						  "P_THIS->GetPlayAreaSize();\n\tP_NATIVE_END;\n}",
					  }));
}

TEST(HeaderToolDirector, RegistersTheClassWithItsBaseAndPackage)
{
	// The source declares the FVector2D, AActor and package construct functions and lists the base
	// class and package as dependencies. It then writes the flag word and ends with the file's
	// deferred registration.
	EXPECT_TRUE(AppearInOrder(DirectorSource(), {
													"UScriptStruct* Z_Construct_UScriptStruct_FVector2D();\n",
													"UClass* Z_Construct_UClass_AActor();\n",
													"UPackage* Z_Construct_UPackage__Script_Korvane();\n",
													"(UObject* (*)())Z_Construct_UClass_AActor,\n"
													"\t(UObject* (*)())Z_Construct_UPackage__Script_Korvane,\n",
													"\t0x001000A0u,\n",
													"static FRegisterCompiledInInfo Z_CompiledInDeferFile_"
													"FID_Source_Korvane_STGGameDirector_h_",
												}));
	// Only the base set shared by exported classes is expected.
	EXPECT_EQ(DirectorRun().Class("ASTGGameDirector").ClassFlags,
			  static_cast<uint32>(CLASS_Native | CLASS_MatchedSerializers | CLASS_RequiredAPI));
}
