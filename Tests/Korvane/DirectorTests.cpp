// The game director at play: its clock, the cleanup phase, the two endings, and what it tells the screen,
// the HUD and the world, in order.

#include <gtest/gtest.h>

#include "Components/TextBlock.h"
#include "CoreMinimal.h"
#include "Engine/Engine.h"
#include "Kismet/GameplayStatics.h"
#include "STGEnemy.h"
#include "STGGameDirector.h"
#include "STGHUDManager.h"
#include "Support/TestContentProject.h"
#include "Support/TestHUD.h"
#include "Support/TestPrinters.h"
#include "Support/TestWorld.h"

namespace
{
// Widget definition written to UI/WBP_Test.json by the fixture and loaded through the path
// /Game/UI/WBP_Test. The four text blocks are the names the journal and the HUD helper look up,
// and txt_Result starts hidden.
const TCHAR* const HUDAsset = TEXT(R"({
	"Kind": "WidgetBlueprint",
	"Root": { "Type": "CanvasPanel", "Name": "Canvas", "Children": [
		{ "Type": "TextBlock", "Name": "txt_Score" },
		{ "Type": "TextBlock", "Name": "txt_Lives" },
		{ "Type": "TextBlock", "Name": "txt_Timer" },
		{ "Type": "TextBlock", "Name": "txt_Result", "Visibility": "Hidden" }
	] }
})");

// One journal of what the director caused, in the order it happened: on-screen messages ("msg[key]: text"),
// HUD text changes ("hud txt_X: text") and pause requests ("pause").
class FJournal
{
public:
	// The lambdas capture this, so a journal must stay where it was built until its destructor
	// unsubscribes. The key is cast to int32 so that a key of INDEX_NONE, stored as all-ones
	// uint64, prints as -1.
	FJournal(UEngine* Engine, UWorld* World) : Engine(Engine), World(World)
	{
		MessageHandle = Engine->OnScreenDebugMessageAdded().AddLambda(
			[this](const FOnScreenDebugMessageCall& Call)
			{ Entries.Add(FString::Printf(TEXT("msg[%d]: %s"), (int32)Call.Key, *Call.DebugMessage)); });
		TextHandle = UTextBlock::OnAnyTextChanged().AddLambda(
			[this](UTextBlock* Block, const FText& Text)
			{ Entries.Add(FString::Printf(TEXT("hud %s: %s"), *Block->GetName(), *Text.ToString())); });
		// Unpause events are recorded as well, so an unexpected unpause would show up in the
		// compared lists.
		PauseHandle = World->OnPauseChanged().AddLambda([this](bool bPaused)
														{ Entries.Add(bPaused ? TEXT("pause") : TEXT("unpause")); });
	}

	~FJournal()
	{
		// Each handle is removed so that delegates that outlive the journal never write into a
		// destroyed object.
		Engine->OnScreenDebugMessageAdded().Remove(MessageHandle);
		UTextBlock::OnAnyTextChanged().Remove(TextHandle);
		World->OnPauseChanged().Remove(PauseHandle);
	}

	TArray<FString> Entries;

private:
	UEngine* Engine;
	UWorld* World;
	FDelegateHandle MessageHandle;
	FDelegateHandle TextHandle;
	FDelegateHandle PauseHandle;
};

class FDirectorTest : public ::testing::Test
{
protected:
	// The widget file has to exist before any test calls SpawnHUDManager, which loads it by path.
	FDirectorTest() { Project.WriteContentFile(TEXT("UI/WBP_Test.json"), HUDAsset); }

	// EXPECT is used instead of ASSERT because gtest's ASSERT macros only work in functions
	// returning void. A failed spawn returns null with the world's error attached to the message.
	ASTGGameDirector* SpawnDirector(const FString& Properties = FString())
	{
		ASTGGameDirector* const Director =
			Test.Spawn<ASTGGameDirector>(FVector::ZeroVector, FRotator::ZeroRotator, Properties);
		EXPECT_NE(Director, nullptr) << *Test.GetLastError();
		return Director;
	}

