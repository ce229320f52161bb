// FNiagaraBurst: what a system emits when it activates, all at once.
#pragma once

#include "CoreMinimal.h"

struct FNiagaraBurst
{
	// The largest burst a system or a count parameter may ask for.
	static constexpr int32 MaxCount = 10000;

	// Particles emitted when the system activates, unless the count parameter overrides it.
	int32 Count = 0;
	// The integer user parameter that overrides Count when it is set on the component ("SpawnCount"); None
	// when nothing overrides it.
	FName CountParameter;
	// Each particle draws its speed (units per second) and life time (seconds) uniformly from these ranges.
	float MinSpeed = 0.0f;
	float MaxSpeed = 0.0f;
	float MinLifetime = 0.0f;
	float MaxLifetime = 0.0f;
	// The colour a particle is born with; its alpha fades to zero over the particle's life.
	FLinearColor Color = FLinearColor::White;
	// The particle's size in world units at a component scale of 1.
	float Size = 0.0f;
};
