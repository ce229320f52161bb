// The game framework classes as reflection shows them: flags, config names, inherited categories and the
// settings the editor offers.

#include "EngineTestFixture.h"

#include "Camera/CameraComponent.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/PlayerStart.h"
#include "UObject/UnrealType.h"

namespace
{
// One row per class. Class holds the StaticClass function rather than its result, so the class is
// fetched inside the test, after the fixture has registered the loaded types. Every flag in
// FlagsSet must be present and none of FlagsClear. The category strings are compared verbatim with
// the class metadata, so order, spacing and repeated names all count, and an empty string expects
// empty metadata.
struct FClassCase
{
	const char* Name;
	UClass* (*Class)();
	EClassFlags FlagsSet;
	EClassFlags FlagsClear;
	const TCHAR* ConfigName;
	const TCHAR* HideCategories;
	const TCHAR* ShowCategories;
};

// A case shows in test lists and failure messages by its name.
void PrintTo(const FClassCase& Case, std::ostream* Stream)
{
	*Stream << Case.Name;
}

// Registers the loaded types before each parameter runs, so StaticClass and its metadata are ready
// when the test body reads them.
class FGameFrameworkClasses : public ::testing::TestWithParam<FClassCase>
{
protected:
	FGameFrameworkClasses() { FTestWorld::RegisterLoadedTypes(); }
};

// PlayerStart's CLASS_None makes the all-flags check pass trivially, so for it only the cleared
// flags and the strings are tested.
const FClassCase ClassCases[] = {
	{"GameModeBase", &AGameModeBase::StaticClass, CLASS_Config | CLASS_Transient | CLASS_NotPlaceable, CLASS_Abstract,
	 TEXT("Game"),
	 TEXT("Info Rendering MovementReplication Replication Actor Input Movement Collision Rendering HLOD WorldPartition "
		  "DataLayers Transformation"),
	 TEXT("Input|MouseInput Input|TouchInput")},
	{"Pawn", &APawn::StaticClass, CLASS_Config, CLASS_Abstract | CLASS_NotPlaceable | CLASS_Transient, TEXT("Game"),
	 TEXT("Navigation"), TEXT("")},
	{"PlayerController", &APlayerController::StaticClass, CLASS_Config | CLASS_NotPlaceable,
	 CLASS_Abstract | CLASS_Transient, TEXT("Game"), TEXT("Collision Rendering Transformation"), TEXT("")},
	{"PlayerStart", &APlayerStart::StaticClass, CLASS_None, CLASS_Abstract | CLASS_NotPlaceable, TEXT("Engine"),
	 TEXT("Collision"), TEXT("")},
};
} // namespace

TEST_P(FGameFrameworkClasses, HaveTheEnginesFlagsConfigNameAndInheritedCategories)
{
	const FClassCase& Case = GetParam();
	const UClass* const Class = Case.Class();
	// On failure the actual flags print in hex, for comparison bit by bit with the EClassFlags
	// values.
	EXPECT_TRUE(Class->HasAllClassFlags(Case.FlagsSet))
		<< Case.Name << " flags " << std::hex << (uint32)Class->ClassFlags;
	EXPECT_FALSE(Class->HasAnyClassFlags(Case.FlagsClear))
		<< Case.Name << " flags " << std::hex << (uint32)Class->ClassFlags;
	EXPECT_EQ(Class->ClassConfigName, FName(Case.ConfigName)) << Case.Name;
	EXPECT_EQ(Class->GetMetaData(TEXT("HideCategories")), FString(Case.HideCategories)) << Case.Name;
	EXPECT_EQ(Class->GetMetaData(TEXT("ShowCategories")), FString(Case.ShowCategories)) << Case.Name;
}

// Each case's Name becomes the parameter suffix of its generated test name, so names must be
// unique and made only of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Classes, FGameFrameworkClasses, ::testing::ValuesIn(ClassCases),
						 [](const ::testing::TestParamInfo<FClassCase>& Info) { return std::string(Info.param.Name); });

// DefaultPawnClass and PlayerControllerClass must be reflected class properties limited to APawn
// and APlayerController. The three bool settings must not be found by reflection at all, yet their
// defaults still read normally from C++.
TEST(FGameFrameworkSettings, TheGameModesClassSettingsAreReflectedAndItsBitSettingsAreNot)
{
	FTestWorld::RegisterLoadedTypes();
	const UClass* const GameMode = AGameModeBase::StaticClass();

	const FClassProperty* const PawnClass = FindFProperty<FClassProperty>(GameMode, TEXT("DefaultPawnClass"));
	ASSERT_NE(PawnClass, nullptr);
	EXPECT_EQ(PawnClass->MetaClass, APawn::StaticClass());
	EXPECT_TRUE(PawnClass->HasAnyPropertyFlags(CPF_Edit));
	const FClassProperty* const ControllerClass =
		FindFProperty<FClassProperty>(GameMode, TEXT("PlayerControllerClass"));
	ASSERT_NE(ControllerClass, nullptr);
	EXPECT_EQ(ControllerClass->MetaClass, APlayerController::StaticClass());

	for (const TCHAR* BitSetting : {TEXT("bStartPlayersAsSpectators"), TEXT("bUseSeamlessTravel"), TEXT("bPauseable")})
	{
		EXPECT_EQ(FindFProperty<FProperty>(GameMode, BitSetting), nullptr) << TCHAR_TO_UTF8(BitSetting);
	}

	const AGameModeBase* const Defaults = GameMode->GetDefaultObject<AGameModeBase>();
	EXPECT_EQ(Defaults->DefaultPawnClass.Get(), APawn::StaticClass());
	EXPECT_EQ(Defaults->PlayerControllerClass.Get(), APlayerController::StaticClass());
	EXPECT_FALSE(Defaults->bStartPlayersAsSpectators);
	EXPECT_FALSE(Defaults->bUseSeamlessTravel);
	EXPECT_TRUE(Defaults->bPauseable);

	// The camera component's defaults are checked here too: a 90 degree perspective view, with
	// FieldOfView reflected as a float.
	const UCameraComponent* const Camera = UCameraComponent::StaticClass()->GetDefaultObject<UCameraComponent>();
	EXPECT_EQ(Camera->FieldOfView, 90.0f);
	EXPECT_EQ(Camera->ProjectionMode, ECameraProjectionMode::Perspective);
	EXPECT_NE(FindFProperty<FFloatProperty>(UCameraComponent::StaticClass(), TEXT("FieldOfView")), nullptr);
}
