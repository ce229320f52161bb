// The project's ship played through its own input assets: the game mode subclass, the ship subclass and the
// mapping context a designer made, driven by keys.

#include <gtest/gtest.h>

#include "CoreMinimal.h"
#include "GameFramework/GameModeBase.h"
#include "InputCoreTypes.h"
#include "Kismet/GameplayStatics.h"
#include "NiagaraSystem.h"
#include "STGGameMode.h"
#include "STGPawn.h"
#include "STGProjectile.h"
#include "Support/TestPlayer.h"
#include "Support/TestPrinters.h"
#include "Support/TestWorld.h"

#include <initializer_list>

namespace
{
// A whole axis over one frame: 750 units per second for 1/8 s.
constexpr float FrameTime = 0.125f;
// One frame's travel on a fully held axis is 750 × 0.125 = 93.75 units, where 750 is the ship's
// MoveSpeed default; the expected positions below hold only while that default and FrameTime
// agree.
constexpr double Step = 750.0 * 0.125;

// Each test gets its own world and player; SetUp installs the project's game-mode blueprint before
// BeginPlay so the world starts under it, then keeps the pawn the player was given.
class FPawnInputTest : public ::testing::Test
{
protected:
	virtual void SetUp() override
	{
		UClass* const GameMode = LoadClass<AGameModeBase>(nullptr, TEXT("/Game/Blueprints/BP_GameMode.BP_GameMode_C"));
		// A fatal failure in SetUp makes gtest skip the test body, so no test runs with the wrong
		// mode or a null Ship.
		ASSERT_NE(GameMode, nullptr);
		Test.GetWorld()->SetDefaultGameMode(GameMode);
		Test.BeginPlay();
		Ship = Player.GetPawn<ASTGPawn>();
		ASSERT_NE(Ship, nullptr);
	}

	int32 NumBullets() const
	{
		TArray<AActor*> Found;
		UGameplayStatics::GetAllActorsOfClass(Test.GetWorld(), ASTGProjectile::StaticClass(), Found);
		return Found.Num();
	}

	FTestWorld Test;
	// Declared after Test so the world exists when the player is built from it, since members
	// initialise in declaration order.
	FTestPlayer Player{Test.GetWorld()};
	ASTGPawn* Ship = nullptr;
};
using PawnInput = FPawnInputTest;
} // namespace

TEST_F(PawnInput, TheProjectsGameModeStartsItsShipWithEveryAssetAssigned)
{
	EXPECT_EQ(Ship->GetClass()->GetPathName(), TEXT("/Game/Blueprints/BP_Ship.BP_Ship_C"));
	EXPECT_TRUE(Ship->GetClass()->IsChildOf(ASTGPawn::StaticClass()));
	EXPECT_TRUE(Test.GetWorld()->GetAuthGameMode()->IsA(ASTGGameMode::StaticClass()));
	// The casts give the braced list one element type, which std::initializer_list deduction
	// needs; these assets are null on the C++ defaults, so non-null here means the blueprint set
	// them.
	for (const UObject* const Asset : {(const UObject*)Ship->DefaultMappingContext, (const UObject*)Ship->MoveAction,
									   (const UObject*)Ship->FireAction, (const UObject*)Ship->SpecialAction,
									   (const UObject*)Ship->CheatInvincibleAction})
	{
		EXPECT_NE(Asset, nullptr);
	}
	ASSERT_NE(Ship->HitEffect, nullptr);
	EXPECT_EQ(Ship->HitEffect->GetPathName(), TEXT("/Game/Effects/NS_PlayerHit.NS_PlayerHit"));
}

