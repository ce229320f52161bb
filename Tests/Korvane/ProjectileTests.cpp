// The bullet at play: how it is built, set up by the side that fires it, flies, shows its colour, expires,
// and which overlaps it ignores.

#include <gtest/gtest.h>

#include "Components/BoxComponent.h"
#include "Components/SphereComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Engine/StaticMesh.h"
#include "Engine/World.h"
#include "GameFramework/ProjectileMovementComponent.h"
#include "Materials/MaterialInstanceDynamic.h"
#include "STGEnemy.h"
#include "STGProjectile.h"
#include "ProjectileTestBullets.h"
#include "Support/TestPrinters.h"
#include "Support/TestWorld.h"
#include "UObject/WeakObjectPtrTemplates.h"

using namespace ProjectileTestBullets;

namespace
{
// At 1/60 s a frame, a 2200-unit/s bullet moves about 36.67 units per step.
constexpr float FrameTime = 1.0f / 60.0f;

UMaterialInstanceDynamic* BulletMaterial(const ASTGProjectile& Bullet)
{
	// Slot 0 counts only if it holds a dynamic instance, so this stays null until one is made, and
	// also when there is no mesh.
	return Bullet.MeshComp ? Cast<UMaterialInstanceDynamic>(Bullet.MeshComp->GetMaterial(0)) : nullptr;
}

void ExpectColor(const FLinearColor& Actual, const FLinearColor& Expected)
{
	// Compares channel by channel with float tolerance, where FLinearColor's == would need exact
	// equality.
	EXPECT_FLOAT_EQ(Actual.R, Expected.R);
	EXPECT_FLOAT_EQ(Actual.G, Expected.G);
	EXPECT_FLOAT_EQ(Actual.B, Expected.B);
	EXPECT_FLOAT_EQ(Actual.A, Expected.A);
}

// The bullet's material shows these colours.
void ExpectShownColors(const ASTGProjectile& Bullet, const FLinearColor& Base, const FLinearColor& Emissive)
{
	// A failed ASSERT here ends only this helper, not the calling test.
	UMaterialInstanceDynamic* const Material = BulletMaterial(Bullet);
	ASSERT_NE(Material, nullptr);
	ExpectColor(Material->K2_GetVectorParameterValue(TEXT("BaseColor")), Base);
	ExpectColor(Material->K2_GetVectorParameterValue(TEXT("EmissiveColor")), Emissive);
}

// A plain actor with a box that overlaps everything, as a target of no interest to any bullet.
AActor* SpawnBoxActor(UWorld& World, const FVector& Location, const FVector& Extent)
{
	// The box is made and placed before RegisterComponent, so it registers at its final location
	// with the overlap profile already set.
	AActor* const Actor = World.SpawnActor<AActor>();
	UBoxComponent* const Box = NewObject<UBoxComponent>(Actor, FName(TEXT("Box")));
	Box->InitBoxExtent(Extent);
	Box->SetCollisionProfileName(TEXT("OverlapAllDynamic"));
	Actor->SetRootComponent(Box);
	Box->SetWorldLocation(Location);
	Box->RegisterComponent();
	return Actor;
}

// Every test gets a new world whose play has already begun, so an actor begins play as soon as it
// finishes spawning.
class ProjectileFlight : public ::testing::Test
{
protected:
	ProjectileFlight() { Test.BeginPlay(); }

	UWorld& World() const { return *Test.GetWorld(); }

	FTestWorld Test;
};
} // namespace

