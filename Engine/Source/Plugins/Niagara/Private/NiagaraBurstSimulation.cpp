/*
 * Simulates bursts of particles without forces: each particle flies in a straight line from the
 * point where it was emitted, fades as it ages and is dropped at the end of its lifetime. Emit
 * appends particles, Advance ages and culls them, and GetRenderParticles works out positions from
 * age on demand.
 */
#include "NiagaraBurstSimulation.h"

void FNiagaraBurstSimulation::Emit(const FNiagaraBurst& Burst, const int32 Count, const FTransform& Transform,
								   const FRandomStream& Stream)
{
	const FVector Origin = Transform.GetLocation();
	// Size follows the largest axis scale: a scale of (1, 2, 3) makes a Size of 8 into 24.
	const float SizeScale = (float)Transform.GetMaximumAxisScale();
	Particles.Reserve(Particles.Num() + Count);
	for (int32 Index = 0; Index < Count; ++Index)
	{
		float Sin = 0.0f;
		float Cos = 0.0f;
		FMath::SinCos(&Sin, &Cos, Stream.FRandRange(0.0f, UE_TWO_PI));
		const float Speed = Stream.FRandRange(Burst.MinSpeed, Burst.MaxSpeed);
		const float Lifetime = Stream.FRandRange(Burst.MinLifetime, Burst.MaxLifetime);

		FParticle& Particle = Particles.AddDefaulted_GetRef();
		Particle.Origin = Origin;
		// The random direction lies in the local XY plane; TransformVector then rotates and scales
		// it but does not translate it, so speed grows with the component's scale.
		Particle.Velocity = Transform.TransformVector(FVector(Cos * Speed, Sin * Speed, 0.0));
		Particle.Color = Burst.Color;
		Particle.Size = Burst.Size * SizeScale;
		Particle.Lifetime = Lifetime;
	}
}

void FNiagaraBurstSimulation::Advance(const float DeltaTime)
{
	for (FParticle& Particle : Particles)
	{
		Particle.Age += DeltaTime;
	}
	// A particle whose age reaches its lifetime exactly is removed too.
	Particles.RemoveAll([](const FParticle& Particle) { return Particle.Age >= Particle.Lifetime; });
}

void FNiagaraBurstSimulation::GetRenderParticles(TArray<FNiagaraRenderParticle>& OutParticles) const
{
	OutParticles.Reserve(OutParticles.Num() + Particles.Num());
	for (const FParticle& Particle : Particles)
	{
		FNiagaraRenderParticle& Out = OutParticles.AddDefaulted_GetRef();
		Out.Position = Particle.Origin + Particle.Velocity * (double)Particle.Age;
		Out.Color = Particle.Color;
		// A lifetime of 0.5 at age 0.2 leaves 0.6, so alpha is multiplied by 0.6; the
		// zero-lifetime guard avoids a division by zero.
		const float LifeLeft = Particle.Lifetime > 0.0f ? 1.0f - Particle.Age / Particle.Lifetime : 0.0f;
		Out.Color.A *= FMath::Clamp(LifeLeft, 0.0f, 1.0f);
		Out.Size = Particle.Size;
	}
}
