// How an enemy fires: when its values allow, a looping timer sends rings of enemy bullets from its centre.

#include "Components/SphereComponent.h"
#include "Components/StaticMeshComponent.h"
#include "EnemyTestFixture.h"
#include "GameFramework/ProjectileMovementComponent.h"

namespace
{
using EnemyFiring = FEnemyPlayTest;

// Frames of a sixteenth of a second keep every time of these tests exact in single precision.
constexpr float FiringDeltaTime = 1.0f / 16.0f;
} // namespace

// Four enemies, each breaking exactly one firing condition, must arm no timer at all and send no
// bullet over three seconds of play (48 frames of 1/16 s).
TEST_F(EnemyFiring, WithoutBulletsOrWithoutAnIntervalNoTimerIsArmed)
{
	struct FCase
	{
		int32 BulletsPerBurst;
		float FireInterval;
	};
	// A zero or negative bullet count with a valid interval, then a zero or negative interval with
	// four bullets, so each condition is shown to block firing by itself.
	const FCase Cases[] = {{0, 0.25f}, {-2, 0.25f}, {4, 0.0f}, {4, -1.0f}};
	for (int32 Index = 0; Index < int32(UE_ARRAY_COUNT(Cases)); ++Index)
	{
		// The enemies stand 100 units apart along Y. The values go in as a JSON fragment, and %f
		// writes the floats out in full, for example 0.250000.
		ASSERT_NE(SpawnStillEnemy(FVector(0.0, 100.0 * Index, 0.0),
								  FString::Printf(TEXT(R"("BulletsPerBurst": %d, "FireInterval": %f)"),
												  Cases[Index].BulletsPerBurst, Cases[Index].FireInterval)),
				  nullptr);
	}
	Test.BeginPlay();
	// Counting the timer manager's timers right after BeginPlay shows that no timer was ever
	// armed, not merely one that never fired.
	EXPECT_EQ(Test.GetWorld()->GetTimerManager().GetNumTimers(), 0);
	Test.RunFor(3.0, FiringDeltaTime);
	EXPECT_TRUE(LiveBullets().IsEmpty());
}

// The ring times must match a reference timer exactly, so the enemy's timer has to be armed in the
// same frame with the same rate and first delay.
TEST_F(EnemyFiring, TheFirstRingComesHalfASecondAfterBeginPlayThenOneEveryIntervalAsArmed)
{
	ASTGEnemy* const Enemy =
		SpawnStillEnemy(FVector(300.0, 0.0, 0.0), TEXT(R"("BulletsPerBurst": 4, "FireInterval": 0.25)"));
	ASSERT_NE(Enemy, nullptr);
	Test.BeginPlay();
	// Armed right after BeginPlay with the same 0.25 and 0.5, so its recorded times are what the
	// enemy's rings must equal.
	const TArray<double>& Reference = StartReferenceTimer(0.25f, 0.5f);
	// A later edit does not reach the armed timer.
	Enemy->FireInterval = 1.0f;

	// 2.5 s of 1/16 s frames. A first ring after 0.5 s and one every 0.25 s gives several rings,
	// and requiring at least six gives the pairwise gap checks something to check.
	const TArray<FEnemyRing> Rings = RecordRings(2.5, FiringDeltaTime);
	ASSERT_GE(Rings.Num(), 6);
	EXPECT_EQ(TimesOf(Rings), Reference);
	EXPECT_GT(Rings[0].GameTime, 0.5);
	// The first ring falls within two frames of the half second, that is by 0.625 s.
	EXPECT_LE(Rings[0].GameTime, 0.5 + 2.0 * FiringDeltaTime) << "armed in BeginPlay, counted from the first frame";
	for (int32 Index = 0; Index < Rings.Num(); ++Index)
	{
		EXPECT_EQ(Rings[Index].Bullets.Num(), 4);
		if (Index > 0)
		{
			// Exact equality holds because 0.25 and every multiple of 1/16 are exact binary
			// fractions.
			EXPECT_EQ(Rings[Index].GameTime - Rings[Index - 1].GameTime, 0.25);
		}
	}
}