TEST_F(ProjectileFlight, ConstructorBuildsTheSphereTheMeshAndTheMovement)
{
	// Spawning is not finished, so only the constructor has run and BeginPlay has not.
	ASTGProjectile* const Bullet = Test.SpawnDeferred<ASTGProjectile>();
	ASSERT_NE(Bullet, nullptr);
	EXPECT_TRUE(Bullet->CanEverTick());

	USphereComponent* const Sphere = Bullet->CollisionComp;
	ASSERT_NE(Sphere, nullptr);
	EXPECT_EQ(Sphere->GetName(), TEXT("SphereComp"));
	EXPECT_EQ(Bullet->GetRootComponent(), Sphere);
	// A radius of 5 matches the class default of CollisionRadius.
	EXPECT_FLOAT_EQ(Sphere->GetUnscaledSphereRadius(), 5.0f);
	EXPECT_EQ(Sphere->GetCollisionProfileName(), FName(TEXT("OverlapAllDynamic")));
	EXPECT_TRUE(Sphere->IsQueryCollisionEnabled());
	EXPECT_TRUE(Sphere->GetGenerateOverlapEvents());
	// The binding goes by the function's reflected name, so OnOverlapBegin must stay a reflected
	// function.
	EXPECT_TRUE(Sphere->OnComponentBeginOverlap.Contains(Bullet, TEXT("OnOverlapBegin")));

	UStaticMeshComponent* const Mesh = Bullet->MeshComp;
	ASSERT_NE(Mesh, nullptr);
	EXPECT_EQ(Mesh->GetName(), TEXT("MeshComp"));
	EXPECT_EQ(Mesh->GetAttachParent(), Sphere);
	EXPECT_FALSE(Mesh->IsCollisionEnabled());
	ASSERT_NE(Mesh->GetStaticMesh(), nullptr);
	EXPECT_EQ(Mesh->GetStaticMesh()->GetPathName(), TEXT("/Engine/BasicShapes/Sphere.Sphere"));
	EXPECT_EQ(Mesh->GetRelativeScale3D(), FVector(0.1, 0.1, 0.1));
	// Not spawned yet: no dynamic material before BeginPlay.
	EXPECT_EQ(BulletMaterial(*Bullet), nullptr);

	UProjectileMovementComponent* const Movement = Bullet->ProjectileMovement;
	ASSERT_NE(Movement, nullptr);
	EXPECT_EQ(Movement->GetName(), TEXT("ProjectileComp"));
	EXPECT_EQ(Movement->UpdatedComponent, Sphere);
	EXPECT_FLOAT_EQ(Movement->InitialSpeed, 1200.0f);
	EXPECT_FLOAT_EQ(Movement->MaxSpeed, 1200.0f);
	EXPECT_TRUE(Movement->bRotationFollowsVelocity);
	EXPECT_FALSE(Movement->bShouldBounce);
	// Zero gravity with no bouncing keeps the flight straight at constant speed.
	EXPECT_FLOAT_EQ(Movement->ProjectileGravityScale, 0.0f);
}

TEST_F(ProjectileFlight, SetUpBulletsHaveTheirSideRadiusScaleAndColoursFromTheFirstFrame)
{
	struct FCase
	{
		FBulletSetup Setup;
		float Radius;
		FLinearColor Emissive;
	};
	// The expected emissive is the colour times EmissiveIntensity in every channel, alpha
	// included: the ship gives (0.2, 0.8, 0.3, 1) × 2 = (0.4, 1.6, 0.6, 2) and the enemy gives (1,
	// 0.3, 0.1, 1) × 8 = (8, 2.4, 0.8, 8). The ship writes no radius (−1), so the default 5 stays,
	// while the enemy writes 3.
	const FCase Cases[] = {
		{ShipVolley, 5.0f, FLinearColor(0.4f, 1.6f, 0.6f, 2.0f)},
		{EnemyRing, 3.0f, FLinearColor(8.0f, 2.4f, 0.8f, 8.0f)},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Setup.Side);
		ASTGProjectile* const Bullet = FireBullet(World(), Case.Setup, FVector(0.0, 0.0, 0.0), FRotator::ZeroRotator);
		ASSERT_NE(Bullet, nullptr);
		// FireBullet finishes the spawn in a world already in play, so BeginPlay has run by now.
		ASSERT_TRUE(Bullet->HasActorBegunPlay());
		EXPECT_EQ(Bullet->bIsPlayerBullet, Case.Setup.bIsPlayerBullet);

		// Checked right after spawning and again after one tick, so nothing the tick does may undo
		// the setup.
		for (int32 Frame = 0; Frame < 2; ++Frame)
		{
			SCOPED_TRACE(Frame == 0 ? "after spawning" : "after a frame");
			EXPECT_FLOAT_EQ(Bullet->CollisionComp->GetUnscaledSphereRadius(), Case.Radius);
			// Scaled and unscaled radius agree, so the sphere's scale stays 1; BulletScale goes to
			// the mesh only.
			EXPECT_FLOAT_EQ(Bullet->CollisionComp->GetScaledSphereRadius(), Case.Radius);
			const double Scale = Case.Setup.BulletScale;
			EXPECT_EQ(Bullet->MeshComp->GetRelativeScale3D(), FVector(Scale, Scale, Scale));
			ExpectShownColors(*Bullet, Case.Setup.Color, Case.Emissive);
			Test.Step(1, FrameTime);
		}
	}
}

