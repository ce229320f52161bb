// korvane: plays a level of the Korvane project, in a window or headless. See FLauncherOptions::GetHelpText.

#include "ActorDump.h"
#include "Content/ContentLoader.h"
#include "CoreGlobals.h"
#include "HUDTextPrinter.h"
#include "HeadlessGame.h"
#include "InputScript.h"
#include "LauncherOptions.h"
#include "Misc/OutputDeviceRedirector.h"
#include "Modules/ModuleManager.h"
#include "SceneRasterizer.h"
#include "SceneScreenshot.h"
#include "UObject/UObjectGlobals.h"
#include "WindowGame.h"

#include <cstdio>

namespace
{
// The exit statuses that GetHelpText lists; every error reported through Fail ends with
// ExitBadInput.
constexpr int ExitVictory = 0;
constexpr int ExitNoResult = 1;
constexpr int ExitBadInput = 2;
constexpr int ExitGameOver = 3;
constexpr int ExitTimeRanOut = 4;
constexpr int ExitQuitEarly = 5;

int Fail(const FString& Message)
{
	std::fprintf(stderr, "korvane: error: %s\n", TCHAR_TO_UTF8(*Message));
	return ExitBadInput;
}

int ExitCodeOf(const EGameOutcome Outcome)
{
	switch (Outcome)
	{
		case EGameOutcome::Victory:
			return ExitVictory;
		case EGameOutcome::GameOver:
			return ExitGameOver;
		case EGameOutcome::TimeRanOut:
			return ExitTimeRanOut;
		default:
			return ExitNoResult;
	}
}

// The package of the level argument: a "/Game/..." name as it is, a file under Content/ by its path.
bool ResolveLevel(const FString& Level, FString& OutPackageName, FString& OutError)
{
	if (Level.StartsWith(TEXT("/Game/"), ESearchCase::CaseSensitive))
	{
		OutPackageName = Level;
		return true;
	}
	if (Level.EndsWith(TEXT(".json"), ESearchCase::CaseSensitive))
	{
		return FContentLoader::FilenameToPackageName(Level, OutPackageName, OutError);
	}
	OutError = FString::Printf(TEXT("'%s' is neither a /Game/... level name nor a .json file"), *Level);
	return false;
}
} // namespace

int main(int ArgC, char** ArgV)
{
	FLauncherOptions Options;
	FString Error;
	// ArgV[0] is the program's own path, so parsing starts after it.
	if (!Options.Parse(ArgC - 1, ArgV + 1, Error))
	{
		return Fail(Error);
	}
	// Help returns before the output files, the display and the project are checked, so it works
	// without any of them.
	if (Options.bShowHelp)
	{
		std::fputs(TCHAR_TO_UTF8(*FLauncherOptions::GetHelpText()), stdout);
		return 0;
	}
	if (!Options.CheckOutputFiles(Error))
	{
		return Fail(Error);
	}

	const bool bDisplayAvailable = FLauncherOptions::IsDisplayAvailable();
	const bool bWindow = Options.ShouldUseWindow(bDisplayAvailable);
	// Only an explicit --window reaches this check without a display; Auto mode without a display
	// plays headless instead.
	if (bWindow && !bDisplayAvailable)
	{
		return Fail(TEXT("cannot open a window: no display (DISPLAY is not set); run under a display or "
						 "xvfb-run, or play with --headless"));
	}
	const FString FontPath = Options.FontFile.IsEmpty() ? FSceneRasterizer::GetDefaultFontPath() : Options.FontFile;

	// Log lines go to standard output with the game time, not to the console device.
	GLog->SetConsoleEcho(false);

	if (FContentLoader::FindProjectDir().IsEmpty())
	{
		return Fail(TEXT("cannot find the project: no Korvane.uproject in the working folder, the folder of korvane, "
						 "or a folder above them"));
	}
	FString LevelPackage;
	if (!ResolveLevel(Options.Level, LevelPackage, Error))
	{
		return Fail(Error);
	}
	FInputScript InputScript;
	if (!Options.InputFile.IsEmpty() && !InputScript.LoadFromFile(Options.InputFile, Error))
	{
		return Fail(Error);
	}

	ProcessNewlyLoadedUObjects();
	FHeadlessGame Game;
	// Declared after Game, the printer is destroyed first, so it unbinds before the game it prints
	// through goes away.
	const FHUDTextPrinter HUDTextPrinter(Game);
	if (!FModuleManager::Get().LoadModule(TEXT("Korvane")))
	{
		return Fail(TEXT("cannot load the game module Korvane (libKorvane.so beside korvane)"));
	}
	if (!Game.Open(LevelPackage, Error))
	{
		return Fail(Error);
	}

	// The game keeps only a pointer to the script, which lives until main returns; without --input
	// the script has no events.
	Game.SetInputScript(&InputScript);
	bool bQuitEarly = false;
	EGameOutcome Outcome = EGameOutcome::NoResult;
	if (bWindow)
	{
		FWindowGameOptions WindowOptions;
		WindowOptions.WindowSize = Options.WindowSize;
		WindowOptions.FontPath = FontPath;
		// A value of 0 leaves the window on real frame times; only an explicit --fps fixes them.
		WindowOptions.FixedDeltaTime = Options.bFramesPerSecondGiven ? Options.GetDeltaTime() : 0.0f;
		// The window gets the raw limits, not GetFrameLimit, so without --seconds or --frames it
		// has no limit.
		WindowOptions.MaxFrames = Options.MaxFrames;
		WindowOptions.MaxSeconds = Options.MaxSeconds;
		WindowOptions.ScreenshotFile = Options.ScreenshotFile;
		FWindowGame Window(Game);
		FWindowGameResult Result;
		if (!Window.Open(WindowOptions, Error) || !Window.Run(Result, Error))
		{
			return Fail(Error);
		}
		Outcome = Result.Outcome;
		bQuitEarly = Result.bQuitEarly;
	}
	else
	{
		// The picture's canvas and font are checked before a long game, not after it.
		FSceneScreenshot Screenshot;
		if (!Options.ScreenshotFile.IsEmpty() && !Screenshot.Open(Options.WindowSize, FontPath, Error))
		{
			return Fail(Error);
		}
		// A headless run always gets a frame limit, because GetFrameLimit falls back on a default
		// number of seconds.
		Outcome = Game.Run(Options.GetFrameLimit(), Options.GetDeltaTime());
		// The picture shows the world as the last frame left it.
		if (!Options.ScreenshotFile.IsEmpty() && !Screenshot.Write(Game.GetWorld(), Options.ScreenshotFile, Error))
		{
			return Fail(Error);
		}
	}
	Game.PrintLine(FString::Printf(TEXT("Outcome: %s after %lld frames"),
								   bQuitEarly ? TEXT("Quit") : FHeadlessGame::DescribeOutcome(Outcome),
								   (long long)Game.GetFramesRun()));

	// The dump is written after the outcome line, and a failure to write it turns the exit status
	// into 2, even after a victory.
	if (!Options.DumpFile.IsEmpty() && !WriteActorDump(Game.GetWorld(), Game.GetFramesRun(), Options.DumpFile, Error))
	{
		return Fail(Error);
	}
	// Quitting early outranks any outcome.
	return bQuitEarly ? ExitQuitEarly : ExitCodeOf(Outcome);
}
