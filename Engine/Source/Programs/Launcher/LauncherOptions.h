// The launcher's command line.
#pragma once

#include "CoreMinimal.h"

enum class ELauncherMode : uint8
{
	// A window when there is a display, else headless.
	Auto,
	Window,
	Headless,
};

struct FLauncherOptions
{
	// A "/Game/..." level name or a path to a .json file under Content/.
	FString Level = TEXT("/Game/Maps/Arena");
	// How to play: in a window when there is a display, unless told.
	ELauncherMode Mode = ELauncherMode::Auto;
	double FramesPerSecond = 60.0;
	// Whether --fps was given: a window then runs frames of that fixed time instead of the real one.
	bool bFramesPerSecondGiven = false;
	// Limits of the run; 0 when not given.
	double MaxSeconds = 0.0;
	int64 MaxFrames = 0;
	// Where to write the actor snapshot; empty for none.
	FString DumpFile;
	// A script of timed key events for player 0; empty for none.
	FString InputFile;
	// Where to write a PNG picture of the last frame; empty for none.
	FString ScreenshotFile;
	// The window's size (and the screenshot's), in pixels. Square by default: the game's camera fits the play
	// area's long side (world X, up the screen) to the horizontal field of view, so only a view at least as
	// tall as it is wide shows the whole play area.
	FIntPoint WindowSize = FIntPoint(960, 960);
	// The TrueType font texts are drawn in.
	FString FontFile;
	bool bShowHelp = false;

	// Without a limit the game runs this long at most.
	static constexpr double DefaultMaxSeconds = 600.0;
	// What the options take: beyond these a frame time or a run's length means nothing sensible (and would
	// overflow the game's clocks and counters).
	static constexpr double MinFramesPerSecond = 1.0;
	static constexpr double MaxFramesPerSecond = 1000.0;
	static constexpr double MaxRunSeconds = 86400.0;
	static constexpr int64 MaxRunFrames = 100000000;

	// Parses the arguments after the program name; false with a message naming the bad argument.
	bool Parse(int32 ArgC, const char* const* ArgV, FString& OutError);
	// Whether the files the run will write (--dump, --screenshot) can be written, checked before it plays so that
	// no game is played for nothing; false with a message naming the option and the file. A file that is not
	// there yet is made and removed again.
	bool CheckOutputFiles(FString& OutError) const;

	// The frames to run: the smaller of the limits given, or DefaultMaxSeconds of frames.
	int64 GetFrameLimit() const;
	float GetDeltaTime() const { return (float)(1.0 / FramesPerSecond); }
	bool HasRunLimit() const { return MaxFrames > 0 || MaxSeconds > 0.0; }

	// Whether to play in a window, given whether a display can show one.
	bool ShouldUseWindow(bool bDisplayAvailable) const;
	// Whether the environment names a display (X11's DISPLAY or WAYLAND_DISPLAY).
	static bool IsDisplayAvailable();

	static FString GetHelpText();
};
