// Property types: kinds, the records written for them, components known through --depends.
#include <gtest/gtest.h>

#include <ostream>

#include "HeaderToolTestSupport.h"
#include "PropertyRecordWriter.h"
#include "ReflectionFlags.h"

using namespace HeaderToolTest;

namespace
{
// One parameterised case: the declared member, the kind it must resolve to, the record struct
// expected in the .gen.cpp, and text its gen flags must contain.
struct FTypeCase
{
	const char* Declaration;
	EPropertyKind Kind;
	const char* RecordType;
	const char* GenFlags;
};

// A case shows in test lists and failure messages by its declaration.
void PrintTo(const FTypeCase& Case, std::ostream* Stream)
{
	*Stream << Case.Declaration;
}

// Most GenFlags end in "," so a shorter flag cannot match a longer one, e.g. "Int," does not match
// "Int64,". TEnumAsByte resolves to Byte rather than Enum, and TObjectPtr differs from a raw
// pointer only by the ObjectPtr flag.
const FTypeCase TypeCases[] = {
	{"bool bFlag", EPropertyKind::Bool, "FBoolPropertyParams",
	 "EPropertyGenFlags::Bool | UECodeGen_Private::EPropertyGenFlags::NativeBool"},
	{"uint8 Value", EPropertyKind::Byte, "FBytePropertyParams", "EPropertyGenFlags::Byte,"},
	{"int8 Value", EPropertyKind::Int8, "FGenericPropertyParams", "EPropertyGenFlags::Int8,"},
	{"int16 Value", EPropertyKind::Int16, "FGenericPropertyParams", "EPropertyGenFlags::Int16,"},
	{"int32 Value", EPropertyKind::Int, "FGenericPropertyParams", "EPropertyGenFlags::Int,"},
	{"int64 Value", EPropertyKind::Int64, "FGenericPropertyParams", "EPropertyGenFlags::Int64,"},
	{"uint16 Value", EPropertyKind::UInt16, "FGenericPropertyParams", "EPropertyGenFlags::UInt16,"},
	{"uint32 Value", EPropertyKind::UInt32, "FGenericPropertyParams", "EPropertyGenFlags::UInt32,"},
	{"uint64 Value", EPropertyKind::UInt64, "FGenericPropertyParams", "EPropertyGenFlags::UInt64,"},
	{"float Value", EPropertyKind::Float, "FGenericPropertyParams", "EPropertyGenFlags::Float,"},
	{"double Value", EPropertyKind::Double, "FGenericPropertyParams", "EPropertyGenFlags::Double,"},
	{"FString Value", EPropertyKind::Str, "FGenericPropertyParams", "EPropertyGenFlags::Str,"},
	{"FName Value", EPropertyKind::Name, "FGenericPropertyParams", "EPropertyGenFlags::Name,"},
	{"FText Value", EPropertyKind::Text, "FGenericPropertyParams", "EPropertyGenFlags::Text,"},
	{"FLinearColor Value", EPropertyKind::Struct, "FStructPropertyParams", "EPropertyGenFlags::Struct,"},
	{"EEnemyType Value", EPropertyKind::Enum, "FEnumPropertyParams", "EPropertyGenFlags::Enum,"},
	{"TEnumAsByte<ECollisionChannel> Value", EPropertyKind::Byte, "FBytePropertyParams", "EPropertyGenFlags::Byte,"},
	{"AActor* Value", EPropertyKind::Object, "FObjectPropertyParams", "EPropertyGenFlags::Object,"},
	{"class AActor* Value", EPropertyKind::Object, "FObjectPropertyParams", "EPropertyGenFlags::Object,"},
	{"TObjectPtr<AActor> Value", EPropertyKind::Object, "FObjectPropertyParams",
	 "EPropertyGenFlags::Object | UECodeGen_Private::EPropertyGenFlags::ObjectPtr,"},
	{"TSubclassOf<AActor> Value", EPropertyKind::Class, "FClassPropertyParams", "EPropertyGenFlags::Class,"},
};

// The fixture adds nothing; each test receives one FTypeCase from TypeCases.
class HeaderToolPropertyTypes : public ::testing::TestWithParam<FTypeCase>
{
};

std::string OneProperty(const std::string& Declaration)
{
	// The header declares EEnemyType itself so the Enum case resolves without dependencies.
	// AHolder derives from AActor and holds exactly the one EditAnywhere property.
	return "UENUM()\nenum class EEnemyType : uint8\n{\n\tFodder,\n};\n\n"
		   "UCLASS()\nclass KORVANE_API AHolder : public AActor\n{\n\tGENERATED_BODY()\npublic:\n"
		   "\tUPROPERTY(EditAnywhere)\n\t" +
		   Declaration + ";\n};\n";
}
} // namespace

