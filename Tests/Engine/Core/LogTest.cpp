/*
 * Checks the logging macros by capturing formatted lines in FRecordingOutputDevice, which collects
 * each line routed to GLog while it exists. Two static categories cover suppression: one has a
 * runtime level of Warning and no compile-time cap, and the other has a compile-time cap of
 * Warning.
 */
#include "CoreTestHelpers.h"

#include <gtest/gtest.h>

// Lines above Warning are dropped until the level is raised at run time.
DEFINE_LOG_CATEGORY_STATIC(LogCoreTestQuiet, Warning, All);
// Log lines are removed at compile time, and SetVerbosity cannot raise this category past Warning.
DEFINE_LOG_CATEGORY_STATIC(LogCoreTestCompiledOut, Log, Warning);

TEST(CoreLog, LinesReachARecordingDeviceFormattedByCategoryAndVerbosity)
{
	FRecordingOutputDevice Recorder;
	UE_LOG(LogTemp, Warning, TEXT("SPECIAL ABILITY - Screen Cleared!"));
	UE_LOG(LogTemp, Log, TEXT("Score %d, time %.2f, pilot %s"), 1250, 12.5, TEXT("Ace"));
	UE_LOG(LogTemp, Error, TEXT("Broken"));
	UE_LOG(LogTemp, Display, TEXT("Shown"));
	// Log-level lines carry only the category prefix, while every other verbosity adds its name
	// after the category.
	const TArray<FString> Expected = {
		TEXT("LogTemp: Warning: SPECIAL ABILITY - Screen Cleared!"),
		TEXT("LogTemp: Score 1250, time 12.50, pilot Ace"),
		TEXT("LogTemp: Error: Broken"),
		TEXT("LogTemp: Display: Shown"),
	};
	EXPECT_EQ(Recorder.Lines, Expected);
}

TEST(CoreLog, VerbositiesAboveTheCategorysAreSuppressedUnevaluated)
{
	FRecordingOutputDevice Recorder;
	int32 Evaluations = 0;
	// Only the quiet category's Warning line is emitted, so exactly one evaluation proves that
	// suppressed lines never evaluate their arguments.
	const auto Count = [&Evaluations]()
	{
		++Evaluations;
		return 1;
	};
	UE_LOG(LogTemp, Verbose, TEXT("hidden %d"), Count());
	UE_LOG(LogTemp, VeryVerbose, TEXT("hidden %d"), Count());
	UE_LOG(LogCoreTestQuiet, Log, TEXT("hidden %d"), Count());
	UE_LOG(LogCoreTestQuiet, Display, TEXT("hidden %d"), Count());
	UE_LOG(LogCoreTestQuiet, Warning, TEXT("shown %d"), Count());
	UE_LOG(LogCoreTestCompiledOut, Log, TEXT("hidden %d"), Count());
	EXPECT_EQ(Recorder.Lines, (TArray<FString>{TEXT("LogCoreTestQuiet: Warning: shown 1")}));
	EXPECT_EQ(Evaluations, 1);

	LogCoreTestQuiet.SetVerbosity(ELogVerbosity::Verbose);
	UE_LOG(LogCoreTestQuiet, Verbose, TEXT("now shown"));
	// The requested VeryVerbose is capped at the compile-time Warning, as the next check shows.
	LogCoreTestCompiledOut.SetVerbosity(ELogVerbosity::VeryVerbose);
	EXPECT_EQ(LogCoreTestCompiledOut.GetVerbosity(), ELogVerbosity::Warning);
	UE_LOG(LogCoreTestCompiledOut, Log, TEXT("still hidden"));
	EXPECT_EQ(Recorder.Lines.Last(), FString(TEXT("LogCoreTestQuiet: Verbose: now shown")));
	EXPECT_EQ(Recorder.Lines.Num(), 2);
	EXPECT_TRUE(UE_LOG_ACTIVE(LogCoreTestQuiet, Verbose));
	EXPECT_FALSE(UE_LOG_ACTIVE(LogCoreTestCompiledOut, Log));
}

TEST(CoreLog, DevicesFormatAndCategoriesAreFoundByName)
{
	EXPECT_STREQ(*FOutputDeviceHelper::FormatLogLine(ELogVerbosity::Warning, FName(TEXT("LogTemp")), TEXT("x")),
				 "LogTemp: Warning: x");
	EXPECT_STREQ(*FOutputDeviceHelper::FormatLogLine(ELogVerbosity::Log, FName(TEXT("LogTemp")), TEXT("x")),
				 "LogTemp: x");
	// With NAME_None the category prefix is left out.
	EXPECT_STREQ(*FOutputDeviceHelper::FormatLogLine(ELogVerbosity::Error, NAME_None, TEXT("x")), "Error: x");
	EXPECT_EQ(FLogCategoryBase::FindCategory(FName(TEXT("LogTemp"))), &LogTemp);
	EXPECT_EQ(FLogCategoryBase::FindCategory(FName(TEXT("LogCoreTestNoSuchCategory"))), nullptr);
	EXPECT_STREQ(ToString(ELogVerbosity::VeryVerbose), "VeryVerbose");
	EXPECT_EQ(ParseLogVerbosityFromString(TEXT("warning")), ELogVerbosity::Warning);

	FRecordingOutputDevice Recorder;
	GLog->Log(FName(TEXT("LogDirect")), ELogVerbosity::Display, TEXT("direct"));
	// Logf without a category writes the bare formatted text.
	GLog->Logf(TEXT("formatted %d"), 3);
	UE_CLOG(false, LogTemp, Warning, TEXT("not logged"));
	UE_CLOG(true, LogTemp, Warning, TEXT("logged"));
	EXPECT_EQ(Recorder.Lines, (TArray<FString>{TEXT("LogDirect: Display: direct"), TEXT("formatted 3"),
											   TEXT("LogTemp: Warning: logged")}));
}

TEST(CoreLog, RemovedDevicesHearNothing)
{
	FRecordingOutputDevice Recorder;
	{
		// While both devices exist, each one receives the line. Once Temporary leaves scope it
		// hears nothing more, so Recorder ends with two lines.
		FRecordingOutputDevice Temporary;
		UE_LOG(LogTemp, Log, TEXT("both"));
		EXPECT_TRUE(GLog->IsRedirectingTo(&Temporary));
		EXPECT_EQ(Temporary.Lines.Num(), 1);
	}
	UE_LOG(LogTemp, Log, TEXT("one"));
	EXPECT_EQ(Recorder.Lines.Num(), 2);
}

TEST(CoreLogDeathTest, FatalPrintsAndAborts)
{
	// The expected text is a regular expression, so the literal parentheses are escaped.
	EXPECT_DEATH(UE_LOG(LogTemp, Fatal, TEXT("The reactor melted (%d)"), 3),
				 "LogTemp: Fatal: The reactor melted \\(3\\)");
}
