// The enemy spawner at play: the opening wave, the countdown and its interval, the cap, the stop, the type
// mix, and the order in which it draws from the C library generator.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "Components/StaticMeshComponent.h"
#include "CoreMinimal.h"
#include "Kismet/GameplayStatics.h"
#include "STGEnemy.h"
#include "STGEnemySpawner.h"
#include "STGProjectile.h"
#include "Support/TestContentProject.h"
#include "Support/TestPrinters.h"
#include "Support/TestWorld.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UnrealType.h"
#include "UObject/WeakObjectPtrTemplates.h"

namespace
{
// The game's uniform number from one rand() value.
float ToUnit(const int32 RandValue)
{
	return float(RandValue & 0x00ffffff) / float(0x00ffffff);
}

// Tests may seed the generator (the game never does): the draws that follow a seed are then known.
class FSeededDraws
{
public:
	// Seeds the generator and records the first Count values it will give, then seeds it again.
	FSeededDraws(const uint32 Seed, const int32 Count)
	{
		srand(Seed);
		for (int32 Index = 0; Index < Count; ++Index)
		{
			Values.Add(rand());
		}
		srand(Seed);
	}

	float Unit(const int32 Index) const { return ToUnit(Values[Index]); }

	// How many draws were made since the seed (reads one more value to find out); -1 if more than recorded.
	int32 CountDrawsMade() const { return Values.Find(rand()); }

	// The first seed from 1 on whose draw at Index is at least Threshold.
	static uint32 FindSeedWithDrawAtLeast(const int32 Index, const float Threshold)
	{
		return FindSeedWithDrawIn(Index, Threshold, 2.0f);
	}

	// The first seed from 1 on whose draw at Index is at least Low and below High.
	static uint32 FindSeedWithDrawIn(const int32 Index, const float Low, const float High)
	{
		for (uint32 Candidate = 1;; ++Candidate)
		{
			srand(Candidate);
			int32 Value = 0;
			for (int32 Draw = 0; Draw <= Index; ++Draw)
			{
				Value = rand();
			}
			if (ToUnit(Value) >= Low && ToUnit(Value) < High)
			{
				return Candidate;
			}
		}
	}

private:
	TArray<int32> Values;
};

// The mix of the last quarter of the game, for one type draw.
EEnemyType LastQuarterType(const float Unit)
{
	if (Unit < 0.55f)
	{
		return EEnemyType::Fodder;
	}
	if (Unit < 0.75f)
	{
		return EEnemyType::Runner;
	}
	return Unit < 0.90f ? EEnemyType::Turret : EEnemyType::Tank;
}

// An editor subclass of the enemy, as a designer makes one for the spawner.
const TCHAR* const TestEnemyClass = TEXT(R"({
		"Kind": "Class",
		"Parent": "/Script/Korvane.STGEnemy",
		"Defaults": { "DeathParticleCount": 7 }
	})");

// A world with a spawner in it, and what has appeared there so far.
class FSpawnerPlay
{
public:
	ASTGEnemySpawner* SpawnSpawner(const FString& Properties = FString())
	{
		// Its own place plays no part in where enemies appear.
		ASTGEnemySpawner* const Spawner =
			Test.Spawn<ASTGEnemySpawner>(FVector(-300.0, 120.0, 40.0), FRotator(0.0, 90.0, 0.0), Properties);
		EXPECT_NE(Spawner, nullptr) << *Test.GetLastError();
		return Spawner;
	}

	// Begins play and takes the enemies that exist then.
	TArray<ASTGEnemy*> BeginPlay()
	{
		Test.BeginPlay();
		return TakeNewEnemies();
	}

	// The live enemies, earliest spawned first.
	TArray<ASTGEnemy*> LiveEnemies() const
	{
		TArray<AActor*> Actors;
		UGameplayStatics::GetAllActorsOfClass(Test.GetWorld(), ASTGEnemy::StaticClass(), Actors);
		TArray<ASTGEnemy*> Enemies;
		for (AActor* const Actor : Actors)
		{
			Enemies.Add(CastChecked<ASTGEnemy>(Actor));
		}
		return Enemies;
	}

