// The ship's game rules: hits and lives, death, score and weapon upgrades, the special attack and the cheat.

#include <gtest/gtest.h>

#include "Components/TextBlock.h"
#include "CoreMinimal.h"
#include "Engine/Engine.h"
#include "Kismet/GameplayStatics.h"
#include "NiagaraFunctionLibrary.h"
#include "STGEnemy.h"
#include "STGGameDirector.h"
#include "STGHUDManager.h"
#include "STGPawn.h"
#include "STGProjectile.h"
#include "Support/TestEffects.h"
#include "Support/TestHUD.h"
#include "Support/TestPrinters.h"
#include "Support/TestWorld.h"

namespace
{
// What the player sees and the game does, in one order: HUD texts, effects, on-screen messages and pauses,
// each with whether the ship was hidden at that moment.
class FPlayJournal
{
public:
	// Lambdas capturing this are subscribed to four event sources, so the journal must not be
	// copied or moved while alive; the destructor removes each handle.
	FPlayJournal(UWorld* const World, const ASTGPawn* const InShip) : Ship(InShip)
	{
		TextHandle = UTextBlock::OnAnyTextChanged().AddLambda([this](UTextBlock* const, const FText& Text)
															  { Add(TEXT("HUD ") + Text.ToString()); });
		EffectHandle = UNiagaraFunctionLibrary::OnSystemSpawned().AddLambda(
			[this](UNiagaraComponent* const, const FNiagaraSpawnRecord&) { Add(TEXT("Effect")); });
		MessageHandle = GEngine->OnScreenDebugMessageAdded().AddLambda([this](const FOnScreenDebugMessageCall& Call)
																	   { Add(TEXT("Message ") + Call.DebugMessage); });
		PauseHandle = World->OnPauseChanged().AddLambda([this](const bool bPaused)
														{ Add(bPaused ? TEXT("Paused") : TEXT("Resumed")); });
		JournalWorld = World;
	}

	~FPlayJournal()
	{
		UTextBlock::OnAnyTextChanged().Remove(TextHandle);
		UNiagaraFunctionLibrary::OnSystemSpawned().Remove(EffectHandle);
		// GEngine is a global that can be null, as one test in this file makes it, so the message
		// handle is removed only when an engine exists.
		if (GEngine)
		{
			GEngine->OnScreenDebugMessageAdded().Remove(MessageHandle);
		}
		JournalWorld->OnPauseChanged().Remove(PauseHandle);
	}

	// The three arrays run in parallel: HiddenAt[i] and LivesAt[i] describe the ship at the moment
	// Entries[i] was recorded.
	TArray<FString> Entries;
	TArray<bool> HiddenAt;
	TArray<int32> LivesAt;

	// All three arrays are reset together so their indices stay aligned.
	void Clear()
	{
		Entries.Reset();
		HiddenAt.Reset();
		LivesAt.Reset();
	}

private:
	// The ship is sampled inside each event, which lets tests see when hiding and life loss happen
	// relative to HUD writes, effects and messages.
	void Add(const FString& Entry)
	{
		Entries.Add(Entry);
		HiddenAt.Add(Ship->IsHidden());
		LivesAt.Add(Ship->CurrentLives);
	}

	const ASTGPawn* Ship;
	UWorld* JournalWorld;
	FDelegateHandle TextHandle;
	FDelegateHandle EffectHandle;
	FDelegateHandle MessageHandle;
	FDelegateHandle PauseHandle;
};

// Unlike the input fixture, no ship exists at the start; each test spawns its own, plus a HUD
// manager or director where it needs one.
class FPawnRulesTest : public ::testing::Test
{
protected:
	FPawnRulesTest()
	{
		Test.BeginPlay();
		Effects.Attach(Test.GetWorld());
	}

