// GEngine's on-screen debug messages: keyed lines replace, unkeyed lines stack, lines expire with their time.

#include "EngineTestFixture.h"

#include "Engine/Engine.h"

namespace
{
class FOnScreenMessages : public FEngineTest
{
protected:
	FOnScreenMessages() { Test.BeginPlay(); }

	// Collects the texts of the current lines in the order GEngine returns them; colors and scales
	// are read from the lines separately.
	TArray<FString> Showing() const
	{
		TArray<FString> Texts;
		for (const FScreenMessageString& Line : GEngine->GetOnScreenDebugMessages())
		{
			Texts.Add(Line.ScreenMessage);
		}
		return Texts;
	}
};
} // namespace

// Key -1 adds unkeyed lines: 'second' goes above 'first', and 'bottom', added with bNewerOnTop
// false, goes below them. Keyed lines follow, each key kept in its first place, so key 1 keeps its
// slot before key 2 while taking the new text, the yellow color and the scale of 2. The seventh
// call repeats key 2 with equal text through the uint64 overload.
TEST_F(FOnScreenMessages, KeyedLinesReplaceTheirKeyAndUnkeyedLinesStackNewestOnTop)
{
	ASSERT_NE(GEngine, nullptr);
	GEngine->AddOnScreenDebugMessage(1, 5.0f, FColor::White, TEXT("Score: 10"));
	GEngine->AddOnScreenDebugMessage(-1, 5.0f, FColor::Red, TEXT("first"));
	GEngine->AddOnScreenDebugMessage(-1, 5.0f, FColor::Red, TEXT("second"));
	GEngine->AddOnScreenDebugMessage(-1, 5.0f, FColor::Red, TEXT("bottom"), /*bNewerOnTop*/ false);
	GEngine->AddOnScreenDebugMessage(2, 5.0f, FColor::Green, TEXT("Lives: 3"));
	GEngine->AddOnScreenDebugMessage(1, 5.0f, FColor::Yellow, TEXT("Score: 20"), true, FVector2D(2.0, 2.0));
	GEngine->AddOnScreenDebugMessage((uint64)2, 5.0f, FColor::Green, TEXT("Lives: 3"));

	EXPECT_EQ(Showing(),
			  (TArray<FString>{TEXT("second"), TEXT("first"), TEXT("bottom"), TEXT("Score: 20"), TEXT("Lives: 3")}));
	const TArray<FScreenMessageString> Lines = GEngine->GetOnScreenDebugMessages();
	EXPECT_EQ(Lines[3].DisplayColor, FColor::Yellow);
	EXPECT_EQ(Lines[3].TextScale, FVector2D(2.0, 2.0));

	// Observers see every call, and whether it changed what a line says.
	const TArray<FTestEvent> Calls = Test.GetEvents().GetEvents(FTestEvent::EKind::Message);
	ASSERT_EQ(Calls.Num(), 7);
	EXPECT_EQ(Calls[0].Message.Key, 1u);
	// Key -1 is recorded as the largest uint64.
	EXPECT_EQ(Calls[1].Message.Key, (uint64)-1);
	EXPECT_FALSE(Calls[3].Message.bNewerOnTop);
	EXPECT_EQ(Calls[5].Message.DebugMessage, TEXT("Score: 20"));
	EXPECT_EQ(Calls[5].Message.DisplayColor, FColor::Yellow);
	// Only the seventh call, the repeat of 'Lives: 3', left a line's text unchanged.
	const bool ExpectedChanged[] = {true, true, true, true, true, true, false};
	for (int32 Index = 0; Index < Calls.Num(); ++Index)
	{
		EXPECT_EQ(Calls[Index].Message.bTextChanged, ExpectedChanged[Index]) << "call " << Index;
	}
}

TEST_F(FOnScreenMessages, LinesShowForTheirTimeAndAZeroSecondLineForItsFrameOnly)
{
	constexpr float Frame = 1.0f / 60.0f;
	GEngine->AddOnScreenDebugMessage(-1, 0.0f, FColor::White, TEXT("blink"));
	GEngine->AddOnScreenDebugMessage(7, 0.1f, FColor::White, TEXT("short"));
	EXPECT_EQ(Showing(), (TArray<FString>{TEXT("blink"), TEXT("short")}));

	Test.Step(1, Frame);
	EXPECT_EQ(Showing(), (TArray<FString>{TEXT("short")})) << "the zero-second line is gone once its frame has passed";

	// A tenth of a second is six frames, counting the one it was added before.
	Test.Step(4, Frame);
	EXPECT_EQ(Showing(), (TArray<FString>{TEXT("short")}));
	// The sixth frame after 'short' was added (1 + 4 + 1) ends its 0.1 s and removes its key as
	// well.
	Test.Step(1, Frame);
	EXPECT_TRUE(Showing().IsEmpty());
	EXPECT_FALSE(GEngine->OnScreenDebugMessageExists(7));

	// Replacing a keyed line restarts its time.
	GEngine->AddOnScreenDebugMessage(7, 0.1f, FColor::White, TEXT("again"));
	Test.Step(4, Frame);
	GEngine->AddOnScreenDebugMessage(7, 0.1f, FColor::White, TEXT("again"));
	// Eight frames after the first 'again' it still shows, two frames past its first 0.1 s,
	// because the second call at frame four restarted the count.
	Test.Step(4, Frame);
	EXPECT_EQ(Showing(), (TArray<FString>{TEXT("again")}));

	// A key used again after its line expired shows the line again, but only new text counts as a change.
	Test.Step(10, Frame);
	EXPECT_TRUE(Showing().IsEmpty());
	GEngine->AddOnScreenDebugMessage(7, 0.1f, FColor::White, TEXT("again"));
	EXPECT_EQ(Showing(), (TArray<FString>{TEXT("again")}));
	// There are five message events: blink, short and the three 'again' calls. The last two report
	// no change, including the one after expiry, since the key's text was already 'again'.
	const TArray<FTestEvent> Calls = Test.GetEvents().GetEvents(FTestEvent::EKind::Message);
	ASSERT_EQ(Calls.Num(), 5);
	EXPECT_TRUE(Calls[2].Message.bTextChanged) << "'short' became 'again'";
	EXPECT_FALSE(Calls[3].Message.bTextChanged);
	EXPECT_FALSE(Calls[4].Message.bTextChanged);
}

// With bCreateEngine false, GEngine stays null and the world still plays. The expected time
// assumes three default steps of 1/60 s, each computed as a float and widened to double.
TEST(OnScreenMessagesWithoutEngine, ATestWorldCanRunWithoutAnEngine)
{
	FTestWorldOptions Options;
	Options.bCreateEngine = false;
	FTestWorld Test(Options);
	EXPECT_EQ(GEngine, nullptr);
	Test.BeginPlay();
	Test.Step(3);
	EXPECT_DOUBLE_EQ(Test.GetTimeSeconds(), 3.0 * (double)(1.0f / 60.0f));
}