	// The enemies that appeared since the last call (each is new once, even after others are gone).
	TArray<ASTGEnemy*> TakeNewEnemies()
	{
		TArray<ASTGEnemy*> New;
		for (ASTGEnemy* const Enemy : LiveEnemies())
		{
			const bool bSeen = Seen.ContainsByPredicate([Enemy](const TWeakObjectPtr<ASTGEnemy>& Known)
														{ return Known.Get() == Enemy; });
			if (!bSeen)
			{
				Seen.Add(Enemy);
				New.Add(Enemy);
			}
		}
		return New;
	}

	// Runs one frame and takes the enemies it spawned.
	TArray<ASTGEnemy*> StepAndTake(const float DeltaTime)
	{
		Test.Step(1, DeltaTime);
		return TakeNewEnemies();
	}

	// Runs frames until an enemy appears: the number of frames that took, or -1 if none within MaxFrames.
	int32 FramesUntilNextSpawn(const int32 MaxFrames, const float DeltaTime)
	{
		for (int32 Frame = 1; Frame <= MaxFrames; ++Frame)
		{
			if (!StepAndTake(DeltaTime).IsEmpty())
			{
				return Frame;
			}
		}
		return -1;
	}

	FTestWorld Test;

private:
	TArray<TWeakObjectPtr<ASTGEnemy>> Seen;
};

class FEnemySpawnerTest : public ::testing::Test
{
protected:
	// In a 100 s game whose clock reaches ElapsedTime in its first frame, with the generator seeded after the
	// opening wave: that frame's attempt makes one enemy of the type, from three draws.
	static void ExpectFirstAttemptType(const uint32 Seed, const float ElapsedTime, const EEnemyType Type)
	{
		FSpawnerPlay Play;
		ASSERT_NE(Play.SpawnSpawner(TEXT(R"({ "GameDuration": 100 })")), nullptr);
		Play.BeginPlay();
		const FSeededDraws Draws(Seed, 8);
		const TArray<ASTGEnemy*> New = Play.StepAndTake(ElapsedTime);
		ASSERT_EQ(New.Num(), 1);
		EXPECT_EQ(New[0]->EnemyType, Type);
		EXPECT_EQ(Draws.CountDrawsMade(), 3);
	}

	FEnemySpawnerTest()
	{
		// The editor subclass may be loaded before any world exists, so the module's classes must be ready.
		FTestWorld::RegisterLoadedTypes();
		Project.WriteContentFile(TEXT("Blueprints/BP_TestEnemy.json"), TestEnemyClass);
	}

	// Outlives the worlds of the tests, which may use its assets.
	FTestContentProject Project;
};
} // namespace

