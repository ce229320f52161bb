// One frame of a world: input, actor ticks in spawn order with their components, timers, then the frees;
// when newly spawned actors start ticking; what a pause stops.

#include "EngineTestFixture.h"

#include "TestPlayerController.h"
#include "Kismet/GameplayStatics.h"
#include "TestRecordingActor.h"
#include "TimerManager.h"

namespace
{
using FWorldFrame = FEngineTest;
} // namespace

// Over two frames: a first frame arms the timer and lets both actors tick normally, then a second
// frame is recorded. The expected record holds no "Second.Ticker.Tick", so an actor that destroys
// itself in its tick loses its component's tick in that frame.
TEST_F(FWorldFrame, RunsInputThenActorsWithTheirComponentsThenTimersThenFrees)
{
	ATestRecordingActor* const First =
		Test.Spawn<ATestRecordingActor>(FVector::ZeroVector, FRotator::ZeroRotator, FString(), TEXT("First"));
	ATestRecordingActor* const Second =
		Test.Spawn<ATestRecordingActor>(FVector::ZeroVector, FRotator::ZeroRotator, FString(), TEXT("Second"));
	Test.GetWorld()->SpawnActor<ATestPlayerController>(FActorSpawnParameters());
	Test.BeginPlay();

	// A timer starts counting at the end of the frame it was set before, so it fires in the frame after.
	FTimerHandle Handle;
	// The 0.01 s rate is shorter than one 1/60 s frame, yet the ping lands in the second step. Its
	// stamp 0.0333 is the world time after two steps (2 × 1/60).
	Test.GetWorld()->GetTimerManager().SetTimer(Handle, First, &ATestRecordingActor::Ping, 0.01f);
	Test.Step(1, 1.0f / 60.0f);
	// Set only after the first step, so Second ticks normally once; the destroy happens in the
	// recorded frame.
	Second->OnTickHook = [](ATestRecordingActor* Self)
	{
		Self->Destroy();
	};
	// Drops the spawn, BeginPlay and first-frame entries, so the record holds only the next frame.
	FTestJournal::Get().Clear();

	Test.Step(1, 1.0f / 60.0f);

	// "Second.EndPlay(Destroyed)" comes straight after "Second.Tick" because Destroy runs inside
	// the tick. "Second.Freed" comes after the timer, at the very end of the frame.
	const TArray<FString> Expected = {
		TEXT("TestPlayerController_0.Input"), TEXT("First.Tick"),		 TEXT("First.Ticker.Tick"), TEXT("Second.Tick"),
		TEXT("Second.EndPlay(Destroyed)"),	  TEXT("First.Ping@0.0333"), TEXT("Second.Freed"),
	};
	// Streaming the record prints the whole frame when the order differs.
	EXPECT_EQ(Journal(), Expected) << Journal();
}

TEST_F(FWorldFrame, ActorsPlacedBeforePlayBeginInOrderAndTickInTheFirstFrame)
{
	for (const TCHAR* const Name : {TEXT("A"), TEXT("B"), TEXT("C")})
	{
		Test.Spawn<ATestRecordingActor>(FVector::ZeroVector, FRotator::ZeroRotator, FString(), Name);
	}
	// The spawns above already ran their component initialisation, but nothing begins play until
	// the world does.
	EXPECT_TRUE(Journal(TEXT("A.BeginPlay")).IsEmpty()) << "no play before the world begins play";

	Test.BeginPlay();
	Test.Step();

	// The record is not cleared, so it starts with what the Spawn calls logged. In each phase a
	// component comes before its actor, except in the tick, where the actor goes first.
	const TArray<FString> Expected = {
		// Spawned: components initialised, then the actor.
		TEXT("A.Ticker.InitializeComponent"),
		TEXT("A.PostInitializeComponents"),
		TEXT("B.Ticker.InitializeComponent"),
		TEXT("B.PostInitializeComponents"),
		TEXT("C.Ticker.InitializeComponent"),
		TEXT("C.PostInitializeComponents"),
		// Play begins in placement order.
		TEXT("A.Ticker.BeginPlay"),
		TEXT("A.BeginPlay"),
		TEXT("B.Ticker.BeginPlay"),
		TEXT("B.BeginPlay"),
		TEXT("C.Ticker.BeginPlay"),
		TEXT("C.BeginPlay"),
		// The first frame ticks them all.
		TEXT("A.Tick"),
		TEXT("A.Ticker.Tick"),
		TEXT("B.Tick"),
		TEXT("B.Ticker.Tick"),
		TEXT("C.Tick"),
		TEXT("C.Ticker.Tick"),
	};
	EXPECT_EQ(Journal(), Expected) << Journal();
}

