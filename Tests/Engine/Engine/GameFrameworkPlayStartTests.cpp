// Play with a game mode: the game mode, player 0's controller and pawn at the player start, possession and
// the pawn's input set-up, in both orders of possession and BeginPlay.

#include "ContentTestFixture.h"
#include "EngineTestFixture.h"

#include "Components/InputComponent.h"
#include "Engine/LocalPlayer.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/InputSettings.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/PlayerStart.h"
#include "Kismet/GameplayStatics.h"
#include "Support/TestPlayer.h"
#include "TestGameMode.h"
#include "TestInputComponent.h"
#include "TestPossessionPawn.h"
#include "TestRecordingActor.h"
#include "TestPawnlessStartGameMode.h"

namespace
{
// Player is built from the world of the base fixture's Test, which already exists because base
// classes are constructed before members.
class FPlayStart : public FEngineTest
{
protected:
	FTestPlayer Player{Test.GetWorld()};

	// Sets the game mode first and then begins play; the tests that call this expect player 0 to
	// have joined once it returns.
	void StartPlay(UClass* GameModeClass)
	{
		Test.GetWorld()->SetDefaultGameMode(GameModeClass);
		Test.BeginPlay();
	}
};

using FPlayStartFromContent = FContentTest;

// Restores the project's input component class when a test changed it.
struct FInputComponentClassScope
{
	// Saved is read when the scope is built, before the test changes the setting, and written back
	// in the destructor, which also runs when an ASSERT leaves the test early.
	FString Saved = UInputSettings::GetDefaultInputComponentClassPath();
	~FInputComponentClassScope() { UInputSettings::SetDefaultInputComponentClassPath(Saved); }
};
} // namespace

// Placed is spawned before any pawn exists, so it entered the world first. Of the two player
// starts the first one spawned is expected, and its pitch of 10 is dropped, so the pawn faces yaw
// 90 only.
TEST_F(FPlayStart, TheGameModeSpawnsAControllerAndPossessesThePawnAtThePlayerStartBeforeThePlacedActorsPlay)
{
	Test.Spawn<ATestRecordingActor>(FVector::ZeroVector, FRotator::ZeroRotator, FString(), TEXT("Placed"));
	Test.Spawn<APlayerStart>(FVector(100.0, 200.0, 30.0), FRotator(10.0, 90.0, 0.0), FString(), TEXT("Start"));
	Test.Spawn<APlayerStart>(FVector(-500.0, 0.0, 0.0), FRotator::ZeroRotator, FString(), TEXT("LaterStart"));

	StartPlay(ATestGameMode::StaticClass());

	UWorld* const World = Test.GetWorld();
	ASSERT_NE(World->GetAuthGameMode(), nullptr);
	EXPECT_EQ(World->GetAuthGameMode()->GetClass(), ATestGameMode::StaticClass());

	APlayerController* const Controller = Player.GetController();
	ASSERT_NE(Controller, nullptr);
	EXPECT_EQ(Controller->GetClass(), APlayerController::StaticClass());
	EXPECT_EQ(UGameplayStatics::GetPlayerController(World, 1), nullptr) << "one local player";
	ASSERT_NE(Controller->GetLocalPlayer(), nullptr);
	EXPECT_EQ(Controller->GetLocalPlayer()->PlayerController, Controller);
	EXPECT_EQ(World->GetFirstLocalPlayerFromController(), Controller->GetLocalPlayer());

	ATestPossessionPawn* const Pawn = Player.GetPawn<ATestPossessionPawn>();
	ASSERT_NE(Pawn, nullptr);
	EXPECT_EQ(UGameplayStatics::GetPlayerPawn(World, 0), Pawn);
	EXPECT_EQ(Controller->GetPawn(), Pawn);
	EXPECT_EQ(Pawn->GetController(), Controller);
	EXPECT_TRUE(Pawn->IsLocallyControlled());
	EXPECT_TRUE(Pawn->IsPlayerControlled());
	EXPECT_TRUE(Pawn->GetActorLocation().Equals(FVector(100.0, 200.0, 30.0), 1e-9)) << "at the first player start";
	EXPECT_TRUE(Pawn->GetActorRotation().Equals(FRotator(0.0, 90.0, 0.0), 1e-9)) << "facing its yaw only";
	EXPECT_EQ(Player.GetViewTarget(), Pawn) << "possession makes the pawn the view target";
	EXPECT_EQ(Pawn->ControllerAtBeginPlay, Controller) << "possessed before it begins play";

	// Possession and input set-up come first, then everything plays in the order it entered the world.
	TArray<FString> Order;
	// Keeps only the pawn's entries and the placed actor's BeginPlay from the journal, so that
	// entries from other actors do not disturb the order checked below.
	for (const FString& Entry : Journal())
	{
		if (Entry.StartsWith(TEXT("Pawn.")) || Entry == TEXT("Placed.BeginPlay"))
		{
			Order.Add(Entry);
		}
	}
	EXPECT_EQ(Order, (TArray<FString>{TEXT("Pawn.PossessedBy(PlayerController)"),
									  TEXT("Pawn.SetupPlayerInputComponent(InputComponent)"), TEXT("Placed.BeginPlay"),
									  TEXT("Pawn.BeginPlay")}));

	// The pawn's component is of the configured class (the engine's own here), owned by the pawn.
	ASSERT_NE(Pawn->LastSetupComponent, nullptr);
	// The component passed to SetupPlayerInputComponent is the one the pawn keeps as its
	// InputComponent.
	EXPECT_EQ(Pawn->LastSetupComponent, Pawn->InputComponent.Get());
	EXPECT_EQ(Pawn->LastSetupComponent->GetClass(), UInputComponent::StaticClass());
	EXPECT_EQ(Pawn->LastSetupComponent->GetOwner(), Pawn);
	ASSERT_NE(Controller->InputComponent, nullptr);
	EXPECT_EQ(Controller->InputComponent->GetOwner(), Controller);

	// Five more frames must not possess the pawn or set up its input again: each of these stays at
	// one entry.
	Test.Step(5);
	EXPECT_EQ(FTestJournal::Get().Count(TEXT("Pawn.SetupPlayerInputComponent(InputComponent)")), 1);
	EXPECT_EQ(FTestJournal::Get().Count(TEXT("Pawn.PossessedBy(PlayerController)")), 1);
}

