/*
 * Checks the assertion macros: that the fatal ones abort with their expression, file, line or
 * message, that passing ones evaluate their expression once and checkSlow not at all, and that
 * ensure reports each call site once while ensureAlways reports every failure. FailingEnsureCount
 * repeats one failing ensure site to show that it returns false every time but logs only on the
 * first.
 */
#include "CoreTestHelpers.h"

#include <gtest/gtest.h>

namespace
{
int32 FailingEnsureCount(int32 Times)
{
	int32 Failures = 0;
	for (int32 Index = 0; Index < Times; ++Index)
	{
		if (!ensure(Index < 0))
		{
			++Failures;
		}
	}
	return Failures;
}
} // namespace

TEST(CoreAssertionDeathTest, CheckPrintsTheExpressionFileAndLine)
{
	const int32 Lives = 0;
	// The brackets are escaped because gtest reads the expected text as a regular expression.
	EXPECT_DEATH(check(Lives > 0), "Assertion failed: Lives > 0 \\[File:.*AssertionTest.cpp\\] \\[Line: [0-9]+\\]");
	EXPECT_DEATH(checkf(Lives > 0, TEXT("Lives were %d"), Lives), "Assertion failed: Lives > 0.*\n.*Lives were 0");
	EXPECT_DEATH(verify(Lives == 1), "Assertion failed: Lives == 1");
	EXPECT_DEATH(checkNoEntry(), "Enclosing block should never be called");
	EXPECT_DEATH(unimplemented(), "Unimplemented function called");
	EXPECT_DEATH(LowLevelFatalError(TEXT("Out of %s"), TEXT("fuel")), "Out of fuel");
}

TEST(CoreAssertion, PassingChecksEvaluateOnceAndSlowChecksNotAtAll)
{
	int32 Evaluations = 0;
	check(++Evaluations == 1);
	checkf(++Evaluations == 2, TEXT("never shown"));
	verify(++Evaluations == 3);
	// Evaluations stays 3, so this condition is never evaluated in this build.
	checkSlow(++Evaluations == 100);
	EXPECT_EQ(Evaluations, 3);
}

TEST(CoreAssertion, EnsureLogsOnceAndLetsTheCallerRecover)
{
	FRecordingOutputDevice Recorder;
	EXPECT_TRUE(ensure(1 + 1 == 2));
	EXPECT_EQ(FailingEnsureCount(3), 3);
	// Three failures at one ensure site produce a single report.
	EXPECT_EQ(Recorder.CountContaining(TEXT("Ensure condition failed: Index < 0")), 1);
	ASSERT_EQ(Recorder.Lines.Num(), 1);
	EXPECT_TRUE(Recorder.Lines[0].StartsWith(TEXT("LogOutputDevice: Error: "))) << *Recorder.Lines[0];
	EXPECT_TRUE(Recorder.Lines[0].Contains(TEXT("AssertionTest.cpp"))) << *Recorder.Lines[0];

	const int32 Ammo = -1;
	EXPECT_FALSE(ensureMsgf(Ammo >= 0, TEXT("Ammo went negative: %d"), Ammo));
	EXPECT_EQ(Recorder.CountContaining(TEXT("Ammo went negative: -1")), 1);
	EXPECT_FALSE(ensureAlways(Ammo >= 0));
	EXPECT_FALSE(ensureAlways(Ammo >= 0));
	// One line from the ensureMsgf above plus one from each ensureAlways, since ensureAlways
	// reports on every failure.
	EXPECT_EQ(Recorder.CountContaining(TEXT("Ensure condition failed: Ammo >= 0")), 3);
}
