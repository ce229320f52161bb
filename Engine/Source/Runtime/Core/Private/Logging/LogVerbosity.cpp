/*
 * Converts log verbosity levels to their names and back.
 */
#include "Logging/LogVerbosity.h"

#include "Containers/UnrealString.h"

const TCHAR* ToString(ELogVerbosity::Type Verbosity)
{
	// Flag bits are masked off first, so a level combined with flags still gives its level's name;
	// any other value gives UnknownVerbosity.
	switch (Verbosity & ELogVerbosity::VerbosityMask)
	{
		case ELogVerbosity::NoLogging:
			return TEXT("NoLogging");
		case ELogVerbosity::Fatal:
			return TEXT("Fatal");
		case ELogVerbosity::Error:
			return TEXT("Error");
		case ELogVerbosity::Warning:
			return TEXT("Warning");
		case ELogVerbosity::Display:
			return TEXT("Display");
		case ELogVerbosity::Log:
			return TEXT("Log");
		case ELogVerbosity::Verbose:
			return TEXT("Verbose");
		case ELogVerbosity::VeryVerbose:
			return TEXT("VeryVerbose");
		default:
			return TEXT("UnknownVerbosity");
	}
}

ELogVerbosity::Type ParseLogVerbosityFromString(const FString& VerbosityString)
{
	static const ELogVerbosity::Type All[] = {ELogVerbosity::NoLogging, ELogVerbosity::Fatal,	   ELogVerbosity::Error,
											  ELogVerbosity::Warning,	ELogVerbosity::Display,	   ELogVerbosity::Log,
											  ELogVerbosity::Verbose,	ELogVerbosity::VeryVerbose};
	for (const ELogVerbosity::Type Verbosity : All)
	{
		// Candidates are the names ToString produces for each level, tried in order, so parsing
		// reverses ToString for these eight levels.
		if (VerbosityString == ToString(Verbosity))
		{
			return Verbosity;
		}
	}
	if (VerbosityString == TEXT("All"))
	{
		return ELogVerbosity::All;
	}
	// Any unrecognised string falls back to NoLogging.
	return ELogVerbosity::NoLogging;
}