	void SpawnHUDManager()
	{
		EXPECT_NE(Test.Spawn(ASTGHUDManager::StaticClass(), FVector::ZeroVector, FRotator::ZeroRotator,
							 TEXT(R"({ "HUDWidgetClass": "/Game/UI/WBP_Test" })")),
				  nullptr)
			<< *Test.GetLastError();
	}

	// An enemy far from everything that neither moves nor fires.
	ASTGEnemy* SpawnIdleEnemy()
	{
		ASTGEnemy* const Enemy = Test.Spawn<ASTGEnemy>(FVector(5000, 0, 0), FRotator::ZeroRotator,
													   TEXT(R"({ "VerticalSpeed": 0, "HorizontalAmplitude": 0 })"));
		EXPECT_NE(Enemy, nullptr) << *Test.GetLastError();
		return Enemy;
	}

	TArray<FString> MessagesWithKey(int32 Key) const
	{
		TArray<FString> Texts;
		for (const FTestEvent& Event : Test.GetEvents().GetEvents(FTestEvent::EKind::Message))
		{
			// The key goes through int64 to uint64 so that -1 sign-extends to the all-ones key the
			// engine stores. Otherwise MessagesWithKey(-1) would match nothing.
			if (Event.Message.Key == (uint64)(int64)Key)
			{
				Texts.Add(Event.Message.DebugMessage);
			}
		}
		return Texts;
	}

	// The first on-screen message with that text; a call with an empty text when there is none.
	FOnScreenDebugMessageCall FindMessage(const FString& Text) const
	{
		for (const FTestEvent& Event : Test.GetEvents().GetEvents(FTestEvent::EKind::Message))
		{
			if (Event.Message.DebugMessage == Text)
			{
				return Event.Message;
			}
		}
		return FOnScreenDebugMessageCall();
	}

	// Every message the director added so far: newest on top, at the text scale of 1.
	void ExpectEveryMessageNewerOnTopAtScaleOne() const
	{
		const TArray<FTestEvent> Messages = Test.GetEvents().GetEvents(FTestEvent::EKind::Message);
		// The emptiness check stops the loop below from passing when no message was sent at all.
		EXPECT_FALSE(Messages.IsEmpty());
		for (const FTestEvent& Event : Messages)
		{
			SCOPED_TRACE(TCHAR_TO_UTF8(*Event.Message.DebugMessage));
			EXPECT_TRUE(Event.Message.bNewerOnTop);
			EXPECT_EQ(Event.Message.TextScale, FVector2D(1.0, 1.0));
		}
	}

	static void ExpectMessage(const FOnScreenDebugMessageCall& Message, const int32 Key, const FColor& Color,
							  const float Seconds)
	{
		SCOPED_TRACE(TCHAR_TO_UTF8(*Message.DebugMessage));
		EXPECT_EQ(Message.Key, (uint64)(int64)Key);
		EXPECT_EQ(Message.DisplayColor, Color);
		// The time is compared exactly, which suits the whole values the director uses: 999, 3 and
		// 0.
		EXPECT_EQ(Message.TimeToDisplay, Seconds);
	}

	int32 CountMessages(const FString& Text) const
	{
		int32 Count = 0;
		// Every key is counted, so a message repeated under two keys counts twice.
		for (const FString& Message : Test.GetEvents().GetMessageTexts())
		{
			Count += Message == Text ? 1 : 0;
		}
		return Count;
	}

	FTestContentProject Project;
	FTestWorld Test;
	// Members are constructed in declaration order, and HUD reads Test's world, so Test must stay
	// declared above HUD.
	FTestHUD HUD{Test.GetWorld()};
};
} // namespace

