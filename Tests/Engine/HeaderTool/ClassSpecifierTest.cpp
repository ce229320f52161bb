// Class specifiers: flags, metadata and the body macros they change.
#include <gtest/gtest.h>

#include <ostream>

#include "HeaderToolTestSupport.h"
#include "ReflectionFlags.h"

using namespace HeaderToolTest;

// The STGGameMode fixture's Config and HideCategories specifiers are checked in the model, the
// generated header and the generated source.
TEST(HeaderToolClassSpecifiers, ConfigAndHideCategoriesReachFlagsMetadataAndMacros)
{
	const FRun Run = ReflectFixtures({"STGGameMode"});
	// Comparing with an empty vector prints every error line if the tool reports any.
	ASSERT_EQ(Run.ErrorLines(), std::vector<std::string>());
	const FClassModel& Class = Run.Class("ASTGGameMode");
	EXPECT_EQ(Class.ConfigName, "Game");
	// Config adds CLASS_Config to the base set that exported classes get, the same base the table
	// test below expects.
	EXPECT_EQ(Class.ClassFlags,
			  static_cast<uint32>(CLASS_Config | CLASS_Native | CLASS_MatchedSerializers | CLASS_RequiredAPI));
	EXPECT_EQ(Class.Metadata.at("HideCategories"), "Navigation");
	// The expected ToolTip keeps an empty line between its two paragraphs.
	EXPECT_EQ(Class.Metadata.at("ToolTip"), "The game mode of the arena.\n\nNames the ship as the default pawn.");

	const std::string& Declarations = Run.File("STGGameMode.generated.h");
	// Of the class's flags, only CLASS_Config is listed in COMPILED_IN_FLAGS.
	EXPECT_NE(Declarations.find("DECLARE_CLASS(ASTGGameMode, AGameModeBase, COMPILED_IN_FLAGS(CLASS_Config), "),
			  std::string::npos);
	EXPECT_NE(Declarations.find("\tstatic constexpr const TCHAR* StaticConfigName() { return TEXT(\"Game\"); }\n"),
			  std::string::npos);
	// The constructor taking an object initializer is the one the object system calls.
	EXPECT_NE(Declarations.find("\tDEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(ASTGGameMode) \\\n"),
			  std::string::npos);
	// Only one of the two constructor-call macros is emitted, so the default-constructor form must
	// be absent here.
	EXPECT_EQ(Declarations.find("DEFINE_DEFAULT_CONSTRUCTOR_CALL(ASTGGameMode)"), std::string::npos);

	const std::string& Source = Run.File("STGGameMode.gen.cpp");
	// Section limits the search to the class metadata array, so the same pair elsewhere in the
	// file cannot satisfy it.
	EXPECT_NE(Section(Source, "Class_MetaDataParams[] = {", "};").find("{ \"HideCategories\", \"Navigation\" },"),
			  std::string::npos);
	// The class flag word is matched as the literal text written into the source.
	EXPECT_NE(Source.find("\t0x001000A4u,\n"), std::string::npos);
	const FPropertyModel& Lives = FindProperty(Class, "StartingLives");
	EXPECT_EQ(Lives.Flags, CPF_Config | CPF_Edit | CPF_DisableEditOnInstance | CPF_NativeAccessSpecifierPublic);
}

