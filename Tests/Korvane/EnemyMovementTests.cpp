// How an enemy moves: a steady drift down the play area, a sine sway held inside its bounds, and its removal
// past the despawn line.

#include "EnemyTestFixture.h"

namespace
{
using EnemyMovement = FEnemyPlayTest;

// The lowest and highest Y seen over that many frames, and how often the Y crossed the given centre.
struct FSwaySamples
{
	// MinY starts at the largest double and MaxY at the most negative one, so the first sample
	// sets both.
	double MinY = TNumericLimits<double>::Max();
	double MaxY = TNumericLimits<double>::Lowest();
	int32 CentreCrossings = 0;
	bool bZChanged = false;
};

// Runs whole default-length frames until Seconds is covered. After each frame it records the Y
// extremes, whether Z ever left its start, and how often the sign of Y minus CentreY flipped
// between consecutive frames.
FSwaySamples SampleSway(FTestWorld& Test, const ASTGEnemy& Enemy, const double Seconds, const double CentreY)
{
	FSwaySamples Samples;
	const double StartZ = Enemy.GetActorLocation().Z;
	double LastOffset = 0.0;
	// Rounded up, so the sampled span is never shorter than Seconds.
	const int32 NumFrames = FMath::CeilToInt(Seconds / (double)FTestWorld::DefaultDeltaTime);
	for (int32 Frame = 0; Frame < NumFrames; ++Frame)
	{
		Test.Step();
		const FVector Location = Enemy.GetActorLocation();
		Samples.MinY = FMath::Min(Samples.MinY, Location.Y);
		Samples.MaxY = FMath::Max(Samples.MaxY, Location.Y);
		Samples.bZChanged |= Location.Z != StartZ;
		const double Offset = Location.Y - CentreY;
		// Frame 0 has no earlier offset to compare with. A sample exactly on the centre counts as
		// the non-positive side.
		if (Frame > 0 && (Offset > 0.0) != (LastOffset > 0.0))
		{
			++Samples.CentreCrossings;
		}
		LastOffset = Offset;
	}
	return Samples;
}

// One sway period at the default frequency of 0.5 radians per second.
constexpr double SwayPeriod = 4.0 * UE_DOUBLE_PI;
} // namespace

// Checks the class defaults at play: a drift in X of 80 units per second, a fixed Z, one health
// point, and no firing.
TEST_F(EnemyMovement, ClassDefaultsDriftDownAtEightyUnitsPerSecondAtAFixedHeight)
{
	ASTGEnemy* const Enemy = SpawnEnemy(FVector(500.0, 30.0, 25.0));
	ASSERT_NE(Enemy, nullptr);
	Test.BeginPlay();
	// CurrentHealth starts equal to the default MaxHealth of 1.
	EXPECT_EQ(Enemy->CurrentHealth, 1);

	// The frame's distance is formed in single precision and taken off the double-precision X.
	const float DeltaTime = FTestWorld::DefaultDeltaTime;
	Test.Step(1, DeltaTime);
	// Exact equality holds only if DeltaTime * 80 is formed as a float and then widened before it
	// is subtracted from the double X.
	EXPECT_EQ(Enemy->GetActorLocation().X, 500.0 - (double)(DeltaTime * 80.0f));

	Test.Step(299, DeltaTime);
	// 300 frames in all are counted as 5 s of play, so X should sit near 500 - 400 = 100. The
	// tolerance absorbs rounding built up over the frames.
	EXPECT_NEAR(Enemy->GetActorLocation().X, 500.0 - 80.0 * 5.0, 1e-3);
	EXPECT_EQ(Enemy->GetActorLocation().Z, 25.0);
	EXPECT_TRUE(LiveBullets().IsEmpty()) << "the class defaults never fire";
	// The defaults have zero bullets and a zero interval, so no timer exists and nothing is fired.
	EXPECT_EQ(Test.GetWorld()->GetTimerManager().GetNumTimers(), 0);
}

TEST_F(EnemyMovement, ClassDefaultsSwayAHundredUnitsEitherSideOfTheStartWithAPeriodOfFourPi)
{
	// Three periods of about 12.57 s at 80 units per second carry the enemy roughly 3000 units
	// down. The far despawn line keeps it alive through them.
	ASTGEnemy* const Enemy = SpawnEnemy(FVector(0.0, 30.0, 25.0), TEXT(R"({ "DespawnY": -1000000 })"));
	ASSERT_NE(Enemy, nullptr);
	Test.BeginPlay();

	// The centre is the start Y of 30, and the default bounds of ±450 are never reached.
	const FSwaySamples Samples = SampleSway(Test, *Enemy, 3.0 * SwayPeriod, 30.0);
	EXPECT_NEAR(Samples.MaxY, 130.0, 0.01);
	EXPECT_NEAR(Samples.MinY, -70.0, 0.01);
	// Each period crosses the centre twice, so three periods give six crossings.
	EXPECT_EQ(Samples.CentreCrossings, 6) << "two crossings per period, three periods";
	EXPECT_FALSE(Samples.bZChanged);
}