TEST_F(FEnemySpawnerTest, OpeningWaveAndFirstSpawnFollowTheGeneratorInOrder)
{
	FSpawnerPlay Play;
	ASSERT_NE(Play.SpawnSpawner(), nullptr);
	const FSeededDraws Draws(1, 64);

	// Each wave enemy: its place, then the sway phase its own BeginPlay draws.
	const TArray<ASTGEnemy*> Wave = Play.BeginPlay();
	ASSERT_EQ(Wave.Num(), 5);
	for (int32 Index = 0; Index < Wave.Num(); ++Index)
	{
		SCOPED_TRACE(Index);
		const ASTGEnemy* const Enemy = Wave[Index];
		EXPECT_EQ(Enemy->GetClass(), ASTGEnemy::StaticClass());
		EXPECT_EQ(Enemy->GetActorLocation(), FVector(425.0, Draws.Unit(2 * Index) * 720.0f - 360.0f, 0.0));
		EXPECT_EQ(Enemy->GetActorRotation(), FRotator::ZeroRotator);
		EXPECT_EQ(Enemy->EnemyType, EEnemyType::Fodder);
		// Made a Fodder, not left at the class's own looks.
		ASSERT_NE(Enemy->MeshComp, nullptr);
		EXPECT_EQ(Enemy->MeshComp->GetRelativeScale3D(), FVector(0.25f, 0.25f, 0.05f));
	}

	// The first frame makes the first attempt: the place, the new enemy's phase, then its type.
	const float DeltaTime = 1.0f / 64.0f;
	const TArray<ASTGEnemy*> First = Play.StepAndTake(DeltaTime);
	ASSERT_EQ(First.Num(), 1);
	EXPECT_EQ(First[0]->GetActorLocation(), FVector(860.0, Draws.Unit(10) * 400.0f - 200.0f, 0.0));
	EXPECT_EQ(First[0]->EnemyType, EEnemyType::Fodder);
	EXPECT_EQ(Draws.CountDrawsMade(), 13);

	// The wave enemies swayed for one frame from the phases drawn between their places.
	for (int32 Index = 0; Index < Wave.Num(); ++Index)
	{
		SCOPED_TRACE(Index);
		const float StartY = Draws.Unit(2 * Index) * 720.0f - 360.0f;
		const float Phase = Draws.Unit(2 * Index + 1) * 1000.0f;
		const float SwayY = std::sin((DeltaTime + Phase) * 0.5f) * 100.0f + StartY;
		EXPECT_NEAR(Wave[Index]->GetActorLocation().Y, FMath::Clamp(SwayY, -450.0f, 450.0f), 1e-3);
	}
}

TEST_F(FEnemySpawnerTest, LastQuarterTypesComeFromTheDrawAfterEachNewEnemysOwn)
{
	// A seed whose ten type draws (every third draw from the third on) give all four types.
	uint32 Seed = 1;
	for (;; ++Seed)
	{
		const FSeededDraws Candidate(Seed, 30);
		uint32 TypesSeen = 0;
		for (int32 Spawn = 0; Spawn < 10; ++Spawn)
		{
			TypesSeen |= 1u << uint32(LastQuarterType(Candidate.Unit(3 * Spawn + 2)));
		}
		if (TypesSeen == 0xF)
		{
			break;
		}
	}

	FSpawnerPlay Play;
	ASSERT_NE(Play.SpawnSpawner(TEXT(R"({ "GameDuration": 100 })")), nullptr);
	Play.BeginPlay();
	const FSeededDraws Draws(Seed, 64);

	// From 80 s on every one-second frame makes an attempt, all in the last quarter.
	for (int32 Spawn = 0; Spawn < 10; ++Spawn)
	{
		SCOPED_TRACE(Spawn);
		const TArray<ASTGEnemy*> New = Play.StepAndTake(Spawn == 0 ? 80.0f : 1.0f);
		ASSERT_EQ(New.Num(), 1);
		EXPECT_EQ(New[0]->GetActorLocation(), FVector(860.0, Draws.Unit(3 * Spawn) * 400.0f - 200.0f, 0.0));
		EXPECT_EQ(New[0]->EnemyType, LastQuarterType(Draws.Unit(3 * Spawn + 2)));
	}
	EXPECT_EQ(Draws.CountDrawsMade(), 30);
}

TEST_F(FEnemySpawnerTest, ProgressOnABandBoundaryFallsInTheHigherBand)
{
	// The type draw of the first attempt is 0.9 or more: the hardest type each band allows.
	const uint32 Seed = FSeededDraws::FindSeedWithDrawAtLeast(2, 0.9f);
	struct FCase
	{
		float ElapsedTime; // of a 100 s game, reached in one frame
		EEnemyType Type;
	};
	const FCase Cases[] = {
		{24.9f, EEnemyType::Fodder}, {25.0f, EEnemyType::Runner}, {49.9f, EEnemyType::Runner},
		{50.0f, EEnemyType::Turret}, {74.9f, EEnemyType::Turret}, {75.0f, EEnemyType::Tank},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.ElapsedTime);
		ExpectFirstAttemptType(Seed, Case.ElapsedTime, Case.Type);
	}
}