TEST_F(ProjectileFlight, ABulletFliesAtItsSpeedAlongItsSpawnYawAndNeverFaster)
{
	struct FCase
	{
		FBulletSetup Setup;
		double Yaw;
	};
	// The cases include a negative yaw and 198, which is past 180 and normalises to −162 for the
	// rotation check at the end.
	const FCase Cases[] = {
		{ShipVolley, 0.0}, {ShipVolley, -24.0}, {ShipVolley, 12.0}, {EnemyRing, 90.0}, {EnemyRing, 198.0},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(*FString::Printf(TEXT("%s bullet at yaw %.0f"), Case.Setup.Side, Case.Yaw));
		const FVector Start(100.0, -50.0, 0.0);
		ASTGProjectile* const Bullet = FireBullet(World(), Case.Setup, Start, FRotator(0.0, Case.Yaw, 0.0));
		ASSERT_NE(Bullet, nullptr);

		const FVector Direction = FRotator(0.0, Case.Yaw, 0.0).Vector();
		const FVector Velocity = Bullet->ProjectileMovement->Velocity;
		// The speed written through SetSpeed before the spawn finished is already the launch
		// speed, for example 2200 for the ship.
		EXPECT_NEAR(Velocity.Size(), Case.Setup.Speed, 1e-3);
		EXPECT_NEAR(FVector::DotProduct(Velocity.GetSafeNormal(), Direction), 1.0, 1e-9);

		FVector Previous = Bullet->GetActorLocation();
		// The length of one step is 2200/60 ≈ 36.67 for the ship and 350/60 ≈ 5.83 for the enemy.
		const double StepLength = Case.Setup.Speed * (double)FrameTime;
		for (int32 Frame = 1; Frame <= 10; ++Frame)
		{
			Test.Step(1, FrameTime);
			const FVector Now = Bullet->GetActorLocation();
			// The small relative tolerance only absorbs rounding; the movement must never go
			// beyond speed × frame time.
			EXPECT_LE(FVector::Dist(Previous, Now), StepLength * (1.0 + 1e-6)) << "frame " << Frame;
			EXPECT_NEAR(Bullet->ProjectileMovement->Velocity.Size(), Case.Setup.Speed, 1e-2) << "frame " << Frame;
			Previous = Now;
		}
		// After ten steps, the ship at yaw 0 should be near (100 + 366.67, −50, 0) = (466.67, −50,
		// 0).
		const FVector Expected = Start + Direction * StepLength * 10.0;
		EXPECT_NEAR(FVector::Dist(Previous, Expected), 0.0, 1e-2);
		// The actor turns to its velocity, and 198 is compared as −162.
		EXPECT_NEAR(Bullet->GetActorRotation().Yaw, FRotator(0.0, Case.Yaw, 0.0).GetNormalized().Yaw, 1e-3);
	}
}

TEST_F(ProjectileFlight, ABulletWithTheClassDefaultsFliesAt1200AndGlowsGreen)
{
	// Without any setup, the class defaults apply, so yaw 90 gives velocity (0, 1200, 0).
	ASTGProjectile* const Bullet = Test.Spawn<ASTGProjectile>(FVector::ZeroVector, FRotator(0.0, 90.0, 0.0));
	ASSERT_NE(Bullet, nullptr);
	EXPECT_NEAR(FVector::Dist(Bullet->ProjectileMovement->Velocity, FVector(0.0, 1200.0, 0.0)), 0.0, 1e-3);
	EXPECT_FLOAT_EQ(Bullet->CollisionComp->GetUnscaledSphereRadius(), 5.0f);
	// The float is widened the same way the engine stores it, so exact vector equality holds.
	EXPECT_EQ(Bullet->MeshComp->GetRelativeScale3D(), FVector((double)0.06f));
	// The emissive is green times the default intensity 2, which gives (0, 2, 0, 2).
	ExpectShownColors(*Bullet, FLinearColor(0.0f, 1.0f, 0.0f, 1.0f), FLinearColor(0.0f, 2.0f, 0.0f, 2.0f));
}