namespace
{
// One class specifier string and what it should produce on an otherwise empty exported class.
struct FSpecifierCase
{
	const char* Name;
	const char* Specifiers;
	// Flags added to the base set CLASS_Native | CLASS_MatchedSerializers | CLASS_RequiredAPI.
	uint32 ExtraFlags;
	// The exact text inside COMPILED_IN_FLAGS(...), in generated order: Abstract before Transient
	// and DefaultConfig before Config, whatever the written order. Several flags never appear
	// there and give "0".
	const char* CompiledInFlags;
	// Null when the case checks only flags; otherwise the key must exist and hold MetadataValue.
	const char* MetadataKey;
	const char* MetadataValue;
};

// A case shows in test lists and failure messages by its name.
void PrintTo(const FSpecifierCase& Case, std::ostream* Stream)
{
	*Stream << Case.Name;
}

// Category lists come out joined by spaces with their quotes dropped. Blueprintable and
// NotBlueprintable both write IsBlueprintBase, and a bare meta key such as Flag gets "true".
const FSpecifierCase SpecifierCases[] = {
	{"Abstract", "Abstract", CLASS_Abstract, "CLASS_Abstract", nullptr, nullptr},
	{"TransientAndAbstract", "Transient, Abstract", CLASS_Transient | CLASS_Abstract,
	 "CLASS_Abstract | CLASS_Transient", nullptr, nullptr},
	{"DefaultConfig", "config = Input, DefaultConfig", CLASS_Config | CLASS_DefaultConfig,
	 "CLASS_DefaultConfig | CLASS_Config", nullptr, nullptr},
	{"NotPlaceableStaysOutOfCompiledIn", "NotPlaceable", CLASS_NotPlaceable, "0", nullptr, nullptr},
	{"MinimalAPI", "MinimalAPI", CLASS_MinimalAPI, "0", nullptr, nullptr},
	{"EditInlineNew", "EditInlineNew, DefaultToInstanced", CLASS_EditInlineNew | CLASS_DefaultToInstanced, "0", nullptr,
	 nullptr},
	{"SpecifiersIgnoreCase", "abstract, NOTPLACEABLE", CLASS_Abstract | CLASS_NotPlaceable, "CLASS_Abstract", nullptr,
	 nullptr},
	{"BlueprintType", "BlueprintType", 0, "0", "BlueprintType", "true"},
	{"Blueprintable", "Blueprintable", 0, "0", "IsBlueprintBase", "true"},
	{"NotBlueprintable", "NotBlueprintable", 0, "0", "IsBlueprintBase", "false"},
	{"ShowCategoriesInOrder", "showcategories = (\"Input|MouseInput\", Rendering)", 0, "0", "ShowCategories",
	 "Input|MouseInput Rendering"},
	{"HideCategoriesSeveral", "HideCategories = (Navigation, Replication, \"Actor Tick\")", 0, "0", "HideCategories",
	 "Navigation Replication Actor Tick"},
	{"ClassGroup", "ClassGroup = (Korvane)", 0, "0", "ClassGroupNames", "Korvane"},
	{"Meta", "meta = (ShortTooltip = \"Runs one game\", Flag)", 0, "0", "ShortTooltip", "Runs one game"},
	{"MetaFlagIsTrue", "meta = (ShortTooltip = \"Runs one game\", Flag)", 0, "0", "Flag", "true"},
};

class HeaderToolClassSpecifierTable : public ::testing::TestWithParam<FSpecifierCase>
{
};
} // namespace

TEST_P(HeaderToolClassSpecifierTable, GivesFlagsAndMetadata)
{
	const FSpecifierCase& Case = GetParam();
	// The export macro gives the class CLASS_RequiredAPI, so every case shares the same base
	// flags.
	const FRun Run = ReflectText(std::string("UCLASS(") + Case.Specifiers +
								 ")\nclass KORVANE_API AMarked : public AActor\n{\n\tGENERATED_BODY()\n};\n");
	ASSERT_EQ(Run.ErrorLines(), std::vector<std::string>());
	const FClassModel& Class = Run.Class("AMarked");
	EXPECT_EQ(Class.ClassFlags, CLASS_Native | CLASS_MatchedSerializers | CLASS_RequiredAPI | Case.ExtraFlags);
	EXPECT_NE(Run.File("Fixture.generated.h").find(std::string("COMPILED_IN_FLAGS(") + Case.CompiledInFlags + ")"),
			  std::string::npos);
	if (Case.MetadataKey)
	{
		// Asserting the count first keeps at() from throwing when the key is missing.
		ASSERT_EQ(Class.Metadata.count(Case.MetadataKey), 1u);
		EXPECT_EQ(Class.Metadata.at(Case.MetadataKey), Case.MetadataValue);
	}
}