TEST_F(FPlayStart, WithoutAPlayerStartThePawnStartsAtTheOrigin)
{
	StartPlay(ATestGameMode::StaticClass());
	ASSERT_NE(Player.GetPawn(), nullptr);
	EXPECT_TRUE(Player.GetPawn()->GetActorLocation().Equals(FVector::ZeroVector, 1e-9));
}

TEST_F(FPlayStart, WithoutAGameModeNoPlayerJoins)
{
	Test.BeginPlay();
	EXPECT_EQ(Test.GetWorld()->GetAuthGameMode(), nullptr);
	EXPECT_EQ(Player.GetController(), nullptr);
	EXPECT_EQ(Player.GetPawn(), nullptr);
	EXPECT_FALSE(Player.PressKey(EKeys::W)) << "no player to take the key";
}

// This game mode lets players start without a pawn. Restarting the player after BeginPlay spawns a
// pawn that begins play at once, with no controller yet, and only afterwards is possessed and has
// its input set up: the reverse of the order in the first test.
TEST_F(FPlayStart, APlayerRestartedAfterPlayBeganGetsAPawnThatPlaysBeforeItIsPossessed)
{
	StartPlay(ATestPawnlessStartGameMode::StaticClass());
	APlayerController* const Controller = Player.GetController();
	ASSERT_NE(Controller, nullptr);
	EXPECT_EQ(Player.GetPawn(), nullptr) << "players start as spectators";
	EXPECT_EQ(Journal(TEXT("Pawn.")), TArray<FString>());

	Test.GetWorld()->GetAuthGameMode()->RestartPlayer(Controller);

	ATestPossessionPawn* const Pawn = Player.GetPawn<ATestPossessionPawn>();
	ASSERT_NE(Pawn, nullptr);
	EXPECT_EQ(Pawn->ControllerAtBeginPlay, nullptr);
	EXPECT_EQ(Journal(TEXT("Pawn.")),
			  (TArray<FString>{TEXT("Pawn.BeginPlay"), TEXT("Pawn.PossessedBy(PlayerController)"),
							   TEXT("Pawn.SetupPlayerInputComponent(InputComponent)")}));
}

// The first input component is destroyed on UnPossess, and the view falls back to the controller.
// Possessing the same pawn again after a frame sets up a fresh component, so the journal ends with
// two set-ups, one from the start of play and one from here, and with one unpossession.
TEST_F(FPlayStart, EachPossessionSetsUpANewInputComponentAndUnpossessionDestroysIt)
{
	StartPlay(ATestGameMode::StaticClass());
	APlayerController* const Controller = Player.GetController();
	ATestPossessionPawn* const Pawn = Player.GetPawn<ATestPossessionPawn>();
	ASSERT_NE(Pawn, nullptr);
	UInputComponent* const First = Pawn->InputComponent;
	ASSERT_NE(First, nullptr);

	Controller->UnPossess();
	EXPECT_EQ(Controller->GetPawn(), nullptr);
	EXPECT_EQ(Pawn->GetController(), nullptr);
	EXPECT_EQ(Pawn->InputComponent, nullptr);
	EXPECT_TRUE(First->IsBeingDestroyed());
	EXPECT_EQ(Player.GetViewTarget(), Controller) << "the view goes back to the controller";
	Test.Step();

	Controller->Possess(Pawn);
	EXPECT_EQ(Controller->GetPawn(), Pawn);
	ASSERT_NE(Pawn->InputComponent, nullptr);
	EXPECT_EQ(Pawn->LastSetupComponent, Pawn->InputComponent.Get());
	EXPECT_EQ(FTestJournal::Get().Count(TEXT("Pawn.SetupPlayerInputComponent(InputComponent)")), 2);
	EXPECT_EQ(FTestJournal::Get().Count(TEXT("Pawn.UnPossessed")), 1);
}

