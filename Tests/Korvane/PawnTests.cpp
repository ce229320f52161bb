// The ship at play: its components, its start, its movement inside its bounds, its debug outline, its volleys
// and its first HUD refresh.

#include <gtest/gtest.h>

#include "Components/BoxComponent.h"
#include "Components/InputComponent.h"
#include "Components/StaticMeshComponent.h"
#include "CoreMinimal.h"
#include "Engine/StaticMesh.h"
#include "GameFramework/ProjectileMovementComponent.h"
#include "Kismet/GameplayStatics.h"
#include "STGHUDManager.h"
#include "STGPawn.h"
#include "STGProjectile.h"
#include "Support/TestDebugLines.h"
#include "Support/TestHUD.h"
#include "Support/TestPrinters.h"
#include "Support/TestWorld.h"

namespace
{
// Fixture: each test gets its own FTestWorld, whose play has already begun, so a ship spawned in a
// test begins play as it spawns unless the spawn is deferred.
class FPawnTest : public ::testing::Test
{
protected:
	FPawnTest() { Test.BeginPlay(); }

	// Properties is a JSON object of property overrides applied at spawn, e.g. { "MoveSpeed": 800
	// }. The check is EXPECT_NE rather than ASSERT_NE because gtest's ASSERT macros only work in
	// functions returning void, so each caller asserts on the returned pointer itself.
	ASTGPawn* SpawnShip(const FVector& Location = FVector::ZeroVector, const FString& Properties = FString(),
						const FRotator& Rotation = FRotator::ZeroRotator)
	{
		// FTestWorld::Spawn takes the rotation before the properties, the reverse of this helper's
		// parameter order.
		ASTGPawn* const Ship = Test.Spawn<ASTGPawn>(Location, Rotation, Properties);
		EXPECT_NE(Ship, nullptr) << *Test.GetLastError();
		return Ship;
	}

	// The live bullets, in the order they were spawned.
	TArray<ASTGProjectile*> Bullets() const
	{
		TArray<AActor*> Found;
		// Searches the whole world, so bullets left by an earlier case or frame are counted too;
		// tests that loop over cases destroy their bullets for this reason.
		UGameplayStatics::GetAllActorsOfClass(Test.GetWorld(), ASTGProjectile::StaticClass(), Found);
		TArray<ASTGProjectile*> Result;
		for (AActor* const Actor : Found)
		{
			Result.Add(Cast<ASTGProjectile>(Actor));
		}
		return Result;
	}

	// X is the right axis and Y the up axis: Move steers world +Y by X and world +X by Y, as the
	// movement cases show.
	static FInputActionValue Axes(const double X, const double Y) { return FInputActionValue(FVector2D(X, Y)); }

	FTestWorld Test;
};
using PawnConstruction = FPawnTest;
using PawnMovement = FPawnTest;
using PawnDebugBounds = FPawnTest;
using PawnFiring = FPawnTest;
using PawnHUD = FPawnTest;

// The cylinder flattened into a disc. Built from floats, so an exact comparison expects the float
// values widened to double.
const FVector DiscScale(0.08f, 0.08f, 0.001f);

// "block=text" for every change of a shown text, in order.
TArray<FString> Changes(const FTestHUD& HUD)
{
	// Entries look like "txt_Score=Score: 0", which lets a test compare both the order and the
	// text of the writes in one array.
	TArray<FString> Result;
	for (const FTestHUDTextChange& Change : HUD.GetTextChanges())
	{
		Result.Add(Change.BlockName.ToString() + TEXT("=") + Change.Text);
	}
	return Result;
}
} // namespace

