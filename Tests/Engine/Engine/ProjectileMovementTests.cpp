// Projectile movement: the initial velocity from the spawn rotation and the initial speed, the speed limit,
// gravity, and the rotation following the velocity.

#include "EngineTestFixture.h"

#include "Components/SphereComponent.h"
#include "GameFramework/ProjectileMovementComponent.h"
#include "TestProjectileActor.h"

namespace
{
// Each test starts with play already begun, so a spawned projectile is initialised as soon as its
// spawning finishes.
class FProjectileMovement : public FEngineTest
{
protected:
	FProjectileMovement() { Test.BeginPlay(); }

	// A projectile spawned deferred at the origin, turned by Yaw, set up by the test before it finishes.
	ATestProjectileActor* SpawnProjectile(const double Yaw, const TFunction<void(UProjectileMovementComponent*)>& SetUp)
	{
		// The same transform goes to the deferred spawn and to FinishSpawning, so the yaw decides
		// the component's forward axis.
		const FTransform Transform(FRotator(0.0, Yaw, 0.0), FVector::ZeroVector);
		ATestProjectileActor* const Projectile =
			Test.GetWorld()->SpawnActorDeferred<ATestProjectileActor>(ATestProjectileActor::StaticClass(), Transform);
		// SetUp runs before FinishSpawning, while the movement component is not yet initialised,
		// so the velocity, space and speed it sets are what initialisation works from.
		SetUp(Projectile->Movement);
		Projectile->FinishSpawning(Transform);
		return Projectile;
	}
};

// At 0.1 s per frame, a projectile at 1000 units per second moves 100 units per step.
constexpr float FrameTime = 0.1f;
} // namespace

TEST_F(FProjectileMovement, AFinishedDeferredSpawnStartsAlongItsRotationAtTheInitialSpeed)
{
	const FTransform Transform(FRotator(0.0, 90.0, 0.0), FVector::ZeroVector);
	ATestProjectileActor* const Projectile =
		Test.GetWorld()->SpawnActorDeferred<ATestProjectileActor>(ATestProjectileActor::StaticClass(), Transform);
	Projectile->Movement->InitialSpeed = 1000.0f;
	// The component is not initialised yet, which is why the InitialSpeed set above still takes
	// effect.
	EXPECT_FALSE(Projectile->Movement->HasBeenInitialized());

	Projectile->FinishSpawning(Transform);

	// A yaw of 90 turns forward X onto world Y, so the zero velocity becomes 1000 along Y.
	EXPECT_TRUE(Projectile->Movement->Velocity.Equals(FVector(0.0, 1000.0, 0.0), 1e-3))
		<< TCHAR_TO_UTF8(*Projectile->Movement->Velocity.ToString());
	EXPECT_EQ(Projectile->Movement->UpdatedComponent.Get(), Projectile->Collision);
	Test.Step(1, FrameTime);
	// One frame at 1000 units per second gives 1000 × 0.1 = 100 along Y.
	EXPECT_TRUE(Projectile->GetActorLocation().Equals(FVector(0.0, 100.0, 0.0), 1e-3))
		<< TCHAR_TO_UTF8(*Projectile->GetActorLocation().ToString());
}

TEST_F(FProjectileMovement, TheInitialVelocityTakesTheInitialSpeed)
{
	struct FStart
	{
		const char* Case;
		FVector Velocity;
		bool bLocalSpace;
		float InitialSpeed;
		FVector Expected;
	};
	// Turned by yaw 90: the component's X axis is the world's Y.
	const FStart Starts[] = {
		{"zero velocity: forward", FVector::ZeroVector, true, 500.0f, FVector(0.0, 500.0, 0.0)},
		{"world velocity scaled", FVector(3.0, 4.0, 0.0), false, 500.0f, FVector(300.0, 400.0, 0.0)},
		{"local velocity scaled and turned", FVector(2.0, 0.0, 0.0), true, 500.0f, FVector(0.0, 500.0, 0.0)},
		{"no initial speed: as set", FVector(30.0, 40.0, 0.0), false, 0.0f, FVector(30.0, 40.0, 0.0)},
	};
	// The world velocity (3,4,0) has length 5 and is scaled to 500, giving (300,400,0). The local
	// velocity (2,0,0) becomes (500,0,0), and yaw 90 turns it to (0,500,0). With an InitialSpeed
	// of 0, the velocity stays as set.
	for (const FStart& Start : Starts)
	{
		SCOPED_TRACE(Start.Case);
		const ATestProjectileActor* const Projectile = SpawnProjectile(90.0,
																	   [&Start](UProjectileMovementComponent* Movement)
																	   {
																		   Movement->Velocity = Start.Velocity;
																		   Movement->bInitialVelocityInLocalSpace =
																			   Start.bLocalSpace;
																		   Movement->InitialSpeed = Start.InitialSpeed;
																	   });
		EXPECT_TRUE(Projectile->Movement->Velocity.Equals(Start.Expected, 1e-3))
			<< TCHAR_TO_UTF8(*Projectile->Movement->Velocity.ToString());
	}
}

