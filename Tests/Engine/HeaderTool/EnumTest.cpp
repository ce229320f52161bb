// Reflected enums: their registration, metadata and the two records of an enum property.
#include <gtest/gtest.h>

#include "HeaderToolTestSupport.h"
#include "ReflectionFlags.h"

using namespace HeaderToolTest;

namespace
{
// Checks how the header tool reflects enums. All tests but the last share one run over the enemy
// and spawner fixtures, built on first call through a function-local static and then reused. Tests
// read either the parsed models (enum metadata, property kinds) or fragments of the generated
// text. An enum property is expected to emit two property records: an underlying integer record
// listed before the enum record itself. A wider underlying type changes that record from a byte
// record to an integer one.
const FRun& EnemyRun()
{
	static const FRun Run = ReflectFixtures({"STGEnemy", "STGEnemySpawner"});
	return Run;
}
} // namespace

TEST(HeaderToolEnums, ReadsWithoutErrors)
{
	// An empty list of error lines is the precondition the other tests rely on when they read the
	// shared run's files and models.
	EXPECT_EQ(EnemyRun().ErrorLines(), std::vector<std::string>());
}

TEST(HeaderToolEnums, EnumPropertyIsPrecededByItsUnderlyingRecord)
{
	const std::string& Source = EnemyRun().File("STGEnemy.gen.cpp");
	// In the class's property pointer list, EnemyType's underlying record comes before EnemyType
	// itself, and both come before the later properties in declaration order (MaxHealth, then
	// TraceChannel).
	EXPECT_TRUE(AppearInOrder(Section(Source, "Z_Construct_UClass_ASTGEnemy_Statics::PropPointers[] = {", "};"),
							  {"::NewProp_EnemyType_Underlying,\n", "::NewProp_EnemyType,\n", "::NewProp_MaxHealth,\n",
							   "::NewProp_TraceChannel,\n"}));
	// The underlying record is a byte property named "UnderlyingType" with zero flags and no
	// metadata, defined ahead of the enum record. The enum record carries EnemyType's offset in
	// ASTGEnemy and names the enum's construct function, which includes the Korvane module name.
	EXPECT_TRUE(AppearInOrder(
		Source,
		{
			"const UECodeGen_Private::FBytePropertyParams "
			"Z_Construct_UClass_ASTGEnemy_Statics::NewProp_EnemyType_Underlying = {\n"
			"\t{ { \"UnderlyingType\", nullptr, (EPropertyFlags)0x0000000000000000ull, "
			"UECodeGen_Private::EPropertyGenFlags::Byte,\n",
			"\tnullptr, METADATA_PARAMS(0, nullptr) };\n",
			"const UECodeGen_Private::FEnumPropertyParams Z_Construct_UClass_ASTGEnemy_Statics::NewProp_EnemyType = {\n"
			"\t{ { \"EnemyType\", nullptr, (EPropertyFlags)0x0010000000000005ull, "
			"UECodeGen_Private::EPropertyGenFlags::Enum,\n",
			"\t\tSTRUCT_OFFSET(ASTGEnemy, EnemyType) },\n\tZ_Construct_UEnum_Korvane_EEnemyType,\n",
		}));
	// TEnumAsByte is a byte property naming its enum, from the module that declares it.
	EXPECT_NE(Section(Source, "NewProp_TraceChannel = {", "};").find("\tZ_Construct_UEnum_Engine_ECollisionChannel,\n"),
			  std::string::npos);
	// ECollisionChannel belongs to the Engine module, so this unit only declares its construct
	// function.
	EXPECT_NE(Source.find("UEnum* Z_Construct_UEnum_Engine_ECollisionChannel();\n"), std::string::npos);
}

TEST(HeaderToolEnums, EnumMetadataCoversEveryEnumerator)
{
	const FEnumModel* Enum = EnemyRun().Header("STGEnemy").FindEnum("EEnemyType");
	// Stops the test here if the enum was not found, so the dereferences below never see null.
	ASSERT_NE(Enum, nullptr);
	EXPECT_EQ(Enum->UnderlyingType, "uint8");
	// The enum's own comment yields Comment and ToolTip, the tooltip without the comment marker or
	// trailing newline. Each enumerator gets a Name qualified by the enum, and commented
	// enumerators get prefixed Comment and ToolTip keys. DisplayName appears only where UMETA
	// gives it, and Tank, uncommented and without UMETA, has only its Name. The map is compared
	// whole, so any extra key also fails.
	const FMetadataMap Expected = {
		{"BlueprintType", "true"},
		{"Comment", "// Enemy types - ordered by difficulty (easiest to hardest)\n"},
		{"Fodder.Comment", "// Easiest: Very slow, no bullets, 1 HP\n"},
		{"Fodder.DisplayName", "Fodder"},
		{"Fodder.Name", "EEnemyType::Fodder"},
		{"Fodder.ToolTip", "Easiest: Very slow, no bullets, 1 HP"},
		{"ModuleRelativePath", "STGEnemy.h"},
		{"Runner.Comment", "// Fast, no bullets, 1 HP\n"},
		{"Runner.Name", "EEnemyType::Runner"},
		{"Runner.ToolTip", "Fast, no bullets, 1 HP"},
		{"Tank.Name", "EEnemyType::Tank"},
		{"ToolTip", "Enemy types - ordered by difficulty (easiest to hardest)"},
		{"Turret.Comment", "/** Stationary, aimed bullets */\n"},
		{"Turret.Name", "EEnemyType::Turret"},
		// UMETA's ToolTip wins over the comment's.
		{"Turret.ToolTip", "Stands still and aims"},
	};
	EXPECT_EQ(Enum->Metadata, Expected);
}