TEST_F(FEnemySpawnerTest, EachBandsTypeThresholdsSplitTheDrawsJustEitherSideOfThem)
{
	struct FCase
	{
		float ElapsedTime; // of a 100 s game, reached in one frame
		float Threshold;
		EEnemyType Below;
		EEnemyType AtOrAbove;
	};
	const FCase Cases[] = {
		{30.0f, 0.85f, EEnemyType::Fodder, EEnemyType::Runner}, {60.0f, 0.70f, EEnemyType::Fodder, EEnemyType::Runner},
		{60.0f, 0.90f, EEnemyType::Runner, EEnemyType::Turret}, {80.0f, 0.55f, EEnemyType::Fodder, EEnemyType::Runner},
		{80.0f, 0.75f, EEnemyType::Runner, EEnemyType::Turret}, {80.0f, 0.90f, EEnemyType::Turret, EEnemyType::Tank},
	};
	// The type draw of the first attempt, just below the threshold or just at or above it.
	constexpr float Margin = 0.002f;
	for (const FCase& Case : Cases)
	{
		for (const bool bAbove : {false, true})
		{
			SCOPED_TRACE(testing::Message()
						 << Case.ElapsedTime << " s, draw " << (bAbove ? "at or above " : "below ") << Case.Threshold);
			const uint32 Seed = bAbove ? FSeededDraws::FindSeedWithDrawIn(2, Case.Threshold, Case.Threshold + Margin)
									   : FSeededDraws::FindSeedWithDrawIn(2, Case.Threshold - Margin, Case.Threshold);
			ExpectFirstAttemptType(Seed, Case.ElapsedTime, bAbove ? Case.AtOrAbove : Case.Below);
		}
	}
}

TEST_F(FEnemySpawnerTest, EarlySpawnsAreFodderYetEachStillDrawsForItsType)
{
	const uint32 Seed = FSeededDraws::FindSeedWithDrawAtLeast(2, 0.9f);
	FSpawnerPlay Play;
	ASSERT_NE(Play.SpawnSpawner(), nullptr);
	Play.BeginPlay();
	const FSeededDraws Draws(Seed, 64);

	// 0.3 s frames: each one an attempt, up to 3 s (progress 0.05).
	for (int32 Spawn = 0; Spawn < 10; ++Spawn)
	{
		SCOPED_TRACE(Spawn);
		const TArray<ASTGEnemy*> New = Play.StepAndTake(0.3f);
		ASSERT_EQ(New.Num(), 1);
		EXPECT_EQ(New[0]->EnemyType, EEnemyType::Fodder);
		EXPECT_EQ(New[0]->GetActorLocation().Y, double(Draws.Unit(3 * Spawn) * 400.0f - 200.0f));
	}
	EXPECT_EQ(Draws.CountDrawsMade(), 30);
}

TEST_F(FEnemySpawnerTest, IntervalFallsWithTheClockToItsFloorAndEndsInTheFinalRush)
{
	struct FCase
	{
		const TCHAR* Properties;
		float FirstFrame; // the clock at the first attempt
		float Interval;	  // the countdown that attempt starts
	};
	const FCase Cases[] = {
		{TEXT("{}"), 0.0f, 0.25f},
		{TEXT("{}"), 30.0f, 0.165f},
		{TEXT("{}"), 54.99f, 0.0942f},
		{TEXT("{}"), 55.0f, 0.03f},
		{TEXT("{}"), 59.5f, 0.03f},
		{TEXT(R"({ "BaseSpawnInterval": 0.05 })"), 0.0f, 0.08f},
		{TEXT(R"({ "BaseSpawnInterval": 0.05 })"), 40.0f, 0.08f},
		{TEXT(R"({ "BaseSpawnInterval": 0.05 })"), 55.0f, 0.03f},
		{TEXT(R"({ "BaseSpawnInterval": 0.5, "GameDuration": 100 })"), 50.0f, 0.29f},
		{TEXT(R"({ "GameDuration": 5 })"), 0.0f, 0.03f},
		{TEXT(R"({ "GameDuration": 2 })"), 0.0f, 0.03f},
	};
	// The countdown is measured in frames of a power of two, which it counts down exactly.
	const float Resolution = 1.0f / 1024.0f;
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(*FString::Printf(TEXT("%s at %g s"), Case.Properties, Case.FirstFrame));
		FSpawnerPlay Play;
		ASSERT_NE(Play.SpawnSpawner(Case.Properties), nullptr);
		Play.BeginPlay();
		ASSERT_EQ(Play.StepAndTake(Case.FirstFrame).Num(), 1);
		const int32 Frames = Play.FramesUntilNextSpawn(1024, Resolution);
		ASSERT_GT(Frames, 0);
		const float Measured = float(Frames) * Resolution;
		EXPECT_GE(Measured, Case.Interval - 1e-4f);
		EXPECT_LT(Measured, Case.Interval + Resolution + 1e-4f);
	}
}