	// By default the ship gets the player-hit effect; passing FString() applies no overrides, so
	// HitEffect keeps its null class default.
	ASTGPawn* SpawnShip(const FString& Properties = TEXT(R"({ "HitEffect": "/Game/Effects/NS_PlayerHit" })"))
	{
		ASTGPawn* const Ship = Test.Spawn<ASTGPawn>(FVector(-300.0, 120.0, 5.0), FRotator::ZeroRotator, Properties);
		EXPECT_NE(Ship, nullptr) << *Test.GetLastError();
		return Ship;
	}

	ASTGHUDManager* SpawnHUDManager()
	{
		ASTGHUDManager* const Manager = Test.Spawn<ASTGHUDManager>(FVector::ZeroVector, FRotator::ZeroRotator,
																   TEXT(R"({ "HUDWidgetClass": "/Game/UI/WBP_HUD" })"));
		EXPECT_NE(Manager, nullptr) << *Test.GetLastError();
		return Manager;
	}

	// The on-screen message calls so far.
	TArray<FOnScreenDebugMessageCall> Messages() const
	{
		TArray<FOnScreenDebugMessageCall> Calls;
		for (const FTestEvent& Event : Test.GetEvents().GetEvents(FTestEvent::EKind::Message))
		{
			Calls.Add(Event.Message);
		}
		return Calls;
	}

	// Checks one on-screen message: key (uint64)-1 asks the engine for a new line instead of
	// replacing a keyed one, drawn newer-on-top at unit scale.
	static void ExpectNewLine(const FOnScreenDebugMessageCall& Call, const float Seconds, const FColor& Color,
							  const TCHAR* const Text)
	{
		EXPECT_EQ(Call.DebugMessage, Text);
		EXPECT_EQ(Call.Key, (uint64)-1) << *Call.DebugMessage;
		EXPECT_FLOAT_EQ(Call.TimeToDisplay, Seconds) << *Call.DebugMessage;
		EXPECT_EQ(Call.DisplayColor, Color) << *Call.DebugMessage;
		EXPECT_TRUE(Call.bNewerOnTop);
		EXPECT_EQ(Call.TextScale, FVector2D::UnitVector);
	}

	int32 CountOf(UClass* const Class) const
	{
		TArray<AActor*> Found;
		UGameplayStatics::GetAllActorsOfClass(Test.GetWorld(), Class, Found);
		return Found.Num();
	}

	FTestWorld Test;
	// HUD watches Test's world, so it must follow Test in declaration order.
	FTestHUD HUD{Test.GetWorld()};
	FTestEffectRecorder Effects;
};
using PawnHits = FPawnRulesTest;
using PawnScore = FPawnRulesTest;
using PawnSpecial = FPawnRulesTest;
using PawnCheat = FPawnRulesTest;
} // namespace

TEST_F(PawnHits, LivesStayBetweenZeroAndTheMaximumAndEveryCountedHitIsShown)
{
	struct FCase
	{
		int32 Lives;
		int32 Damage;
		int32 Expected;
	};
	// Lives clamp to [0, MaxLives] = [0, 3], and negative damage heals: 2 lives with -2 damage
	// gives 4, clamped to 3; 2 lives with MIN_int32 damage is 2 − (−2147483648) = 2147483650, past
	// INT32_MAX, and must still clamp to 3 rather than wrap.
	const FCase Cases[] = {
		{3, 1, 2},
		{1, 1, 0},
		{2, 5, 0},
		{0, 1, 0},
		{2, -2, 3},
		{3, -10, 3},
		{3, 0, 3},
		{2, 0, 2},
		// Damage at the ends of its range: lives minus damage is past the int32 range, and still clamped.
		{2, MIN_int32, 3},
		{0, MIN_int32, 3},
		{3, MAX_int32, 0},
		{0, MAX_int32, 0},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(*FString::Printf(TEXT("%d lives, %d damage"), Case.Lives, Case.Damage));
		// Each case gets a fresh ship, destroyed at the end, so no case inherits lives or hidden
		// state.
		ASTGPawn* const Ship = SpawnShip();
		ASSERT_NE(Ship, nullptr);
		ASSERT_EQ(Ship->MaxLives, 3);
		Ship->CurrentLives = Case.Lives;
		// Clearing after the spawn leaves only the hit's own message and effect to count.
		Test.GetEvents().Clear();
		Effects.Clear();

		Ship->TakeHit(Case.Damage);
		EXPECT_EQ(Ship->CurrentLives, Case.Expected);
		const TArray<FOnScreenDebugMessageCall> Calls = Messages();
		ASSERT_EQ(Calls.Num(), 1);
		ExpectNewLine(Calls[0], 1.0f, FColor::Red,
					  *FString::Printf(TEXT("Player hit! Lives remaining: %d"), Case.Expected));
		// The effect comes with every counted hit, healing and zero damage included.
		ASSERT_EQ(Effects.GetEffects().Num(), 1);
		// The ship is hidden exactly when the hit leaves 0 lives, including a hit on a ship
		// already at 0; {0, MIN_int32} heals to 3 and stays visible.
		EXPECT_EQ(Ship->IsHidden(), Case.Expected == 0);
		Ship->Destroy();
	}
}

