// The game mode: its reflected class, the default pawn it names, and a play that it starts.

#include <gtest/gtest.h>

#include "CoreMinimal.h"
#include "Engine/LocalPlayer.h"
#include "EnhancedInputComponent.h"
#include "EnhancedInputSubsystems.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/PlayerController.h"
#include "InputAction.h"
#include "InputMappingContext.h"
#include "RegistrationExpectations.h"
#include "STGGameMode.h"
#include "STGPawn.h"
#include "Support/TestContentProject.h"
#include "Support/TestPlayer.h"
#include "Support/TestPrinters.h"
#include "Support/TestWorld.h"
#include "UObject/Class.h"
#include "UObject/UnrealType.h"
#include "UObject/UObjectGlobals.h"

// Gives CLASS_ACCESSORS(ASTGGameMode) in the registration test something to refer to.
DECLARE_CLASS_CONSTRUCTION_FUNCTIONS(ASTGGameMode);

namespace
{
using GameModeRegistration = TClassRegistrationTest<ASTGGameMode>;

// A designer's project: a ship subclass carrying its own input assets, a game mode subclass naming that ship,
// and a level that plays with that game mode.
const TCHAR* const ShipSubclass = TEXT(R"({
	"Kind": "Class",
	"Parent": "/Script/Korvane.STGPawn",
	"Defaults": {
		"DefaultMappingContext": "/Game/Input/IMC_Ship",
		"MoveAction": "/Game/Input/IA_Move",
		"FireAction": "/Game/Input/IA_Fire",
		"SpecialAction": "/Game/Input/IA_ClearScreen",
		"CheatInvincibleAction": "/Game/Input/IA_Cheat",
		"MoveSpeed": 600
	}
})");

// A subclass whose only default is the ship subclass. The play tests use it to check which pawn
// gets spawned.
const TCHAR* const GameModeSubclass = TEXT(R"({
	"Kind": "Class",
	"Parent": "/Script/Korvane.STGGameMode",
	"Defaults": { "DefaultPawnClass": "/Game/Blueprints/BP_TestShip" }
})");

// W and D both feed the Axis2D move action; SwizzleAxis on W puts it on the other axis. Each of
// the ship's other actions has its own key.
const TCHAR* const MappingContext = TEXT(R"({
	"Kind": "InputMappingContext",
	"Mappings": [
		{ "Action": "/Game/Input/IA_Move", "Key": "W", "Modifiers": ["SwizzleAxis"] },
		{ "Action": "/Game/Input/IA_Move", "Key": "D" },
		{ "Action": "/Game/Input/IA_Fire", "Key": "SpaceBar" },
		{ "Action": "/Game/Input/IA_ClearScreen", "Key": "E" },
		{ "Action": "/Game/Input/IA_Cheat", "Key": "I" }
	]
})");

// The player start at (-600, 100, 0) is where the spawned ship is expected to stand.
const TCHAR* const Level = TEXT(R"({
	"Kind": "Level",
	"GameMode": "/Game/Blueprints/BP_TestMode",
	"Actors": [ { "Class": "/Script/Engine.PlayerStart", "Name": "Start", "Location": [-600, 100, 0] } ]
})");

// gtest runs the constructor before SetUp. All content is written in the constructor, so it exists
// before SetUp opens the level.
class FGameModePlayTest : public ::testing::Test
{
protected:
	FGameModePlayTest()
	{
		// The move action is given Axis2D. The other three use the asset's default value type.
		Project.WriteContentFile(TEXT("Input/IA_Move.json"),
								 TEXT(R"({ "Kind": "InputAction", "ValueType": "Axis2D" })"));
		for (const TCHAR* const Name : {TEXT("IA_Fire"), TEXT("IA_ClearScreen"), TEXT("IA_Cheat")})
		{
			Project.WriteContentFile(FString::Printf(TEXT("Input/%s.json"), Name),
									 TEXT(R"({ "Kind": "InputAction" })"));
		}
		Project.WriteContentFile(TEXT("Input/IMC_Ship.json"), MappingContext);
		Project.WriteContentFile(TEXT("Blueprints/BP_TestShip.json"), ShipSubclass);
		Project.WriteContentFile(TEXT("Blueprints/BP_TestMode.json"), GameModeSubclass);
		Project.WriteContentFile(TEXT("Maps/Play.json"), Level);
	}