TEST_F(PawnInput, MoveKeysSteerInScreenDirectionsAndReleasingStops)
{
	struct FCase
	{
		std::initializer_list<FKey> Keys;
		FVector Delta;
	};
	// W and Up move +X, D moves +Y; W+D moves a full Step on both axes, so the diagonal is not
	// normalised, and Left+A+Down gives (-Step, -Step, 0) because Left and A share -Y.
	const FCase Cases[] = {
		{{EKeys::W}, FVector(Step, 0.0, 0.0)},
		{{EKeys::S}, FVector(-Step, 0.0, 0.0)},
		{{EKeys::D}, FVector(0.0, Step, 0.0)},
		{{EKeys::A}, FVector(0.0, -Step, 0.0)},
		{{EKeys::Up}, FVector(Step, 0.0, 0.0)},
		{{EKeys::Left}, FVector(0.0, -Step, 0.0)},
		{{EKeys::W, EKeys::D}, FVector(Step, Step, 0.0)},
		// Two keys for one direction move the ship at its speed, not twice it.
		{{EKeys::Up, EKeys::W}, FVector(Step, 0.0, 0.0)},
		{{EKeys::Left, EKeys::A, EKeys::Down}, FVector(-Step, -Step, 0.0)},
	};
	for (const FCase& Case : Cases)
	{
		// Only the first key labels a case, so W and W+D, or Up and Up+W, share a label.
		SCOPED_TRACE(*Case.Keys.begin()->ToString());
		const FVector Start = Ship->GetActorLocation();
		ASSERT_TRUE(Player.PressKeys(Case.Keys));
		Test.Step(2, FrameTime);
		// Two frames at 93.75 give 187.5 per pressed axis; W+D from (x, y) must end at (x + 187.5,
		// y + 187.5).
		EXPECT_TRUE(Ship->GetActorLocation().Equals(Start + 2.0 * Case.Delta, 1e-9))
			<< *Ship->GetActorLocation().ToString();

		ASSERT_TRUE(Player.ReleaseKeys(Case.Keys));
		const FVector Stopped = Ship->GetActorLocation();
		Test.Step(2, FrameTime);
		EXPECT_EQ(Ship->GetActorLocation(), Stopped);
	}
}

TEST_F(PawnInput, HoldingTheFireKeyFiresAtOnceThenEveryIntervalUntilReleased)
{
	// The frame counts below rely on 0.5 s being four 0.125 s frames.
	ASSERT_FLOAT_EQ(Ship->FireInterval, 0.5f);
	ASSERT_TRUE(Player.PressKey(EKeys::SpaceBar));
	// The first bullet comes in the press frame; frames 2 to 4 add only 0.375 s, and frame 5
	// completes the interval for the second bullet.
	Test.Step(1, FrameTime);
	EXPECT_EQ(NumBullets(), 1);
	Test.Step(3, FrameTime);
	EXPECT_EQ(NumBullets(), 1);
	Test.Step(1, FrameTime);
	EXPECT_EQ(NumBullets(), 2);

	ASSERT_TRUE(Player.ReleaseKey(EKeys::SpaceBar));
	Test.Step(8, FrameTime);
	EXPECT_EQ(NumBullets(), 2);
}

TEST_F(PawnInput, TheCheatAndSpecialKeysActOnEachPress)
{
	// A tap holds the key for one frame; the next frame sees it released.
	ASSERT_TRUE(Player.TapKey(EKeys::I));
	Test.Step(2);
	EXPECT_TRUE(Ship->bDebugInvincible);
	ASSERT_TRUE(Player.TapKey(EKeys::I));
	Test.Step(2);
	EXPECT_FALSE(Ship->bDebugInvincible);
	EXPECT_EQ(Test.GetEvents().GetMessageTexts(),
			  TArray<FString>({TEXT("[CHEAT] INVINCIBILITY ON"), TEXT("[CHEAT] INVINCIBILITY OFF")}));

	// The second press reaches the ship (the cheat shows it toggling) but finds the special spent.
	for (int32 Press = 0; Press < 2; ++Press)
	{
		ASSERT_TRUE(Player.PressKeys({EKeys::E, EKeys::I}));
		Test.Step();
		ASSERT_TRUE(Player.ReleaseKeys({EKeys::E, EKeys::I}));
		Test.Step();
		EXPECT_EQ(Ship->bDebugInvincible, Press == 0);
	}
	EXPECT_TRUE(Ship->bSpecialUsed);
	int32 Cleared = 0;
	for (const FString& Line : Test.GetEvents().GetLogLines())
	{
		// The bool adds 0 or 1, so only exact matches are counted.
		Cleared += Line == TEXT("LogTemp: Warning: SPECIAL ABILITY - Screen Cleared!");
	}
	EXPECT_EQ(Cleared, 1);
}
