// The timers of a world: when they fire, in which order, how loops catch up, what clears them, and life spans.

#include "EngineTestFixture.h"

#include "TestPlainObject.h"
#include "TestRecordingActor.h"
#include "TimerManager.h"

namespace
{
constexpr float Frame = 1.0f / 60.0f;

// Play has begun before each test, so the world's timer manager advances with each step.
class FTimers : public FEngineTest
{
protected:
	FTimers() { Test.BeginPlay(); }

	FTimerManager& Timers() { return Test.GetWorld()->GetTimerManager(); }

	// Sets a timer that appends its name to Calls.
	FTimerHandle SetNamed(const FString& Name, float Rate, bool bLoop = false, float FirstDelay = -1.0f)
	{
		// The callback captures Name by value and appends it to Calls when it fires. A negative
		// FirstDelay leaves the first wait to the rate.
		FTimerHandle Handle;
		Timers().SetTimer(
			Handle, [this, Name] { Calls.Add(Name); }, Rate, bLoop, FirstDelay);
		return Handle;
	}

	TArray<FString> Calls;
};

struct FDelayCase
{
	float Rate;
	float FirstDelay;
	// Frames (of 1/60 s) after the frame the timer starts counting in, until the frame it fires in.
	int32 FramesToFire;
};
} // namespace

TEST_F(FTimers, AFirstDelayBelowZeroMeansTheRate)
{
	// A rate of 0.51 s is 30.6 frames, so the timer fires in frame 31. A first delay of 0.11 s is
	// 6.6 frames, so it fires in frame 7. A first delay of zero fires in the very next frame.
	const FDelayCase Cases[] = {
		// Delays between frame boundaries, so single-precision sums cannot tip a comparison.
		{0.51f, -1.0f, 31},
		{0.51f, 0.11f, 7},
		{0.1f, 0.0f, 1},
	};
	for (const FDelayCase& Case : Cases)
	{
		SCOPED_TRACE(TCHAR_TO_UTF8(*FString::Printf(TEXT("rate %g, first delay %g"), Case.Rate, Case.FirstDelay)));
		Calls.Reset();
		FTimerHandle Handle = SetNamed(TEXT("T"), Case.Rate, /*bLoop*/ false, Case.FirstDelay);
		// The frame in which it starts counting (it was set before the frame).
		Test.Step(1, Frame);
		int32 Frames = 0;
		// The cap of 1000 frames ends the loop if the timer never fires, so a failure shows up as
		// a wrong count.
		while (Calls.IsEmpty() && Frames < 1000)
		{
			Test.Step(1, Frame);
			++Frames;
		}
		EXPECT_EQ(Frames, Case.FramesToFire);
		EXPECT_FALSE(Timers().TimerExists(Handle)) << "a timer that does not loop is gone after firing";
	}
}

TEST_F(FTimers, ALoopingTimerFiresOnceForEachWholePeriodOfALongFrame)
{
	FTimerHandle Handle = SetNamed(TEXT("Loop"), 0.1f, /*bLoop*/ true);
	// A zero-length step lets the timer start counting. The 0.35 s step then spans the periods
	// ending at 0.1, 0.2 and 0.3, and each of them fires once.
	Test.Step(1, 0.0f);
	Test.Step(1, 0.35f);
	EXPECT_EQ(Calls.Num(), 3);
	Test.Step(1, 0.06f);
	EXPECT_EQ(Calls.Num(), 4) << "the next period ends at 0.4";
	EXPECT_TRUE(Timers().IsTimerActive(Handle));
	// The elapsed time is 0.41 s, which is 0.01 past the fourth period and leaves 0.09 to the
	// fifth.
	EXPECT_NEAR(Timers().GetTimerRemaining(Handle), 0.09f, 1e-5f);
	EXPECT_NEAR(Timers().GetTimerElapsed(Handle), 0.01f, 1e-5f);
	EXPECT_FLOAT_EQ(Timers().GetTimerRate(Handle), 0.1f);
}

