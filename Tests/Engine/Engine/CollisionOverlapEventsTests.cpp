// Begin and end overlap events: once per pair until it parts, on both components, the one that moved first;
// found along the way a component moved; reaching handlers bound by name; safe when handlers destroy or
// spawn actors; and following changes of shape and collision.

#include "CollisionTestFixture.h"
#include "GameFramework/ProjectileMovementComponent.h"
#include "TestProjectileActor.h"

namespace
{
using FOverlapEvents = FCollisionTest;
using FOverlapsAtPlayStart = FEngineTest;

// The hit a begin overlap without a sweep passes: a default one.
void ExpectEmptyHit(const FHitResult& Hit)
{
	// A default-constructed hit supplies the expected scalar fields; the vectors are checked
	// against zero directly.
	const FHitResult Empty;
	EXPECT_EQ(Hit.Time, Empty.Time);
	EXPECT_EQ(Hit.Distance, Empty.Distance);
	EXPECT_EQ(Hit.FaceIndex, Empty.FaceIndex);
	EXPECT_EQ(Hit.Item, Empty.Item);
	EXPECT_TRUE(Hit.Location.IsZero());
	EXPECT_TRUE(Hit.ImpactPoint.IsZero());
	EXPECT_TRUE(Hit.Normal.IsZero());
	EXPECT_TRUE(Hit.TraceStart.IsZero());
	EXPECT_TRUE(Hit.TraceEnd.IsZero());
	EXPECT_FALSE(Hit.bBlockingHit);
	EXPECT_FALSE(Hit.bStartPenetrating);
	EXPECT_EQ(Hit.GetActor(), nullptr);
	EXPECT_EQ(Hit.GetComponent(), nullptr);
}
} // namespace

// The ball has radius 10 and the wall's near face is at x = 90, so the ball starts apart from the
// wall and the journal starts empty.
TEST_F(FOverlapEvents, BeginFiresOnceOnBothTheMoverFirstUntilThePairPartsAndAgainWhenItMeetsAgain)
{
	const auto [Wall, Ball] = SpawnWallAndBall();
	ASSERT_TRUE(Journal().IsEmpty());

	Ball->SetActorLocation(FVector(95.0, 0.0, 0.0));
	// This second move stays inside the wall, so the pair is already overlapping and no second
	// Begin is logged.
	Ball->SetActorLocation(FVector(100.0, 5.0, 0.0));
	// The moving component's handler runs before the other one's.
	EXPECT_EQ(Journal(), (TArray<FString>{TEXT("Ball.Begin(Wall)"), TEXT("Wall.Begin(Ball)")}));
	EXPECT_TRUE(Ball->Sphere->IsOverlappingActor(Wall));
	EXPECT_TRUE(Wall->Box->IsOverlappingComponent(Ball->Sphere));

	FTestJournal::Get().Clear();
	// Back at the origin the ball reaches only to x = 10, short of the face at x = 90, so both
	// sides hear End.
	Ball->SetActorLocation(FVector::ZeroVector);
	EXPECT_EQ(Journal(), (TArray<FString>{TEXT("Ball.End(Wall)"), TEXT("Wall.End(Ball)")}));
	EXPECT_FALSE(Ball->Sphere->IsOverlappingActor(Wall));

	// The wall moving onto the ball: now the wall is the mover, and hears first.
	FTestJournal::Get().Clear();
	Wall->SetActorLocation(FVector(5.0, 0.0, 0.0));
	// Here the wall moved, so its handler runs first, reversing the order logged at the start.
	EXPECT_EQ(Journal(), (TArray<FString>{TEXT("Wall.Begin(Ball)"), TEXT("Ball.Begin(Wall)")}));

	// A frame without motion changes nothing.
	FTestJournal::Get().Clear();
	// Three frames with nothing moving: existing overlaps persist without being reported again.
	Test.Step(3);
	EXPECT_TRUE(Journal().IsEmpty());
}