TEST_F(FProjectileMovement, ItNeverGoesFasterThanTheMaximumSpeedAndALowerMaximumHoldsFromTheNextStep)
{
	ATestProjectileActor* const Projectile = SpawnProjectile(0.0,
															 [](UProjectileMovementComponent* Movement)
															 {
																 // An InitialSpeed of 3000 exceeds the MaxSpeed of
																 // 1000, and the checks below show the speed is
																 // already 1000 for the first move.
																 Movement->InitialSpeed = 3000.0f;
																 Movement->MaxSpeed = 1000.0f;
															 });

	Test.Step(1, FrameTime);
	EXPECT_NEAR(Projectile->Movement->Velocity.Size(), 1000.0, 1e-3);
	EXPECT_NEAR(Projectile->GetActorLocation().X, 100.0, 1e-3) << "the first move already keeps to the maximum";

	Projectile->Movement->MaxSpeed = 400.0f;
	EXPECT_NEAR(Projectile->Movement->Velocity.Size(), 1000.0, 1e-3) << "unchanged until the next step";
	Test.Step(1, FrameTime);
	EXPECT_NEAR(Projectile->Movement->Velocity.Size(), 400.0, 1e-3);
	// The second step moves at 400: 100 + 400 × 0.1 = 140.
	EXPECT_NEAR(Projectile->GetActorLocation().X, 140.0, 1e-3);

	// Raising the maximum again does not speed it up.
	Projectile->Movement->MaxSpeed = 2000.0f;
	// The velocity was cut to 400, and a higher maximum only limits speed, so it stays at 400.
	Test.Step(1, FrameTime);
	EXPECT_NEAR(Projectile->Movement->Velocity.Size(), 400.0, 1e-3);
}

TEST_F(FProjectileMovement, GravityPullsInProportionToItsScaleAndNotAtAllAtZero)
{
	struct FGravity
	{
		const char* Case;
		float Scale;
		double ExpectedVelocityZ;
	};
	// Five frames of 0.1 s under the world's gravity (-980).
	const FGravity Cases[] = {
		{"no gravity", 0.0f, 0.0},
		{"full gravity", 1.0f, -490.0},
		{"half gravity", 0.5f, -245.0},
	};
	// After 0.5 s the Z velocity is -980 × scale × 0.5, which gives 0, -490 and -245.
	for (const FGravity& Case : Cases)
	{
		SCOPED_TRACE(Case.Case);
		ATestProjectileActor* const Projectile = SpawnProjectile(0.0,
																 [&Case](UProjectileMovementComponent* Movement)
																 {
																	 Movement->InitialSpeed = 100.0f;
																	 Movement->ProjectileGravityScale = Case.Scale;
																 });
		Test.Step(5, FrameTime);
		EXPECT_NEAR(Projectile->Movement->Velocity.Z, Case.ExpectedVelocityZ, 1e-2);
		// Gravity acts only along Z, so the forward speed of 100 is untouched.
		EXPECT_NEAR(Projectile->Movement->Velocity.X, 100.0, 1e-3);
		// The location's Z stays exactly zero only in the zero-gravity case.
		EXPECT_EQ(Projectile->GetActorLocation().Z == 0.0, Case.Scale == 0.0f);
		// Each case's projectile is destroyed before the next one spawns at the same origin.
		Projectile->Destroy();
	}
}

TEST_F(FProjectileMovement, ItsRotationFollowsTheVelocityWhenAsked)
{
	ATestProjectileActor* const Projectile = SpawnProjectile(0.0,
															 [](UProjectileMovementComponent* Movement)
															 {
																 Movement->Velocity = FVector(0.0, -200.0, 0.0);
																 Movement->bInitialVelocityInLocalSpace = false;
																 Movement->bRotationFollowsVelocity = true;
															 });
	// The velocity (0,-200,0) points along negative Y, so following it turns the spawn yaw of 0
	// into -90 as spawning finishes.
	EXPECT_NEAR(Projectile->GetActorRotation().Yaw, -90.0, 1e-6);

	// The velocity (100,100,0) has equal X and Y, so after one step the yaw follows it to 45.
	Projectile->Movement->Velocity = FVector(100.0, 100.0, 0.0);
	Test.Step(1, FrameTime);
	EXPECT_NEAR(Projectile->GetActorRotation().Yaw, 45.0, 1e-6);
}