TEST_F(FTimers, TimersFireInOrderOfExpiryAndTiesInTheOrderTheyWereSet)
{
	// The expiries are 0.1, 0.2, 0.2 and 0.3. All pass in the one-second step, and the two 0.2 s
	// timers fire in the order they were set.
	SetNamed(TEXT("Late"), 0.3f);
	SetNamed(TEXT("TieA"), 0.2f);
	SetNamed(TEXT("Early"), 0.1f);
	SetNamed(TEXT("TieB"), 0.2f);
	Test.Step(1, 0.0f);
	Test.Step(1, 1.0f);
	EXPECT_EQ(Calls, (TArray<FString>{TEXT("Early"), TEXT("TieA"), TEXT("TieB"), TEXT("Late")}));
}

TEST_F(FTimers, ATimerSetByACallbackFiresNoEarlierThanTheNextFrame)
{
	FTimerHandle Inner;
	FTimerHandle Outer;
	Timers().SetTimer(
		Outer,
		[this, &Inner]
		{
			Calls.Add(TEXT("Outer"));
			Timers().SetTimer(
				Inner, [this] { Calls.Add(TEXT("Inner")); }, 0.001f, false);
		},
		0.01f, false);
	// The first step starts the count and the second passes 0.01, firing Outer. Inner, set during
	// that call for 0.001 s, waits for the third step.
	Test.Step(1, Frame);
	Test.Step(1, Frame);
	EXPECT_EQ(Calls, (TArray<FString>{TEXT("Outer")}));
	Test.Step(1, Frame);
	EXPECT_EQ(Calls, (TArray<FString>{TEXT("Outer"), TEXT("Inner")}));
}

TEST_F(FTimers, ATimerWhoseObjectIsGoneIsRemovedWithoutACall)
{
	UTestPlainObject* const Object = NewObject<UTestPlainObject>();
	FTimerHandle Handle;
	Timers().SetTimer(Handle, Object, &UTestPlainObject::Ping, 0.01f, /*bLoop*/ true);
	// In two frames, the first starts the count and the second covers 0.0167 s, one whole period
	// of 0.01.
	Test.Step(2, Frame);
	EXPECT_EQ(Object->Pings, 1);

	Object->MarkAsGarbage();
	Test.Step(1, Frame);
	EXPECT_FALSE(Timers().TimerExists(Handle));
	EXPECT_EQ(Timers().GetNumTimers(), 0);
}

TEST_F(FTimers, ClearingAllTimersOfAnObjectClearsMethodAndDelegateTimersAlike)
{
	UTestPlainObject* const Object = NewObject<UTestPlainObject>();
	FTimerHandle Method;
	FTimerHandle Delegate;
	FTimerHandle Unrelated = SetNamed(TEXT("Unrelated"), 0.01f, true);
	Timers().SetTimer(Method, Object, &UTestPlainObject::Ping, 0.01f, true);
	Timers().SetTimer(Delegate, FTimerDelegate::CreateUObject(Object, &UTestPlainObject::Ping), 0.01f, true);
	// The method timer and the delegate timer each ping once, giving 2.
	Test.Step(2, Frame);
	EXPECT_EQ(Object->Pings, 2);

	Timers().ClearAllTimersForObject(Object);
	EXPECT_FALSE(Timers().TimerExists(Method));
	EXPECT_FALSE(Timers().TimerExists(Delegate));
	EXPECT_TRUE(Timers().IsTimerActive(Unrelated));
	const int32 UnrelatedCalls = Calls.Num();
	Test.Step(2, Frame);
	EXPECT_EQ(Object->Pings, 2);
	EXPECT_GT(Calls.Num(), UnrelatedCalls) << "other timers run on";
	Object->MarkAsGarbage();
}