TEST_F(FDirectorTest, DefaultGameWithNoEnemyEndsInVictoryInTheFrameThatReachesSixtySeconds)
{
	ASTGGameDirector* const Director = SpawnDirector();
	SpawnHUDManager();
	Test.BeginPlay();

	// 0.5 s frames: the 120th frame is the first whose clock stands at 60.
	Test.Step(119, 0.5f);
	// After 119 frames the clock stands at 59.5 s. The HUD shows the remaining 0.5 s rounded up,
	// as 1s.
	EXPECT_FALSE(Director->bInCleanupPhase);
	EXPECT_TRUE(Director->bGameActive);
	EXPECT_EQ(HUD.GetText(TEXT("txt_Timer")), TEXT("Time: 1s"));

	// The journal is created only now, so it records just the 120th frame.
	FJournal Journal(Test.GetEngine(), Test.GetWorld());
	Test.Step(1, 0.5f);

	// All seven entries come from one frame. The clock line comes first, then the cleanup notice
	// and the count. Because no enemy is left, victory follows in the same frame, and the HUD
	// timer is rewritten last, after the pause.
	EXPECT_EQ(Journal.Entries, TArray<FString>({
								   TEXT("msg[0]: Time: 01:00"),
								   TEXT("msg[-1]: CLEANUP PHASE - Destroy all remaining enemies!"),
								   TEXT("msg[1]: Enemies remaining: 0"),
								   TEXT("msg[-1]: VICTORY! You survived 01:00!"),
								   TEXT("hud txt_Result: VICTORY!"),
								   TEXT("pause"),
								   TEXT("hud txt_Timer: Time: 0s"),
							   }));
	EXPECT_FALSE(Director->bGameActive);
	EXPECT_TRUE(Director->bInCleanupPhase);
	EXPECT_FLOAT_EQ(Director->ElapsedTime, 60.0f);
	EXPECT_TRUE(Test.GetWorld()->IsPaused());

	ExpectMessage(FindMessage(TEXT("VICTORY! You survived 01:00!")), -1, FColor::Green, 999.0f);
	ExpectMessage(FindMessage(TEXT("CLEANUP PHASE - Destroy all remaining enemies!")), -1, FColor::Yellow, 3.0f);
	ExpectMessage(FindMessage(TEXT("Enemies remaining: 0")), 1, FColor::Yellow, 0.0f);
	// This clock line comes from the 119th frame, at 59.5 s, and the seconds are truncated.
	ExpectMessage(FindMessage(TEXT("Time: 00:59")), 0, FColor::White, 0.0f);
	ExpectEveryMessageNewerOnTopAtScaleOne();
}

TEST_F(FDirectorTest, VictoryWaitsForTheLastEnemyOfTheCleanupPhase)
{
	ASTGGameDirector* const Director = SpawnDirector(TEXT(R"({ "GameDuration": 2 })"));
	ASTGEnemy* const Enemy = SpawnIdleEnemy();
	Test.BeginPlay();

	// No victory before the clock reaches the game length, enemy or not.
	Enemy->Destroy();
	// The enemy is gone, but after 1 of 2 seconds the clock has not reached the game length, so
	// nothing ends.
	Test.Step(1, 1.0f);
	EXPECT_TRUE(Director->bGameActive);
	EXPECT_FALSE(Director->bInCleanupPhase);

	SpawnIdleEnemy();
	// The frames bring the clock to 2, 3 and 4 s. Cleanup begins at 2, and each cleanup frame
	// posts one count, which gives three. The notice appears once.
	Test.Step(3, 1.0f);
	EXPECT_TRUE(Director->bInCleanupPhase);
	EXPECT_TRUE(Director->bGameActive);
	EXPECT_EQ(MessagesWithKey(1), TArray<FString>({TEXT("Enemies remaining: 1"), TEXT("Enemies remaining: 1"),
												   TEXT("Enemies remaining: 1")}));
	EXPECT_EQ(CountMessages(TEXT("CLEANUP PHASE - Destroy all remaining enemies!")), 1);

	TArray<AActor*> Enemies;
	UGameplayStatics::GetAllActorsOfClass(Test.GetWorld(), ASTGEnemy::StaticClass(), Enemies);
	ASSERT_EQ(Enemies.Num(), 1);
	Enemies[0]->Destroy();
	Test.Step(1, 1.0f);
	EXPECT_FALSE(Director->bGameActive);
	// The fifth one-second frame ends the game, so the time shown is 00:05.
	EXPECT_EQ(Test.GetEvents().GetMessageTexts().Last(), TEXT("VICTORY! You survived 00:05!"));
}

