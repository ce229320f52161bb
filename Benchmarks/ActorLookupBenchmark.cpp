// GetAllActorsOfClass for a class with 10 actors, in worlds with more and more actors of other classes: the
// time should stay flat, since the world keeps its actors by class.

#include <benchmark/benchmark.h>

#include "GameFramework/Pawn.h"
#include "Kismet/GameplayStatics.h"
#include "Support/TestWorld.h"

namespace
{
constexpr int32 NumSought = 10;

void BM_GetAllActorsOfClass(benchmark::State& State)
{
	FTestWorld Test;
	UWorld* const World = Test.GetWorld();
	const int64 NumOthers = State.range(0);
	// Every Stride-th actor is a sought one, so they spread among the others as in a game.
	const int64 Total = NumOthers + NumSought;
	const int64 Stride = Total / NumSought;
	for (int64 Index = 0; Index < Total; ++Index)
	{
		if (Index % Stride == 0 && Index / Stride < NumSought)
		{
			World->SpawnActor<APawn>();
		}
		else
		{
			World->SpawnActor<AActor>();
		}
	}
	Test.BeginPlay();

	TArray<AActor*> Found;
	for (auto _ : State)
	{
		UGameplayStatics::GetAllActorsOfClass(World, APawn::StaticClass(), Found);
		benchmark::DoNotOptimize(Found.GetData());
	}
	State.counters["found"] = (double)Found.Num();
	State.counters["actors"] = (double)World->GetActorCount();
}
} // namespace

BENCHMARK(BM_GetAllActorsOfClass)->Arg(0)->Arg(100)->Arg(1000)->Arg(10000);
