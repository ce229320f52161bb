// ELogVerbosity: how important a log line is, from Fatal (most) to VeryVerbose (least).

#pragma once

#include "CoreTypes.h"

class FString;

namespace ELogVerbosity
{
enum Type : uint8
{
	NoLogging = 0,
	Fatal,
	Error,
	Warning,
	Display,
	Log,
	Verbose,
	VeryVerbose,
	All = VeryVerbose,
	NumVerbosity,
	VerbosityMask = 0xf,
	SetColor = 0x40,
	BreakOnLog = 0x80,
};
} // namespace ELogVerbosity

// "Fatal", "Error", "Warning", "Display", "Log", "Verbose", "VeryVerbose" (or "NoLogging").
CORE_API const TCHAR* ToString(ELogVerbosity::Type Verbosity);
// The verbosity named by a string, ignoring case; NoLogging for an unknown name.
CORE_API ELogVerbosity::Type ParseLogVerbosityFromString(const FString& VerbosityString);
