#include "LauncherOptions.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace
{
bool ParseNumber(const char* Text, double& OutValue)
{
	char* End = nullptr;
	OutValue = std::strtod(Text, &End);
	return End != Text && *End == '\0' && std::isfinite(OutValue);
}

bool ParseWhole(const char* Text, int64& OutValue)
{
	char* End = nullptr;
	const long long Value = std::strtoll(Text, &End, 10);
	OutValue = (int64)Value;
	return End != Text && *End == '\0';
}
} // namespace

bool FLauncherOptions::Parse(const int32 ArgC, const char* const* ArgV, FString& OutError)
{
	bool bLevelGiven = false;
	for (int32 Index = 0; Index < ArgC; ++Index)
	{
		const std::string Argument = ArgV[Index];
		const auto NextValue = [&](const char*& OutValue)
		{
			if (Index + 1 >= ArgC)
			{
				OutError = FString::Printf(TEXT("option %s needs a value"), UTF8_TO_TCHAR(Argument.c_str()));
				return false;
			}
			OutValue = ArgV[++Index];
			return true;
		};

		const char* Value = nullptr;
		if (Argument == "--help" || Argument == "-h")
		{
			bShowHelp = true;
		}
		else if (Argument == "--headless")
		{
			bHeadless = true;
		}
		else if (Argument == "--fps")
		{
			if (!NextValue(Value))
			{
				return false;
			}
			if (!ParseNumber(Value, FramesPerSecond) || FramesPerSecond <= 0.0 || FramesPerSecond > 10000.0)
			{
				OutError = FString::Printf(TEXT("--fps needs a number of frames per second above 0, got '%s'"),
										   UTF8_TO_TCHAR(Value));
				return false;
			}
		}
		else if (Argument == "--seconds")
		{
			if (!NextValue(Value))
			{
				return false;
			}
			if (!ParseNumber(Value, MaxSeconds) || MaxSeconds <= 0.0)
			{
				OutError = FString::Printf(TEXT("--seconds needs a number of seconds above 0, got '%s'"),
										   UTF8_TO_TCHAR(Value));
				return false;
			}
		}
		else if (Argument == "--frames")
		{
			if (!NextValue(Value))
			{
				return false;
			}
			if (!ParseWhole(Value, MaxFrames) || MaxFrames <= 0)
			{
				OutError =
					FString::Printf(TEXT("--frames needs a whole number above 0, got '%s'"), UTF8_TO_TCHAR(Value));
				return false;
			}
		}
		else if (Argument == "--dump")
		{
			if (!NextValue(Value))
			{
				return false;
			}
			DumpFile = UTF8_TO_TCHAR(Value);
		}
		else if (Argument == "--input")
		{
			if (!NextValue(Value))
			{
				return false;
			}
			InputFile = UTF8_TO_TCHAR(Value);
		}
		else if (Argument.starts_with("-"))
		{
			OutError = FString::Printf(TEXT("unknown option '%s' (see --help)"), UTF8_TO_TCHAR(Argument.c_str()));
			return false;
		}
		else if (bLevelGiven)
		{
			OutError = FString::Printf(TEXT("only one level can be played, got '%s' after '%s'"),
									   UTF8_TO_TCHAR(Argument.c_str()), *Level);
			return false;
		}
		else
		{
			Level = UTF8_TO_TCHAR(Argument.c_str());
			bLevelGiven = true;
		}
	}
	return true;
}

int64 FLauncherOptions::GetFrameLimit() const
{
	const double Seconds = MaxSeconds > 0.0 ? MaxSeconds : (MaxFrames > 0 ? 0.0 : DefaultMaxSeconds);
	const int64 FromSeconds = Seconds > 0.0 ? (int64)std::ceil(Seconds * FramesPerSecond - 1e-9) : 0;
	if (MaxFrames > 0 && FromSeconds > 0)
	{
		return FMath::Min(MaxFrames, FromSeconds);
	}
	return MaxFrames > 0 ? MaxFrames : FromSeconds;
}

FString FLauncherOptions::GetHelpText()
{
	return TEXT("Usage: korvane [level] [options]\n"
				"\n"
				"Plays a level of the Korvane project: loads the game module (libKorvane.so), opens the level and\n"
				"runs frames until the game pauses at its end or a limit is reached.\n"
				"\n"
				"  level           a /Game/... name (default /Game/Maps/Arena) or the path of a .json file\n"
				"                  under the project's Content/ folder\n"
				"\n"
				"Options:\n"
				"  --headless      run without a window, with a fixed frame time (the only mode for now)\n"
				"  --fps N         frames per second: each frame advances the game by 1/N s (default 60)\n"
				"  --seconds S     stop after S seconds of frames (default 600 when no --frames is given)\n"
				"  --frames N      stop after N frames\n"
				"  --dump FILE     at the end, write every live actor (class, name, location and reflected\n"
				"                  properties) to FILE as JSON\n"
				"  --input FILE    feed player 0 the timed key events of FILE, one per line:\n"
				"                  '<seconds> press <Key>' or '<seconds> release <Key>' (keys as the engine\n"
				"                  names them: W, A, S, D, Up, SpaceBar, Escape...); '#' starts a comment.\n"
				"                  Each event applies at the start of the first frame whose game time has\n"
				"                  reached its time; a malformed line is refused (exit status 2)\n"
				"  --help          show this text\n"
				"\n"
				"Output: each log line and each on-screen message (when it appears or its text changes), with the\n"
				"game time, then one line with the outcome. A message starting \"VICTORY!\" is a victory, one\n"
				"starting \"GAME OVER!\" a game over.\n"
				"\n"
				"Exit status: 0 victory, 3 game over, 4 the limit was reached first, 1 the game paused without a\n"
				"result, 2 bad arguments, a missing project or game module, or bad content.\n");
}
