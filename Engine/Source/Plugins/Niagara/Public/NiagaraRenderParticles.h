// What a renderer draws of the particles playing in a world.
#pragma once

#include "CoreMinimal.h"

class UWorld;

// One live particle at the current time.
struct FNiagaraRenderParticle
{
	FVector Position = FVector::ZeroVector;
	FLinearColor Color = FLinearColor::White;
	// World units.
	float Size = 0.0f;
};

struct NIAGARA_API FNiagaraWorldParticles
{
	// Appends the live particles of every Niagara component of the world's live actors, in the order the
	// actors entered the world.
	static void Gather(const UWorld* World, TArray<FNiagaraRenderParticle>& OutParticles);
};
