// Action events frame by frame: Started, Triggered while held, Completed with the value at release; the
// two-axis move of eight keys through negate and swizzle modifiers, their values accumulated as the action asks; what
// happens to bindings that cannot fire.

#include "EnhancedInputTestFixture.h"

namespace
{
using FEnhancedInputEvents = FEnhancedInputTest;
} // namespace

// The game mode's player and pawn use Enhanced Input's component and player input, and the
// subsystem points at that same player.
TEST_F(FEnhancedInputEvents, WhileThePluginIsLoadedPlayersAndPawnsGetEnhancedInputsClasses)
{
	APlayerController* const Controller = Player.GetController();
	EXPECT_EQ(Pawn->SetupComponent, Pawn->InputComponent.Get());
	EXPECT_EQ(Pawn->SetupComponent->GetClass(), UEnhancedInputComponent::StaticClass());
	EXPECT_EQ(Controller->InputComponent->GetClass(), UEnhancedInputComponent::StaticClass());
	EXPECT_EQ(Controller->PlayerInput->GetClass(), UEnhancedPlayerInput::StaticClass());
	EXPECT_EQ(Subsystem->GetLocalPlayer(), Controller->GetLocalPlayer());
	EXPECT_EQ(Subsystem->GetPlayerInput(), Controller->PlayerInput.Get());
}

// Records read as "Handler@Frame=Value". Frame 1 is idle; the key is down for frames 2 to 4, one
// Triggered each; the release completes in frame 5 with false. Frame 6 shows Completed comes once.
// Ongoing and Canceled never fire for a plain key.
TEST_F(FEnhancedInputEvents, AKeyHeldThreeFramesStartsTriggersEachFrameAndCompletesWithZeroOnRelease)
{
	UInputAction* const Fire = MapFireToSpaceBar();

	// Bound before Started: Started still comes first in the frame the action starts.
	for (const ETriggerEvent Event : {ETriggerEvent::Triggered, ETriggerEvent::Completed, ETriggerEvent::Started,
									  ETriggerEvent::Ongoing, ETriggerEvent::Canceled})
	{
		Pawn->BindRecorder(Fire, Event);
	}

	Test.Step();
	EXPECT_EQ(Pawn->Describe(), TArray<FString>()) << "nothing before the key goes down";

	ASSERT_TRUE(Player.PressKey(EKeys::SpaceBar));
	Test.Step(3);
	ASSERT_TRUE(Player.ReleaseKey(EKeys::SpaceBar));
	// Two steps, so that a second Completed would appear if there were one.
	Test.Step(2);
	EXPECT_EQ(Pawn->Describe(),
			  (TArray<FString>{TEXT("OnStarted@2=true"), TEXT("OnTriggered@2=true"), TEXT("OnTriggered@3=true"),
							   TEXT("OnTriggered@4=true"), TEXT("OnCompleted@5=false")}));

	const UEnhancedPlayerInput* const PlayerInput = Subsystem->GetPlayerInput();
	// After release, the action's stored value is false again.
	EXPECT_FALSE(PlayerInput->GetActionValue(Fire).Get<bool>());
}

TEST_F(FEnhancedInputEvents, AKeyTappedBetweenTwoFramesActsForOneFrame)
{
	UInputAction* const Fire = MapFireToSpaceBar();
	Pawn->BindRecorder(Fire, ETriggerEvent::Started);
	Pawn->BindRecorder(Fire, ETriggerEvent::Triggered);
	Pawn->BindRecorder(Fire, ETriggerEvent::Completed);

	// Pressed and released before a frame runs, the key still starts and triggers in frame 1 and
	// completes in frame 2.
	ASSERT_TRUE(Player.TapKey(EKeys::SpaceBar));
	Test.Step(2);
	EXPECT_EQ(Pawn->Describe(),
			  (TArray<FString>{TEXT("OnStarted@1=true"), TEXT("OnTriggered@1=true"), TEXT("OnCompleted@2=false")}));
}