TEST_F(FOverlapEvents, AHandlerBoundByNameGetsAllSixParametersAndAnEmptyHitWithoutASweep)
{
	const auto [Wall, Ball] = SpawnWallAndBall();
	// The handler must be found by name as a reflected function, or the binding by name could not
	// reach it.
	ASSERT_NE(Ball->FindFunction(TEXT("OnOverlapBegin")), nullptr);

	// SetActorLocation without a sweep reports the overlap with bFromSweep false and a default
	// hit.
	Ball->SetActorLocation(FVector(100.0, 0.0, 0.0));

	ASSERT_EQ(Ball->Calls.Num(), 1);
	const FTestOverlapCall& BallCall = Ball->Calls[0];
	EXPECT_EQ(BallCall.OverlappedComp, Ball->Sphere);
	EXPECT_EQ(BallCall.OtherActor, Wall);
	EXPECT_EQ(BallCall.OtherComp, Wall->Box);
	EXPECT_EQ(BallCall.OtherBodyIndex, 0);
	EXPECT_FALSE(BallCall.bFromSweep);
	ExpectEmptyHit(BallCall.SweepResult);

	ASSERT_EQ(Wall->Calls.Num(), 1);
	const FTestOverlapCall& WallCall = Wall->Calls[0];
	EXPECT_EQ(WallCall.OverlappedComp, Wall->Box);
	EXPECT_EQ(WallCall.OtherActor, Ball);
	EXPECT_EQ(WallCall.OtherComp, Ball->Sphere);
	EXPECT_EQ(WallCall.OtherBodyIndex, 0);
	EXPECT_FALSE(WallCall.bFromSweep);
	ExpectEmptyHit(WallCall.SweepResult);
}

TEST_F(FOverlapEvents, ASweepReportsWhereItMetTheOtherAndTheOtherSeesTheNormalReversed)
{
	const auto [Wall, Ball] = SpawnWallAndBall();

	// Swept from 0 to 200, the ball's surface (radius 10) touches the face at x = 90 when its
	// centre is at 80, so Time = 80 / 200 = 0.4.
	Ball->Sphere->MoveComponent(FVector(200.0, 0.0, 0.0), FQuat::Identity, /*bSweep*/ true);

	// The ball (radius 10) touches the wall's near face (x = 90) with its centre at x = 80: 40% of the way.
	ASSERT_EQ(Ball->CountCalls(/*bBegin*/ true), 1);
	const FTestOverlapCall& BallCall = Ball->Calls[0];
	EXPECT_TRUE(BallCall.bFromSweep);
	const FHitResult& Hit = BallCall.SweepResult;
	EXPECT_NEAR(Hit.Time, 0.4, 1e-4);
	EXPECT_TRUE(Hit.Location.Equals(FVector(80.0, 0.0, 0.0), 1e-3)) << TCHAR_TO_UTF8(*Hit.Location.ToString());
	EXPECT_TRUE(Hit.ImpactPoint.Equals(FVector(90.0, 0.0, 0.0), 1e-3)) << TCHAR_TO_UTF8(*Hit.ImpactPoint.ToString());
	// The normal points from the wall back toward the mover, -X; the wall's own call sees +X.
	EXPECT_TRUE(Hit.Normal.Equals(FVector(-1.0, 0.0, 0.0), 1e-6)) << TCHAR_TO_UTF8(*Hit.Normal.ToString());
	EXPECT_TRUE(Hit.TraceStart.Equals(FVector::ZeroVector));
	EXPECT_TRUE(Hit.TraceEnd.Equals(FVector(200.0, 0.0, 0.0)));
	// Both only overlap, so the sweep records no blocking hit.
	EXPECT_FALSE(Hit.bBlockingHit);
	EXPECT_EQ(Hit.GetActor(), Wall);
	EXPECT_EQ(Hit.GetComponent(), Wall->Box);

	ASSERT_EQ(Wall->CountCalls(/*bBegin*/ true), 1);
	EXPECT_TRUE(Wall->Calls[0].bFromSweep);
	EXPECT_TRUE(Wall->Calls[0].SweepResult.Normal.Equals(FVector(1.0, 0.0, 0.0), 1e-6));

	// It went through and out: the pair has parted.
	EXPECT_EQ(Journal(), (TArray<FString>{TEXT("Ball.Begin(Wall)"), TEXT("Wall.Begin(Ball)"), TEXT("Ball.End(Wall)"),
										  TEXT("Wall.End(Ball)")}));
}

