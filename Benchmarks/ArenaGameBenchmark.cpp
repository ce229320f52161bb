// The Arena played headless with the demo input, as the launcher plays it: the module loaded by name, the
// level opened from its content, the scripted keys applied frame by frame, every line the game prints
// printed (to /dev/null here, so that the figures stay readable).
//
// The game draws from the C library's unseeded generator, so one process plays one game: both benchmarks
// read the same game, timed frame by frame. BM_ArenaEndgameFrame plays it to 70 s untimed and then times the
// frames that follow one by one; BM_ArenaGame plays it to its end and reports it whole.

#include <benchmark/benchmark.h>

#include "CoreGlobals.h"
#include "Content/ContentLoader.h"
#include "Engine/World.h"
#include "HUDTextPrinter.h"
#include "HeadlessGame.h"
#include "InputScript.h"
#include "Misc/OutputDeviceRedirector.h"
#include "Modules/ModuleManager.h"
#include "UObject/UObjectGlobals.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <unistd.h>

namespace
{
constexpr float FrameTime = 1.0f / 60.0f;
// The game ends (game over) at about 77.5 s; this is a bound, not a target.
constexpr int64 MaxFrames = 100 * 60;
constexpr double EndgameStart = 60.0;
constexpr double EndgameEnd = 70.0;
// Frames timed from the endgame state on: the four seconds after 70 s.
constexpr int64 EndgameFrames = 4 * 60;

// Points standard output at /dev/null while it lives.
class FSilencedStdout
{
public:
	FSilencedStdout()
	{
		std::fflush(stdout);
		SavedStdout = dup(STDOUT_FILENO);
		const int Null = open("/dev/null", O_WRONLY);
		dup2(Null, STDOUT_FILENO);
		close(Null);
	}
	~FSilencedStdout()
	{
		std::fflush(stdout);
		dup2(SavedStdout, STDOUT_FILENO);
		close(SavedStdout);
	}

	FSilencedStdout(const FSilencedStdout&) = delete;
	FSilencedStdout& operator=(const FSilencedStdout&) = delete;

private:
	int SavedStdout = -1;
};

struct FTimedFrame
{
	// Game time at the end of the frame.
	double GameTime = 0.0;
	double Seconds = 0.0;
	// The processor time the frame took: on a machine shared with other work, what the wall time is not.
	double CpuSeconds = 0.0;
};

double GetThreadCpuSeconds()
{
	timespec Now;
	clock_gettime(CLOCK_THREAD_CPUTIME_ID, &Now);
	return (double)Now.tv_sec + 1.e-9 * (double)Now.tv_nsec;
}

// The one game of the process, begun on first use and played on by whichever benchmark needs more of it.
class FArenaPlay
{
public:
	static FArenaPlay& Get()
	{
		// Never destroyed: the object system it lives in may be gone by the time statics are.
		static FArenaPlay* const Play = new FArenaPlay();
		return *Play;
	}

	bool IsOpen() const { return bOpen; }
	const FString& GetError() const { return Error; }
	bool IsOver() const { return Game.GetWorld()->IsPaused() || Game.GetFramesRun() >= MaxFrames; }
	double GetGameTime() const { return Game.GetWorld()->GetTimeSeconds(); }
	const TArray<FTimedFrame>& GetFrames() const { return Frames; }
	int32 GetActorCount() const { return Game.GetWorld()->GetActorCount(); }

	// One frame of the game, timed; returns its wall time in seconds.
	double PlayFrame()
	{
		const FSilencedStdout Silence;
		const double CpuStart = GetThreadCpuSeconds();
		const auto Start = std::chrono::steady_clock::now();
		Game.TickFrame(FrameTime);
		const double Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
		Frames.Add(FTimedFrame{GetGameTime(), Seconds, GetThreadCpuSeconds() - CpuStart});
		return Seconds;
	}