TEST(HeaderToolEnums, WritesTheEnumRegistration)
{
	const std::string& Source = EnemyRun().File("STGEnemy.gen.cpp");
	// The registration parts must appear in this order: the registration info static, and
	// StaticEnum calling GetStaticEnum with the package construct function. Then come the
	// enumerator name and value table in declaration order (Turret's explicit "= 2" does not
	// reorder it), the enum params, and the enum's construct function. Last is the compiled-in
	// info entry, referenced from the file's deferred registration statics.
	EXPECT_TRUE(AppearInOrder(
		Source,
		{
			"static FEnumRegistrationInfo Z_Registration_Info_UEnum_EEnemyType;\n",
			"GetStaticEnum(Z_Construct_UEnum_Korvane_EEnemyType, (UObject*)Z_Construct_UPackage__Script_Korvane(), "
			"TEXT(\"EEnemyType\"));\n",
			"template<> KORVANE_API UEnum* StaticEnum<EEnemyType>()\n",
			"\t\t{ \"EEnemyType::Fodder\", (int64)EEnemyType::Fodder },\n"
			"\t\t{ \"EEnemyType::Runner\", (int64)EEnemyType::Runner },\n"
			"\t\t{ \"EEnemyType::Turret\", (int64)EEnemyType::Turret },\n"
			"\t\t{ \"EEnemyType::Tank\", (int64)EEnemyType::Tank },\n",
			"(UObject* (*)())Z_Construct_UPackage__Script_Korvane, \"EEnemyType\", \"EEnemyType\",\n",
			"UEnum* Z_Construct_UEnum_Korvane_EEnemyType()\n",
			"static constexpr FEnumRegisterCompiledInInfo EnumInfo[] = {\n"
			"\t\t{ EEnemyType_StaticEnum, TEXT(\"EEnemyType\"), &Z_Registration_Info_UEnum_EEnemyType,\n",
			"\tZ_CompiledInDeferFile_FID_Tests_Engine_HeaderTool_Fixtures_Korvane_STGEnemy_h_Statics::EnumInfo,\n",
		}));
	const std::string& Declarations = EnemyRun().File("STGEnemy.generated.h");
	// This is one contiguous block: the FOREACH macro over the enumerators, an opaque declaration
	// keeping the uint8 underlying type, the TIsUEnumClass trait, and the exported StaticEnum
	// specialization.
	EXPECT_NE(Declarations.find("#define FOREACH_ENUM_EENEMYTYPE(op) \\\n"
								"\top(EEnemyType::Fodder) \\\n"
								"\top(EEnemyType::Runner) \\\n"
								"\top(EEnemyType::Turret) \\\n"
								"\top(EEnemyType::Tank)\n"
								"enum class EEnemyType : uint8;\n"
								"template<> struct TIsUEnumClass<EEnemyType> { enum { Value = true }; };\n"
								"template<> KORVANE_API UEnum* StaticEnum<EEnemyType>();\n"),
			  std::string::npos);
}

TEST(HeaderToolEnums, OtherUnitsUsingTheEnumDeclareItsConstructFunction)
{
	// The spawner's EnemyClass and FirstWaveType refer to the enemy's class and enum, which are
	// defined in the other unit of the run.
	const std::string& Spawner = EnemyRun().File("STGEnemySpawner.gen.cpp");
	EXPECT_NE(Section(Spawner, "// Begin Cross Module References", "// End Cross Module References")
				  .find("UEnum* Z_Construct_UEnum_Korvane_EEnemyType();\n"),
			  std::string::npos);
	// The spawner registers no enum of its own.
	EXPECT_EQ(Spawner.find("EnumInfo"), std::string::npos);
	// With no enum of its own, the spawner's file registration passes a null pointer and a zero
	// count.
	EXPECT_NE(Spawner.find("\tnullptr, 0,\n\tnullptr, 0);\n"), std::string::npos);
	const FPropertyModel& EnemyClass = FindProperty(EnemyRun().Class("ASTGEnemySpawner"), "EnemyClass");
	EXPECT_EQ(EnemyClass.Type.Kind, EPropertyKind::Class);
	EXPECT_EQ(EnemyClass.Type.TypeName, "ASTGEnemy");
}

TEST(HeaderToolEnums, AWiderUnderlyingTypeGetsAnIntegerRecord)
{
	// An int32 enum with a negative value and a value beyond the byte range, used by an actor
	// property.
	const FRun Run = ReflectText("UENUM()\nenum class EWide : int32\n{\n\tA = -1,\n\tB = 1 << 20,\n};\n\n"
								 "UCLASS()\nclass KORVANE_API AWide : public AActor\n{\n\tGENERATED_BODY()\npublic:\n"
								 "\tUPROPERTY()\n\tEWide Value;\n};\n");
	ASSERT_EQ(Run.ErrorLines(), std::vector<std::string>());
	EXPECT_EQ(FindProperty(Run.Class("AWide"), "Value").Type.UnderlyingKind, EPropertyKind::Int);
	// The underlying record is a generic integer record, not the byte record EEnemyType gets.
	EXPECT_NE(Run.File("Fixture.gen.cpp")
				  .find("const UECodeGen_Private::FGenericPropertyParams "
						"Z_Construct_UClass_AWide_Statics::NewProp_Value_Underlying = {\n"
						"\t{ { \"UnderlyingType\", nullptr, (EPropertyFlags)0x0000000000000000ull, "
						"UECodeGen_Private::EPropertyGenFlags::Int,\n"
						"\t\tRF_Public | RF_Transient | RF_MarkAsNative, 1 }, 0 },\n"
						"\tMETADATA_PARAMS(0, nullptr) };\n"),
			  std::string::npos);
	EXPECT_NE(Run.File("Fixture.generated.h").find("enum class EWide : int32;\n"), std::string::npos);
}