	virtual void SetUp() override
	{
		FString Error;
		// An ASSERT failure in SetUp ends the test before its body runs, so the body can rely on
		// the level, the controller and Subsystem.
		ASSERT_TRUE(Test.OpenLevel(TEXT("/Game/Maps/Play"), &Error)) << *Error;
		Test.BeginPlay();
		ASSERT_NE(Player.GetController(), nullptr);
		// The subsystem belongs to player 0's local player. That is where the ship's context
		// should be applied.
		Subsystem =
			ULocalPlayer::GetSubsystem<UEnhancedInputLocalPlayerSubsystem>(Player.GetController()->GetLocalPlayer());
		ASSERT_NE(Subsystem, nullptr);
	}

	static UClass* ShipClass()
	{
		// The _C suffix names the generated class of the BP_TestShip asset.
		return LoadClass<ASTGPawn>(nullptr, TEXT("/Game/Blueprints/BP_TestShip.BP_TestShip_C"));
	}

	// The priority the context is applied at, or none.
	TOptional<int32> AppliedPriority(const UInputMappingContext* const Context) const
	{
		// HasMappingContext writes the applied priority into Priority only when it returns true.
		// Otherwise an unset optional is returned.
		int32 Priority = 0;
		return Subsystem->HasMappingContext(Context, Priority) ? TOptional<int32>(Priority) : TOptional<int32>();
	}

	// Declared first: the world goes before the content it was made from.
	FTestContentProject Project;
	FTestWorld Test;
	FTestPlayer Player{Test.GetWorld()};
	// Set in SetUp. Null only if SetUp failed, and then no test body runs.
	UEnhancedInputLocalPlayerSubsystem* Subsystem = nullptr;
};
using GameModePlay = FGameModePlayTest;
} // namespace

TEST_F(GameModeRegistration, IsATransientNotPlaceableGameModeClassOfTheModulesPackage)
{
	UClass* const Class = ClassUnderTest();
	// The class object must exist once, built at module start rather than by this test.
	ExpectOneClassObject(CLASS_ACCESSORS(ASTGGameMode), EClassConstruction::AlreadyConstructed);
	// Parent AGameModeBase, package "Game", transient and not placeable. The two strings are
	// compared as they stand.
	ExpectModuleClass(Class, {TEXT("STGGameMode"), &AGameModeBase::StaticClass, TEXT("Game"),
							  CLASS_Transient | CLASS_NotPlaceable,
							  TEXT("Info Rendering MovementReplication Replication Actor Input Movement Collision "
								   "Rendering HLOD WorldPartition DataLayers Transformation"),
							  TEXT("Input|MouseInput Input|TouchInput")});

	// Nothing of its own for the editor or visual scripts.
	EXPECT_EQ(NumOwnFields<FProperty>(Class), 0);
	EXPECT_EQ(NumOwnFields<UFunction>(Class), 0);
	// No native function entries either, matching the zero UFunctions above.
	EXPECT_EQ(Class->NativeFunctionLookupTable.Num(), 0);
}

TEST_F(GameModeRegistration, TheDefaultObjectNamesExactlyTheShipAndStartsPlayersWithIt)
{
	const ASTGGameMode* const Defaults = GetDefault<ASTGGameMode>();
	ASSERT_NE(Defaults, nullptr);
	// The default object names exactly ASTGPawn, not a subclass.
	EXPECT_EQ(Defaults->DefaultPawnClass.Get(), ASTGPawn::StaticClass());
	EXPECT_FALSE(Defaults->bStartPlayersAsSpectators);
	// The rest is the engine base's.
	const AGameModeBase* const Base = GetDefault<AGameModeBase>();
	// These must equal the engine base's defaults, so the game mode changes nothing but the pawn
	// class and spectator start.
	EXPECT_EQ(Defaults->PlayerControllerClass.Get(), Base->PlayerControllerClass.Get());
	EXPECT_EQ(Defaults->bPauseable, Base->bPauseable);
	EXPECT_EQ(Defaults->bUseSeamlessTravel, Base->bUseSeamlessTravel);
	EXPECT_EQ(Defaults->PrimaryActorTick.bCanEverTick, Base->PrimaryActorTick.bCanEverTick);
}

TEST_F(GameModeRegistration, OnlyTheDefaultConstructorNamesTheShip)
{
	// A mode built through ConstructForHotReload must not carry ASTGPawn. Only the default
	// constructor may set it.
	ASTGGameMode* const Mode = ConstructForHotReload<ASTGGameMode>();
	ASSERT_NE(Mode, nullptr);
	EXPECT_NE(Mode->DefaultPawnClass.Get(), ASTGPawn::StaticClass());
	DiscardHotReloadObject(Mode);
}