// Only the hitbox takes part in collision, as a query-only overlap with overlap events on; the
// mesh and the indicator have collision off.
TEST_F(PawnConstruction, ComponentsUnderTheirNamesWithOnlyTheHitboxColliding)
{
	ASTGPawn* const Ship = SpawnShip();
	ASSERT_NE(Ship, nullptr);
	EXPECT_TRUE(Ship->CanEverTick());

	USceneComponent* const Root = Ship->GetRootComponent();
	ASSERT_NE(Root, nullptr);
	EXPECT_EQ(Root->GetFName(), FName(TEXT("Root")));
	EXPECT_EQ(Root->GetClass(), USceneComponent::StaticClass());

	const UStaticMesh* const Cylinder = LoadObject<UStaticMesh>(nullptr, TEXT("/Engine/BasicShapes/Cylinder"));
	ASSERT_NE(Cylinder, nullptr);
	ASSERT_NE(Ship->ShipMesh, nullptr);
	EXPECT_EQ(Ship->ShipMesh->GetAttachParent(), Root);
	EXPECT_EQ(Ship->ShipMesh->GetStaticMesh(), Cylinder);
	EXPECT_EQ(Ship->ShipMesh->GetRelativeScale3D(), DiscScale);
	EXPECT_EQ(Ship->ShipMesh->GetCollisionProfileName(), FName(TEXT("NoCollision")));
	EXPECT_EQ(Ship->ShipMesh->GetCollisionEnabled(), ECollisionEnabled::NoCollision);

	ASSERT_NE(Ship->Hitbox, nullptr);
	EXPECT_EQ(Ship->Hitbox->GetAttachParent(), Root);
	// An unscaled extent of 4 on each axis is a box 8 units across.
	EXPECT_EQ(Ship->Hitbox->GetUnscaledBoxExtent(), FVector(4.0));
	EXPECT_EQ(Ship->Hitbox->GetCollisionProfileName(), FName(TEXT("OverlapAllDynamic")));
	EXPECT_EQ(Ship->Hitbox->GetCollisionEnabled(), ECollisionEnabled::QueryOnly);
	EXPECT_TRUE(Ship->Hitbox->GetGenerateOverlapEvents());

	ASSERT_NE(Ship->HitboxIndicator, nullptr);
	EXPECT_EQ(Ship->HitboxIndicator->GetAttachParent(), Root);
	// The indicator has no mesh and is hidden, while the ship mesh is visible.
	EXPECT_EQ(Ship->HitboxIndicator->GetStaticMesh(), nullptr);
	EXPECT_EQ(Ship->HitboxIndicator->GetCollisionEnabled(), ECollisionEnabled::NoCollision);
	EXPECT_FALSE(Ship->HitboxIndicator->IsVisible());
	EXPECT_TRUE(Ship->ShipMesh->IsVisible());
}

// The deferred spawn lets the test change the mesh before BeginPlay runs, to show that BeginPlay
// resets it.
TEST_F(PawnConstruction, BeginPlayFillsTheLivesAndPutsTheDiscBackOnTheShipMesh)
{
	ASTGPawn* const Ship =
		Cast<ASTGPawn>(Test.Spawn(ASTGPawn::StaticClass(), FVector::ZeroVector, FRotator::ZeroRotator,
								  TEXT(R"({ "MaxLives": 5 })"), NAME_None, /*bDeferred*/ true));
	ASSERT_NE(Ship, nullptr) << *Test.GetLastError();
	// What a level or a subclass might have done to the mesh before play.
	Ship->ShipMesh->SetStaticMesh(LoadObject<UStaticMesh>(nullptr, TEXT("/Engine/BasicShapes/Cube")));
	Ship->ShipMesh->SetRelativeScale3D(FVector(2.0));
	Ship->ShipMesh->SetRelativeRotation(FRotator(10.0, 20.0, 30.0));
	// MaxLives is already 5 here, but CurrentLives still holds its default of 3 because BeginPlay
	// has not yet copied MaxLives into it.
	EXPECT_EQ(Ship->CurrentLives, 3);

	// FinishSpawning runs BeginPlay, since the world is already playing.
	Ship->FinishSpawning(FTransform(FVector::ZeroVector));
	EXPECT_EQ(Ship->CurrentLives, 5);
	// Mesh, scale and rotation all come back, whatever was set before play.
	EXPECT_EQ(Ship->ShipMesh->GetStaticMesh(), LoadObject<UStaticMesh>(nullptr, TEXT("/Engine/BasicShapes/Cylinder")));
	EXPECT_EQ(Ship->ShipMesh->GetRelativeScale3D(), DiscScale);
	EXPECT_EQ(Ship->ShipMesh->GetRelativeRotation(), FRotator::ZeroRotator);
}

TEST_F(PawnConstruction, WithoutAnEnhancedInputComponentTheShipBindsNothing)
{
	ASTGPawn* const Ship = SpawnShip();
	ASSERT_NE(Ship, nullptr);
	// A plain input component, not an enhanced one, so the ship finds nothing to bind actions to.
	UInputComponent* const Plain = NewObject<UInputComponent>(Ship);
	Ship->SetupPlayerInputComponent(Plain);
	// A null component must also be accepted without a crash.
	Ship->SetupPlayerInputComponent(nullptr);
	EXPECT_FALSE(Plain->HasBindings());
}