TEST_F(FOverlapEvents, AFastProjectileBeginsToOverlapAThinBoxItPassesBetweenTwoFrames)
{
	// 10,000 units per second at 30 frames per second: 333 units a frame, against a plate 10 units thick.
	ATestBoxActor* const Plate = SpawnBox(TEXT("Plate"), FVector(500.0, 0.0, 0.0));
	Plate->Box->SetBoxExtent(FVector(5.0, 100.0, 100.0));
	// Deferred spawning lets InitialSpeed be set before FinishSpawning starts the movement.
	ATestProjectileActor* const Bullet =
		Cast<ATestProjectileActor>(Test.Spawn(ATestProjectileActor::StaticClass(), FVector::ZeroVector,
											  FRotator::ZeroRotator, FString(), TEXT("Bullet"), /*bDeferred*/ true));
	ASSERT_NE(Bullet, nullptr);
	Bullet->Movement->InitialSpeed = 10000.0f;
	Bullet->FinishSpawning(FTransform::Identity);

	// The first frame moves about 333 units, ending near x = 333, short of the plate's near face
	// at 495.
	Test.Step(1, 1.0f / 30.0f);
	EXPECT_TRUE(Journal().IsEmpty()) << "the first frame ends short of the plate";
	Test.Step(1, 1.0f / 30.0f);

	// The second frame ends near x = 667, beyond the far face at 505, so no frame ends inside the
	// plate.
	EXPECT_GT(Bullet->GetActorLocation().X, 505.0) << "the second frame ends past the plate";
	// The swept move enters and leaves the plate within one frame, so Begin and End are both
	// logged.
	EXPECT_EQ(Journal(), (TArray<FString>{TEXT("Bullet.Begin(Plate)"), TEXT("Plate.Begin(Bullet)"),
										  TEXT("Bullet.End(Plate)"), TEXT("Plate.End(Bullet)")}));
	ASSERT_GE(Bullet->Calls.Num(), 1);
	EXPECT_TRUE(Bullet->Calls[0].bFromSweep) << "projectile movement sweeps";
	// The bullet's centre at the moment it touched: 490, 5 short of the near face at 495.
	EXPECT_NEAR(Bullet->Calls[0].SweepResult.Location.X, 490.0, 1e-2);
}

TEST_F(FOverlapEvents, AMoveMeetsWhatLiesOnItsWayButATeleportOnlyWhereItLands)
{
	// Each case gives the teleport type for the same jump to x = 1000 and the journal lines it
	// must produce.
	struct FJump
	{
		const char* Case;
		ETeleportType Teleport;
		TArray<FString> Expected;
	};
	const FJump Jumps[] = {
		{"moved",
		 ETeleportType::None,
		 {TEXT("Ball.Begin(Plate)"), TEXT("Plate.Begin(Ball)"), TEXT("Ball.End(Plate)"), TEXT("Plate.End(Ball)")}},
		{"teleported", ETeleportType::TeleportPhysics, {}},
	};
	for (const FJump& Jump : Jumps)
	{
		SCOPED_TRACE(Jump.Case);
		FTestJournal::Get().Clear();
		ATestBoxActor* const Plate = SpawnBox(TEXT("Plate"), FVector(500.0, 0.0, 0.0));
		Plate->Box->SetBoxExtent(FVector(5.0, 100.0, 100.0));
		ATestSphereActor* const Ball = SpawnSphere(TEXT("Ball"), FVector::ZeroVector);

		// With ETeleportType::None the move reports the plate it passes through; TeleportPhysics
		// reports only what overlaps at x = 1000, which is nothing.
		Ball->SetActorLocation(FVector(1000.0, 0.0, 0.0), false, nullptr, Jump.Teleport);

		EXPECT_EQ(Journal(), Jump.Expected);
		// Both actors are destroyed and a frame stepped before the next case spawns a new Plate
		// and Ball with the same names and places.
		Plate->Destroy();
		Ball->Destroy();
		Test.Step();
	}
}

