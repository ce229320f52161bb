// What the module registers under "/Script/Korvane": its eight classes and the enemy type enum, each with
// its identity, base, configuration, counts, natives, flags and class metadata.

#include <gtest/gtest.h>

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/Pawn.h"
#include "RegistrationExpectations.h"
#include "STGEnemy.h"
#include "STGEnemySpawner.h"
#include "STGFixedCamera.h"
#include "STGGameDirector.h"
#include "STGGameMode.h"
#include "STGHUDManager.h"
#include "STGPawn.h"
#include "STGProjectile.h"
#include "Support/TestPrinters.h"
#include "UObject/Class.h"
#include "UObject/EnumProperty.h"
#include "UObject/Package.h"
#include "UObject/UObjectHash.h"
#include "UObject/UnrealType.h"
#include "UObject/UObjectGlobals.h"

#include <initializer_list>

DECLARE_CLASS_CONSTRUCTION_FUNCTIONS(ASTGGameDirector);
DECLARE_CLASS_CONSTRUCTION_FUNCTIONS(ASTGGameMode);
DECLARE_CLASS_CONSTRUCTION_FUNCTIONS(ASTGPawn);
DECLARE_CLASS_CONSTRUCTION_FUNCTIONS(ASTGProjectile);
DECLARE_CLASS_CONSTRUCTION_FUNCTIONS(ASTGEnemy);
DECLARE_CLASS_CONSTRUCTION_FUNCTIONS(ASTGEnemySpawner);
DECLARE_CLASS_CONSTRUCTION_FUNCTIONS(ASTGHUDManager);
DECLARE_CLASS_CONSTRUCTION_FUNCTIONS(ASTGFixedCamera);
// The enum's construct function, declared here so the test can check that it returns the
// registered enum.
UEnum* Z_Construct_UEnum_Korvane_EEnemyType();

namespace
{
// One expected class: the accessors reach its UClass, Class holds its expected identity, base,
// config and metadata, and NumProperties is compared with NumOwnFields<FProperty>.
struct FClassRow
{
	FClassAccessors Accessors;
	FExpectedClass Class;
	int32 NumProperties;
	// The same list is checked against the native function names and against the class's reflected
	// function chain.
	std::initializer_list<const TCHAR*> Natives; // alphabetical, as registered
};

// The game mode row's space-separated category list, kept exactly as written.
const TCHAR* const GameModeHidden =
	TEXT("Info Rendering MovementReplication Replication Actor Input Movement Collision "
		 "Rendering HLOD WorldPartition DataLayers Transformation");

// Each row holds a class name without its prefix, its base's StaticClass, its config name, then
// optional flags, category lists and a class-comment flag. Every test below loops over these eight
// rows in this order.
const FClassRow ClassRows[] = {
	{CLASS_ACCESSORS(ASTGGameDirector),
	 {TEXT("STGGameDirector"), &AActor::StaticClass, TEXT("Engine")},
	 7,
	 {TEXT("GetPlayAreaSize")}},
	{CLASS_ACCESSORS(ASTGGameMode),
	 {TEXT("STGGameMode"), &AGameModeBase::StaticClass, TEXT("Game"), CLASS_Transient | CLASS_NotPlaceable,
	  GameModeHidden, TEXT("Input|MouseInput Input|TouchInput")},
	 0,
	 {}},
	{CLASS_ACCESSORS(ASTGPawn),
	 {TEXT("STGPawn"), &APawn::StaticClass, TEXT("Game"), CLASS_None, TEXT("Navigation")},
	 23,
	 {}},
	{CLASS_ACCESSORS(ASTGProjectile),
	 {TEXT("STGProjectile"), &AActor::StaticClass, TEXT("Engine")},
	 10,
	 {TEXT("OnOverlapBegin")}},
	{CLASS_ACCESSORS(ASTGEnemy),
	 {TEXT("STGEnemy"), &AActor::StaticClass, TEXT("Engine")},
	 20,
	 {TEXT("OnOverlapBegin")}},
	{CLASS_ACCESSORS(ASTGEnemySpawner), {TEXT("STGEnemySpawner"), &AActor::StaticClass, TEXT("Engine")}, 7, {}},
	{CLASS_ACCESSORS(ASTGHUDManager),
	 {TEXT("STGHUDManager"), &AActor::StaticClass, TEXT("Engine")},
	 1,
	 {TEXT("ShowGameOver"), TEXT("ShowVictory"), TEXT("UpdateLives"), TEXT("UpdateScore"), TEXT("UpdateTimer")}},
	{CLASS_ACCESSORS(ASTGFixedCamera),
	 {TEXT("STGFixedCamera"), &AActor::StaticClass, TEXT("Engine"), CLASS_None, nullptr, nullptr,
	  /*bClassComment*/ true},
	 7,
	 {}},
};

// Converts to TArray<FString> in the same order, so the list compares directly with
// NativeFunctionNames and the function chain.
TArray<FString> ToStrings(std::initializer_list<const TCHAR*> Names)
{
	TArray<FString> Result;
	for (const TCHAR* const Name : Names)
	{
		Result.Add(Name);
	}
	return Result;
}

// The suites are named after what they check, so a filter on "ClassRegistration*" runs them all.
using ClassRegistration = FRegistrationTest;
} // namespace