TEST_F(ProjectileFlight, SetBulletColorBeforePlayOnlyStoresTheColour)
{
	// Before play there is no dynamic material, so SetBulletColor can only store the value.
	ASTGProjectile* const Bullet = Test.SpawnDeferred<ASTGProjectile>();
	ASSERT_NE(Bullet, nullptr);
	Bullet->SetBulletColor(FLinearColor(1.0f, 0.3f, 0.1f, 1.0f));
	EXPECT_EQ(Bullet->BulletColor, FLinearColor(1.0f, 0.3f, 0.1f, 1.0f));
	EXPECT_EQ(BulletMaterial(*Bullet), nullptr);
}

TEST_F(ProjectileFlight, SetBulletColorOnABulletInPlayChangesBothParametersWithTheCurrentIntensity)
{
	ASTGProjectile* const Bullet = FireBullet(World(), ShipVolley, FVector::ZeroVector, FRotator::ZeroRotator);
	ASSERT_NE(Bullet, nullptr);
	UMaterialInstanceDynamic* const Material = BulletMaterial(*Bullet);
	ASSERT_NE(Material, nullptr);

	// With the ship's intensity of 2, violet should glow as (0.5, 0.25, 1, 0.5) × 2 = (1, 0.5, 2,
	// 1).
	const FLinearColor Violet(0.5f, 0.25f, 1.0f, 0.5f);
	Bullet->SetBulletColor(Violet);
	EXPECT_EQ(Bullet->BulletColor, Violet);
	// SetBulletColor reuses the material made at BeginPlay instead of creating a new one.
	EXPECT_EQ(BulletMaterial(*Bullet), Material) << "the colour goes to the same material instance";
	ExpectShownColors(*Bullet, Violet, FLinearColor(1.0f, 0.5f, 2.0f, 1.0f));

	// The intensity is read when the colour is applied, not kept from BeginPlay.
	Bullet->EmissiveIntensity = 3.0f;
	Bullet->SetBulletColor(FLinearColor(0.1f, 0.2f, 0.3f, 1.0f));
	// The new colour times the new intensity 3 gives (0.3, 0.6, 0.9, 3).
	ExpectShownColors(*Bullet, FLinearColor(0.1f, 0.2f, 0.3f, 1.0f), FLinearColor(0.3f, 0.6f, 0.9f, 3.0f));
}

TEST_F(ProjectileFlight, SetSpeedOnABulletInPlayChangesOnlyTheSpeedLimits)
{
	struct FCase
	{
		const TCHAR* Name;
		float NewSpeed;
		// The speed from the next frame on: a lower maximum caps the bullet, a higher one does not speed it up.
		double SpeedAfter;
	};
	// From 2200 u/s, a limit of 500 caps the bullet at 500, while 5000 leaves it at 2200, because
	// only the limits change.
	const FCase Cases[] = {
		{TEXT("slower"), 500.0f, 500.0},
		{TEXT("faster"), 5000.0f, 2200.0},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		ASTGProjectile* const Bullet = FireBullet(World(), ShipVolley, FVector::ZeroVector, FRotator(0.0, 30.0, 0.0));
		ASSERT_NE(Bullet, nullptr);
		const FVector VelocityBefore = Bullet->ProjectileMovement->Velocity;

		Bullet->SetSpeed(Case.NewSpeed);
		EXPECT_FLOAT_EQ(Bullet->ProjectileMovement->InitialSpeed, Case.NewSpeed);
		EXPECT_FLOAT_EQ(Bullet->ProjectileMovement->MaxSpeed, Case.NewSpeed);
		// The velocity stays as it was until the next movement update applies the new limit.
		EXPECT_EQ(Bullet->ProjectileMovement->Velocity, VelocityBefore);

		const FVector Before = Bullet->GetActorLocation();
		Test.Step(1, FrameTime);
		const FVector Velocity = Bullet->ProjectileMovement->Velocity;
		EXPECT_NEAR(Velocity.Size(), Case.SpeedAfter, 1e-2);
		EXPECT_NEAR(FVector::DotProduct(Velocity.GetSafeNormal(), VelocityBefore.GetSafeNormal()), 1.0, 1e-9);
		// One frame covers 500/60 ≈ 8.33 units when slowed and 2200/60 ≈ 36.67 units otherwise.
		EXPECT_NEAR(FVector::Dist(Before, Bullet->GetActorLocation()), Case.SpeedAfter * FrameTime, 1e-3);
	}
}

