// A frame of a game full of bullets: ASTGProjectile actors, set up as the ship sets its volleys up, flying
// among 200 boxes, every overlap they begin reaching the bullet's handler through its reflected function.
// The bullets spread over an area that grows with their number (as many per square unit whatever the
// count), so the cost of a frame should grow linearly with the bullet count.

#include <benchmark/benchmark.h>

#include "Components/BoxComponent.h"
#include "GameFramework/ProjectileMovementComponent.h"
#include "Korvane/ProjectileTestBullets.h"
#include "BenchmarkField.h"
#include "STGProjectile.h"
#include "Support/TestWorld.h"

namespace
{
constexpr int32 NumBoxes = 200;
// Each bullet has a square of this side to itself, on average.
constexpr double BulletSpacing = 40.0;
constexpr float FrameTime = 1.0f / 60.0f;
// Frames between two turns of every bullet, so that they stay where they were spread.
constexpr int64 FramesPerLeg = 30;

void SpawnBox(UWorld& World, const FVector& Location)
{
	AActor* const Actor = World.SpawnActor<AActor>();
	UBoxComponent* const Box = NewObject<UBoxComponent>(Actor, FName(TEXT("Box")));
	Box->InitBoxExtent(FVector(40.0, 40.0, 40.0));
	Box->SetCollisionProfileName(TEXT("OverlapAllDynamic"));
	Actor->SetRootComponent(Box);
	Box->SetWorldLocation(Location);
	Box->RegisterComponent();
}

void BM_ProjectileFrame(benchmark::State& State)
{
	const int32 NumBullets = (int32)State.range(0);
	FTestWorld Test;
	UWorld* const World = Test.GetWorld();
	Test.BeginPlay();

	const FBenchmarkField Field(NumBullets, BulletSpacing);

	for (int32 Index = 0; Index < NumBoxes; ++Index)
	{
		SpawnBox(*World, Field.RandomPlace());
	}
	TArray<UProjectileMovementComponent*> Movements;
	for (int32 Index = 0; Index < NumBullets; ++Index)
	{
		const FRotator Rotation(0.0, Field.RandRange(0.0f, 360.0f), 0.0);
		ASTGProjectile* const Bullet =
			ProjectileTestBullets::FireBullet(*World, ProjectileTestBullets::ShipVolley, Field.RandomPlace(), Rotation);
		if (!Bullet)
		{
			State.SkipWithError("the world spawned no bullet");
			return;
		}
		// They live as long as the measurement does.
		Bullet->SetLifeSpan(0.0f);
		Movements.Add(Bullet->ProjectileMovement);
	}

	int64 Frames = 0;
	for (auto _ : State)
	{
		World->Tick(LEVELTICK_All, FrameTime);
		if (++Frames % FramesPerLeg == 0)
		{
			for (UProjectileMovementComponent* const Movement : Movements)
			{
				Movement->Velocity = -Movement->Velocity;
			}
		}
	}
	State.SetComplexityN(NumBullets);
	State.counters["actors"] = (double)World->GetActorCount();
}
} // namespace

BENCHMARK(BM_ProjectileFrame)
	->Arg(1000)
	->Arg(2000)
	->Arg(5000)
	->Arg(10000)
	->Unit(benchmark::kMillisecond)
	->Complexity(benchmark::oN);