TEST_F(FOverlapEvents, AComponentSpawnedInsideAnotherOverlapsItAtOnce)
{
	ATestBoxActor* const Wall = SpawnBox(TEXT("Wall"), FVector(100.0, 0.0, 0.0));
	// Spawned at the wall's centre, the ball overlaps as soon as its components register, without
	// any move.
	ATestSphereActor* const Ball = SpawnSphere(TEXT("Ball"), FVector(100.0, 0.0, 0.0));

	EXPECT_TRUE(Ball->Sphere->IsOverlappingActor(Wall));
	EXPECT_EQ(Journal(), (TArray<FString>{TEXT("Ball.Begin(Wall)"), TEXT("Wall.Begin(Ball)")}));
}

// This fixture's world is not playing until Test.BeginPlay, so the pair placed inside one another
// reports no overlap before that call.
TEST_F(FOverlapsAtPlayStart, ComponentsPlacedInsideOneAnotherBeforePlayOverlapFromTheStartOfPlay)
{
	ATestBoxActor* const Wall = Cast<ATestBoxActor>(Test.Spawn(ATestBoxActor::StaticClass()));
	ATestSphereActor* const Ball = Cast<ATestSphereActor>(Test.Spawn(ATestSphereActor::StaticClass()));
	EXPECT_FALSE(Ball->Sphere->IsOverlappingActor(Wall));

	Test.BeginPlay();

	EXPECT_TRUE(Ball->Sphere->IsOverlappingActor(Wall));
	// Starting play reports the pair exactly once on each side.
	EXPECT_EQ(Wall->CountCalls(/*bBegin*/ true), 1);
	EXPECT_EQ(Ball->CountCalls(/*bBegin*/ true), 1);
}

TEST_F(FOverlapEvents, MovingAnActorCarriesItsAttachedShapesIntoOverlaps)
{
	const auto [Wall, Ball] = SpawnWallAndBall();
	// A sensor hanging 200 units behind the ball.
	USphereComponent* const Sensor = NewObject<USphereComponent>(Ball, TEXT("Sensor"));
	// The sensor is attached 200 units behind the ball; moving the ball to x = 300 puts the sensor
	// at x = 100, inside the wall, while the ball itself ends beyond the wall.
	Sensor->InitSphereRadius(10.0f);
	Sensor->SetupAttachment(Ball->Sphere);
	Sensor->SetRelativeLocation(FVector(-200.0, 0.0, 0.0));
	Sensor->RegisterComponent();

	Ball->SetActorLocation(FVector(300.0, 0.0, 0.0));

	EXPECT_TRUE(Sensor->IsOverlappingActor(Wall));
	EXPECT_TRUE(Wall->Box->IsOverlappingComponent(Sensor));
	EXPECT_FALSE(Ball->Sphere->IsOverlappingActor(Wall)) << "the ball itself went through and out";
	TArray<AActor*> Overlapping;
	Sensor->GetOverlappingActors(Overlapping);
	EXPECT_EQ(Overlapping, (TArray<AActor*>{Wall}));
	// Filtering by class: the wall is not a sphere actor, so nothing matches.
	Sensor->GetOverlappingActors(Overlapping, ATestSphereActor::StaticClass());
	EXPECT_TRUE(Overlapping.IsEmpty());
}

TEST_F(FOverlapEvents, AHandlerThatDestroysItsOwnActorIsSafeAndTheOtherHearsBeginThenEnd)
{
	const auto [Wall, Ball] = SpawnWallAndBall();
	// The ball destroys itself from inside its own Begin handler.
	Ball->OnBeginHook = [](ATestOverlapActor* Self, const FTestOverlapCall&)
	{
		Self->Destroy();
	};

	Ball->SetActorLocation(FVector(100.0, 0.0, 0.0));

	// The wall is still told of the Begin, then hears End as the destroyed ball's components leave
	// the overlap.
	EXPECT_EQ(Journal(), (TArray<FString>{TEXT("Ball.Begin(Wall)"), TEXT("Wall.Begin(Ball)"), TEXT("Wall.End(Ball)")}));
	EXPECT_TRUE(Ball->IsActorBeingDestroyed());
	TArray<UPrimitiveComponent*> Overlapping;
	Wall->Box->GetOverlappingComponents(Overlapping);
	EXPECT_TRUE(Overlapping.IsEmpty());

	// The ball is freed at the end of the frame; what remains plays on.
	Test.Step(2);
	// A new sphere moved into the wall shows the wall's overlap state stayed usable after the
	// destroy.
	ATestSphereActor* const Second = SpawnSphere(TEXT("Second"), FVector::ZeroVector);
	Second->SetActorLocation(FVector(100.0, 0.0, 0.0));
	EXPECT_TRUE(Wall->Box->IsOverlappingActor(Second));
}