TEST_F(PawnHits, TheLastLifeGoesInOrderLivesHUDEffectMessageHiddenThenGameOverAndAgainAtZero)
{
	// The director is what turns the death into GAME OVER and a pause; the no-director test below
	// sees neither.
	ASSERT_NE(Test.Spawn(ASTGGameDirector::StaticClass()), nullptr);
	ASTGHUDManager* const Manager = SpawnHUDManager();
	ASSERT_NE(Manager, nullptr);
	ASTGPawn* const Ship = SpawnShip();
	ASSERT_NE(Ship, nullptr);
	Ship->CurrentLives = 1;
	FPlayJournal Journal(Test.GetWorld(), Ship);

	for (int32 Hit = 0; Hit < 2; ++Hit)
	{
		SCOPED_TRACE(Hit);
		// Texts the hit must overwrite, so every HUD write shows as a change.
		Manager->UpdateScore(-1);
		Manager->UpdateLives(-1);
		Journal.Clear();
		Effects.Clear();

		// On the first hit, entries 0 to 3 (HUD score, HUD lives, effect, hit message) happen
		// while the ship is visible, and it is hidden from entry 4, the game-over message, onward.
		Ship->TakeHit(1);
		// The director's game over follows; its result text and the pause change only the first time.
		TArray<FString> Expected = {TEXT("HUD Score: 0"), TEXT("HUD Lives: 0"), TEXT("Effect"),
									TEXT("Message Player hit! Lives remaining: 0"),
									TEXT("Message GAME OVER! Survived 00:00")};
		// On the second hit the result text and the pause state are already set, so they record no
		// change.
		if (Hit == 0)
		{
			Expected.Append({TEXT("HUD GAME OVER"), TEXT("Paused")});
		}
		ASSERT_EQ(Journal.Entries, Expected);
		EXPECT_EQ(Journal.LivesAt[0], 0) << "the lives fall before the HUD hears of them";
		for (int32 Index = 0; Index < Journal.Entries.Num(); ++Index)
		{
			// Hidden before the director hears of the death (and from the first death on).
			EXPECT_EQ(Journal.HiddenAt[Index], Index >= 4 || Hit > 0) << *Journal.Entries[Index];
		}
		EXPECT_EQ(HUD.GetText(TEXT("txt_Result")), TEXT("GAME OVER"));
		EXPECT_EQ(Ship->CurrentLives, 0);
		EXPECT_TRUE(Ship->IsHidden());

		// The effect at the ship, as the engine spawns a one-shot burst.
		ASSERT_EQ(Effects.GetEffects().Num(), 1);
		const FTestEffect& Effect = Effects.GetEffects()[0];
		EXPECT_TRUE(Effect.IsOf(TEXT("/Game/Effects/NS_PlayerHit")));
		EXPECT_EQ(Effect.Location, Ship->GetActorLocation());
		EXPECT_TRUE(Effect.HasOneShotSpawnArguments());
	}
	// The ship is hidden, not gone.
	EXPECT_FALSE(Ship->IsActorBeingDestroyed());
	// The pause from the first death still holds after the second.
	EXPECT_TRUE(Test.GetWorld()->IsPaused());
}

