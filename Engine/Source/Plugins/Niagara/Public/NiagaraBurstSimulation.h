// FNiagaraBurstSimulation: the particles of one burst, from emission until the last one dies.
#pragma once

#include "CoreMinimal.h"
#include "Math/RandomStream.h"
#include "NiagaraBurst.h"
#include "NiagaraRenderParticles.h"

// Particles live in world space: once emitted they fly on in a straight line, whatever their component does.
class NIAGARA_API FNiagaraBurstSimulation
{
public:
	// Emits Count particles at the transform's location. Each heads out in a random direction of the
	// transform's XY plane (the game's plane at a zero rotation), its speed and size scaled by the transform.
	void Emit(const FNiagaraBurst& Burst, int32 Count, const FTransform& Transform, const FRandomStream& Stream);

	// Ages every particle; those whose life is over are gone.
	void Advance(float DeltaTime);

	void Reset() { Particles.Reset(); }
	int32 Num() const { return Particles.Num(); }
	bool IsEmpty() const { return Particles.IsEmpty(); }

	// Appends the particles as they are now.
	void GetRenderParticles(TArray<FNiagaraRenderParticle>& OutParticles) const;

private:
	struct FParticle
	{
		FVector Origin = FVector::ZeroVector;
		FVector Velocity = FVector::ZeroVector;
		FLinearColor Color = FLinearColor::White;
		float Size = 0.0f;
		float Lifetime = 0.0f;
		float Age = 0.0f;
	};

	TArray<FParticle> Particles;
};