// Each case is sampled over one full period with no drift, and its Y extremes are compared exactly
// with the expected clamp.
TEST_F(EnemyMovement, TheSwayIsHeldInsideTheBoundsTheLowerBoundWinningWhenTheyCross)
{
	struct FCase
	{
		double StartY;
		float BoundsMinY;
		float BoundsMaxY;
		double ExpectedMinY;
		double ExpectedMaxY;
	};
	// A start above the upper bound is pinned at 450, and one below the lower bound at -450.
	// Crossed bounds (min 100 > max -100) pin at 100, the lower bound. Bounds of ±20 clip a sway
	// of ±100 to exactly ±20.
	const FCase Cases[] = {
		{600.0, -450.0f, 450.0f, 450.0, 450.0},
		{-600.0, -450.0f, 450.0f, -450.0, -450.0},
		{0.0, 100.0f, -100.0f, 100.0, 100.0},
		{0.0, -20.0f, 20.0f, -20.0, 20.0},
	};
	// One world holds every case, each enemy on a line of its own.
	TArray<ASTGEnemy*> Enemies;
	for (int32 Index = 0; Index < int32(UE_ARRAY_COUNT(Cases)); ++Index)
	{
		const FCase& Case = Cases[Index];
		// A VerticalSpeed of 0 keeps each enemy on its own X line, 200 units apart.
		Enemies.Add(SpawnEnemy(FVector(200.0 * Index, Case.StartY, 0.0),
							   FString::Printf(TEXT(R"({ "VerticalSpeed": 0, "BoundsMinY": %f, "BoundsMaxY": %f })"),
											   Case.BoundsMinY, Case.BoundsMaxY)));
		ASSERT_NE(Enemies.Last(), nullptr);
	}
	Test.BeginPlay();

	TArray<FSwaySamples> Samples;
	Samples.SetNum(Enemies.Num());
	// One sway period's worth of default frames.
	const int32 NumFrames = FMath::CeilToInt(SwayPeriod / (double)FTestWorld::DefaultDeltaTime);
	for (int32 Frame = 0; Frame < NumFrames; ++Frame)
	{
		Test.Step();
		for (int32 Index = 0; Index < Enemies.Num(); ++Index)
		{
			const double Y = Enemies[Index]->GetActorLocation().Y;
			Samples[Index].MinY = FMath::Min(Samples[Index].MinY, Y);
			Samples[Index].MaxY = FMath::Max(Samples[Index].MaxY, Y);
		}
	}
	for (int32 Index = 0; Index < Enemies.Num(); ++Index)
	{
		const FCase& Case = Cases[Index];
		SCOPED_TRACE(testing::Message() << "start " << Case.StartY << ", bounds " << Case.BoundsMinY << " to "
										<< Case.BoundsMaxY);
		// Exact equality works because a clamped Y lands on the bound itself, and bounds such as
		// 450 and 20 are exact in a float.
		EXPECT_EQ(Samples[Index].MinY, Case.ExpectedMinY);
		EXPECT_EQ(Samples[Index].MaxY, Case.ExpectedMaxY);
	}
}

// Quarter-second frames with starts half a unit either side of one that lands exactly on the -950
// line.
TEST_F(EnemyMovement, AnEnemyIsRemovedOnlyOnceItsNewXIsBelowTheDespawnLine)
{
	// 80 units per second over quarter-second frames: exactly 20 units a frame.
	const float DeltaTime = 0.25f;
	struct FCase
	{
		double StartX;
		bool bSurvivesFirstFrame;
	};
	// -930 - 20 lands exactly on -950 and survives, so removal needs a new X strictly below the
	// line. -929.5 ends at -949.5 and stays, while -930.5 reaches -950.5 and is removed at once.
	const FCase Cases[] = {
		{-930.0, true}, // lands exactly on -950
		{-929.5, true},
		{-930.5, false},
	};
	const FString Properties =
		FString::Printf(TEXT(R"({ "HitEffect": "%s", "DeathEffect": "%s" })"), HitSystem, DeathSystem);
	TArray<TWeakObjectPtr<ASTGEnemy>> Enemies;
	for (int32 Index = 0; Index < int32(UE_ARRAY_COUNT(Cases)); ++Index)
	{
		Enemies.Add(SpawnEnemy(FVector(Cases[Index].StartX, -300.0 + 300.0 * Index, 0.0), Properties));
		ASSERT_TRUE(Enemies.Last().IsValid());
	}
	Test.BeginPlay();

	Test.Step(1, DeltaTime);
	for (int32 Index = 0; Index < Enemies.Num(); ++Index)
	{
		SCOPED_TRACE(testing::Message() << "start X " << Cases[Index].StartX);
		ASSERT_EQ(Enemies[Index].IsValid(), Cases[Index].bSurvivesFirstFrame);
		if (Enemies[Index].IsValid())
		{
			// 20 units a frame is exact in both float and double, so X drops by exactly 20.
			EXPECT_EQ(Enemies[Index]->GetActorLocation().X, Cases[Index].StartX - 20.0);
		}
	}
	// A second frame takes the survivors to -970 and -969.5, both past the line.
	Test.Step(1, DeltaTime);
	for (const TWeakObjectPtr<ASTGEnemy>& Enemy : Enemies)
	{
		EXPECT_FALSE(Enemy.IsValid()) << "20 more units take every one past the line";
	}
	EXPECT_TRUE(Effects.GetEffects().IsEmpty()) << "leaving the play area is no death";
}