TEST_F(FDirectorTest, EnemiesOfAnEditorSubclassCountAsEnemies)
{
	Project.WriteContentFile(TEXT("Blueprints/BP_TestEnemy.json"),
							 TEXT(R"({ "Kind": "Class", "Parent": "/Script/Korvane.STGEnemy" })"));
	UClass* const Subclass = LoadClass<ASTGEnemy>(nullptr, TEXT("/Game/Blueprints/BP_TestEnemy.BP_TestEnemy_C"));
	ASSERT_NE(Subclass, nullptr);
	ASSERT_NE(Subclass, ASTGEnemy::StaticClass());
	ASTGGameDirector* const Director = SpawnDirector(TEXT(R"({ "GameDuration": 1 })"));
	ASSERT_NE(Test.Spawn(Subclass, FVector(5000, 0, 0), FRotator::ZeroRotator,
						 TEXT(R"({ "VerticalSpeed": 0, "HorizontalAmplitude": 0 })")),
			  nullptr)
		<< *Test.GetLastError();
	Test.BeginPlay();

	// With a length of 1, both frames are cleanup frames, and the subclass enemy is counted in
	// each of them.
	Test.Step(2, 1.0f);
	EXPECT_TRUE(Director->bInCleanupPhase);
	EXPECT_TRUE(Director->bGameActive);
	EXPECT_EQ(MessagesWithKey(1), TArray<FString>({TEXT("Enemies remaining: 1"), TEXT("Enemies remaining: 1")}));
}

TEST_F(FDirectorTest, APausedGameStopsTheDirectorsClockAndMessages)
{
	ASTGGameDirector* const Director = SpawnDirector();
	SpawnHUDManager();
	Test.BeginPlay();
	Test.Step(2, 1.0f);

	FJournal Journal(Test.GetEngine(), Test.GetWorld());
	UGameplayStatics::SetGamePaused(Test.GetWorld(), true);
	Test.Step(3, 1.0f);
	EXPECT_FLOAT_EQ(Director->ElapsedTime, 2.0f);
	// Only the pause request itself is recorded: the director posts no clock line while the game
	// is paused.
	EXPECT_EQ(Journal.Entries, TArray<FString>({TEXT("pause")}));

	UGameplayStatics::SetGamePaused(Test.GetWorld(), false);
	Test.Step(1, 1.0f);
	// Time resumes from 2 s, with none added for the 3 paused frames.
	EXPECT_FLOAT_EQ(Director->ElapsedTime, 3.0f);
}

TEST_F(FDirectorTest, TheClockLineShowsMinutesAndSecondsOfTheElapsedTime)
{
	struct FCase
	{
		float Elapsed;
		const TCHAR* Expected;
	};
	// Seconds are truncated (0.4 gives 00:00, and 125.7 gives 02:05). Minutes do not roll over
	// into hours: 6000 s gives 100:00.
	const FCase Cases[] = {
		{0.4f, TEXT("Time: 00:00")},   {59.99f, TEXT("Time: 00:59")},	{60.0f, TEXT("Time: 01:00")},
		{125.7f, TEXT("Time: 02:05")}, {6000.0f, TEXT("Time: 100:00")},
	};
	for (const FCase& Case : Cases)
	{
		// Each case gets a fresh world so that its single frame's message is the only one
		// recorded. A length of 100000 keeps every case out of cleanup.
		FTestWorld World;
		ASTGGameDirector* const Director = World.Spawn<ASTGGameDirector>(FVector::ZeroVector, FRotator::ZeroRotator,
																		 TEXT(R"({ "GameDuration": 100000 })"));
		ASSERT_NE(Director, nullptr);
		World.BeginPlay();
		World.Step(1, Case.Elapsed);
		const TArray<FTestEvent> Messages = World.GetEvents().GetEvents(FTestEvent::EKind::Message);
		ASSERT_EQ(Messages.Num(), 1) << Case.Expected;
		EXPECT_EQ(Messages[0].Message.DebugMessage, Case.Expected);
		EXPECT_EQ(Messages[0].Message.Key, 0u);
		EXPECT_EQ(Messages[0].Message.DisplayColor, FColor::White);
		EXPECT_FLOAT_EQ(Messages[0].Message.TimeToDisplay, 0.0f);
	}
}