TEST_P(HeaderToolPropertyTypes, ResolvesTheKindAndWritesItsRecord)
{
	const FTypeCase& Case = GetParam();
	const FRun Run = ReflectText(OneProperty(Case.Declaration));
	// Asserting no errors first makes a reflection failure print its diagnostics, instead of
	// failing later on a missing class.
	ASSERT_EQ(Run.ErrorLines(), std::vector<std::string>());
	const FClassModel& Class = Run.Class("AHolder");
	ASSERT_EQ(Class.Properties.size(), 1u);
	const FPropertyModel& Property = Class.Properties.front();
	EXPECT_EQ(Property.Type.Kind, Case.Kind);
	// The record is located by its struct type and NewProp_ name, e.g. "int32 Value" needs
	// "UECodeGen_Private::FGenericPropertyParams Z_Construct_UClass_AHolder_Statics::NewProp_Value
	// = {". If the writer picked another record type, the section comes back empty.
	const std::string Record = Section(Run.File("Fixture.gen.cpp"),
									   std::string("UECodeGen_Private::") + Case.RecordType +
										   " Z_Construct_UClass_AHolder_Statics::NewProp_" + Property.Name + " = {",
									   "};");
	ASSERT_FALSE(Record.empty());
	EXPECT_NE(Record.find(std::string("UECodeGen_Private::") + Case.GenFlags), std::string::npos) << Record;
}

// Declarations contain spaces and symbols that gtest names cannot hold, so tests are named Type0,
// Type1 and so on by index; PrintTo still shows the declaration.
INSTANTIATE_TEST_SUITE_P(Cases, HeaderToolPropertyTypes, ::testing::ValuesIn(TypeCases),
						 [](const ::testing::TestParamInfo<FTypeCase>& Info)
						 { return "Type" + std::to_string(Info.index); });

TEST(HeaderToolPropertyTypes, ComponentPointersAreInstancedAndEditInline)
{
	const FRun Run = ReflectFixtures({"STGProjectile"});
	ASSERT_EQ(Run.ErrorLines(), std::vector<std::string>());
	const FClassModel& Class = Run.Class("ASTGProjectile");
	// The flags that every editable, Blueprint-visible public component property below shares.
	constexpr uint64 Visible =
		CPF_Edit | CPF_EditConst | CPF_BlueprintVisible | CPF_BlueprintReadOnly | CPF_NativeAccessSpecifierPublic;

	// USphereComponent reaches UActorComponent through three --depends headers.
	const FPropertyModel& Collision = FindProperty(Class, "CollisionComponent");
	EXPECT_TRUE(Collision.Type.bComponent);
	// A component pointer adds ExportObject and InstancedReference to the visible flags.
	EXPECT_EQ(Collision.Flags, Visible | CPF_ExportObject | CPF_InstancedReference);
	EXPECT_EQ(Collision.Metadata.at("EditInline"), "true");

	const FPropertyModel& Mesh = FindProperty(Class, "MeshComponent");
	EXPECT_EQ(Mesh.Flags, Visible | CPF_ExportObject | CPF_InstancedReference | CPF_UObjectWrapper);
	EXPECT_EQ(Mesh.Metadata.at("EditInline"), "true");

	// A class no header declares has an unknown base: not a component.
	const FPropertyModel& Movement = FindProperty(Class, "ProjectileMovement");
	EXPECT_FALSE(Movement.Type.bComponent);
	EXPECT_EQ(Movement.Flags, CPF_Edit | CPF_EditConst | CPF_NativeAccessSpecifierPublic);
	EXPECT_EQ(Movement.Metadata.count("EditInline"), 0u);

	// The class flag is raised because at least one property holds an instanced reference.
	EXPECT_NE(Class.ClassFlags & CLASS_HasInstancedReference, 0u);
	const std::string& Source = Run.File("STGProjectile.gen.cpp");
	// Metadata keys are written in sorted order, with EditInline between Category and
	// ModuleRelativePath.
	EXPECT_TRUE(AppearInOrder(Section(Source, "NewProp_CollisionComponent_MetaData[] = {", "};"),
							  {"{ \"Category\", \"Components\" },", "{ \"EditInline\", \"true\" },",
							   "{ \"ModuleRelativePath\", \"STGProjectile.h\" },"}));
	// The component class appears by its NoRegister constructor, both in the property record and
	// as a forward declaration.
	EXPECT_NE(Source.find("\tZ_Construct_UClass_USphereComponent_NoRegister,\n"), std::string::npos);
	EXPECT_NE(Source.find("UClass* Z_Construct_UClass_USphereComponent_NoRegister();\n"), std::string::npos);
}

TEST(HeaderToolPropertyTypes, WithoutDependsAComponentClassIsUnknown)
{
	// false passes no dependency headers, so USphereComponent's base chain cannot be followed.
	const FRun Run = ReflectFixtures({"STGProjectile"}, false);
	ASSERT_EQ(Run.ErrorLines(), std::vector<std::string>());
	const FPropertyModel& Collision = FindProperty(Run.Class("ASTGProjectile"), "CollisionComponent");
	EXPECT_FALSE(Collision.Type.bComponent);
	// Neither component flag bit may be set, and the class flag stays clear too.
	EXPECT_EQ(Collision.Flags & (CPF_ExportObject | CPF_InstancedReference), 0u);
	EXPECT_EQ(Run.Class("ASTGProjectile").ClassFlags & CLASS_HasInstancedReference, 0u);
}