TEST_F(FWorldFrame, AnActorSpawnedDuringAFrameTicksFromTheNextFrame)
{
	ATestRecordingActor* const Spawner =
		Test.Spawn<ATestRecordingActor>(FVector::ZeroVector, FRotator::ZeroRotator, FString(), TEXT("Spawner"));
	Test.BeginPlay();
	// Runs inside Spawner's tick in the first frame. Clearing the hook keeps it to one spawn;
	// otherwise every frame would spawn another actor with the same name.
	Spawner->OnTickHook = [](ATestRecordingActor* Self)
	{
		FActorSpawnParameters Params;
		Params.Name = TEXT("Late");
		Self->GetWorld()->SpawnActor<ATestRecordingActor>(Params);
		Self->OnTickHook = nullptr;
	};

	Test.Step();
	// Filtered to Late's entries: its whole start-up happens inside the spawn call, and it logs no
	// tick in that frame.
	EXPECT_EQ(Journal(TEXT("Late.")),
			  (TArray<FString>{TEXT("Late.Ticker.InitializeComponent"), TEXT("Late.PostInitializeComponents"),
							   TEXT("Late.Ticker.BeginPlay"), TEXT("Late.BeginPlay")}))
		<< "it begins play inside the spawn, and does not tick in the frame it was spawned in: " << Journal();

	// Clearing first means the second step's record shows only what Late does in its first full
	// frame.
	FTestJournal::Get().Clear();
	Test.Step();
	EXPECT_EQ(Journal(TEXT("Late.")), (TArray<FString>{TEXT("Late.Tick"), TEXT("Late.Ticker.Tick")})) << Journal();
}

TEST_F(FWorldFrame, PauseStopsTicksTimersAndGameTimeButNotInput)
{
	constexpr float DeltaTime = 1.0f / 60.0f;
	ATestRecordingActor* const Actor =
		Test.Spawn<ATestRecordingActor>(FVector::ZeroVector, FRotator::ZeroRotator, FString(), TEXT("Actor"));
	Test.GetWorld()->SpawnActor<ATestPlayerController>(FActorSpawnParameters());
	Test.BeginPlay();
	// Shorter than a frame: it fires in every frame the timers run in.
	FTimerHandle Handle;
	// Looping at 0.01 s, under one frame, so each frame in which timers run logs at least one
	// ping.
	Test.GetWorld()->GetTimerManager().SetTimer(Handle, Actor, &ATestRecordingActor::Ping, 0.01f, /*bLoop*/ true);
	// Three frames get the timer running before anything is paused.
	Test.Step(3, DeltaTime);
	const double TimeBeforePause = Test.GetTimeSeconds();
	FTestJournal::Get().Clear();

	// Paused from inside a frame: the rest of that frame still runs, and counts.
	Actor->OnTickHook = [](ATestRecordingActor* Self)
	{
		// Pausing happens inside Actor's tick. Clearing the hook stops it from pausing again after
		// the later unpause.
		UGameplayStatics::SetGamePaused(Self, true);
		Self->OnTickHook = nullptr;
	};
	Test.Step(1, DeltaTime);
	EXPECT_EQ(FTestJournal::Get().Count(TEXT("Actor.Tick")), 1);
	EXPECT_GE(Journal(TEXT("Actor.Ping")).Num(), 1) << Journal();
	EXPECT_TRUE(UGameplayStatics::IsGamePaused(Actor));
	const double PausedAt = Test.GetTimeSeconds();
	// The frame that paused still advanced game time by one DeltaTime.
	EXPECT_DOUBLE_EQ(PausedAt, TimeBeforePause + (double)DeltaTime);

	FTestJournal::Get().Clear();
	// Thirty paused frames are 30 × 1/60 = 0.5 s of real time. Unpaused time must pass PausedAt +
	// 0.45, which leaves a margin under 0.5, while game time stays put.
	Test.Step(30, DeltaTime);
	EXPECT_TRUE(Journal(TEXT("Actor.")).IsEmpty()) << Journal();
	// Input still runs once per paused frame, and the controller logs it with a "(Paused)" suffix.
	EXPECT_EQ(FTestJournal::Get().Count(TEXT("TestPlayerController_0.Input(Paused)")), 30);
	EXPECT_DOUBLE_EQ(Test.GetTimeSeconds(), PausedAt);
	EXPECT_GT(Test.GetWorld()->GetUnpausedTimeSeconds(), PausedAt + 0.45);

	// Unpaused from outside a frame, so the very next step ticks and fires timers again.
	UGameplayStatics::SetGamePaused(Actor, false);
	FTestJournal::Get().Clear();
	Test.Step(1, DeltaTime);
	EXPECT_EQ(FTestJournal::Get().Count(TEXT("Actor.Tick")), 1);
	EXPECT_GE(Journal(TEXT("Actor.Ping")).Num(), 1);

	// The fixture's events record each pause change, so exactly the pause and the unpause must
	// appear, in that order.
	const TArray<FTestEvent> Pauses = Test.GetEvents().GetEvents(FTestEvent::EKind::Pause);
	ASSERT_EQ(Pauses.Num(), 2);
	EXPECT_TRUE(Pauses[0].bPaused);
	EXPECT_FALSE(Pauses[1].bPaused);
}