TEST_F(FDirectorTest, QuickGameShortensOnlyTheDirectorsClockToTenSeconds)
{
	ASTGGameDirector* const Director = SpawnDirector(TEXT(R"({ "bDebugQuickGame": true, "GameDuration": 120 })"));
	SpawnIdleEnemy();
	Test.BeginPlay();

	// The quick-game flag replaces the configured 120 with 10 by the time play begins, before any
	// frame has run.
	EXPECT_FLOAT_EQ(Director->GameDuration, 10.0f);
	const FOnScreenDebugMessageCall Notice = FindMessage(TEXT("[DEBUG] Quick game mode: 10 seconds!"));
	EXPECT_EQ(Notice.DebugMessage, TEXT("[DEBUG] Quick game mode: 10 seconds!"));
	EXPECT_FLOAT_EQ(Notice.TimeToDisplay, 3.0f);
	EXPECT_EQ(Notice.DisplayColor, FColor::Yellow);
	ExpectEveryMessageNewerOnTopAtScaleOne();

	// At 9 s there is no cleanup yet. The 10th second enters cleanup, and the idle enemy keeps the
	// game active.
	Test.Step(9, 1.0f);
	EXPECT_FALSE(Director->bInCleanupPhase);
	Test.Step(1, 1.0f);
	EXPECT_TRUE(Director->bInCleanupPhase);
	EXPECT_TRUE(Director->bGameActive);
}

TEST_F(FDirectorTest, TheHUDTimeRunsBelowZeroDuringTheCleanupPhase)
{
	ASTGGameDirector* const Director = SpawnDirector();
	SpawnHUDManager();
	SpawnIdleEnemy();
	Test.BeginPlay();

	Test.Step(125, 0.5f);
	// 125 frames of 0.5 s give 62.5 s. The HUD shows 60 - 62.5 = -2.5 s.
	EXPECT_FLOAT_EQ(Director->ElapsedTime, 62.5f);
	EXPECT_TRUE(Director->bGameActive);
	// -2.5 s shows as the ceiling, -2.
	EXPECT_EQ(HUD.GetText(TEXT("txt_Timer")), TEXT("Time: -2s"));
}

TEST_F(FDirectorTest, PlayerDeathEndsTheGameInGameOverAndLaterFramesChangeNothing)
{
	ASTGGameDirector* const Director = SpawnDirector();
	SpawnHUDManager();
	SpawnIdleEnemy();
	Test.BeginPlay();
	Test.Step(427, 0.1f);
	// A sum of 427 float steps of 0.1 only approximates 42.7, hence the tolerance. The message
	// below truncates it to 00:42.
	ASSERT_NEAR(Director->ElapsedTime, 42.7f, 1e-3f);

	FJournal Journal(Test.GetEngine(), Test.GetWorld());
	Director->OnPlayerDied();
	EXPECT_EQ(Journal.Entries, TArray<FString>({
								   TEXT("msg[-1]: GAME OVER! Survived 00:42"),
								   TEXT("hud txt_Result: GAME OVER"),
								   TEXT("pause"),
							   }));
	ExpectMessage(FindMessage(TEXT("GAME OVER! Survived 00:42")), -1, FColor::Red, 999.0f);
	ExpectEveryMessageNewerOnTopAtScaleOne();
	EXPECT_FALSE(Director->bGameActive);
	EXPECT_FALSE(Director->bInCleanupPhase);

	// Even unpaused from outside, an ended game's frames change nothing.
	const float Elapsed = Director->ElapsedTime;
	UGameplayStatics::SetGamePaused(Test.GetWorld(), false);
	Journal.Entries.Reset();
	// Once ended, the director's frames post nothing and leave the clock alone.
	Test.Step(5, 0.1f);
	EXPECT_EQ(Journal.Entries, TArray<FString>());
	EXPECT_FLOAT_EQ(Director->ElapsedTime, Elapsed);

	// A second ending repeats the message, the HUD result and the pause request (the result block is
	// scribbled over first, so that the HUD's rewrite shows).
	HUD.FindTextBlock(TEXT("txt_Result"))->SetText(FText::FromString(TEXT("scribbled")));
	Journal.Entries.Reset();
	// A second call is not ignored: it produces the same three entries again.
	Director->OnPlayerDied();
	EXPECT_EQ(Journal.Entries, TArray<FString>({
								   TEXT("msg[-1]: GAME OVER! Survived 00:42"),
								   TEXT("hud txt_Result: GAME OVER"),
								   TEXT("pause"),
							   }));
}