TEST_F(FOverlapEvents, AHandlerThatDestroysTheOtherActorSkipsItAndTheMoveGoesOnToWhatLiesBeyond)
{
	ATestBoxActor* const Near = SpawnBox(TEXT("Near"), FVector(100.0, 0.0, 0.0));
	ATestBoxActor* const Far = SpawnBox(TEXT("Far"), FVector(200.0, 0.0, 0.0));
	ATestSphereActor* const Ball = SpawnSphere(TEXT("Ball"), FVector::ZeroVector);
	// The ball's handler destroys whichever actor it has just begun to overlap.
	Ball->OnBeginHook = [](ATestOverlapActor*, const FTestOverlapCall& Call)
	{
		Call.OtherActor->Destroy();
	};

	Ball->SetActorLocation(FVector(300.0, 0.0, 0.0));

	// Each box is met on the way, nearest first; destroyed in the ball's handler, neither hears of it.
	EXPECT_EQ(Journal(), (TArray<FString>{TEXT("Ball.Begin(Near)"), TEXT("Ball.End(Near)"), TEXT("Ball.Begin(Far)"),
										  TEXT("Ball.End(Far)")}));
	EXPECT_TRUE(Near->IsActorBeingDestroyed());
	EXPECT_TRUE(Far->IsActorBeingDestroyed());
	// Both boxes are gone, so the ball keeps no overlap entries.
	EXPECT_TRUE(Ball->Sphere->GetOverlapInfos().IsEmpty());

	// A destroyed actor's components have left the collision scene at once.
	FTestJournal::Get().Clear();
	// Moving back through where the boxes stood finds nothing to overlap.
	Ball->SetActorLocation(FVector::ZeroVector);
	EXPECT_TRUE(Journal().IsEmpty());
	Test.Step();
}

TEST_F(FOverlapEvents, AHandlerThatSpawnsAnActorInsideTheMoverIsSafeAndTheNewActorOverlapsAtOnce)
{
	const auto [Wall, Ball] = SpawnWallAndBall();
	ATestSphereActor* Spawned = nullptr;
	bool bSpawning = false;
	// The spark spawned at the ball's location also overlaps the wall, which runs the wall's
	// handler again; the flag allows only one spawn and stops the recursion.
	Wall->OnBeginHook = [this, &Spawned, &bSpawning](ATestOverlapActor*, const FTestOverlapCall& Call)
	{
		if (!bSpawning)
		{
			bSpawning = true;
			Spawned = SpawnSphere(TEXT("Spark"), Call.OtherActor->GetActorLocation());
		}
	};

	Ball->SetActorLocation(FVector(100.0, 0.0, 0.0));

	ASSERT_NE(Spawned, nullptr);
	EXPECT_TRUE(Spawned->Sphere->IsOverlappingActor(Ball));
	EXPECT_TRUE(Spawned->Sphere->IsOverlappingActor(Wall));
	// The spark begins with both the ball and the wall (2); the ball begins with the wall and then
	// the spark (2).
	EXPECT_EQ(Spawned->CountCalls(/*bBegin*/ true), 2);
	EXPECT_EQ(Ball->CountCalls(/*bBegin*/ true), 2);
}

