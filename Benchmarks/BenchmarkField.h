// A square field for benchmark actors, sized so that their density stays the same whatever their number, with
// random places that are the same on every run.
#pragma once

#include "CoreMinimal.h"
#include "Math/RandomStream.h"

class FBenchmarkField
{
public:
	FBenchmarkField(const int32 NumActors, const double Spacing)
		: Side(Spacing * FMath::Sqrt((double)NumActors)), Random(1234)
	{
	}

	FVector RandomPlace() const
	{
		return FVector(Random.FRandRange(0.0f, (float)Side), Random.FRandRange(0.0f, (float)Side), 0.0);
	}

	// A draw from the field's own stream, for headings and the like.
	float RandRange(const float Min, const float Max) const { return Random.FRandRange(Min, Max); }

private:
	double Side;
	FRandomStream Random;
};
