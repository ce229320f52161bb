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
};