TEST_F(PawnMovement, MovesByInputAndClampsOnlyWhenItMoves)
{
	struct FCase
	{
		const TCHAR* Name;
		FVector Start;
		FVector2D Input;
		FVector Expected;
		// Default play area of plus or minus 850 by plus or minus 450, spliced into each case's
		// property string.
		const TCHAR* Bounds = TEXT(R"("BoundsMin": [-850, -450], "BoundsMax": [850, 450])");
	};
	// 800 units per second over 1/8 s: 100 units for a full axis.
	const FCase Cases[] = {
		{TEXT("up steers world +X"), FVector(0.0, 0.0, 7.0), FVector2D(0.0, 1.0), FVector(100.0, 0.0, 7.0)},
		{TEXT("right steers world +Y"), FVector(0.0, 0.0, 7.0), FVector2D(1.0, 0.0), FVector(0.0, 100.0, 7.0)},
		{TEXT("diagonal is not normalised"), FVector(0.0, 0.0, 7.0), FVector2D(1.0, 1.0), FVector(100.0, 100.0, 7.0)},
		{TEXT("partial axes scale"), FVector(10.0, 20.0, 0.0), FVector2D(-0.5, 0.25), FVector(35.0, -30.0, 0.0)},
		{TEXT("upper bounds"), FVector(800.0, 400.0, 0.0), FVector2D(1.0, 1.0), FVector(850.0, 450.0, 0.0)},
		{TEXT("lower bounds"), FVector(-800.0, -400.0, 0.0), FVector2D(-1.0, -1.0), FVector(-850.0, -450.0, 0.0)},
		{TEXT("outside is put inside by any input"), FVector(2000.0, -900.0, 3.0), FVector2D(0.5, 0.0),
		 FVector(850.0, -450.0, 3.0)},
		{TEXT("no input: no move and no clamp"), FVector(2000.0, -900.0, 3.0), FVector2D(0.0, 0.0),
		 FVector(2000.0, -900.0, 3.0)},
		{TEXT("crossed bounds end on the lower ones"), FVector(0.0, 0.0, 0.0), FVector2D(0.0, 1.0),
		 FVector(100.0, 60.0, 0.0), TEXT(R"("BoundsMin": [100, 60], "BoundsMax": [-100, -60])")},
	};
	// For "partial axes scale": Y input 0.25 adds 0.25*100 = 25 to X (10 to 35), and X input -0.5
	// adds -50 to Y (20 to -30). For the crossed bounds, X becomes 100 and Y is clamped from 0 up
	// to the lower bound 60.
	for (const FCase& Case : Cases)
	{
		// Labels any failure with the case name, since all cases share one test.
		SCOPED_TRACE(Case.Name);
		ASTGPawn* const Ship = SpawnShip(Case.Start, FString::Printf(TEXT(R"({ "MoveSpeed": 800, %s })"), Case.Bounds));
		ASSERT_NE(Ship, nullptr);
		Ship->Move(Axes(Case.Input.X, Case.Input.Y));
		// One frame of 0.125 s: 800 * 0.125 = 100 units per full axis.
		Test.Step(1, 0.125f);
		EXPECT_EQ(Ship->GetActorLocation(), Case.Expected);
		// Each case gets its own ship, so no movement carries over into the next case.
		Ship->Destroy();
	}
}

// 400 * 0.25 = 100 units per frame, so three frames reach X = 300.
TEST_F(PawnMovement, TheLastInputHoldsUntilAZeroInputStopsTheShip)
{
	ASTGPawn* const Ship = SpawnShip(FVector(0.0, 0.0, 0.0), TEXT(R"({ "MoveSpeed": 400 })"));
	ASSERT_NE(Ship, nullptr);
	Ship->Move(Axes(0.0, 1.0));
	Test.Step(3, 0.25f);
	EXPECT_EQ(Ship->GetActorLocation(), FVector(300.0, 0.0, 0.0));

	// The input is read every frame: a faster ship goes faster at once.
	Ship->MoveSpeed = 800.0f;
	// At the new speed, 800 * 0.25 = 200 more, reaching 500.
	Test.Step(1, 0.25f);
	EXPECT_EQ(Ship->GetActorLocation(), FVector(500.0, 0.0, 0.0));

	// Input is held, not used up per frame: only a zero input stops the ship.
	Ship->Move(Axes(0.0, 0.0));
	Test.Step(3, 0.25f);
	EXPECT_EQ(Ship->GetActorLocation(), FVector(500.0, 0.0, 0.0));
}