TEST_F(PawnHits, WithoutADirectorOrAnEffectADeathOnlyHidesTheShip)
{
	ASTGPawn* const Ship = SpawnShip(FString());
	ASSERT_NE(Ship, nullptr);
	Ship->CurrentLives = 1;
	Ship->TakeHit(1);
	EXPECT_TRUE(Ship->IsHidden());
	EXPECT_TRUE(Effects.GetEffects().IsEmpty());
	// A step after the death shows the world keeps running unpaused.
	Test.Step();
	EXPECT_FALSE(Test.GetWorld()->IsPaused());
}

TEST_F(PawnHits, WithoutAnEngineTheHitStillCountsAndEndsTheGame)
{
	UEngine* const Engine = GEngine;
	ASSERT_NE(Test.Spawn(ASTGGameDirector::StaticClass()), nullptr);
	ASTGPawn* const Ship = SpawnShip();
	ASSERT_NE(Ship, nullptr);
	Ship->CurrentLives = 1;
	// GEngine is restored before any expectation, and no ASSERT sits between the nulling and the
	// restore, so a failure cannot leave the global null for later tests.
	GEngine = nullptr;
	// The first hit ends the game (one effect, director pause), the toggle turns the cheat on, the
	// second hit is ignored with no effect, and 100 points reach level 1; with no engine, none of
	// it shows an on-screen message.
	Ship->TakeHit(1);
	Ship->ToggleInvincibility(FInputActionValue(true));
	Ship->TakeHit(1);
	Ship->AddScore(100);
	GEngine = Engine;
	EXPECT_EQ(Ship->CurrentLives, 0);
	EXPECT_TRUE(Ship->IsHidden());
	EXPECT_EQ(Effects.GetEffects().Num(), 1);
	EXPECT_TRUE(Test.GetWorld()->IsPaused());
	EXPECT_TRUE(Ship->bDebugInvincible);
	EXPECT_EQ(Ship->UpgradeLevel, 1);
	EXPECT_TRUE(Messages().IsEmpty());
}

TEST_F(PawnHits, OnlyTheHitboxIsHitEnemyBulletsHitItEvenUnderTheCheatAndPlayerBulletsPassThrough)
{
	ASTGPawn* const Ship = SpawnShip();
	ASSERT_NE(Ship, nullptr);
	// A bullet fired at the ship from 100 units ahead of it.
	const auto FireAtShip = [&](const bool bPlayerBullet)
	{
		const FString Properties =
			FString::Printf(TEXT(R"({ "bIsPlayerBullet": %s })"), bPlayerBullet ? TEXT("true") : TEXT("false"));
		// Yaw 180 aims the bullet along -X, from its spawn point back toward the ship.
		AActor* const Bullet =
			Test.Spawn(ASTGProjectile::StaticClass(), Ship->GetActorLocation() + FVector(100.0, 0.0, 0.0),
					   FRotator(0.0, 180.0, 0.0), Properties);
		EXPECT_NE(Bullet, nullptr) << *Test.GetLastError();
		// A weak pointer, so a bullet destroyed on impact reads as invalid instead of dangling.
		return TWeakObjectPtr<AActor>(Bullet);
	};

	const TWeakObjectPtr<AActor> Friendly = FireAtShip(true);
	Test.RunFor(0.25);
	EXPECT_TRUE(Friendly.IsValid()) << "a player bullet passes through the ship";
	EXPECT_EQ(Ship->CurrentLives, 3);

	const TWeakObjectPtr<AActor> Hostile = FireAtShip(false);
	Test.RunFor(0.25);
	EXPECT_FALSE(Hostile.IsValid());
	EXPECT_EQ(Ship->CurrentLives, 2);

	Ship->bDebugInvincible = true;
	const TWeakObjectPtr<AActor> Ignored = FireAtShip(false);
	Test.RunFor(0.25);
	EXPECT_FALSE(Ignored.IsValid()) << "the bullet is spent even when the cheat ignores its hit";
	EXPECT_EQ(Ship->CurrentLives, 2);
}