TEST_F(EnemyMovement, AnEnemyPastTheLineScoresNothing)
{
	// -945 - 20 = -965 is past the line after one quarter-second frame. The ship's score must stay
	// at 0.
	ASTGPawn* const Ship = StartPlayWithShip();
	ASSERT_NE(Ship, nullptr);
	const TWeakObjectPtr<ASTGEnemy> Enemy = SpawnEnemy(FVector(-945.0, 300.0, 0.0));
	Test.Step(1, 0.25f);
	EXPECT_FALSE(Enemy.IsValid());
	EXPECT_EQ(Ship->Score, 0);
}

TEST_F(EnemyMovement, AnEnemyThatDoesNotDriftNeverPassesTheLine)
{
	// A VerticalSpeed of 0 never moves X, and a negative one moves X upward, away from the despawn
	// line.
	const TWeakObjectPtr<ASTGEnemy> Still = SpawnEnemy(FVector(-900.0, 0.0, 0.0), TEXT(R"({ "VerticalSpeed": 0 })"));
	const TWeakObjectPtr<ASTGEnemy> Climbing =
		SpawnEnemy(FVector(-900.0, 200.0, 0.0), TEXT(R"({ "VerticalSpeed": -50 })"));
	Test.BeginPlay();
	Test.RunFor(10.0, 0.25f);
	ASSERT_TRUE(Still.IsValid());
	ASSERT_TRUE(Climbing.IsValid());
	EXPECT_EQ(Still->GetActorLocation().X, -900.0);
	// 10 s at 50 units per second, in 12.5-unit steps that are exact, gives -900 + 500 = -400.
	EXPECT_EQ(Climbing->GetActorLocation().X, -400.0);
}

TEST_F(EnemyMovement, TwoEnemiesSpawnedAtOnePointSwayOutOfStepAndIgnoreEachOther)
{
	// Two enemies at the same spot with no drift, so any difference in Y comes from the sway
	// alone.
	ASTGEnemy* const First = SpawnEnemy(FVector(200.0, 0.0, 0.0), TEXT(R"({ "VerticalSpeed": 0 })"));
	ASTGEnemy* const Second = SpawnEnemy(FVector(200.0, 0.0, 0.0), TEXT(R"({ "VerticalSpeed": 0 })"));
	ASSERT_NE(First, nullptr);
	ASSERT_NE(Second, nullptr);
	Test.BeginPlay();

	// Over one period the two paths part, however close their phases happen to start.
	double LargestGap = 0.0;
	const int32 NumFrames = FMath::CeilToInt(SwayPeriod / (double)FTestWorld::DefaultDeltaTime);
	for (int32 Frame = 0; Frame < NumFrames; ++Frame)
	{
		Test.Step();
		ASSERT_TRUE(IsValid(First));
		ASSERT_TRUE(IsValid(Second));
		// With no drift and the same start, X stays equal every frame.
		ASSERT_EQ(First->GetActorLocation().X, Second->GetActorLocation().X);
		LargestGap = FMath::Max(LargestGap, FMath::Abs(First->GetActorLocation().Y - Second->GetActorLocation().Y));
	}
	// A gap of more than a unit at some point in the period shows the two sways are not in step.
	EXPECT_GT(LargestGap, 1.0) << "each enemy draws its own sway phase";
	// The two overlap throughout, yet neither loses its one health point.
	EXPECT_EQ(First->CurrentHealth, 1);
	EXPECT_EQ(Second->CurrentHealth, 1);
}
