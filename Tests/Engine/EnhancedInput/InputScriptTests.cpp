// The launcher's input scripts: reading them, refusing malformed lines, and applying events when a frame's
// game time reaches them.

#include "EnhancedInputTestFixture.h"

#include "InputScript.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace
{
// One malformed script and the exact error it must produce; Name also becomes the suffix of the
// instantiated test's name.
struct FBadScript
{
	// Used as a gtest test name, so it may hold only letters, digits and underscores.
	const char* Name;
	// The whole script, which may span several lines; the failing line need not be the first.
	const TCHAR* Text;
	// The whole message for a script read as "keys.txt".
	const TCHAR* Expected;
};

// A case shows in test lists and failure messages by its name.
void PrintTo(const FBadScript& Case, std::ostream* Stream)
{
	*Stream << Case.Name;
}

class FBadInputScript : public ::testing::TestWithParam<FBadScript>
{
};

const FBadScript BadScripts[] = {
	{"NotATime", TEXT("abc press W"), TEXT("keys.txt:1: 'abc' is not a time in seconds (a number of 0 or more)")},
	{"NegativeTime", TEXT("-0.5 press W"), TEXT("keys.txt:1: '-0.5' is not a time in seconds (a number of 0 or more)")},
	{"InfiniteTime", TEXT("inf press W"), TEXT("keys.txt:1: 'inf' is not a time in seconds (a number of 0 or more)")},
	{"UnknownVerb", TEXT("1 push W"), TEXT("keys.txt:1: expected 'press' or 'release' after the time, got 'push'")},
	{"UnknownKey", TEXT("1 press Wx"),
	 TEXT("keys.txt:1: unknown key 'Wx' (keys are named as EKeys names them: W, Up, SpaceBar...)")},
	{"MissingKey", TEXT("1 press"),
	 TEXT("keys.txt:1: expected '<seconds> press <Key>' or '<seconds> release <Key>', got '1 press'")},
	{"ExtraWord", TEXT("1 press W now"),
	 TEXT("keys.txt:1: expected '<seconds> press <Key>' or '<seconds> release <Key>', got '1 press W now'")},
	{"LaterLine", TEXT("# a comment\n\n0 press W\n  2,5 release W  \n"),
	 TEXT("keys.txt:4: '2,5' is not a time in seconds (a number of 0 or more)")},
};
} // namespace

TEST_P(FBadInputScript, IsRefusedNamingTheFileAndTheLine)
{
	const FBadScript& Case = GetParam();
	FInputScript Script;
	FString Error;
	EXPECT_FALSE(Script.Parse(Case.Text, TEXT("keys.txt"), Error));
	EXPECT_EQ(Error, FString(Case.Expected));
	// Even when earlier lines were valid, as in LaterLine, a refused script keeps no events.
	EXPECT_EQ(Script.GetEvents().Num(), 0);
}

// The lambda names each instance by Case.Name, e.g.
// Lines/FBadInputScript.IsRefusedNamingTheFileAndTheLine/UnknownKey.
INSTANTIATE_TEST_SUITE_P(Lines, FBadInputScript, ::testing::ValuesIn(BadScripts),
						 [](const ::testing::TestParamInfo<FBadScript>& Info) { return std::string(Info.param.Name); });

TEST(FInputScriptReading, CommentsAndBlankLinesAreSkippedAndEventsAreOrderedByTime)
{
	FInputScript Script;
	FString Error;
	ASSERT_TRUE(Script.Parse(TEXT("# keys\n\n  1.5 release   SpaceBar\r\n0.25 press SpaceBar # fire\n1.5 press Up\n"),
							 TEXT("keys.txt"), Error))
		<< TCHAR_TO_UTF8(*Error);
	const TArray<FInputScriptEvent>& Events = Script.GetEvents();
	ASSERT_EQ(Events.Num(), 3);
	EXPECT_EQ(Events[0].Time, 0.25);
	EXPECT_EQ(Events[0].Key, EKeys::SpaceBar);
	EXPECT_TRUE(Events[0].bPressed);
	// Line keeps the source line number after sorting, so later messages can still point at it.
	EXPECT_EQ(Events[0].Line, 4);
	EXPECT_EQ(Events[1].Key, EKeys::SpaceBar) << "events of one time keep the order they were written in";
	EXPECT_FALSE(Events[1].bPressed);
	EXPECT_EQ(Events[2].Key, EKeys::Up);
}