// Checked in a fresh process, before anything constructs the classes.
TEST(ClassRegistrationIdentity, EveryAccessorReturnsOneObjectBeforeAndAfterConstruction)
{
	ExpectInFreshProcess(
		[]
		{
			// With no package yet, nothing in this process has registered the module's types.
			EXPECT_EQ(FindObject<UPackage>(nullptr, *ModulePackageName()), nullptr) << "nothing registered yet";
			for (const FClassRow& Row : ClassRows)
			{
				SCOPED_TRACE(Row.Class.Name);
				// The first StaticClass call yields the bare class object, already carrying its
				// reflected name.
				UClass* const Bare = Row.Accessors.StaticClassOf();
				ASSERT_NE(Bare, nullptr);
				EXPECT_EQ(Bare->GetName(), Row.Class.Name);
				ExpectOneClassObject(Row.Accessors, EClassConstruction::NotYetConstructed);
			}
		});
}

TEST_F(ClassRegistration, EachClassIsFoundByItsReflectedNameInThePackageWithItsBaseAndConfig)
{
	ASSERT_NE(FindObject<UPackage>(nullptr, *ModulePackageName()), nullptr);
	for (const FClassRow& Row : ClassRows)
	{
		SCOPED_TRACE(Row.Class.Name);
		ExpectClassIdentity(Row.Accessors.StaticClassOf(), Row.Class);
	}
}

TEST_F(ClassRegistration, ThePackageHoldsTheEightClassesAndTheEnumAndNothingElse)
{
	UPackage* const Package = FindObject<UPackage>(nullptr, *ModulePackageName());
	ASSERT_NE(Package, nullptr);
	// The flags must be exactly PKG_CompiledIn, with no other bit set.
	EXPECT_EQ(Package->GetPackageFlags(), PKG_CompiledIn);

	TArray<UObject*> Inner;
	// Lists only the package's direct children and leaves out class default objects, so every type
	// appears once.
	GetObjectsWithOuter(Package, Inner, /*bIncludeNestedObjects*/ false, RF_ClassDefaultObject);
	TArray<FString> Found;
	for (const UObject* const Object : Inner)
	{
		// Entries read like "Class STGPawn" or "Enum EEnemyType". Both lists are sorted, so
		// registration order does not matter.
		Found.Add(Object->GetClass()->GetName() + TEXT(" ") + Object->GetName());
	}
	Found.Sort();

	TArray<FString> Expected = {TEXT("Enum EEnemyType")};
	for (const FClassRow& Row : ClassRows)
	{
		Expected.Add(FString(TEXT("Class ")) + Row.Class.Name);
	}
	Expected.Sort();
	EXPECT_EQ(Found, Expected);
}