// Bullet directions, read from the spawn rotations, are checked against angles measured from +X,
// and bullet positions against the enemy's centre.
TEST_F(EnemyFiring, RingsSpreadEvenlyFromPlusXTowardPlusYAllFromTheEnemysCentre)
{
	struct FCase
	{
		int32 BulletsPerBurst;
		float BurstSpread;
		// Degrees from world +X toward world +Y.
		TArray<double> Angles;
	};
	// 360 / 20 = 18, so this holds 0, 18, ..., 342: twenty angles that never reach 360 itself.
	TArray<double> EveryEighteen;
	for (int32 Index = 0; Index < 20; ++Index)
	{
		EveryEighteen.Add(18.0 * Index);
	}
	// The spread is divided by the bullet count, not the count minus one: 90 degrees over 3
	// bullets gives 0, 30, 60 rather than 0, 45, 90. A zero spread stacks every bullet on +X, and
	// a single bullet points along +X.
	const FCase Cases[] = {
		{4, 360.0f, {0.0, 90.0, 180.0, 270.0}},
		{20, 360.0f, EveryEighteen},
		{3, 90.0f, {0.0, 30.0, 60.0}},
		{3, 0.0f, {0.0, 0.0, 0.0}},
		{1, 360.0f, {0.0}},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(testing::Message() << Case.BulletsPerBurst << " bullets over " << Case.BurstSpread);
		// Every case spawns at the same point. A weak pointer is used because the enemy is
		// destroyed at the end of each case. An interval of 10 leaves room for only the first
		// ring.
		const TWeakObjectPtr<ASTGEnemy> Enemy = SpawnStillEnemy(
			FVector(120.0, -75.0, 40.0),
			FString::Printf(
				TEXT(R"("BulletsPerBurst": %d, "BurstSpread": %f, "FireInterval": 10, "EnemyBulletSpeed": 100)"),
				Case.BulletsPerBurst, Case.BurstSpread));
		ASSERT_TRUE(Enemy.IsValid());
		// Only the first case begins play. Later enemies are spawned into a world already playing,
		// and they must still fire on schedule.
		if (!Test.GetWorld()->HasBegunPlay())
		{
			Test.BeginPlay();
		}

		// 0.75 s covers the ring expected half a second in, and it ends long before the 10 s
		// interval could bring a second one.
		const TArray<FEnemyRing> Rings = RecordRings(0.75, FiringDeltaTime);
		ASSERT_EQ(Rings.Num(), 1);
		const FEnemyRing& Ring = Rings[0];
		ASSERT_EQ(Ring.Bullets.Num(), Case.Angles.Num());
		for (int32 Index = 0; Index < Ring.Bullets.Num(); ++Index)
		{
			SCOPED_TRACE(testing::Message() << "bullet " << Index);
			const double Radians = FMath::DegreesToRadians(Case.Angles[Index]);
			const FVector Expected(FMath::Cos(Radians), FMath::Sin(Radians), 0.0);
			// Directions are compared with a tolerance because cos and sin of, say, 90 degrees are
			// not exactly 0 and 1 in double precision.
			EXPECT_TRUE(Ring.Rotations[Index].Vector().Equals(Expected, 1e-5)) << *Ring.Rotations[Index].ToString();
			EXPECT_NEAR(Ring.Rotations[Index].Pitch, 0.0, 1e-9);
			EXPECT_NEAR(Ring.Rotations[Index].Roll, 0.0, 1e-9);
			// A still enemy never moves, so each bullet's spawn location must equal the enemy's
			// centre exactly.
			EXPECT_EQ(Ring.Locations[Index], FVector(120.0, -75.0, 40.0));
		}
		// Removing the enemy keeps it from firing into the next case's recording at the same
		// point.
		Enemy->Destroy();
	}
}

TEST_F(EnemyFiring, ARingLeavesFromWhereTheEnemyHasMovedTo)
{
	const FVector Start(300.0, -75.0, 40.0);
	// Unlike the still enemies above, this one drifts at 80 units per second and sways 100 units,
	// so by the first ring it has left its start.
	ASTGEnemy* const Enemy = SpawnEnemy(
		Start,
		TEXT(R"({ "VerticalSpeed": 80, "HorizontalAmplitude": 100, "BulletsPerBurst": 3, "FireInterval": 10 })"));
	ASSERT_NE(Enemy, nullptr);
	Test.BeginPlay();

	// Frame by frame until the first ring: it leaves from where the enemy stands at the end of that frame,
	// having moved down and swayed since it began play.
	for (int32 Frame = 0; Frame < 16 && LiveBullets().IsEmpty(); ++Frame)
	{
		// Stepping one 1/16 s frame at a time, for at most a second, stops in the very frame the
		// ring appears.
		Test.Step(1, FiringDeltaTime);
	}
	const TArray<ASTGProjectile*> Ring = LiveBullets();
	ASSERT_EQ(Ring.Num(), 3);
	const FVector Moved = Enemy->GetActorLocation();
	// The drift takes X downward, and the sway moves Y away from its start.
	ASSERT_LT(Moved.X, Start.X);
	ASSERT_NE(Moved.Y, Start.Y);
	for (const ASTGProjectile* const Bullet : Ring)
	{
		// Exact equality: each bullet starts where the enemy stands at the end of the frame that
		// fired it.
		EXPECT_EQ(Bullet->GetActorLocation(), Moved);
	}
}