TEST_F(FEnemySpawnerTest, ALongFrameMakesOneAttemptAndCarriesNothingOver)
{
	FSpawnerPlay Play;
	ASSERT_NE(Play.SpawnSpawner(), nullptr);
	Play.BeginPlay();
	EXPECT_EQ(Play.StepAndTake(1.0f).Num(), 1);

	// The interval at 1 s is 0.2472 s: 16 frames of 1/64 s, from the end of the long frame.
	EXPECT_EQ(Play.FramesUntilNextSpawn(64, 1.0f / 64.0f), 16);
}

TEST_F(FEnemySpawnerTest, StopsForGoodWhenTheClockReachesTheGameDuration)
{
	FSpawnerPlay Play;
	ASTGEnemySpawner* const Spawner = Play.SpawnSpawner();
	ASSERT_NE(Spawner, nullptr);
	Play.BeginPlay();
	EXPECT_EQ(Play.StepAndTake(59.5f).Num(), 1);
	EXPECT_TRUE(Spawner->bSpawningActive);

	// The countdown has run out, but 60 s exactly is the end: no attempt in that frame or ever after.
	EXPECT_TRUE(Play.StepAndTake(0.5f).IsEmpty());
	EXPECT_FALSE(Spawner->bSpawningActive);
	EXPECT_EQ(Spawner->ElapsedTime, 60.0f);
	EXPECT_EQ(Play.FramesUntilNextSpawn(120, 1.0f / 60.0f), -1);
	EXPECT_EQ(Spawner->ElapsedTime, 60.0f);
}

TEST_F(FEnemySpawnerTest, AGameDurationOfZeroOrLessLeavesOnlyTheOpeningWave)
{
	for (const TCHAR* const Duration : {TEXT("0"), TEXT("-5")})
	{
		SCOPED_TRACE(Duration);
		FSpawnerPlay Play;
		ASTGEnemySpawner* const Spawner =
			Play.SpawnSpawner(FString::Printf(TEXT(R"({ "GameDuration": %s })"), Duration));
		ASSERT_NE(Spawner, nullptr);
		EXPECT_EQ(Play.BeginPlay().Num(), 5);
		EXPECT_TRUE(Play.StepAndTake(0.25f).IsEmpty());
		EXPECT_FALSE(Spawner->bSpawningActive);
		EXPECT_EQ(Spawner->ElapsedTime, 0.25f);
		EXPECT_EQ(Play.FramesUntilNextSpawn(20, 0.3f), -1);
	}
}

TEST_F(FEnemySpawnerTest, AShortGameSpawnsAtTheFinalRushRateUntilItEnds)
{
	FSpawnerPlay Play;
	ASTGEnemySpawner* const Spawner = Play.SpawnSpawner(TEXT(R"({ "GameDuration": 0.25 })"));
	ASSERT_NE(Spawner, nullptr);
	Play.BeginPlay();
	// Attempts at 1/64 s, then every 0.03 s (2 frames): 1/64, 3/64 ... 15/64; 16/64 is the end.
	int32 Spawned = 0;
	for (int32 Frame = 0; Frame < 32; ++Frame)
	{
		Spawned += Play.StepAndTake(1.0f / 64.0f).Num();
	}
	EXPECT_EQ(Spawned, 8);
	EXPECT_FALSE(Spawner->bSpawningActive);
}