TEST_F(PawnCheat, TheCheatTogglesWithAMessageAndMakesHitsOnlySayTheyWereIgnored)
{
	ASSERT_NE(SpawnHUDManager(), nullptr);
	ASTGPawn* const Ship = SpawnShip();
	ASSERT_NE(Ship, nullptr);
	// The HUD's first texts are given time to appear and are then cleared, so only changes caused
	// by the cheat would count.
	Test.RunFor(0.2);
	HUD.ClearTextChanges();
	Test.GetEvents().Clear();

	Ship->ToggleInvincibility(FInputActionValue(true));
	EXPECT_TRUE(Ship->bDebugInvincible);
	Ship->TakeHit(1);
	Ship->TakeHit(3);
	EXPECT_EQ(Ship->CurrentLives, 3);
	EXPECT_FALSE(Ship->IsHidden());
	EXPECT_TRUE(Effects.GetEffects().IsEmpty());
	EXPECT_TRUE(HUD.GetTextChanges().IsEmpty());

	Ship->ToggleInvincibility(FInputActionValue(true));
	EXPECT_FALSE(Ship->bDebugInvincible);
	Ship->TakeHit(1);
	EXPECT_EQ(Ship->CurrentLives, 2);

	const TArray<FOnScreenDebugMessageCall> Calls = Messages();
	// The messages come in order: cheat on (2 s), one 0.3 s notice per ignored hit whatever the
	// damage, cheat off (2 s), then the counted hit at 1 s in red.
	ASSERT_EQ(Calls.Num(), 5);
	ExpectNewLine(Calls[0], 2.0f, FColor::Cyan, TEXT("[CHEAT] INVINCIBILITY ON"));
	ExpectNewLine(Calls[1], 0.3f, FColor::Cyan, TEXT("[INVINCIBLE] Hit ignored!"));
	ExpectNewLine(Calls[2], 0.3f, FColor::Cyan, TEXT("[INVINCIBLE] Hit ignored!"));
	ExpectNewLine(Calls[3], 2.0f, FColor::Yellow, TEXT("[CHEAT] INVINCIBILITY OFF"));
	ExpectNewLine(Calls[4], 1.0f, FColor::Red, TEXT("Player hit! Lives remaining: 2"));
}

TEST_F(PawnScore, TheLevelFollowsTheScoreThresholds)
{
	struct FLevelRow
	{
		int32 VolleySize;
		float VolleySpread;
		float FireInterval;
		const TCHAR* Message;
	};
	// The rows are indexed by upgrade level; level 0 is the starting weapon and shows no message.
	const FLevelRow Rows[] = {
		{1, 0.0f, 0.5f, nullptr},
		{2, 8.0f, 0.35f, TEXT("POWER UP! Level 1 - 2 bullets, 0.35s fire rate")},
		{3, 12.0f, 0.20f, TEXT("POWER UP! Level 2 - 3 bullets, 0.20s fire rate")},
		{4, 16.0f, 0.12f, TEXT("POWER UP! Level 3 - 4 bullets, 0.12s fire rate")},
		{5, 20.0f, 0.08f, TEXT("POWER UP! Level 4 - 5 bullets, 0.08s fire rate")},
	};
	// 100, 300, 600 and 1000 points start levels 1 to 4; 99 and -20 stay at 0, and 50000 stops at
	// 4, each added to a fresh ship at 0.
	const int32 Cases[][2] = {{99, 0},	{100, 1}, {299, 1},	 {300, 2},	 {599, 2},
							  {600, 3}, {999, 3}, {1000, 4}, {50000, 4}, {-20, 0}};
	for (const auto& [Points, Level] : Cases)
	{
		SCOPED_TRACE(Points);
		ASTGPawn* const Ship = SpawnShip();
		ASSERT_NE(Ship, nullptr);
		Test.GetEvents().Clear();
		Ship->AddScore(Points);
		EXPECT_EQ(Ship->Score, Points);
		EXPECT_EQ(Ship->UpgradeLevel, Level);
		const FLevelRow& Row = Rows[Level];
		EXPECT_EQ(Ship->VolleySize, Row.VolleySize);
		// EXPECT_EQ rather than FLOAT_EQ, so the stored values must match these literals exactly.
		EXPECT_EQ(Ship->VolleySpread, Row.VolleySpread);
		EXPECT_EQ(Ship->FireInterval, Row.FireInterval);
		const TArray<FOnScreenDebugMessageCall> Calls = Messages();
		if (Row.Message)
		{
			ASSERT_EQ(Calls.Num(), 1);
			ExpectNewLine(Calls[0], 3.0f, FColor::Yellow, Row.Message);
		}
		else
		{
			EXPECT_TRUE(Calls.IsEmpty());
		}
		Ship->Destroy();
	}
}