// Values the bullets must hold once the ring has fired, checked for four bullets moving at 321.
TEST_F(EnemyFiring, EnemyBulletsAreSetUpBeforeTheyBeginPlay)
{
	ASSERT_NE(SpawnStillEnemy(
				  FVector(200.0, 50.0, 0.0),
				  TEXT(R"("BulletsPerBurst": 4, "BurstSpread": 360, "FireInterval": 10, "EnemyBulletSpeed": 321)")),
			  nullptr);
	Test.BeginPlay();

	const TArray<FEnemyRing> Rings = RecordRings(0.75, FiringDeltaTime);
	ASSERT_EQ(Rings.Num(), 1);
	ASSERT_EQ(Rings[0].Bullets.Num(), 4);
	for (ASTGProjectile* const Bullet : Rings[0].Bullets)
	{
		// The exact projectile class, not a subclass of it.
		EXPECT_EQ(Bullet->GetClass(), ASTGProjectile::StaticClass());
		EXPECT_TRUE(Bullet->HasActorBegunPlay());
		EXPECT_EQ(Bullet->GetOwner(), nullptr);
		EXPECT_FALSE(Bullet->bIsPlayerBullet);
		// Scale, radius, glow and colour are fixed for enemy bullets, whatever the enemy's own
		// values.
		EXPECT_EQ(Bullet->BulletScale, 0.25f);
		EXPECT_EQ(Bullet->CollisionRadius, 3.0f);
		EXPECT_EQ(Bullet->EmissiveIntensity, 8.0f);
		EXPECT_EQ(Bullet->BulletColor, FLinearColor(1.0f, 0.3f, 0.1f, 1.0f));
		// Left to the bullet's own defaults: the enemy's bullet lifetime reaches no bullet.
		EXPECT_EQ(Bullet->Damage, 1.0f);
		// 4 s, not the enemy's EnemyBulletLifetime, whose class default is 10.
		EXPECT_EQ(Bullet->Lifetime, 4.0f);

		// In place from the first frame, which only a set-up before play begins gives.
		ASSERT_NE(Bullet->ProjectileMovement, nullptr);
		// Both the initial and the maximum speed come from EnemyBulletSpeed.
		EXPECT_EQ(Bullet->ProjectileMovement->InitialSpeed, 321.0f);
		EXPECT_EQ(Bullet->ProjectileMovement->MaxSpeed, 321.0f);
		// The velocity runs along the bullet's spawn facing at the full 321 units per second.
		EXPECT_TRUE(Bullet->ProjectileMovement->Velocity.Equals(Bullet->GetActorForwardVector() * 321.0, 1e-3))
			<< *Bullet->ProjectileMovement->Velocity.ToString();
		ASSERT_NE(Bullet->CollisionComp, nullptr);
		// The sphere radius matches CollisionRadius, and the mesh scale below matches BulletScale,
		// so the components agree with the values.
		EXPECT_EQ(Bullet->CollisionComp->GetUnscaledSphereRadius(), 3.0f);
		ASSERT_NE(Bullet->MeshComp, nullptr);
		EXPECT_EQ(Bullet->MeshComp->GetRelativeScale3D(), FVector(0.25f));
	}
}

// Destroying the enemy must end its looping timer as well: no ring may come after it is gone.
TEST_F(EnemyFiring, AnEnemyThatIsGoneNeverFiresAgain)
{
	const TWeakObjectPtr<ASTGEnemy> Enemy =
		SpawnStillEnemy(FVector(0.0, 0.0, 0.0), TEXT(R"("BulletsPerBurst": 2, "FireInterval": 0.25)"));
	ASSERT_TRUE(Enemy.IsValid());
	Test.BeginPlay();
	// A 0.25 s interval gives exactly one ring in the first 0.75 s, which shows the timer was
	// running before the enemy was destroyed.
	ASSERT_EQ(RecordRings(0.75, FiringDeltaTime).Num(), 1);

	Enemy->Destroy();
	// 2 s would hold eight more intervals, yet no ring may appear.
	EXPECT_TRUE(RecordRings(2.0, FiringDeltaTime).IsEmpty());
	EXPECT_FALSE(Enemy.IsValid());
}