TEST_F(FEnemySpawnerTest, PlacedAndOpeningWaveEnemiesCountAgainstTheCap)
{
	// Placed enemies of the base class count together with a wave of the spawner's class, an editor subclass
	// included.
	for (const TCHAR* const EnemyClass : {TEXT("/Script/Korvane.STGEnemy"), TEXT("/Game/Blueprints/BP_TestEnemy")})
	{
		SCOPED_TRACE(TCHAR_TO_UTF8(EnemyClass));
		FSpawnerPlay Play;
		ASSERT_NE(Play.SpawnSpawner(
					  FString::Printf(TEXT(R"({ "MaxSimultaneousEnemies": 7, "EnemyClass": "%s" })"), EnemyClass)),
				  nullptr);
		ASTGEnemy* const Placed = Play.Test.Spawn<ASTGEnemy>(FVector(0.0, -200.0, 0.0));
		ASSERT_NE(Placed, nullptr);
		ASSERT_NE(Play.Test.Spawn<ASTGEnemy>(FVector(0.0, 200.0, 0.0)), nullptr);
		const TArray<ASTGEnemy*> Present = Play.BeginPlay();
		ASSERT_EQ(Present.Num(), 7);
		EXPECT_TRUE(Present.Last()->GetClass()->GetPathName().StartsWith(EnemyClass));

		const float DeltaTime = 1.0f / 64.0f;
		EXPECT_TRUE(Play.StepAndTake(DeltaTime).IsEmpty());

		// Below the cap again, yet the capped attempt restarted the countdown: the next comes 0.25 s later.
		Placed->Destroy();
		EXPECT_EQ(Play.FramesUntilNextSpawn(64, DeltaTime), 16);
	}
}

TEST_F(FEnemySpawnerTest, ACapOfZeroOrLessNeverSpawnsButTheOpeningWaveComes)
{
	for (const TCHAR* const Cap : {TEXT("0"), TEXT("-1")})
	{
		SCOPED_TRACE(Cap);
		FSpawnerPlay Play;
		ASSERT_NE(Play.SpawnSpawner(FString::Printf(TEXT(R"({ "MaxSimultaneousEnemies": %s })"), Cap)), nullptr);
		for (ASTGEnemy* const Enemy : Play.BeginPlay())
		{
			Enemy->Destroy();
		}
		EXPECT_EQ(Play.FramesUntilNextSpawn(20, 0.3f), -1);
		EXPECT_TRUE(Play.LiveEnemies().IsEmpty());
	}
}

TEST_F(FEnemySpawnerTest, ACapOfThreeWaitsUntilThreeOfTheWaveAreGone)
{
	FSpawnerPlay Play;
	ASSERT_NE(Play.SpawnSpawner(TEXT(R"({ "MaxSimultaneousEnemies": 3 })")), nullptr);
	const TArray<ASTGEnemy*> Wave = Play.BeginPlay();
	ASSERT_EQ(Wave.Num(), 5);

	// 0.3 s frames: each one an attempt.
	EXPECT_TRUE(Play.StepAndTake(0.3f).IsEmpty());
	for (int32 Gone = 1; Gone <= 2; ++Gone)
	{
		Wave[Gone - 1]->Destroy();
		EXPECT_TRUE(Play.StepAndTake(0.3f).IsEmpty()) << Gone << " gone";
	}
	Wave[2]->Destroy();
	EXPECT_EQ(Play.StepAndTake(0.3f).Num(), 1);
	EXPECT_TRUE(Play.StepAndTake(0.3f).IsEmpty());
	EXPECT_EQ(Play.LiveEnemies().Num(), 3);
}

