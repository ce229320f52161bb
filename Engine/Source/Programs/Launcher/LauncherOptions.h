// The launcher's command line.
#pragma once

#include "CoreMinimal.h"

struct FLauncherOptions
{
	// A "/Game/..." level name or a path to a .json file under Content/.
	FString Level = TEXT("/Game/Maps/Arena");
	bool bHeadless = true;
	double FramesPerSecond = 60.0;
	// Limits of the run; 0 when not given.
	double MaxSeconds = 0.0;
	int64 MaxFrames = 0;
	// Where to write the actor snapshot; empty for none.
	FString DumpFile;
	// A script of timed key events for player 0; empty for none.
	FString InputFile;
	bool bShowHelp = false;

	// Without a limit the game runs this long at most.
	static constexpr double DefaultMaxSeconds = 600.0;

	// Parses the arguments after the program name; false with a message naming the bad argument.
	bool Parse(int32 ArgC, const char* const* ArgV, FString& OutError);

	// The frames to run: the smaller of the limits given, or DefaultMaxSeconds of frames.
	int64 GetFrameLimit() const;
	float GetDeltaTime() const { return (float)(1.0 / FramesPerSecond); }

	static FString GetHelpText();
};