TEST(FInputScriptReading, AFileThatCannotBeReadIsNamed)
{
	FInputScript Script;
	FString Error;
	EXPECT_FALSE(Script.LoadFromFile(TEXT("/nonexistent/keys.txt"), Error));
	// A file that cannot be opened is reported as its path followed by ': cannot be read'.
	EXPECT_EQ(Error, TEXT("/nonexistent/keys.txt: cannot be read"));
}

TEST(FInputScriptReading, AFileIsReadWholeAndANulByteIsRefusedAtItsLine)
{
	using namespace std::string_literals;
	// The process id keeps concurrent test processes from writing the same file.
	const std::string Path =
		(std::filesystem::temp_directory_path() / ("KorvaneKeys" + std::to_string(::getpid()) + ".txt")).string();
	const FString Filename = UTF8_TO_TCHAR(Path.c_str());
	const auto Load = [&Path, &Filename](const std::string& Bytes, FInputScript& Script, FString& Error)
	{
		// Binary and trunc write the bytes exactly and drop earlier contents. The temporary stream
		// closes at the end of the statement, so the file is complete before LoadFromFile reads
		// it.
		std::ofstream(Path, std::ios::binary | std::ios::trunc) << Bytes;
		return Script.LoadFromFile(Filename, Error);
	};
	FInputScript Script;
	FString Error;

	EXPECT_FALSE(Load("0 press W\n1 press SpaceBar\0 garbage\n2 release W\n"s, Script, Error));
	EXPECT_EQ(Error, Filename + TEXT(":2: a NUL byte: a script is text"));
	EXPECT_EQ(Script.GetEvents().Num(), 0);

	// A byte order mark is no part of the first line.
	EXPECT_TRUE(Load("\xEF\xBB\xBF"
					 "0 press W\n2 release W"s,
					 Script, Error))
		<< *Error;
	// The same Script was refused just before, so this also shows that a later successful load
	// holds exactly its own two events.
	EXPECT_EQ(Script.GetEvents().Num(), 2);
	// All checks above are EXPECT, so this removal is reached even when one of them fails.
	std::filesystem::remove(Path);
}

namespace
{
using FInputScriptPlay = FEnhancedInputTest;
} // namespace

TEST_F(FInputScriptPlay, EventsApplyAtTheStartOfTheFirstFrameWhoseGameTimeHasReachedThem)
{
	UInputAction* const Fire = MapFireToSpaceBar();
	Pawn->BindRecorder(Fire, ETriggerEvent::Started);
	Pawn->BindRecorder(Fire, ETriggerEvent::Completed);

	FInputScript Script;
	FString Error;
	ASSERT_TRUE(Script.Parse(TEXT("0.1 press SpaceBar\n0.2 release SpaceBar\n"), TEXT("keys.txt"), Error));

	constexpr float DeltaTime = 0.05f;
	// Each iteration hands ApplyDue the game time the coming frame will reach, then steps that
	// frame. Iteration 1 reaches 0.10 s and presses SpaceBar; iteration 3 reaches 0.20 s and
	// releases it. Six iterations run past the last event, so the script ends.
	for (int32 Frame = 0; Frame < 6; ++Frame)
	{
		Script.ApplyDue(Test.GetTimeSeconds() + DeltaTime, Player.GetController());
		Test.Step(1, DeltaTime);
	}
	EXPECT_TRUE(Script.IsFinished());
	// The recorded values are the action's bool value: true on the press, false on the release.
	EXPECT_EQ(Pawn->Describe(), (TArray<FString>{TEXT("OnStarted@2=true"), TEXT("OnCompleted@4=false")}))
		<< "frame 2 reaches 0.1 s, frame 4 reaches 0.2 s";
}