TEST_F(FEnemySpawnerTest, ZeroHalfWidthPutsSpawnsOnTheCentreButNotTheOpeningWave)
{
	FSpawnerPlay Play;
	ASSERT_NE(Play.SpawnSpawner(TEXT(R"({ "SpawnAreaHalfWidth": 0 })")), nullptr);
	const FSeededDraws Draws(3, 16);
	const TArray<ASTGEnemy*> Wave = Play.BeginPlay();
	ASSERT_EQ(Wave.Num(), 5);
	for (int32 Index = 0; Index < Wave.Num(); ++Index)
	{
		EXPECT_EQ(Wave[Index]->GetActorLocation().Y, double(Draws.Unit(2 * Index) * 720.0f - 360.0f));
	}
	for (int32 Spawn = 0; Spawn < 10; ++Spawn)
	{
		const TArray<ASTGEnemy*> New = Play.StepAndTake(0.3f);
		ASSERT_EQ(New.Num(), 1);
		EXPECT_EQ(New[0]->GetActorLocation(), FVector(860.0, 0.0, 0.0));
	}
}

TEST_F(FEnemySpawnerTest, EnemyClassFallsBackToTheBaseEnemyWhenUnsetOrUnsuitable)
{
	UClass* const EditorSubclass =
		StaticLoadClass(ASTGEnemy::StaticClass(), nullptr, TEXT("/Game/Blueprints/BP_TestEnemy.BP_TestEnemy_C"));
	ASSERT_NE(EditorSubclass, nullptr);
	ASSERT_NE(EditorSubclass, ASTGEnemy::StaticClass());

	struct FCase
	{
		const TCHAR* Name;
		UClass* Configured;
		UClass* Used;
	};
	const FCase Cases[] = {
		{TEXT("unset"), nullptr, ASTGEnemy::StaticClass()},
		{TEXT("not an enemy"), ASTGProjectile::StaticClass(), ASTGEnemy::StaticClass()},
		{TEXT("the base enemy"), ASTGEnemy::StaticClass(), ASTGEnemy::StaticClass()},
		{TEXT("an editor subclass"), EditorSubclass, EditorSubclass},
	};
	const FClassProperty* const Property =
		CastField<FClassProperty>(ASTGEnemySpawner::StaticClass()->FindPropertyByName(TEXT("EnemyClass")));
	ASSERT_NE(Property, nullptr);
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FSpawnerPlay Play;
		ASTGEnemySpawner* const Spawner = Play.SpawnSpawner();
		ASSERT_NE(Spawner, nullptr);
		Spawner->EnemyClass = Case.Configured;

		const TArray<ASTGEnemy*> Wave = Play.BeginPlay();
		// The property itself now holds the class in use.
		EXPECT_EQ(Property->GetObjectPropertyValue_InContainer(Spawner), Case.Used);
		ASSERT_EQ(Wave.Num(), 5);
		for (const ASTGEnemy* const Enemy : Wave)
		{
			EXPECT_EQ(Enemy->GetClass(), Case.Used);
		}
		const TArray<ASTGEnemy*> New = Play.StepAndTake(FTestWorld::DefaultDeltaTime);
		ASSERT_EQ(New.Num(), 1);
		EXPECT_EQ(New[0]->GetClass(), Case.Used);
	}
}

TEST_F(FEnemySpawnerTest, AnEnemyClassClearedDuringPlaySpawnsNothingAndDrawsNoType)
{
	FSpawnerPlay Play;
	ASTGEnemySpawner* const Spawner = Play.SpawnSpawner();
	ASSERT_NE(Spawner, nullptr);
	Play.BeginPlay();
	Spawner->EnemyClass = nullptr;

	const FSeededDraws Draws(5, 16);
	EXPECT_EQ(Play.FramesUntilNextSpawn(4, 0.3f), -1);
	EXPECT_EQ(Draws.CountDrawsMade(), 4) << "one place drawn per attempt, no type";
}