TEST_F(ProjectileFlight, ABulletThatMeetsNothingIsGoneItsLifetimeAfterItBeganPlay)
{
	struct FCase
	{
		const TCHAR* Properties;
		float Lifetime;
	};
	// An empty property string keeps the default Lifetime of 4; the JSON sets it to 0.5 before the
	// spawn finishes, and the life span must follow that value.
	const FCase Cases[] = {
		{TEXT(""), 4.0f},
		{TEXT(R"({ "Lifetime": 0.5 })"), 0.5f},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Lifetime);
		ASTGProjectile* const Bullet =
			Test.Spawn<ASTGProjectile>(FVector::ZeroVector, FRotator::ZeroRotator, Case.Properties);
		ASSERT_NE(Bullet, nullptr) << *Test.GetLastError();
		EXPECT_FLOAT_EQ(Bullet->GetLifeSpan(), Case.Lifetime);
		const TWeakObjectPtr<ASTGProjectile> Weak(Bullet);

		// This gives 4 s → 240 frames and 0.5 s → 30 frames. The bullet must survive one frame
		// short of that count and be gone three frames later.
		const int32 FramesOfLife = FMath::RoundToInt(Case.Lifetime / FrameTime);
		Test.Step(FramesOfLife - 1, FrameTime);
		EXPECT_TRUE(Weak.IsValid()) << "gone before its life span";
		// A timer set between frames starts counting at the end of the next frame.
		Test.Step(3, FrameTime);
		EXPECT_FALSE(Weak.IsValid()) << "still there after its life span";
	}
}

TEST_F(ProjectileFlight, AnOverlapWithNoActorOrWithItselfDoesNothing)
{
	for (const FBulletSetup& Setup : {ShipVolley, EnemyRing})
	{
		SCOPED_TRACE(Setup.Side);
		ASTGProjectile* const Bullet = FireBullet(World(), Setup, FVector::ZeroVector, FRotator::ZeroRotator);
		ASSERT_NE(Bullet, nullptr);
		const FVector Velocity = Bullet->ProjectileMovement->Velocity;

		// A null OtherActor and the bullet itself as OtherActor must both be ignored, with no
		// destruction and no change of velocity.
		Bullet->OnOverlapBegin(Bullet->CollisionComp, nullptr, nullptr, 0, false, FHitResult());
		Bullet->OnOverlapBegin(Bullet->CollisionComp, Bullet, Bullet->MeshComp, 0, true, FHitResult());

		// The same through the reflected function, as the overlap event calls it.
		UFunction* const Function = Bullet->FindFunction(TEXT("OnOverlapBegin"));
		ASSERT_NE(Function, nullptr);
		struct FParms
		{
			UPrimitiveComponent* OverlappedComp;
			AActor* OtherActor;
			UPrimitiveComponent* OtherComp;
			int32 OtherBodyIndex;
			bool bFromSweep;
			FHitResult SweepResult;
		};
		// The hand-built parameter block must match the reflected layout exactly, or ProcessEvent
		// would read the fields at the wrong offsets.
		ASSERT_EQ(Function->ParmsSize, int32(sizeof(FParms)));
		FParms Parms{Bullet->CollisionComp, Bullet, Bullet->CollisionComp, 0, false, FHitResult()};
		// Called first with the bullet itself as OtherActor, then again with OtherActor set to
		// null.
		Bullet->ProcessEvent(Function, &Parms);
		Parms.OtherActor = nullptr;
		Bullet->ProcessEvent(Function, &Parms);

		EXPECT_FALSE(Bullet->IsActorBeingDestroyed());
		EXPECT_EQ(Bullet->ProjectileMovement->Velocity, Velocity);
	}
}