TEST_F(ClassRegistration, PropertyAndFunctionCountsAndNativesInAlphabeticalOrder)
{
	for (const FClassRow& Row : ClassRows)
	{
		SCOPED_TRACE(Row.Class.Name);
		UClass* const Class = Row.Accessors.StaticClassOf();

		EXPECT_EQ(NumOwnFields<FProperty>(Class), Row.NumProperties);

		const TArray<FString> Expected = ToStrings(Row.Natives);
		EXPECT_EQ(NativeFunctionNames(Class), Expected);

		// The reflected functions: one per native, linked in the same order, each with its native.
		TArray<FString> Functions;
		// Children holds only functions here, and the assertion fails on anything else. For
		// STGHUDManager the chain must be ShowGameOver, ShowVictory, UpdateLives, UpdateScore,
		// UpdateTimer. STGGameMode must have none.
		for (const UField* Field = Class->Children; Field; Field = Field->Next)
		{
			Functions.Add(Field->GetName());
			const UFunction* const Function = Cast<UFunction>(Field);
			ASSERT_NE(Function, nullptr);
			EXPECT_TRUE(Function->HasAnyFunctionFlags(FUNC_Native));
			EXPECT_EQ(Function->GetOuter(), Class);
			// Every reflected function must also be bound to a native under the same name.
			EXPECT_NE(Class->FindNativeFunction(Field->GetFName()), nullptr);
		}
		EXPECT_EQ(Functions, Expected);
		EXPECT_EQ(Class->GetNumFunctions(), Expected.Num());
	}
}

TEST_F(ClassRegistration, ClassFlagsAreTheCompiledInOnesAndTheInheritedOnes)
{
	for (const FClassRow& Row : ClassRows)
	{
		SCOPED_TRACE(Row.Class.Name);
		ExpectClassFlags(Row.Accessors.StaticClassOf(), Row.Class.InheritedFlags);
	}
}

TEST_F(ClassRegistration, ClassMetadataIsGeneratedOrInherited)
{
	for (const FClassRow& Row : ClassRows)
	{
		SCOPED_TRACE(Row.Class.Name);
		ExpectClassMetaData(Row.Accessors.StaticClassOf(), Row.Class);
	}
}

TEST_F(ClassRegistration, EveryClassTakesTheEngineDefaultHooks)
{
	for (const FClassRow& Row : ClassRows)
	{
		SCOPED_TRACE(Row.Class.Name);
		// No class overrides these hooks: reference collection comes from AActor and the rest from
		// UObject's defaults.
		const FUObjectCppClassStaticFunctions& Hooks = Row.Accessors.StaticClassOf()->CppClassStaticFunctions;
		EXPECT_EQ(Hooks.GetAddReferencedObjects(), &AActor::AddReferencedObjects);
		EXPECT_EQ(Hooks.GetDeclareCustomVersions(), &UObject::DeclareCustomVersions);
		EXPECT_EQ(Hooks.GetAppendToClassSchema(), &UObject::AppendToClassSchema);
		EXPECT_EQ(Hooks.GetDeclareConstructClasses(), &UObject::DeclareConstructClasses);
	}
}

TEST_F(ClassRegistration, EveryReflectedBoolIsAWholeByteThatItsSetterSets)
{
	for (const FClassRow& Row : ClassRows)
	{
		UClass* const Class = Row.Accessors.StaticClassOf();
		// ExcludeSuper limits the check to bools the class declares itself.
		for (TFieldIterator<FBoolProperty> It(Class, EFieldIteratorFlags::ExcludeSuper); It; ++It)
		{
			const FBoolProperty* const Property = *It;
			SCOPED_TRACE(*(FString(Row.Class.Name) + TEXT(".") + Property->GetName()));
			ExpectWholeByteBool(*Property, Class->GetPropertiesSize());
		}
	}
}

