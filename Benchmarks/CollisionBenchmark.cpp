// A frame of a world full of bullets: sphere components flown by projectile movement among 200 boxes, every
// one of them in the collision scene. The bullets spread over an area that grows with their number (as many
// per square unit whatever the count), so the cost of a frame should grow linearly with the bullet count.

#include <benchmark/benchmark.h>

#include "Components/BoxComponent.h"
#include "Components/SphereComponent.h"
#include "GameFramework/ProjectileMovementComponent.h"
#include "BenchmarkField.h"
#include "Support/TestWorld.h"

namespace
{
constexpr int32 NumBoxes = 200;
// Each bullet has a square of this side to itself, on average.
constexpr double BulletSpacing = 40.0;
constexpr float BulletRadius = 5.0f;
constexpr float BulletSpeed = 2200.0f;
constexpr float FrameTime = 1.0f / 60.0f;

AActor* SpawnShape(UWorld* World, UPrimitiveComponent* (*MakeRoot)(AActor*), const FVector& Location)
{
	AActor* const Actor = World->SpawnActor<AActor>();
	UPrimitiveComponent* const Root = MakeRoot(Actor);
	Actor->SetRootComponent(Root);
	Root->SetWorldLocation(Location);
	Root->RegisterComponent();
	return Actor;
}

UPrimitiveComponent* MakeBox(AActor* Actor)
{
	UBoxComponent* const Box = NewObject<UBoxComponent>(Actor, FName(TEXT("Box")));
	Box->InitBoxExtent(FVector(40.0, 40.0, 40.0));
	return Box;
}

UPrimitiveComponent* MakeBullet(AActor* Actor)
{
	USphereComponent* const Sphere = NewObject<USphereComponent>(Actor, FName(TEXT("Collision")));
	Sphere->InitSphereRadius(BulletRadius);
	return Sphere;
}

void BM_CollisionFrame(benchmark::State& State)
{
	const int32 NumBullets = (int32)State.range(0);
	FTestWorld Test;
	UWorld* const World = Test.GetWorld();
	Test.BeginPlay();

	const FBenchmarkField Field(NumBullets, BulletSpacing);

	for (int32 Index = 0; Index < NumBoxes; ++Index)
	{
		SpawnShape(World, &MakeBox, Field.RandomPlace());
	}
	TArray<UProjectileMovementComponent*> Movements;
	for (int32 Index = 0; Index < NumBullets; ++Index)
	{
		AActor* const Bullet = SpawnShape(World, &MakeBullet, Field.RandomPlace());
		UProjectileMovementComponent* const Movement =
			NewObject<UProjectileMovementComponent>(Bullet, FName(TEXT("Movement")));
		const double Angle = Field.RandRange(0.0f, 2.0f * UE_PI);
		Movement->Velocity = FVector(FMath::Cos(Angle), FMath::Sin(Angle), 0.0) * BulletSpeed;
		Movement->bInitialVelocityInLocalSpace = false;
		Movement->ProjectileGravityScale = 0.0f;
		Movement->RegisterComponent();
		Movements.Add(Movement);
	}

	int64 Frames = 0;
	for (auto _ : State)
	{
		World->Tick(LEVELTICK_All, FrameTime);
		// Back and forth, so the bullets stay where they are spread and the load stays the same.
		if (++Frames % 30 == 0)
		{
			for (UProjectileMovementComponent* const Movement : Movements)
			{
				Movement->Velocity = -Movement->Velocity;
			}
		}
	}
	State.SetComplexityN(NumBullets);
	State.counters["components"] = (double)World->GetPhysicsScene()->GetNumComponents();
}
} // namespace

BENCHMARK(BM_CollisionFrame)
	->Arg(1000)
	->Arg(2000)
	->Arg(5000)
	->Arg(10000)
	->Unit(benchmark::kMillisecond)
	->Complexity(benchmark::oN);