TEST_F(PawnScore, GainsRaiseTheLevelOnlyUpwardsWithOneMessagePerRiseAndRefreshTheHUD)
{
	ASTGHUDManager* const Manager = SpawnHUDManager();
	ASSERT_NE(Manager, nullptr);
	ASTGPawn* const Ship = SpawnShip();
	ASSERT_NE(Ship, nullptr);
	Test.RunFor(0.2);
	// Lives text is set to -1 before the journal starts, so the first refresh rewrites it to 3 and
	// is recorded; later refreshes find it unchanged.
	Manager->UpdateLives(-1);
	FPlayJournal Journal(Test.GetWorld(), Ship);

	// 250 lands in level 1 (100 ≤ 250 < 300), and the power-up message comes before the HUD
	// refresh.
	Ship->AddScore(250);
	EXPECT_EQ(Journal.Entries, TArray<FString>({TEXT("Message POWER UP! Level 1 - 2 bullets, 0.35s fire rate"),
												TEXT("HUD Score: 250"), TEXT("HUD Lives: 3")}));

	// 250 to 650 crosses two thresholds: straight to level 3, with one message.
	Journal.Clear();
	Ship->AddScore(400);
	EXPECT_EQ(Journal.Entries, TArray<FString>({TEXT("Message POWER UP! Level 3 - 4 bullets, 0.12s fire rate"),
												TEXT("HUD Score: 650")}));
	EXPECT_EQ(Ship->VolleySize, 4);

	// A loss lowers the score but never the weapon.
	Journal.Clear();
	Ship->AddScore(-1000);
	EXPECT_EQ(Journal.Entries, TArray<FString>({TEXT("HUD Score: -350")}));
	EXPECT_EQ(Ship->UpgradeLevel, 3);
	EXPECT_FLOAT_EQ(Ship->FireInterval, 0.12f);

	// Level 4 is the last one.
	Journal.Clear();
	// 1050 crosses 1000 for level 4 and its message, while 6050 crosses nothing further; the HUD
	// groups thousands with commas.
	Ship->AddScore(1400);
	Ship->AddScore(5000);
	EXPECT_EQ(Journal.Entries, TArray<FString>({TEXT("Message POWER UP! Level 4 - 5 bullets, 0.08s fire rate"),
												TEXT("HUD Score: 1,050"), TEXT("HUD Score: 6,050")}));
	EXPECT_EQ(Ship->UpgradeLevel, 4);
	EXPECT_EQ(Ship->Score, 6050);

	// At the ends of the int32 range the score stops instead of wrapping round.
	Journal.Clear();
	// 6050 + INT32_MAX stops at 2147483647; adding INT32_MIN then gives exactly -1; adding it
	// again would be -2147483649 and stops at INT32_MIN.
	Ship->AddScore(MAX_int32);
	Ship->AddScore(MIN_int32);
	Ship->AddScore(MIN_int32);
	EXPECT_EQ(Journal.Entries, TArray<FString>({TEXT("HUD Score: 2,147,483,647"), TEXT("HUD Score: -1"),
												TEXT("HUD Score: -2,147,483,648")}));
	EXPECT_EQ(Ship->Score, MIN_int32);
	// The level stays at 4 even though the score ends far below every threshold.
	EXPECT_EQ(Ship->UpgradeLevel, 4);
}