TEST_F(FOverlapEvents, ChangingTheShapeWithTheUpdateFlagRetestsAtOnceAndWithoutItWaitsForTheNextUpdate)
{
	const auto [Wall, Ball] = SpawnWallAndBall();

	// A radius of 95 from the origin reaches past the face at x = 90; the default update flag
	// retests at once.
	Ball->Sphere->SetSphereRadius(95.0f);
	EXPECT_TRUE(Ball->Sphere->IsOverlappingActor(Wall));
	EXPECT_FLOAT_EQ(Ball->Sphere->GetUnscaledSphereRadius(), 95.0f);

	// Without the update flag the stale overlap stays until UpdateOverlaps retests it.
	Ball->Sphere->SetSphereRadius(10.0f, /*bUpdateOverlaps*/ false);
	EXPECT_TRUE(Ball->Sphere->IsOverlappingActor(Wall)) << "not retested yet";
	Ball->Sphere->UpdateOverlaps();
	EXPECT_FALSE(Ball->Sphere->IsOverlappingActor(Wall));

	// An X extent of 95 around x = 100 reaches to x = 5, inside the ball's surface at 10.
	Wall->Box->SetBoxExtent(FVector(95.0, 10.0, 10.0));
	EXPECT_TRUE(Wall->Box->IsOverlappingActor(Ball));
	EXPECT_TRUE(Wall->Box->GetUnscaledBoxExtent().Equals(FVector(95.0, 10.0, 10.0)));

	// World scale applies to the shapes.
	Ball->SetActorScale3D(FVector(2.0, 3.0, 4.0));
	EXPECT_FLOAT_EQ(Ball->Sphere->GetScaledSphereRadius(), 20.0f);
	Wall->SetActorScale3D(FVector(2.0, 1.0, 1.0));
	// Only X is scaled: 95 × 2 = 190.
	EXPECT_TRUE(Wall->Box->GetScaledBoxExtent().Equals(FVector(190.0, 10.0, 10.0)));
}

TEST_F(FOverlapEvents, TurningCollisionOrOverlapEventsOffEndsTheOverlapsAndTurningThemOnBeginsThemAgain)
{
	// Each case is a pair of callbacks that switch the ball's collision off and back on in a
	// different way.
	struct FSwitch
	{
		const char* Case;
		TFunction<void(UPrimitiveComponent*)> Off;
		TFunction<void(UPrimitiveComponent*)> On;
	};
	const FSwitch Switches[] = {
		{"collision", [](UPrimitiveComponent* C) { C->SetCollisionEnabled(ECollisionEnabled::NoCollision); },
		 [](UPrimitiveComponent* C)
		 {
			 C->SetCollisionEnabled(ECollisionEnabled::QueryOnly);
		 }},
		{"profile", [](UPrimitiveComponent* C) { C->SetCollisionProfileName(TEXT("NoCollision")); },
		 [](UPrimitiveComponent* C)
		 {
			 C->SetCollisionProfileName(TEXT("OverlapAllDynamic"));
		 }},
		{"overlap events", [](UPrimitiveComponent* C) { C->SetGenerateOverlapEvents(false); },
		 [](UPrimitiveComponent* C)
		 {
			 C->SetGenerateOverlapEvents(true);
		 }},
	};
	ATestBoxActor* const Wall = SpawnBox(TEXT("Wall"), FVector(100.0, 0.0, 0.0));
	ATestSphereActor* const Ball = SpawnSphere(TEXT("Ball"), FVector(100.0, 0.0, 0.0));
	// Every case reuses the same pair, so each On must restore the overlap the next case asserts
	// first.
	for (const FSwitch& Switch : Switches)
	{
		SCOPED_TRACE(Switch.Case);
		ASSERT_TRUE(Ball->Sphere->IsOverlappingActor(Wall));
		FTestJournal::Get().Clear();

		Switch.Off(Ball->Sphere);
		EXPECT_FALSE(Ball->Sphere->IsOverlappingActor(Wall));
		EXPECT_FALSE(Wall->Box->IsOverlappingActor(Ball));
		EXPECT_EQ(Journal(), (TArray<FString>{TEXT("Ball.End(Wall)"), TEXT("Wall.End(Ball)")}));

		Switch.On(Ball->Sphere);
		EXPECT_TRUE(Ball->Sphere->IsOverlappingActor(Wall));
		// The journal is not cleared between Off and On, so its four lines are the two Ends and
		// the two new Begins.
		EXPECT_EQ(Journal().Num(), 4);
	}
}
