#include "Math/UnrealMath.h"

FVector FMath::VRand()
{
	// Draw in the unit cube until inside the unit ball, so that directions are uniform.
	FVector Result;
	double LengthSquared;
	do
	{
		Result.X = FRand() * 2.f - 1.f;
		Result.Y = FRand() * 2.f - 1.f;
		Result.Z = FRand() * 2.f - 1.f;
		LengthSquared = Result.SizeSquared();
	} while (LengthSquared > 1.0 || LengthSquared < UE_KINDA_SMALL_NUMBER);
	return Result * (1.0 / Sqrt(LengthSquared));
}