TEST_F(PawnMovement, UsesTheFrameTimeAsGivenInDoublePrecision)
{
	ASTGPawn* const Ship = SpawnShip(FVector(0.0, 0.0, 0.0), TEXT(R"({ "MoveSpeed": 750 })"));
	ASSERT_NE(Ship, nullptr);
	Ship->Move(Axes(0.0, 1.0));
	const float DeltaTime = 0.1f;
	Test.Step(1, DeltaTime);
	// 0.1f widened to double is not exactly 0.1, so the exact comparison fails if the step is
	// rounded to 0.1 or computed in float.
	EXPECT_EQ(Ship->GetActorLocation().X, (1.0 * 750.0) * (double)DeltaTime);
}

TEST_F(PawnDebugBounds, TheGreenOutlineIsDrawnEveryFrameForThatFrameAtTheShipsNarrowedZ)
{
	ASTGPawn* const Ship =
		SpawnShip(FVector(0.0, 0.0, 0.1), TEXT(R"({ "BoundsMin": [-100, -50], "BoundsMax": [200, 80] })"));
	ASSERT_NE(Ship, nullptr);
	// The spawn Z of 0.1 as it looks after narrowing to float; the assert makes sure that value
	// can be told apart from the double 0.1.
	const double Z = (double)0.1f;
	ASSERT_NE(Z, 0.1);
	// Corners in drawing order: A is (max X, min Y), B is (max X, max Y), C is (min X, max Y), D
	// is (min X, min Y), closing back at A.
	const FVector A(200.0, -50.0, Z);
	const FVector B(200.0, 80.0, Z);
	const FVector C(-100.0, 80.0, Z);
	const FVector D(-100.0, -50.0, Z);

	// Three frames in a row, each with exactly four lines, show that the outline is redrawn every
	// frame and does not pile up.
	for (int32 Frame = 0; Frame < 3; ++Frame)
	{
		SCOPED_TRACE(Frame);
		Test.Step();
		const TArray<FBatchedLine> Lines = GetDebugLines(Test.GetWorld());
		ASSERT_EQ(Lines.Num(), 4);
		const FVector Ends[][2] = {{A, B}, {B, C}, {C, D}, {D, A}};
		for (int32 Index = 0; Index < 4; ++Index)
		{
			EXPECT_TRUE(IsSameLine(Lines[Index], Ends[Index][0], Ends[Index][1], FColor::Green, 3.0f, 0.0))
				<< "line " << Index;
			EXPECT_EQ(Lines[Index].DepthPriority, 0);
			// Together with the next check, this pins RemainingLifeTime at exactly zero.
			EXPECT_GE(Lines[Index].RemainingLifeTime, 0.0f) << "not persistent";
			EXPECT_LE(Lines[Index].RemainingLifeTime, 0.0f) << "this frame only";
		}
	}

	// The flag is read every frame: the frame after it is cleared draws nothing.
	Ship->bShowDebugBounds = false;
	Test.Step();
	EXPECT_TRUE(GetDebugLines(Test.GetWorld()).IsEmpty());
}