TEST_F(GameModePlay, TheControllerPossessesTheSubclassShipAtThePlayerStartWithItsContextAppliedOnce)
{
	UWorld* const World = Test.GetWorld();
	ASSERT_NE(World->GetAuthGameMode(), nullptr);
	EXPECT_TRUE(World->GetAuthGameMode()->IsA(ASTGGameMode::StaticClass()));
	// IsA passes but the exact class differs, so the level's Blueprint subclass of the mode is
	// running.
	EXPECT_NE(World->GetAuthGameMode()->GetClass(), ASTGGameMode::StaticClass());

	ASTGPawn* const Ship = Player.GetPawn<ASTGPawn>();
	ASSERT_NE(Ship, nullptr);
	ASSERT_NE(ShipClass(), nullptr);
	EXPECT_EQ(Ship->GetClass(), ShipClass());
	EXPECT_EQ(Ship->GetController(), Player.GetController());
	EXPECT_TRUE(Ship->GetActorLocation().Equals(FVector(-600.0, 100.0, 0.0), 1e-9));
	// 600 comes from the ship subclass's defaults and 3 from the pawn's own. This proves the
	// designer's class was spawned with its values.
	EXPECT_FLOAT_EQ(Ship->MoveSpeed, 600.0f);
	EXPECT_EQ(Ship->CurrentLives, 3);

	// Possessed before it began play: both tries ran, the context is applied at priority 0.
	ASSERT_NE(Ship->DefaultMappingContext, nullptr);
	// Priority 0 and exactly once: adding the same context twice would still report one priority.
	EXPECT_EQ(AppliedPriority(Ship->DefaultMappingContext), TOptional<int32>(0));

	// The six bindings, in order, on the component the engine made for the ship.
	const UEnhancedInputComponent* const Input = Cast<UEnhancedInputComponent>(Ship->InputComponent);
	ASSERT_NE(Input, nullptr);
	struct FBinding
	{
		const UInputAction* Action;
		ETriggerEvent Event;
	};
	// Order matters: move Triggered and Completed, fire Started and Completed, then special and
	// cheat on Started.
	const FBinding Expected[] = {
		{Ship->MoveAction, ETriggerEvent::Triggered},  {Ship->MoveAction, ETriggerEvent::Completed},
		{Ship->FireAction, ETriggerEvent::Started},	   {Ship->FireAction, ETriggerEvent::Completed},
		{Ship->SpecialAction, ETriggerEvent::Started}, {Ship->CheatInvincibleAction, ETriggerEvent::Started},
	};
	const auto& Bindings = Input->GetActionEventBindings();
	// The count comes first, so the index loop cannot read past either array.
	ASSERT_EQ(Bindings.Num(), int32(UE_ARRAY_COUNT(Expected)));
	for (int32 Index = 0; Index < Bindings.Num(); ++Index)
	{
		SCOPED_TRACE(Index);
		ASSERT_NE(Expected[Index].Action, nullptr);
		EXPECT_EQ(Bindings[Index]->GetAction(), Expected[Index].Action);
		EXPECT_EQ(Bindings[Index]->GetTriggerEvent(), Expected[Index].Event);
	}
}

TEST_F(GameModePlay, AShipThatPlaysBeforeItIsPossessedGetsTheContextOnPossessionAndNeverTwice)
{
	APlayerController* const Controller = Player.GetController();
	ASTGPawn* const First = Player.GetPawn<ASTGPawn>();
	ASSERT_NE(First, nullptr);
	const UInputMappingContext* const Context = First->DefaultMappingContext;
	// After unpossessing, the context is removed by hand, so any later application can only come
	// from the new possession.
	Controller->UnPossess();
	Subsystem->RemoveMappingContext(Context);
	ASSERT_FALSE(AppliedPriority(Context).IsSet());

	// Spawned into a running world: it begins play with no controller, so only possession can apply it.
	ASTGPawn* const Second = Cast<ASTGPawn>(Test.Spawn(ShipClass()));
	ASSERT_NE(Second, nullptr) << *Test.GetLastError();
	EXPECT_FALSE(AppliedPriority(Context).IsSet());
	Controller->Possess(Second);
	EXPECT_EQ(AppliedPriority(Context), TOptional<int32>(0));

	// A context applied already is left as it is: it keeps the priority it was given elsewhere.
	Controller->UnPossess();
	// Priority 7 differs from the 0 that possession uses, so the check can tell whether possession
	// added the context again.
	Subsystem->AddMappingContext(Context, 7);
	Controller->Possess(First);
	// The priority stays 7, so possession skips a context that is already applied and does not
	// re-add it at 0.
	EXPECT_EQ(AppliedPriority(Context), TOptional<int32>(7));
}