namespace
{
// One set of held keys for the move action built by MakeMoveContext.
struct FMoveCase
{
	const char* Name;
	TArray<FKey> Keys;
	// The move value while the keys are held; (0, 0) when the action does not trigger.
	FVector2D Expected;
	// Only the Cumulative cases change this.
	EInputActionAccumulationBehavior Accumulation = EInputActionAccumulationBehavior::TakeHighestAbsoluteValue;
};

// A case shows in test lists and failure messages by its name.
void PrintTo(const FMoveCase& Case, std::ostream* Stream)
{
	*Stream << Case.Name;
}

class FTwoAxisMove : public FEnhancedInputTest, public ::testing::WithParamInterface<FMoveCase>
{
};

// Keeps the table rows short.
constexpr EInputActionAccumulationBehavior Cumulative = EInputActionAccumulationBehavior::Cumulative;

// In CumulativeWUpA, W (0, 1) + Up (0, 1) + A (-1, 0) = (-1, 2). In CumulativeWS, (0, 1) + (0, -1)
// = (0, 0).
const FMoveCase MoveCases[] = {
	{"W", {EKeys::W}, FVector2D(0.0, 1.0)},
	{"D", {EKeys::D}, FVector2D(1.0, 0.0)},
	{"S", {EKeys::S}, FVector2D(0.0, -1.0)},
	{"A", {EKeys::A}, FVector2D(-1.0, 0.0)},
	{"WD", {EKeys::W, EKeys::D}, FVector2D(1.0, 1.0)},
	{"SA", {EKeys::S, EKeys::A}, FVector2D(-1.0, -1.0)},
	// Two keys for one direction give that direction once; each axis keeps its own highest value.
	{"WUp", {EKeys::W, EKeys::Up}, FVector2D(0.0, 1.0)},
	{"LeftA", {EKeys::Left, EKeys::A}, FVector2D(-1.0, 0.0)},
	{"WUpA", {EKeys::W, EKeys::Up, EKeys::A}, FVector2D(-1.0, 1.0)},
	// Opposite keys are a tie of absolute values: the key mapped later (S after W) wins.
	{"WS", {EKeys::W, EKeys::S}, FVector2D(0.0, -1.0)},
	// An action that asks for it adds its keys up: opposite keys cancel out.
	{"CumulativeWUp", {EKeys::W, EKeys::Up}, FVector2D(0.0, 2.0), Cumulative},
	{"CumulativeWUpA", {EKeys::W, EKeys::Up, EKeys::A}, FVector2D(-1.0, 2.0), Cumulative},
	{"CumulativeWS", {EKeys::W, EKeys::S}, FVector2D(0.0, 0.0), Cumulative},
};
} // namespace

TEST_P(FTwoAxisMove, KeysGiveTheirModifiedValuesAccumulatedAndReleaseCompletesWithZero)
{
	const FMoveCase& Case = GetParam();
	UInputAction* const Move = MakeAction(TEXT("IA_Move"), EInputActionValueType::Axis2D);
	Move->AccumulationBehavior = Case.Accumulation;
	Subsystem->AddMappingContext(MakeMoveContext(Move), 0);
	Pawn->BindRecorder(Move, ETriggerEvent::Triggered);
	Pawn->BindRecorder(Move, ETriggerEvent::Completed);

	for (const FKey& Key : Case.Keys)
	{
		ASSERT_TRUE(Player.PressKey(Key));
	}
	// Two held frames give two Triggered events, each with the full value.
	Test.Step(2);
	for (const FKey& Key : Case.Keys)
	{
		ASSERT_TRUE(Player.ReleaseKey(Key));
	}
	// Releasing every key completes the action in this third frame.
	Test.Step();

	// A zero case, such as CumulativeWS, logs neither Triggered nor Completed.
	if (Case.Expected.IsZero())
	{
		EXPECT_EQ(Pawn->Describe(), TArray<FString>()) << "a zero value never triggers";
		return;
	}
	ASSERT_EQ(Pawn->Recorded.Num(), 3) << Pawn->Describe();
	for (int32 Index = 0; Index < 2; ++Index)
	{
		EXPECT_EQ(Pawn->Recorded[Index].Event, ETriggerEvent::Triggered);
		EXPECT_EQ(Pawn->Recorded[Index].Value.GetValueType(), EInputActionValueType::Axis2D);
		EXPECT_EQ(Pawn->Recorded[Index].Value.Get<FVector2D>(), Case.Expected) << Pawn->Describe();
	}
	EXPECT_EQ(Pawn->Recorded[2].Event, ETriggerEvent::Completed);
	EXPECT_EQ(Pawn->Recorded[2].Value.Get<FVector2D>(), FVector2D(0.0, 0.0)) << "the value at release";
}

INSTANTIATE_TEST_SUITE_P(Keys, FTwoAxisMove, ::testing::ValuesIn(MoveCases),
						 [](const ::testing::TestParamInfo<FMoveCase>& Info) { return std::string(Info.param.Name); });