TEST_F(PawnFiring, HoldingFireGivesAVolleyWhenTheCountdownRunsOutAndAtMostOnePerFrame)
{
	struct FCase
	{
		float FireInterval;
		float DeltaTime;
		int32 Frames;
		// The frames, counted from 1 after the press, that fire a volley.
		TArray<int32> VolleyFrames;
	};
	// Pressing sets the countdown to zero, so frame 1 fires. For 0.3 s with 0.125 s frames: 0.3,
	// 0.175, 0.05, then -0.075 fires on frame 4 and resets to 0.3. Keeping the overshoot would
	// give 0.225 and fire on frame 6 instead of 7. Zero or negative intervals fire every frame.
	const FCase Cases[] = {
		{0.5f, 0.125f, 10, {1, 5, 9}},	 {0.3f, 0.125f, 8, {1, 4, 7}}, // the overshoot below zero is dropped
		{0.25f, 0.25f, 4, {1, 2, 3, 4}}, {0.1f, 1.0f, 3, {1, 2, 3}},   // a long frame fires once
		{0.0f, 0.125f, 4, {1, 2, 3, 4}}, {-1.0f, 0.125f, 4, {1, 2, 3, 4}},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(*FString::Printf(TEXT("interval %g, frame %g"), Case.FireInterval, Case.DeltaTime));
		ASTGPawn* const Ship =
			SpawnShip(FVector::ZeroVector, FString::Printf(TEXT(R"({ "FireInterval": %g })"), Case.FireInterval));
		ASSERT_NE(Ship, nullptr);
		Ship->StartFire(FInputActionValue(true));
		TArray<int32> Fired;
		int32 Before = Bullets().Num();
		for (int32 Frame = 1; Frame <= Case.Frames; ++Frame)
		{
			Test.Step(1, Case.DeltaTime);
			const int32 After = Bullets().Num();
			// Each volley here is one bullet, so more than one new bullet in a frame would mean
			// two volleys in that frame.
			EXPECT_LE(After - Before, 1) << "frame " << Frame;
			if (After > Before)
			{
				Fired.Add(Frame);
			}
			Before = After;
		}
		EXPECT_EQ(Fired, Case.VolleyFrames);
		// Cleanup so the next case starts with no ship, no firing and no bullets; the zero-length
		// step lets the world process the destroys without time passing.
		Ship->StopFire(FInputActionValue(false));
		Ship->Destroy();
		for (ASTGProjectile* const Bullet : Bullets())
		{
			Bullet->Destroy();
		}
		Test.Step(1, 0.0f);
	}
}

TEST_F(PawnFiring, ReleasingStopsTheVolleysAndEveryPressFiresAtOnce)
{
	ASTGPawn* const Ship = SpawnShip(FVector::ZeroVector, TEXT(R"({ "FireInterval": 0.5 })"));
	ASSERT_NE(Ship, nullptr);
	// Two frames without a press: nothing fires.
	Test.Step(2, 0.125f);
	EXPECT_TRUE(Bullets().IsEmpty()) << "no fire without a press";

	Ship->StartFire(FInputActionValue(true));
	Test.Step(1, 0.125f);
	EXPECT_EQ(Bullets().Num(), 1);
	Ship->StopFire(FInputActionValue(false));
	// Eight frames make 1 s, two full intervals, yet nothing fires after the release.
	Test.Step(8, 0.125f);
	EXPECT_EQ(Bullets().Num(), 1);

	// Tapping is faster than holding: each press restarts the countdown at zero.
	for (int32 Tap = 0; Tap < 2; ++Tap)
	{
		// Each tap fires on the next frame, so two taps add two bullets within 0.25 s, where
		// holding would fire only once every four frames.
		Ship->StartFire(FInputActionValue(true));
		Test.Step(1, 0.125f);
		Ship->StopFire(FInputActionValue(false));
	}
	EXPECT_EQ(Bullets().Num(), 3);
}

TEST_F(PawnFiring, AnEmptyVolleyStillRestartsTheCountdown)
{
	ASTGPawn* const Ship = SpawnShip(FVector::ZeroVector, TEXT(R"({ "FireInterval": 0.5, "VolleySize": 0 })"));
	ASSERT_NE(Ship, nullptr);
	Ship->StartFire(FInputActionValue(true));
	Test.Step(1, 0.125f);
	EXPECT_TRUE(Bullets().IsEmpty());

	// The empty volley on frame 1 still set the countdown to 0.5, so three more 0.125 s frames
	// leave 0.125, and only the fourth frame fires.
	Ship->VolleySize = 1;
	Test.Step(3, 0.125f);
	EXPECT_TRUE(Bullets().IsEmpty());
	Test.Step(1, 0.125f);
	EXPECT_EQ(Bullets().Num(), 1);
}

