// The fixture of the collision tests: a world that has begun play, and overlap-recording actors placed in it.
#pragma once

#include "Components/BoxComponent.h"
#include "Components/SphereComponent.h"
#include "EngineTestFixture.h"
#include "TestBoxActor.h"
#include "TestSphereActor.h"

class FCollisionTest : public FEngineTest
{
protected:
	FCollisionTest() { Test.BeginPlay(); }

	// A sphere (radius 10) or a box (half size 10), named so that the journal reads well.
	ATestSphereActor* SpawnSphere(const TCHAR* Name, const FVector& Location)
	{
		return Cast<ATestSphereActor>(
			Test.Spawn(ATestSphereActor::StaticClass(), Location, FRotator::ZeroRotator, FString(), FName(Name)));
	}

	ATestBoxActor* SpawnBox(const TCHAR* Name, const FVector& Location,
							const FRotator& Rotation = FRotator::ZeroRotator)
	{
		return Cast<ATestBoxActor>(
			Test.Spawn(ATestBoxActor::StaticClass(), Location, Rotation, FString(), FName(Name)));
	}

	struct FWallAndBall
	{
		ATestBoxActor* Wall;
		ATestSphereActor* Ball;
	};

	// The scene most tests start from: a box "Wall" at X = 100 and a sphere "Ball" at the origin, 80 units
	// apart, the wall spawned first.
	FWallAndBall SpawnWallAndBall()
	{
		ATestBoxActor* const Wall = SpawnBox(TEXT("Wall"), FVector(100.0, 0.0, 0.0));
		return FWallAndBall{Wall, SpawnSphere(TEXT("Ball"), FVector::ZeroVector)};
	}
};