// W alone gives (0, 1) in frame 1, W with D gives (1, 1) in frame 2, and D alone gives (1, 0) in
// frame 3. Only releasing D completes, in frame 4. Started comes just once because the value never
// returns to zero in between.
TEST_F(FEnhancedInputEvents, AMoveChangesItsValueAsKeysJoinAndLeave)
{
	UInputAction* const Move = MakeAction(TEXT("IA_Move"), EInputActionValueType::Axis2D);
	Subsystem->AddMappingContext(MakeMoveContext(Move), 0);
	Pawn->BindRecorder(Move, ETriggerEvent::Started);
	Pawn->BindRecorder(Move, ETriggerEvent::Triggered);
	Pawn->BindRecorder(Move, ETriggerEvent::Completed);

	Player.PressKey(EKeys::W);
	Test.Step();
	Player.PressKey(EKeys::D);
	Test.Step();
	Player.ReleaseKey(EKeys::W);
	Test.Step();
	Player.ReleaseKey(EKeys::D);
	Test.Step();
	EXPECT_EQ(Pawn->Describe(),
			  (TArray<FString>{TEXT("OnStarted@1=X=0.000 Y=1.000"), TEXT("OnTriggered@1=X=0.000 Y=1.000"),
							   TEXT("OnTriggered@2=X=1.000 Y=1.000"), TEXT("OnTriggered@3=X=1.000 Y=0.000"),
							   TEXT("OnCompleted@4=X=0.000 Y=0.000")}));
}

TEST_F(FEnhancedInputEvents, BindingsToNoActionOrNoEventNeverFireAndAGoneHandlerIsSkipped)
{
	UInputAction* const Fire = MapFireToSpaceBar();

	UEnhancedInputComponent* const Component = Pawn->GetEnhancedInputComponent();
	// Neither a null action nor the None event ever fires.
	Pawn->BindRecorder(nullptr, ETriggerEvent::Triggered);
	Pawn->BindRecorder(Fire, ETriggerEvent::None);
	// A handle removes its binding once; a second try fails.
	const uint32 Removed = Pawn->BindRecorder(Fire, ETriggerEvent::Completed);
	EXPECT_TRUE(Component->RemoveBindingByHandle(Removed));
	EXPECT_FALSE(Component->RemoveBindingByHandle(Removed));
	// A handler that takes no value still fires; its record shows false.
	Component->BindAction(Fire, ETriggerEvent::Started, Pawn, &AInputRecordingPawn::OnStartedWithoutValue);

	// A handler of another actor, destroyed (and freed) before the key goes down.
	AInputRecordingPawn* const Bystander = Test.Spawn<AInputRecordingPawn>(FVector(500.0, 0.0, 0.0));
	Component->BindAction(Fire, ETriggerEvent::Triggered, Bystander, &AInputRecordingPawn::OnTriggered);
	Bystander->Destroy();
	// Frame 1 runs the destroy and frees the bystander before the key goes down.
	Test.Step();

	Player.PressKey(EKeys::SpaceBar);
	// The press in frame 2 fires only the remaining Started binding. The removed Completed and the
	// bystander's Triggered stay silent.
	Test.Step();
	Player.ReleaseKey(EKeys::SpaceBar);
	Test.Step();
	EXPECT_EQ(Pawn->Describe(), TArray<FString>{TEXT("OnStartedWithoutValue@2=false")})
		<< "only the no-parameter handler fires";
}

TEST_F(FEnhancedInputEvents, APausedGameFiresOnlyTheActionsThatTriggerWhenPaused)
{
	UInputAction* const Fire = MakeAction(TEXT("IA_Fire"), EInputActionValueType::Boolean);
	UInputAction* const Menu = MakeAction(TEXT("IA_Menu"), EInputActionValueType::Boolean);
	// Menu alone may fire while paused.
	Menu->bTriggerWhenPaused = true;
	UInputMappingContext* const Context = MakeContext();
	Context->MapKey(Fire, EKeys::SpaceBar);
	Context->MapKey(Menu, EKeys::Escape);
	Subsystem->AddMappingContext(Context, 0);
	Pawn->BindRecorder(Fire, ETriggerEvent::Started);
	Pawn->BindRecorder(Menu, ETriggerEvent::Started);

	// Both keys go down in paused frames 1 and 2, yet only Menu starts, in frame 1.
	Test.GetWorld()->SetGamePaused(true);
	Player.PressKeys({EKeys::SpaceBar, EKeys::Escape});
	Test.Step(2);
	ASSERT_EQ(Pawn->Recorded.Num(), 1);
	EXPECT_EQ(Pawn->Recorded[0].Frame, 1u);

	// Unpausing lets Fire, still held, start in frame 3.
	Test.GetWorld()->SetGamePaused(false);
	Test.Step();
	EXPECT_EQ(Pawn->Describe(), (TArray<FString>{TEXT("OnStarted@1=true"), TEXT("OnStarted@3=true")}))
		<< "the held key acts once the game resumes";
}