TEST_F(PawnFiring, AVolleyFansOutSymmetricallyFromOnePointAheadOfTheShip)
{
	struct FCase
	{
		int32 VolleySize;
		float VolleySpread;
		TArray<float> Yaws;
	};
	// Neighbours are VolleySpread apart and centred on zero: yaw = (index - (size - 1) / 2) *
	// spread, e.g. size 4 with spread 16 gives -24, -8, 8 and 24. A size of zero or less fires
	// nothing.
	const FCase Cases[] = {
		{1, 30.0f, {0.0f}},
		{2, 8.0f, {-4.0f, 4.0f}},
		{3, 12.0f, {-12.0f, 0.0f, 12.0f}},
		{4, 16.0f, {-24.0f, -8.0f, 8.0f, 24.0f}},
		{5, 20.0f, {-40.0f, -20.0f, 0.0f, 20.0f, 40.0f}},
		{4, 0.1f, {-1.5f * 0.1f, -0.5f * 0.1f, 0.5f * 0.1f, 1.5f * 0.1f}}, // worked out in single precision
		{0, 10.0f, {}},
		{-3, 10.0f, {}},
	};
	// Turned and lifted: the bullets still leave 50 units along world X.
	const FVector ShipLocation(100.0, -200.0, 30.0);
	// The ship's position plus 50 along world X; the ship's yaw of 90 changes neither this point
	// nor the bullets' yaws.
	const FVector Muzzle(150.0, -200.0, 30.0);
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(*FString::Printf(TEXT("%d bullets, %g apart"), Case.VolleySize, Case.VolleySpread));
		// %.9g prints the float spread with enough digits to read back the same float.
		ASTGPawn* const Ship =
			SpawnShip(ShipLocation,
					  FString::Printf(TEXT(R"({ "VolleySize": %d, "VolleySpread": %.9g, "BulletSpeed": 1800 })"),
									  Case.VolleySize, Case.VolleySpread),
					  FRotator(0.0, 90.0, 0.0));
		ASSERT_NE(Ship, nullptr);
		// FireShot spawns the volley at once, with no frame stepped.
		Ship->FireShot();

		const TArray<ASTGProjectile*> Volley = Bullets();
		// Bullets come back in spawn order, so index i must match the i-th yaw from the leftmost.
		ASSERT_EQ(Volley.Num(), Case.Yaws.Num());
		for (int32 Index = 0; Index < Volley.Num(); ++Index)
		{
			SCOPED_TRACE(Index);
			const ASTGProjectile* const Bullet = Volley[Index];
			ASSERT_NE(Bullet, nullptr);
			EXPECT_TRUE(Bullet->GetActorLocation().Equals(Muzzle, 1e-9));
			const FRotator Rotation = Bullet->GetActorRotation();
			EXPECT_NEAR(Rotation.Yaw, (double)Case.Yaws[Index], 1e-10);
			EXPECT_NEAR(Rotation.Pitch, 0.0, 1e-10);
			EXPECT_NEAR(Rotation.Roll, 0.0, 1e-10);
		}
		for (ASTGProjectile* const Bullet : Volley)
		{
			Bullet->Destroy();
		}
		Ship->Destroy();
	}
}

TEST_F(PawnFiring, AVolleyLeavesFromWhereTheShipHasMovedToInTheSameFrame)
{
	ASTGPawn* const Ship = SpawnShip(FVector::ZeroVector, TEXT(R"({ "MoveSpeed": 800 })"));
	ASSERT_NE(Ship, nullptr);
	Ship->Move(Axes(1.0, 0.0));
	Ship->StartFire(FInputActionValue(true));
	Test.Step(1, 0.125f);

	// 800 * 0.125 = 100 along +Y; the bullet starts 50 ahead of this moved position, so movement
	// is applied before firing within the frame.
	EXPECT_EQ(Ship->GetActorLocation(), FVector(0.0, 100.0, 0.0));
	const TArray<ASTGProjectile*> Volley = Bullets();
	ASSERT_EQ(Volley.Num(), 1);
	EXPECT_EQ(Volley[0]->GetActorLocation(), FVector(50.0, 100.0, 0.0)) << "50 units ahead of the moved ship";
}