	void PlayUntil(const double GameTime)
	{
		while (!IsOver() && GetGameTime() < GameTime - 0.5 * FrameTime)
		{
			PlayFrame();
		}
	}

private:
	FArenaPlay() : HUDTextPrinter(Game)
	{
		const FSilencedStdout Silence;
		GLog->SetConsoleEcho(false);
		const FString InputFile = FString(KORVANE_REPOSITORY) / TEXT("Engine/Source/Programs/Launcher/DemoInput.txt");
		if (FContentLoader::FindProjectDir().IsEmpty())
		{
			Error = TEXT("no Korvane.uproject above the working folder or the program");
			return;
		}
		if (!InputScript.LoadFromFile(InputFile, Error))
		{
			return;
		}
		ProcessNewlyLoadedUObjects();
		if (!FModuleManager::Get().LoadModule(TEXT("Korvane")))
		{
			Error = TEXT("cannot load the game module Korvane");
			return;
		}
		if (!Game.Open(TEXT("/Game/Maps/Arena"), Error))
		{
			return;
		}
		Game.SetInputScript(&InputScript);
		Game.GetWorld()->BeginPlay();
		bOpen = true;
	}

	FHeadlessGame Game;
	const FHUDTextPrinter HUDTextPrinter;
	FInputScript InputScript;
	TArray<FTimedFrame> Frames;
	FString Error;
	bool bOpen = false;
};

void BM_ArenaEndgameFrame(benchmark::State& State)
{
	FArenaPlay& Play = FArenaPlay::Get();
	if (!Play.IsOpen())
	{
		State.SkipWithError(TCHAR_TO_UTF8(*Play.GetError()));
		return;
	}
	if (Play.GetGameTime() > EndgameEnd)
	{
		State.SkipWithError("the game was played past 70 s already");
		return;
	}
	Play.PlayUntil(EndgameEnd);
	State.counters["actors"] = (double)Play.GetActorCount();
	for (auto _ : State)
	{
		if (Play.IsOver())
		{
			State.SkipWithError("the game ended before the frames were timed");
			return;
		}
		State.SetIterationTime(Play.PlayFrame());
	}
}

void BM_ArenaGame(benchmark::State& State)
{
	FArenaPlay& Play = FArenaPlay::Get();
	if (!Play.IsOpen())
	{
		State.SkipWithError(TCHAR_TO_UTF8(*Play.GetError()));
		return;
	}
	for (auto _ : State)
	{
		Play.PlayUntil(MaxFrames * FrameTime);
		double Total = 0.0;
		for (const FTimedFrame& Frame : Play.GetFrames())
		{
			Total += Frame.Seconds;
		}
		State.SetIterationTime(Total);
	}

	double Total = 0.0;
	double CpuTotal = 0.0;
	double EndgameTotal = 0.0;
	double EndgameCpuTotal = 0.0;
	double EndgameWorst = 0.0;
	int32 EndgameCount = 0;
	for (const FTimedFrame& Frame : Play.GetFrames())
	{
		Total += Frame.Seconds;
		CpuTotal += Frame.CpuSeconds;
		if (Frame.GameTime > EndgameStart && Frame.GameTime <= EndgameEnd + 0.5 * FrameTime)
		{
			EndgameTotal += Frame.Seconds;
			EndgameCpuTotal += Frame.CpuSeconds;
			EndgameWorst = FMath::Max(EndgameWorst, Frame.Seconds);
			++EndgameCount;
		}
	}
	const double GameSeconds = Play.GetGameTime();
	State.counters["game_s"] = GameSeconds;
	State.counters["realtime_x"] = Total > 0.0 ? GameSeconds / Total : 0.0;
	State.counters["realtime_x_cpu"] = CpuTotal > 0.0 ? GameSeconds / CpuTotal : 0.0;
	State.counters["endgame_mean_ms"] = EndgameCount > 0 ? 1000.0 * EndgameTotal / EndgameCount : 0.0;
	State.counters["endgame_mean_cpu_ms"] = EndgameCount > 0 ? 1000.0 * EndgameCpuTotal / EndgameCount : 0.0;
	State.counters["endgame_worst_ms"] = 1000.0 * EndgameWorst;
}
} // namespace

// The endgame first: it needs the game at 70 s, which the whole game goes past.
BENCHMARK(BM_ArenaEndgameFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(EndgameFrames);
BENCHMARK(BM_ArenaGame)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);