TEST_F(FDirectorTest, AnActiveFrameOfZeroLengthStillRewritesTheClockAndTheHUD)
{
	ASTGGameDirector* const Director = SpawnDirector();
	SpawnHUDManager();
	Test.BeginPlay();
	// One 1.5 s frame puts the clock at 1.5 s.
	Test.Step(1, 1.5f);

	// The HUD writes only changed texts: scribble over the timer so that its rewrite shows.
	HUD.FindTextBlock(TEXT("txt_Timer"))->SetText(FText::FromString(TEXT("scribbled")));
	FJournal Journal(Test.GetEngine(), Test.GetWorld());
	Test.Step(1, 0.0f);
	EXPECT_FLOAT_EQ(Director->ElapsedTime, 1.5f);
	// A zero-length frame still posts the clock line (1.5 s truncates to 00:01) and the HUD's 59s,
	// which is 60 - 1.5 = 58.5 rounded up.
	EXPECT_EQ(Journal.Entries, TArray<FString>({TEXT("msg[0]: Time: 00:01"), TEXT("hud txt_Timer: Time: 59s")}));
}

TEST_F(FDirectorTest, AZeroLengthGameEntersCleanupInItsFirstFrame)
{
	ASTGGameDirector* const Director = SpawnDirector(TEXT(R"({ "GameDuration": 0 })"));
	SpawnIdleEnemy();
	Test.BeginPlay();
	// With a length of 0, the first frame's clock is already at or past the length, so cleanup
	// starts at once. The enemy keeps the game active.
	Test.Step(1);
	EXPECT_TRUE(Director->bInCleanupPhase);
	EXPECT_TRUE(Director->bGameActive);
}

TEST(DirectorWithoutEngine, EndsTheGameAllTheSameWithoutMessages)
{
	// The world has an engine that records every message it is given, but the global engine is null while the
	// game plays: a message that reached the engine by any other way would be recorded.
	FTestWorld Test;
	UEngine* const Engine = Test.GetEngine();
	ASSERT_NE(Engine, nullptr);
	ASTGGameDirector* const Director = Test.Spawn<ASTGGameDirector>(FVector::ZeroVector, FRotator::ZeroRotator,
																	TEXT(R"({ "bDebugQuickGame": true })"));
	ASSERT_NE(Director, nullptr);
	{
		// The guard restores GEngine when this block ends.
		TGuardValue<UEngine*> NoEngine(GEngine, nullptr);
		Test.BeginPlay();
		// Quick game gives a length of 10. Ten one-second frames with no enemy reach victory and
		// pause the world.
		Test.Step(10, 1.0f);
		EXPECT_FALSE(Director->bGameActive);
		EXPECT_TRUE(Director->bInCleanupPhase);
		EXPECT_TRUE(Test.GetWorld()->IsPaused());
	}
	EXPECT_TRUE(Test.GetEvents().GetEvents(FTestEvent::EKind::Message).IsEmpty());

	// With the global engine back, the same director's messages are recorded.
	ASSERT_EQ(GEngine, Engine);
	// Even after victory, player death still sends its message, using the frozen clock of 10 s.
	Director->OnPlayerDied();
	EXPECT_EQ(Test.GetEvents().GetMessageTexts(), TArray<FString>({TEXT("GAME OVER! Survived 00:10")}));
}

TEST_F(FDirectorTest, TwoDirectorsRunTheirOwnClocks)
{
	ASTGGameDirector* const First = SpawnDirector(TEXT(R"({ "GameDuration": 1 })"));
	ASTGGameDirector* const Second = SpawnDirector(TEXT(R"({ "GameDuration": 100 })"));
	SpawnIdleEnemy();
	Test.BeginPlay();
	Test.Step(2, 1.0f);
	EXPECT_TRUE(First->bInCleanupPhase);
	EXPECT_FALSE(Second->bInCleanupPhase);
	// Both directors receive the same frame deltas, so their clocks agree while their lengths
	// decide cleanup separately.
	EXPECT_FLOAT_EQ(First->ElapsedTime, Second->ElapsedTime);
}