TEST(HeaderToolPropertyTypes, SubclassOfIsAClassPropertyWithItsMetaClass)
{
	const FRun Run = ReflectFixtures({"STGHUDManager"});
	ASSERT_EQ(Run.ErrorLines(), std::vector<std::string>());
	const FPropertyModel& WidgetClass = FindProperty(Run.Class("ASTGHUDManager"), "HUDWidgetClass");
	EXPECT_EQ(WidgetClass.Type.Kind, EPropertyKind::Class);
	EXPECT_EQ(WidgetClass.Type.TypeName, "UUserWidget");
	EXPECT_EQ(WidgetClass.Flags,
			  CPF_Edit | CPF_BlueprintVisible | CPF_UObjectWrapper | CPF_NativeAccessSpecifierPublic);
	const std::string& Source = Run.File("STGHUDManager.gen.cpp");
	EXPECT_TRUE(AppearInOrder(
		Section(Source, "FClassPropertyParams Z_Construct_UClass_ASTGHUDManager_Statics::NewProp_HUDWidgetClass", "};"),
		{"(EPropertyFlags)0x0014000000000005ull, UECodeGen_Private::EPropertyGenFlags::Class,",
		 "STRUCT_OFFSET(ASTGHUDManager, HUDWidgetClass) },",
		 "\tZ_Construct_UClass_UClass, Z_Construct_UClass_UUserWidget_NoRegister,\n"}));
	EXPECT_TRUE(AppearInOrder(
		Source, {"UClass* Z_Construct_UClass_UClass();\n", "UClass* Z_Construct_UClass_UUserWidget_NoRegister();\n"}));
}

TEST(HeaderToolPropertyTypes, AccessInForceGivesTheAccessFlag)
{
	const FRun Run =
		ReflectText("UCLASS()\nclass KORVANE_API AAccess : public AActor\n{\n\tGENERATED_BODY()\n"
					"\tUPROPERTY()\n\tint32 AfterBody;\npublic:\n\tUPROPERTY()\n\tint32 Open;\n"
					"protected:\n\tUPROPERTY()\n\tint32 Guarded;\nprivate:\n\tUPROPERTY()\n\tint32 Hidden;\n};\n");
	ASSERT_EQ(Run.ErrorLines(), std::vector<std::string>());
	const FClassModel& Class = Run.Class("AAccess");
	// GENERATED_BODY() leaves a private section behind it.
	EXPECT_EQ(FindProperty(Class, "AfterBody").Flags, CPF_NativeAccessSpecifierPrivate);
	EXPECT_EQ(FindProperty(Class, "Open").Flags, CPF_NativeAccessSpecifierPublic);
	EXPECT_EQ(FindProperty(Class, "Guarded").Flags, CPF_NativeAccessSpecifierProtected);
	EXPECT_EQ(FindProperty(Class, "Hidden").Flags, CPF_NativeAccessSpecifierPrivate);
}

TEST(HeaderToolPropertyTypes, SpecifiersAndMetaBecomeFlagsAndMetadata)
{
	const FRun Run = ReflectText("UCLASS()\nclass KORVANE_API AMeta : public AActor\n{\n\tGENERATED_BODY()\npublic:\n"
								 "\tUPROPERTY(EditInstanceOnly, Transient, AdvancedDisplay, Category = Tuning, meta = "
								 "(ClampMin = \"0.0\", UIMax = 10, "
								 "EditCondition = \"bEnabled\", HideAlphaChannel))\n"
								 "\tfloat Speed = 1.0f;\n};\n");
	ASSERT_EQ(Run.ErrorLines(), std::vector<std::string>());
	const FPropertyModel& Speed = FindProperty(Run.Class("AMeta"), "Speed");
	// EditInstanceOnly yields Edit together with DisableEditOnTemplate, and the others map one to
	// one.
	EXPECT_EQ(Speed.Flags, CPF_Edit | CPF_DisableEditOnTemplate | CPF_Transient | CPF_AdvancedDisplay |
							   CPF_NativeAccessSpecifierPublic);
	// Quotes are stripped from "0.0", the unquoted 10 is kept as text, and a bare key gets "true".
	// Category joins the meta keys, and ModuleRelativePath is added from the file name. The whole
	// map is compared, so no extra key may appear.
	const FMetadataMap Expected = {{"Category", "Tuning"},
								   {"ClampMin", "0.0"},
								   {"EditCondition", "bEnabled"},
								   {"HideAlphaChannel", "true"},
								   {"ModuleRelativePath", "Fixture.h"},
								   {"UIMax", "10"}};
	EXPECT_EQ(Speed.Metadata, Expected);
}
