// Debug lines: a line of one frame shows for that frame only; timed lines count down; persistent lines stay
// until flushed.

#include "EngineTestFixture.h"

#include "DrawDebugHelpers.h"
#include "Support/TestDebugLines.h"
#include "TestRecordingActor.h"

namespace
{
using FDebugDraw = FEngineTest;

// One shared segment, 100 units along X at a height of 10.
const FVector Start(0.0, 0.0, 10.0);
const FVector End(100.0, 0.0, 10.0);
} // namespace

// The hook draws one single-frame line per tick, with the end moved by the frame number in Y, so
// frame 1 ends at (100, 1, 10) and frame 2 at (100, 2, 10); seeing only the newest line proves
// that the older one was cleared.
TEST_F(FDebugDraw, ALineOfOneFrameShowsForTheFrameItWasDrawnInOnly)
{
	ATestRecordingActor* const Drawer = Test.Spawn<ATestRecordingActor>();
	int32 Frame = 0;
	Drawer->OnTickHook = [&Frame](ATestRecordingActor* Actor)
	{
		++Frame;
		DrawDebugLine(Actor->GetWorld(), Start, End + FVector(0.0, Frame, 0.0), FColor::Green, false, -1.0f, 0, 3.0f);
	};
	Test.BeginPlay();

	Test.Step();
	TArray<FBatchedLine> Lines = GetDebugLines(Test.GetWorld());
	ASSERT_EQ(Lines.Num(), 1);
	EXPECT_TRUE(IsSameLine(Lines[0], Start, End + FVector(0.0, 1.0, 0.0), FColor::Green, 3.0f));

	Test.Step();
	Lines = GetDebugLines(Test.GetWorld());
	ASSERT_EQ(Lines.Num(), 1) << "the line of the first frame is gone";
	EXPECT_TRUE(IsSameLine(Lines[0], Start, End + FVector(0.0, 2.0, 0.0), FColor::Green, 3.0f));

	// With the hook cleared nothing is drawn, so the next frame must show no line at all.
	Drawer->OnTickHook = nullptr;
	Test.Step();
	EXPECT_EQ(GetDebugLines(Test.GetWorld()).Num(), 0);
}

TEST_F(FDebugDraw, ATimedLineShowsForItsLifeTimeAndAPersistentOneUntilFlushed)
{
	Test.BeginPlay();
	DrawDebugLine(Test.GetWorld(), Start, End, FColor::Red, false, 0.25f);
	DrawDebugLine(Test.GetWorld(), End, Start, FColor::Blue, true);

	// 0.25 s of 0.1 s frames: the frames that begin with 0.15 and 0.05 s left still show it.
	for (int32 Frame = 1; Frame <= 2; ++Frame)
	{
		Test.Step(1, 0.1f);
		EXPECT_EQ(GetDebugLines(Test.GetWorld()).Num(), 2) << "frame " << Frame;
	}
	Test.Step(1, 0.1f);
	TArray<FBatchedLine> Lines = GetDebugLines(Test.GetWorld());
	ASSERT_EQ(Lines.Num(), 1);
	// Only the persistent blue line remains, reported with a thickness of 0 since none was given.
	EXPECT_TRUE(IsSameLine(Lines[0], End, Start, FColor::Blue, 0.0f));

	// A hundred more frames do not expire a persistent line; only the flush removes it.
	Test.Step(100, 0.1f);
	EXPECT_EQ(GetDebugLines(Test.GetWorld()).Num(), 1);
	FlushPersistentDebugLines(Test.GetWorld());
	EXPECT_EQ(GetDebugLines(Test.GetWorld()).Num(), 0);
}

// A foreground line goes to the world's foreground batcher and not to the main one, and the call
// with a null world adds nothing to either.
TEST_F(FDebugDraw, ForegroundLinesAreKeptApartAndNoWorldDrawsNothing)
{
	Test.BeginPlay();
	DrawDebugLine(Test.GetWorld(), Start, End, FColor::Yellow, false, -1.0f, SDPG_Foreground);
	DrawDebugLine(nullptr, Start, End, FColor::Yellow);
	ASSERT_EQ(Test.GetWorld()->ForegroundLineBatcher->BatchedLines.Num(), 1);
	EXPECT_EQ(Test.GetWorld()->ForegroundLineBatcher->BatchedLines[0].DepthPriority, SDPG_Foreground);
	EXPECT_EQ(Test.GetWorld()->LineBatcher->BatchedLines.Num(), 0);
	Test.Step();
	EXPECT_EQ(GetDebugLines(Test.GetWorld()).Num(), 0) << "drawn before the frame, cleared when it begins";
}