TEST_F(PawnSpecial, ClearsEveryEnemyAndEnemyBulletOnceAndSaysSoInTheLog)
{
	ASTGPawn* const Ship = SpawnShip();
	ASSERT_NE(Ship, nullptr);
	// Actors spawn at X 600, 900 units from the ship, so none starts out touching it; Y only keeps
	// them apart.
	const auto SpawnAway = [this](UClass* const Class, const double Y, const TCHAR* const Properties = TEXT(""))
	{
		AActor* const Actor = Test.Spawn(Class, FVector(600.0, Y, 0.0), FRotator::ZeroRotator, Properties);
		EXPECT_NE(Actor, nullptr) << *Test.GetLastError();
		return Actor;
	};
	SpawnAway(ASTGEnemy::StaticClass(), -300.0);
	SpawnAway(ASTGEnemy::StaticClass(), 300.0);
	// Two enemy bullets and one player bullet of the same class, so the special must tell them
	// apart by side.
	SpawnAway(ASTGProjectile::StaticClass(), -100.0, TEXT(R"({ "bIsPlayerBullet": false })"));
	SpawnAway(ASTGProjectile::StaticClass(), 0.0, TEXT(R"({ "bIsPlayerBullet": false })"));
	AActor* const PlayerBullet =
		SpawnAway(ASTGProjectile::StaticClass(), 100.0, TEXT(R"({ "bIsPlayerBullet": true })"));
	Test.GetEvents().Clear();

	Ship->UseSpecial(FInputActionValue(true));
	EXPECT_TRUE(Ship->bSpecialUsed);
	EXPECT_EQ(CountOf(ASTGEnemy::StaticClass()), 0);
	TArray<AActor*> Left;
	UGameplayStatics::GetAllActorsOfClass(Test.GetWorld(), ASTGProjectile::StaticClass(), Left);
	EXPECT_EQ(Left, TArray<AActor*>({PlayerBullet}));
	EXPECT_EQ(Test.GetEvents().GetLogLines(),
			  TArray<FString>({TEXT("LogTemp: Warning: SPECIAL ABILITY - Screen Cleared!")}));
	EXPECT_TRUE(Messages().IsEmpty());
	// No score and no effects for what the special clears.
	EXPECT_EQ(Ship->Score, 0);
	EXPECT_TRUE(Effects.GetEffects().IsEmpty());

	// Spent: the next press does nothing at all.
	SpawnAway(ASTGEnemy::StaticClass(), 0.0);
	SpawnAway(ASTGProjectile::StaticClass(), 200.0, TEXT(R"({ "bIsPlayerBullet": false })"));
	Test.GetEvents().Clear();
	Ship->UseSpecial(FInputActionValue(true));
	// One new enemy; the projectiles are the surviving player bullet plus the new enemy bullet.
	EXPECT_EQ(CountOf(ASTGEnemy::StaticClass()), 1);
	EXPECT_EQ(CountOf(ASTGProjectile::StaticClass()), 2);
	EXPECT_TRUE(Test.GetEvents().GetLogLines().IsEmpty());
}

TEST_F(PawnSpecial, WithNothingToClearItIsStillSpent)
{
	ASTGPawn* const Ship = SpawnShip();
	ASSERT_NE(Ship, nullptr);
	// With only the ship in the world, the press still spends the special and still logs its line.
	Ship->UseSpecial(FInputActionValue(true));
	EXPECT_TRUE(Ship->bSpecialUsed);
	EXPECT_TRUE(Test.GetEvents().HasLogLine(TEXT("SPECIAL ABILITY - Screen Cleared!")));
}
