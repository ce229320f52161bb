// The name table over a long steady game of the Arena: the invincible ship holds fire while the spawner keeps
// its cap of enemies coming, so actors are spawned and destroyed all game long. Every one of them is named
// (STGEnemy_1234, STGProjectile_301050); the table should hold what the game's names are made of, not one
// entry per object ever named. The counters give the table at 60 s and at 300 s of game time.

#include <benchmark/benchmark.h>

#include "STGEnemySpawner.h"
#include "STGGameDirector.h"
#include "Kismet/GameplayStatics.h"
#include "Support/TestPlayer.h"
#include "Support/TestWorld.h"

namespace
{
// Longer than the measured game, so that it is still on at its end.
constexpr float SteadyGameDuration = 400.0f;

void BM_NameTableOverASteadyGame(benchmark::State& State)
{
	for (auto _ : State)
	{
		FTestWorld Test;
		FString Error;
		if (!Test.OpenLevel(TEXT("/Game/Maps/Arena"), &Error))
		{
			State.SkipWithError(TCHAR_TO_UTF8(*Error));
			return;
		}
		ASTGGameDirector* const Director =
			Cast<ASTGGameDirector>(UGameplayStatics::GetActorOfClass(Test.GetWorld(), ASTGGameDirector::StaticClass()));
		ASTGEnemySpawner* const Spawner =
			Cast<ASTGEnemySpawner>(UGameplayStatics::GetActorOfClass(Test.GetWorld(), ASTGEnemySpawner::StaticClass()));
		if (!Director || !Spawner)
		{
			State.SkipWithError("the Arena has no director or spawner");
			return;
		}
		Director->GameDuration = SteadyGameDuration;
		Spawner->GameDuration = SteadyGameDuration;
		Test.BeginPlay();
		const FTestPlayer Player(Test.GetWorld());
		Player.PressKey(EKeys::SpaceBar);
		Player.TapKey(EKeys::I);

		Test.RunFor(60.0);
		const int32 EntriesAt60 = FName::GetNameTableNum();
		const int32 BytesAt60 = FName::GetNameEntryMemorySize();
		Test.RunFor(240.0);
		const int32 EntriesAt300 = FName::GetNameTableNum();
		const int32 BytesAt300 = FName::GetNameEntryMemorySize();

		State.counters["Entries60s"] = EntriesAt60;
		State.counters["Entries300s"] = EntriesAt300;
		State.counters["KiB60s"] = BytesAt60 / 1024.0;
		State.counters["KiB300s"] = BytesAt300 / 1024.0;
		State.counters["GrowthPercent"] = 100.0 * (BytesAt300 - BytesAt60) / BytesAt60;
		State.counters["ActorsAt300s"] = Test.GetWorld()->GetActorCount();
	}
}
BENCHMARK(BM_NameTableOverASteadyGame)->Iterations(1)->Unit(benchmark::kSecond);
} // namespace