// Destroying the pawn unpossesses it at once, and only once; after two frames the player still has
// no pawn and views through the controller.
TEST_F(FPlayStart, ADestroyedPawnLeavesItsControllerWithoutAPawn)
{
	StartPlay(ATestGameMode::StaticClass());
	APawn* const Pawn = Player.GetPawn();
	ASSERT_NE(Pawn, nullptr);
	Pawn->Destroy();
	EXPECT_EQ(Player.GetController()->GetPawn(), nullptr);
	EXPECT_EQ(FTestJournal::Get().Count(TEXT("Pawn.UnPossessed")), 1);
	Test.Step(2);
	EXPECT_EQ(Player.GetPawn(), nullptr);
	EXPECT_EQ(Player.GetViewTarget(), Player.GetController());
}

// Both the pawn's and the controller's input components take the class set in the input settings;
// the scope restores the previous path when the test ends.
TEST_F(FPlayStart, PawnsAndControllersGetTheInputComponentClassTheProjectConfigures)
{
	const FInputComponentClassScope Restore;
	UInputSettings::SetDefaultInputComponentClass(UTestInputComponent::StaticClass());

	StartPlay(ATestGameMode::StaticClass());
	ATestPossessionPawn* const Pawn = Player.GetPawn<ATestPossessionPawn>();
	ASSERT_NE(Pawn, nullptr);
	ASSERT_NE(Pawn->LastSetupComponent, nullptr);
	EXPECT_EQ(Pawn->LastSetupComponent->GetClass(), UTestInputComponent::StaticClass());
	EXPECT_EQ(Player.GetController()->InputComponent->GetClass(), UTestInputComponent::StaticClass());

	// A path that names no input component class falls back to the engine's.
	UInputSettings::SetDefaultInputComponentClassPath(TEXT("/Script/Engine.Actor"));
	// Actor is a class but not an input component, so the getter returns UInputComponent instead.
	EXPECT_EQ(UInputSettings::GetDefaultInputComponentClass().Get(), UInputComponent::StaticClass());
}

// There is no SetDefaultGameMode call here: the game mode comes from the level file, an editor
// subclass of GameModeBase whose DefaultPawnClass is set by path. The pawn must take the placed
// start's location (300, -50, 0) and its yaw of 45.
TEST_F(FPlayStartFromContent, ALevelNamingAnEditorSubclassOfAGameModePlaysWithItsPawnAtThePlacedPlayerStart)
{
	Project.WriteContentFile(TEXT("Blueprints/BP_GameMode.json"), TEXT(R"({
	"Kind": "Class",
	"Parent": "/Script/Engine.GameModeBase",
	"Defaults": { "DefaultPawnClass": "/Script/EngineTests.TestPossessionPawn" }
})"));
	Project.WriteContentFile(TEXT("Maps/Arena.json"), TEXT(R"({
	"Kind": "Level",
	"GameMode": "/Game/Blueprints/BP_GameMode",
	"Actors": [
		{ "Class": "/Script/Engine.PlayerStart", "Name": "Start", "Location": [300, -50, 0], "Rotation": [0, 45, 0] }
	]
})"));

	FString Error;
	// The level is opened before BeginPlay, so that play starts with its game mode and its player
	// start in place.
	ASSERT_TRUE(Test.OpenLevel(TEXT("/Game/Maps/Arena"), &Error)) << *Error;
	Test.BeginPlay();

	const AGameModeBase* const GameMode = Test.GetWorld()->GetAuthGameMode();
	ASSERT_NE(GameMode, nullptr);
	EXPECT_EQ(GameMode->GetClass()->GetName(), TEXT("BP_GameMode_C"));
	const APawn* const Pawn = UGameplayStatics::GetPlayerPawn(Test.GetWorld(), 0);
	ASSERT_NE(Pawn, nullptr);
	EXPECT_EQ(Pawn->GetClass(), ATestPossessionPawn::StaticClass());
	EXPECT_TRUE(Pawn->GetActorLocation().Equals(FVector(300.0, -50.0, 0.0), 1e-9));
	EXPECT_TRUE(Pawn->GetActorRotation().Equals(FRotator(0.0, 45.0, 0.0), 1e-9));
}