TEST_F(ProjectileFlight, BulletsFlyThroughActorsOfNoInterestUnchanged)
{
	// The wall sits at X 200, 40 units thick and 400 wide, across the +X path of every bullet
	// fired from the origin.
	AActor* const Wall = SpawnBoxActor(World(), FVector(200.0, 0.0, 0.0), FVector(20.0, 200.0, 50.0));
	ASSERT_NE(Wall, nullptr);
	for (const FBulletSetup& Setup : {ShipVolley, EnemyRing})
	{
		SCOPED_TRACE(Setup.Side);
		ASTGProjectile* const Bullet = FireBullet(World(), Setup, FVector::ZeroVector, FRotator::ZeroRotator);
		ASSERT_NE(Bullet, nullptr);
		// A bullet of the other side on the same path, crossing it head-on.
		const FBulletSetup& Other = Setup.bIsPlayerBullet ? EnemyRing : ShipVolley;
		ASTGProjectile* const Oncoming =
			FireBullet(World(), Other, FVector(600.0, 0.0, 0.0), FRotator(0.0, 180.0, 0.0));
		ASSERT_NE(Oncoming, nullptr);
		const TWeakObjectPtr<ASTGProjectile> WeakBullet(Bullet);
		const TWeakObjectPtr<ASTGProjectile> WeakOncoming(Oncoming);

		// The run stops once the bullet is past X 600 with both bullets still alive, or after 3 s;
		// the enemy bullet at 350 u/s needs about 1.7 s for that distance.
		const bool bCrossed = Test.RunUntil(
			[&]() { return WeakBullet.IsValid() && WeakOncoming.IsValid() && Bullet->GetActorLocation().X > 600.0; },
			3.0, FrameTime);
		ASSERT_TRUE(WeakBullet.IsValid());
		ASSERT_TRUE(WeakOncoming.IsValid());
		EXPECT_TRUE(bCrossed) << "the bullet should have passed the wall and the oncoming bullet";
		EXPECT_NEAR(Bullet->ProjectileMovement->Velocity.X, Setup.Speed, 1e-2);
		EXPECT_NEAR(Oncoming->ProjectileMovement->Velocity.X, -Other.Speed, 1e-2);
		// Both bullets are destroyed and one frame is stepped, so the next case starts without
		// them.
		Bullet->Destroy();
		Oncoming->Destroy();
		Test.Step(1, FrameTime);
	}
}

TEST_F(ProjectileFlight, AFastBulletStillMeetsAThinTargetAcrossItsPath)
{
	// 10,000 units/s at 30 frames/s: 333 units a frame, far more than the 10-unit box across the path.
	constexpr float FastFrameTime = 1.0f / 30.0f;
	// With zero vertical speed and zero amplitude, the enemy stays at X 500.
	ASTGEnemy* const Enemy =
		Test.Spawn<ASTGEnemy>(FVector(500.0, 0.0, 0.0), FRotator::ZeroRotator,
							  TEXT(R"({ "VerticalSpeed": 0, "HorizontalAmplitude": 0, "MaxHealth": 100 })"));
	ASSERT_NE(Enemy, nullptr) << *Test.GetLastError();
	ASSERT_NE(Enemy->CollisionComp, nullptr) << "the enemy has no collision box";
	// An X extent of 5 makes the box 10 units thick, spanning X 495 to 505.
	Enemy->CollisionComp->SetBoxExtent(FVector(5.0, 60.0, 10.0));

	FBulletSetup Fast = ShipVolley;
	Fast.Speed = 10000.0f;
	ASTGProjectile* const Bullet = FireBullet(World(), Fast, FVector::ZeroVector, FRotator::ZeroRotator);
	ASSERT_NE(Bullet, nullptr);
	const TWeakObjectPtr<ASTGProjectile> Weak(Bullet);

	// The first frame ends at X 333, short of the box (495 to 505); the second ends at 667, past it.
	Test.Step(1, FastFrameTime);
	ASSERT_TRUE(Weak.IsValid());
	EXPECT_NEAR(Bullet->GetActorLocation().X, 10000.0 / 30.0, 1e-2);
	Test.Step(1, FastFrameTime);
	// The bullet must be destroyed during the second step, whose move from X 333 to 667 crosses
	// the box even though neither end position lies inside it.
	EXPECT_FALSE(Weak.IsValid()) << "the bullet passed the box without beginning to overlap it";
}