TEST_F(FTimers, ClearingInvalidatesTheHandleAndStopsTheTimerEvenFromItsOwnCallback)
{
	FTimerHandle Handle = SetNamed(TEXT("Cleared"), 0.01f, true);
	// Clearing resets the caller's handle, and queries on an invalid handle return -1.
	Timers().ClearTimer(Handle);
	EXPECT_FALSE(Handle.IsValid());
	EXPECT_EQ(Timers().GetTimerRemaining(Handle), -1.0f);
	EXPECT_EQ(Timers().GetTimerRate(Handle), -1.0f);

	FTimerHandle SelfClearing;
	int32 SelfCalls = 0;
	Timers().SetTimer(
		SelfClearing,
		[this, &SelfClearing, &SelfCalls]
		{
			++SelfCalls;
			// The timer clears itself from inside its own call. The one-second step below holds
			// 100 periods of 0.01 s, yet it runs only once.
			Timers().ClearTimer(SelfClearing);
		},
		0.01f, /*bLoop*/ true);
	FTimerHandle ZeroRate = SetNamed(TEXT("Zero"), 0.5f, true);
	// Setting the same handle with a rate of 0 removes the 0.5 s timer set just above, so nothing
	// named Zero ever runs.
	Timers().SetTimer(
		ZeroRate, [this] { Calls.Add(TEXT("Zero")); }, 0.0f, true);
	EXPECT_FALSE(ZeroRate.IsValid()) << "a rate of zero clears the timer";

	Test.Step(1, Frame);
	Test.Step(1, 1.0f);
	EXPECT_EQ(SelfCalls, 1) << "a loop cleared by its own call does not catch up";
	EXPECT_FALSE(SelfClearing.IsValid());
	EXPECT_TRUE(Calls.IsEmpty());
	EXPECT_EQ(Timers().GetNumTimers(), 0);
}

TEST_F(FTimers, SettingAHandleAgainReplacesItsTimer)
{
	FTimerHandle Handle = SetNamed(TEXT("First"), 0.01f);
	// Reusing the handle replaces First. Three frames (0.05 s) pass the 0.02 s rate, so only
	// Second fires and no timer is left.
	Timers().SetTimer(
		Handle, [this] { Calls.Add(TEXT("Second")); }, 0.02f, false);
	Test.Step(3, Frame);
	EXPECT_EQ(Calls, (TArray<FString>{TEXT("Second")}));
	EXPECT_EQ(Timers().GetNumTimers(), 0);
}

TEST_F(FTimers, ALifeSpanDestroysTheActorWhenItRunsOut)
{
	ATestRecordingActor* const Actor =
		Test.Spawn<ATestRecordingActor>(FVector::ZeroVector, FRotator::ZeroRotator, FString(), TEXT("ShortLived"));
	ATestRecordingActor* const Spared =
		Test.Spawn<ATestRecordingActor>(FVector::ZeroVector, FRotator::ZeroRotator, FString(), TEXT("Spared"));
	// A life span of 0.51 s is 30.6 frames, so the actor is still alive after 30 frames and gone
	// after 32.
	Actor->SetLifeSpan(0.51f);
	Spared->SetLifeSpan(0.51f);
	// A life span of zero cancels the one set just before.
	Spared->SetLifeSpan(0.0f);
	EXPECT_FLOAT_EQ(Actor->GetLifeSpan(), 0.51f);
	EXPECT_FLOAT_EQ(Spared->GetLifeSpan(), 0.0f);

	const TWeakObjectPtr<ATestRecordingActor> Weak = Actor;
	Test.Step(30, Frame);
	EXPECT_TRUE(Weak.IsValid());
	EXPECT_GT(Actor->GetLifeSpan(), 0.0f);
	Test.Step(2, Frame);
	EXPECT_FALSE(Weak.IsValid());
	// The journal holds exactly one EndPlay entry for the short-lived actor, with the reason
	// Destroyed.
	EXPECT_EQ(Journal(TEXT("ShortLived.EndPlay")), (TArray<FString>{TEXT("ShortLived.EndPlay(Destroyed)")}));
	Test.Step(60, Frame);
	EXPECT_FALSE(Spared->IsActorBeingDestroyed());
}

TEST_F(FTimers, AnInitialLifeSpanStartsWithPlay)
{
	ATestRecordingActor* const Actor = Test.Spawn<ATestRecordingActor>(FVector::ZeroVector, FRotator::ZeroRotator,
																	   TEXT(R"({"InitialLifeSpan": 0.25})"));
	ASSERT_NE(Actor, nullptr) << *Test.GetLastError();
	const TWeakObjectPtr<ATestRecordingActor> Weak = Actor;
	// Steps until the actor is gone, giving up after 1 s.
	EXPECT_TRUE(Test.RunUntil([&Weak] { return !Weak.IsValid(); }, 1.0));
	// The expected time is about 0.25 + 2 × 0.0167 ≈ 0.283 s, within one frame either way.
	EXPECT_NEAR(Test.GetTimeSeconds(), 0.25 + 2.0 * Frame, Frame);
}
