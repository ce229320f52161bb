// FRandomStream: a seeded generator of its own, independent of rand(). The engine's own randomness
// (effects, for instance) draws from one of these so that it never disturbs the game's FRand draws.

#pragma once

#include "CoreTypes.h"
#include "Math/UnrealMathUtility.h"
#include "Math/Vector.h"

#include <cstring>

struct FRandomStream
{
	FRandomStream() = default;
	explicit FRandomStream(int32 InSeed) { Initialize(InSeed); }

	FORCEINLINE void Initialize(int32 InSeed)
	{
		InitialSeed = InSeed;
		Seed = (uint32)InSeed;
	}
	FORCEINLINE void Reset() const { Seed = (uint32)InitialSeed; }
	FORCEINLINE int32 GetInitialSeed() const { return InitialSeed; }
	FORCEINLINE int32 GetCurrentSeed() const { return (int32)Seed; }

	// A draw in [0, 1).
	FORCEINLINE float GetFraction() const
	{
		MutateSeed();
		const uint32 Bits = 0x3F800000U | (Seed >> 9);
		float Result;
		std::memcpy(&Result, &Bits, sizeof(Result));
		return Result - 1.0f;
	}
	FORCEINLINE float FRand() const { return GetFraction(); }
	FORCEINLINE uint32 GetUnsignedInt() const
	{
		MutateSeed();
		return Seed;
	}

	// A whole number in [0, A - 1].
	FORCEINLINE int32 RandHelper(int32 A) const { return A > 0 ? FMath::TruncToInt(GetFraction() * (float)A) : 0; }
	// A whole number in [Min, Max].
	FORCEINLINE int32 RandRange(int32 Min, int32 Max) const
	{
		const int32 Range = (Max - Min) + 1;
		return Min + RandHelper(Range);
	}
	FORCEINLINE float FRandRange(float InMin, float InMax) const { return InMin + (InMax - InMin) * FRand(); }

	FVector GetUnitVector() const
	{
		FVector Result;
		double Length;
		do
		{
			Result.X = GetFraction() * 2.f - 1.f;
			Result.Y = GetFraction() * 2.f - 1.f;
			Result.Z = GetFraction() * 2.f - 1.f;
			Length = Result.SizeSquared();
		} while (Length > 1.0 || Length < UE_KINDA_SMALL_NUMBER);
		return Result.GetUnsafeNormal();
	}
	FORCEINLINE FVector VRand() const { return GetUnitVector(); }

private:
	FORCEINLINE void MutateSeed() const { Seed = (Seed * 196314165U) + 907633515U; }

	int32 InitialSeed = 0;
	mutable uint32 Seed = 0;
};