TEST_F(ClassRegistration, HotReloadConstructorsSetMemberDefaultsAndMakeNoComponents)
{
	for (const FClassRow& Row : ClassRows)
	{
		SCOPED_TRACE(Row.Class.Name);
		UClass* const Class = Row.Accessors.StaticClassOf();
		const UObject* const Defaults = Class->GetDefaultObject();
		ASSERT_NE(Defaults, nullptr);

		// The object must come out with no root component, so the constructor made no components.
		UObject* const Object = ConstructForHotReload(Class);
		ASSERT_NE(Object, nullptr);
		EXPECT_EQ(CastChecked<AActor>(Object)->GetRootComponent(), nullptr);

		for (TFieldIterator<FProperty> It(Class, EFieldIteratorFlags::ExcludeSuper); It; ++It)
		{
			const FProperty* const Property = *It;
			SCOPED_TRACE(*Property->GetName());
			// References must stay null, while every other property must equal the default
			// object's value.
			if (const FObjectPropertyBase* const Reference = CastField<FObjectPropertyBase>(Property))
			{
				EXPECT_EQ(Reference->GetObjectPropertyValue_InContainer(Object), nullptr);
			}
			else
			{
				EXPECT_TRUE(Property->Identical_InContainer(Object, Defaults)) << "differs from the default object";
			}
		}
		// Each row's object is discarded before the next row.
		DiscardHotReloadObject(Object);
	}
}

TEST_F(ClassRegistration, TheEnemyTypeEnumIsAnEightBitEnumClassOfFourTypes)
{
	UEnum* const Enum = FindObject<UEnum>(nullptr, *(ModulePackageName() + TEXT(".EEnemyType")));
	ASSERT_NE(Enum, nullptr);
	// The generated construct function, StaticEnum and the lookup by path must all give the one
	// registered enum.
	EXPECT_EQ(Z_Construct_UEnum_Korvane_EEnemyType(), Enum);
	EXPECT_EQ(StaticEnum<EEnemyType>(), Enum);
	EXPECT_EQ(Enum->GetOuter(), FindObject<UPackage>(nullptr, *ModulePackageName()));
	EXPECT_EQ(Enum->GetName(), TEXT("EEnemyType"));
	EXPECT_EQ(Enum->CppType, TEXT("EEnemyType"));
	EXPECT_EQ(Enum->GetCppForm(), UEnum::ECppForm::EnumClass);
	EXPECT_EQ(Enum->GetEnumFlags(), EEnumFlags::None) << "not a flags enum";
	EXPECT_EQ(Enum->GetMetaData(TEXT("BlueprintType")), TEXT("true"));
	// A one-byte enum at compile time, matching the one-byte underlying property checked below.
	static_assert(sizeof(EEnemyType) == 1);

	const TCHAR* const Names[] = {TEXT("EEnemyType::Fodder"), TEXT("EEnemyType::Runner"), TEXT("EEnemyType::Turret"),
								  TEXT("EEnemyType::Tank")};
	// Names carry the "EEnemyType::" prefix of an enum class. Values follow index order: Fodder 0,
	// Runner 1, Turret 2, Tank 3.
	for (int32 Index = 0; Index < int32(UE_ARRAY_COUNT(Names)); ++Index)
	{
		SCOPED_TRACE(Names[Index]);
		EXPECT_EQ(Enum->GetNameByIndex(Index), FName(Names[Index]));
		EXPECT_EQ(Enum->GetValueByIndex(Index), Index);
	}
	EXPECT_EQ(Enum->GetIndexByName(FName(TEXT("EEnemyType::Tank"))), 3);

	// The enemy's type property stores the enum in its 8-bit underlying value.
	const FEnumProperty* const Property = FindFProperty<FEnumProperty>(ASTGEnemy::StaticClass(), TEXT("EnemyType"));
	ASSERT_NE(Property, nullptr);
	EXPECT_EQ(Property->GetEnum(), Enum);
	const FNumericProperty* const Underlying = Property->GetUnderlyingProperty();
	ASSERT_NE(Underlying, nullptr);
	// The enemy's property stores the enum in a one-byte byte property, the same width as the
	// static_assert above.
	EXPECT_TRUE(Underlying->IsA<FByteProperty>());
	EXPECT_EQ(Underlying->ElementSize, 1);
}