INSTANTIATE_TEST_SUITE_P(Cases, HeaderToolClassSpecifierTable, ::testing::ValuesIn(SpecifierCases),
						 [](const ::testing::TestParamInfo<FSpecifierCase>& Info)
						 { return std::string(Info.param.Name); });

TEST(HeaderToolClassSpecifiers, WithinDeclaresTheOuterClass)
{
	const FRun Run =
		ReflectText("UCLASS(Within = PlayerController)\nclass UCheats : public UObject\n{\n\tGENERATED_BODY()\n};\n");
	ASSERT_EQ(Run.ErrorLines(), std::vector<std::string>());
	const std::string& Declarations = Run.File("Fixture.generated.h");
	EXPECT_NE(Declarations.find("\tDECLARE_WITHIN(PlayerController)"), std::string::npos);
	// Without an export macro the class is declared NO_API and does not require its API.
	EXPECT_NE(Declarations.find("TEXT(\"/Script/Korvane\"), NO_API)"), std::string::npos);
	EXPECT_EQ(Run.Class("UCheats").ClassFlags & CLASS_RequiredAPI, 0u);
}

TEST(HeaderToolClassSpecifiers, AClassWithoutConstructorsGetsADefaultedOne)
{
	// Only a destructor is declared, so the tool must supply the default constructor.
	const FRun Run = ReflectText("UCLASS()\nclass KORVANE_API APlain : public AActor\n{\n\tGENERATED_BODY()\n"
								 "public:\n\tvirtual ~APlain();\n};\n");
	ASSERT_EQ(Run.ErrorLines(), std::vector<std::string>());
	const std::string& Declarations = Run.File("Fixture.generated.h");
	// The defaulted constructor sits in the ENHANCED_CONSTRUCTORS macro just before private:. The
	// plain default-constructor call is used here, the reverse of the STGGameMode case above.
	EXPECT_TRUE(AppearInOrder(Declarations, {"_ENHANCED_CONSTRUCTORS \\\n\tAPlain() = default; \\\nprivate: \\\n",
											 "\tDEFINE_DEFAULT_CONSTRUCTOR_CALL(APlain)\n"}));
	// The class declares its destructor itself, so the generated code neither declares nor defines one.
	EXPECT_EQ(Declarations.find("virtual ~APlain()"), std::string::npos);
	EXPECT_EQ(Run.File("Fixture.gen.cpp").find("APlain::~APlain()"), std::string::npos);
}

TEST(HeaderToolClassSpecifiers, SeveralClassesInOneHeaderEachGetTheirBodyMacro)
{
	const FRun Run = ReflectText("UCLASS()\nclass KORVANE_API AFirst : public AActor\n{\n\tGENERATED_BODY()\n};\n\n"
								 "UCLASS()\nclass KORVANE_API ASecond : public AFirst\n{\n\tGENERATED_BODY()\n};\n");
	ASSERT_EQ(Run.ErrorLines(), std::vector<std::string>());
	EXPECT_TRUE(
		AppearInOrder(Run.File("Fixture.generated.h"),
					  {"#define FID_Tests_Engine_HeaderTool_Fixtures_Korvane_Fixture_h_4_GENERATED_BODY \\\n",
					   "#define FID_Tests_Engine_HeaderTool_Fixtures_Korvane_Fixture_h_10_GENERATED_BODY \\\n"}));
	// Classes are registered in the order they are declared.
	EXPECT_TRUE(AppearInOrder(Section(Run.File("Fixture.gen.cpp"), "ClassInfo[] = {", "};"),
							  {"{ Z_Construct_UClass_AFirst, AFirst::StaticClass, TEXT(\"AFirst\"),",
							   "{ Z_Construct_UClass_ASecond, ASecond::StaticClass, TEXT(\"ASecond\"),"}));
	// The second class's base is the first: its construct function is a dependency.
	EXPECT_NE(
		Section(Run.File("Fixture.gen.cpp"), "Z_Construct_UClass_ASecond_Statics::DependentSingletons[])() = {", "};")
			.find("(UObject* (*)())Z_Construct_UClass_AFirst,"),
		std::string::npos);
}
