// The collision scene keeps its components in slots that those joining later take over: a long run of
// spawning and destroying leaves it no larger than its busiest moment, and a component in a slot that
// another left overlaps exactly what it touches, where the last one was or anywhere else.

#include "CollisionTestFixture.h"
#include "Engine/World.h"
#include "Physics/PhysScene.h"

namespace
{
using FCollisionSceneSlots = FCollisionTest;
} // namespace

TEST_F(FCollisionSceneSlots, ComponentsInReusedSlotsOverlapWhatTheyTouchAndTheSceneDoesNotGrow)
{
	// The wall spans X 90 to 110 and Y -10 to 10; the balls have a radius of 10.
	ATestBoxActor* const Wall = SpawnBox(TEXT("Wall"), FVector(100.0, 0.0, 0.0));
	const FPhysScene* const Scene = Test.GetWorld()->GetPhysicsScene();
	constexpr int32 NumRounds = 30;
	constexpr int32 BallsPerRound = 12;
	int32 SlotsAfterFirstRound = 0;

	for (int32 Round = 0; Round < NumRounds; ++Round)
	{
		TArray<ATestSphereActor*> Balls;
		TArray<AActor*> Touching;
		for (int32 Index = 0; Index < BallsPerRound; ++Index)
		{
			// Which balls touch the wall shifts from round to round, so slots change hands between places.
			const bool bTouches = (Index + Round) % 3 == 0;
			const FVector Location =
				bTouches ? FVector(100.0, -8.0 + Index, 0.0) : FVector(-400.0 - 30.0 * Index, 300.0 * (Round % 3), 0.0);
			ATestSphereActor* const Ball = Test.Spawn<ATestSphereActor>(Location);
			Balls.Add(Ball);
			if (bTouches)
			{
				Touching.Add(Ball);
			}
		}
		// A ball far away flies onto the wall, through the cells between.
		ATestSphereActor* const Mover = Balls[(4 - Round % 3) % 3];
		ASSERT_FALSE(Touching.Contains(Mover)) << "round " << Round;
		Mover->SetActorLocation(FVector(115.0, 0.0, 0.0));
		Touching.Add(Mover);
		// The wall shifts a little: its own update must find every ball it touches in the scene, whatever slot
		// each took.
		Wall->SetActorLocation(FVector(Round % 2 == 0 ? 100.5 : 100.0, 0.0, 0.0));

		TArray<AActor*> Overlapping;
		Wall->Box->GetOverlappingActors(Overlapping);
		ASSERT_EQ(Overlapping, Touching) << "round " << Round;
		for (ATestSphereActor* const Ball : Balls)
		{
			ASSERT_EQ(Ball->Sphere->IsOverlappingActor(Wall), Touching.Contains(Ball)) << "round " << Round;
		}

		for (ATestSphereActor* const Ball : Balls)
		{
			Ball->Destroy();
		}
		Test.Step(1);
		ASSERT_EQ(Scene->GetNumComponents(), 1);
		if (Round == 0)
		{
			SlotsAfterFirstRound = Scene->GetNumEntrySlots();
		}
		EXPECT_EQ(Scene->GetNumEntrySlots(), SlotsAfterFirstRound) << "round " << Round;
	}
	EXPECT_EQ(SlotsAfterFirstRound, 1 + BallsPerRound);
}