// The ship sets these values on each bullet before the bullet begins play.
TEST_F(PawnFiring, BulletsAreSetUpAsPlayerBulletsBeforeTheyPlay)
{
	ASTGPawn* const Ship = SpawnShip(FVector::ZeroVector, TEXT(R"({ "BulletSpeed": 1800 })"));
	ASSERT_NE(Ship, nullptr);
	Ship->FireShot();
	const TArray<ASTGProjectile*> Volley = Bullets();
	ASSERT_EQ(Volley.Num(), 1);
	const ASTGProjectile& Bullet = *Volley[0];
	EXPECT_TRUE(Bullet.HasActorBegunPlay());
	EXPECT_TRUE(Bullet.bIsPlayerBullet);
	EXPECT_FLOAT_EQ(Bullet.BulletScale, 0.06f);
	EXPECT_FLOAT_EQ(Bullet.EmissiveIntensity, 2.0f);
	EXPECT_EQ(Bullet.BulletColor, FLinearColor(0.2f, 0.8f, 0.3f, 1.0f));
	// Left at the bullet's own defaults.
	EXPECT_FLOAT_EQ(Bullet.CollisionRadius, 5.0f);
	EXPECT_FLOAT_EQ(Bullet.Damage, 1.0f);
	EXPECT_FLOAT_EQ(Bullet.Lifetime, 4.0f);
	ASSERT_NE(Bullet.ProjectileMovement, nullptr);
	// BulletSpeed sets both the initial and the maximum speed.
	EXPECT_FLOAT_EQ(Bullet.ProjectileMovement->InitialSpeed, 1800.0f);
	EXPECT_FLOAT_EQ(Bullet.ProjectileMovement->MaxSpeed, 1800.0f);
	ASSERT_NE(Bullet.MeshComp, nullptr);
	// BulletScale becomes the mesh's uniform scale.
	EXPECT_EQ(Bullet.MeshComp->GetRelativeScale3D(), FVector(0.06f));
}

TEST_F(PawnHUD, TheFirstRefreshComesOnceAfterATenthOfASecondScoreBeforeLives)
{
	// Records every text the HUD shows, in order, so the test can check what a refresh wrote.
	FTestHUD HUD(Test.GetWorld());
	ASTGHUDManager* const Manager = Test.Spawn<ASTGHUDManager>(FVector::ZeroVector, FRotator::ZeroRotator,
															   TEXT(R"({ "HUDWidgetClass": "/Game/UI/WBP_HUD" })"));
	ASSERT_NE(Manager, nullptr) << *Test.GetLastError();
	// Texts the refresh must overwrite, so that each of its writes shows as a change.
	Manager->UpdateScore(-1);
	Manager->UpdateLives(-1);
	HUD.ClearTextChanges();
	// MaxLives 4 so the refresh's lives text can be told from the default of 3.
	ASTGPawn* const Ship = SpawnShip(FVector::ZeroVector, TEXT(R"({ "MaxLives": 4 })"));
	ASSERT_NE(Ship, nullptr);

	// After 0.05 s the first refresh is still pending.
	Test.RunFor(0.05);
	EXPECT_TRUE(HUD.GetTextChanges().IsEmpty());
	// Within the next second exactly two writes arrive, score first, then lives.
	Test.RunFor(1.0);
	EXPECT_EQ(Changes(HUD), TArray<FString>({TEXT("txt_Score=Score: 0"), TEXT("txt_Lives=Lives: 4")}));

	HUD.ClearTextChanges();
	Ship->Score = 70;
	Ship->CurrentLives = 2;
	// A direct call writes at once, without waiting for a frame.
	Ship->UpdateHUD();
	EXPECT_EQ(Changes(HUD), TArray<FString>({TEXT("txt_Score=Score: 70"), TEXT("txt_Lives=Lives: 2")}));

	// Nothing refreshes the HUD again by itself.
	Manager->UpdateScore(-1);
	Manager->UpdateLives(-1);
	HUD.ClearTextChanges();
	// A whole second with no writes shows the first refresh does not repeat.
	Test.RunFor(1.0);
	EXPECT_TRUE(HUD.GetTextChanges().IsEmpty()) << Changes(HUD);
}

TEST_F(PawnHUD, WithoutAHUDManagerTheRefreshDoesNothingAndSaysNothing)
{
	ASTGPawn* const Ship = SpawnShip();
	ASSERT_NE(Ship, nullptr);
	// Long enough for the pending first refresh to run and find no HUD manager.
	Test.RunFor(0.5);
	Ship->UpdateHUD();
	EXPECT_TRUE(Test.GetEvents().GetMessageTexts().IsEmpty());
	// ELogVerbosity grows as severity falls, so greater than Warning admits only Display and less
	// severe lines.
	for (const FTestEvent& Event : Test.GetEvents().GetEvents(FTestEvent::EKind::Log))
	{
		EXPECT_GT(Event.Verbosity, ELogVerbosity::Warning) << *Event.Line;
	}
}
