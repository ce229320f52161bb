// The launcher's option values at and past their limits, and the files a run will write, checked before it plays.

#include <gtest/gtest.h>

#include "LauncherOptions.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace
{
// Passes the vector as a count and an array. The cases put an option first, with no program name
// before it, and the tests expect such calls to parse.
bool Parse(const std::vector<const char*>& Arguments, FLauncherOptions& OutOptions, FString& OutError)
{
	return OutOptions.Parse((int32)Arguments.size(), Arguments.data(), OutError);
}

std::string MakeTemporaryDir()
{
	// mkdtemp replaces the trailing XXXXXX in place and creates the directory, so Template holds
	// the final path on success. An empty string marks failure, and the test asserts against it.
	std::string Template = (std::filesystem::temp_directory_path() / "KorvaneOutputsXXXXXX").string();
	return mkdtemp(Template.data()) ? Template : std::string();
}
} // namespace

TEST(LauncherLimits, ValuesOutOfRangeOrNotPlainDecimalNumbersAreRefused)
{
	// Each rule is the tail of an error message. The loop checks that the message starts with
	// "<option> needs" and contains "got '<value>': <rule>".
	const char* const FpsRule = "it takes a plain decimal number from 1 to 1000";
	const char* const SecondsRule = "it takes a plain decimal number up to 86400";
	const char* const FramesRule = "it takes plain decimal digits, up to 100000000";
	// Values are refused for their form as well as their range. Exponents, hex, a leading space or
	// '+', a trailing '.', nan and inf all fail, even where the number they spell is in range,
	// such as 1e3 for --frames.
	const struct
	{
		const char* Option;
		const char* Value;
		const char* Rule;
	} Cases[] = {
		{"--fps", "1e-300", FpsRule},
		{"--fps", "0.5", FpsRule},
		{"--fps", "1000.5", FpsRule},
		{"--fps", "0x3C", FpsRule},
		{"--fps", " 60", FpsRule},
		{"--fps", "+60", FpsRule},
		{"--fps", "60.", FpsRule},
		{"--fps", "nan", FpsRule},
		{"--seconds", "1e300", SecondsRule},
		{"--seconds", "86400.5", SecondsRule},
		{"--seconds", "0.0", SecondsRule},
		{"--seconds", "inf", SecondsRule},
		{"--seconds", "-5", SecondsRule},
		{"--frames", "99999999999999999999", FramesRule},
		{"--frames", "100000001", FramesRule},
		{"--frames", "1e3", FramesRule},
		{"--frames", "10.0", FramesRule},
		{"--frames", "-1", FramesRule},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(std::string(Case.Option) + " " + Case.Value);
		FLauncherOptions Options;
		FString Error;
		EXPECT_FALSE(Parse({Case.Option, Case.Value}, Options, Error));
		const std::string Message = TCHAR_TO_UTF8(*Error);
		// Finding the text at position 0 checks that the message begins with the option name, not
		// merely that it contains it.
		EXPECT_EQ(Message.find(std::string(Case.Option) + " needs"), 0u) << Message;
		EXPECT_NE(Message.find(std::string("got '") + Case.Value + "': " + Case.Rule), std::string::npos) << Message;
	}
	// For --size, a sign, a fraction, a space or extra fields are refused. Only the refusal is
	// checked here, not the message.
	for (const char* const Size : {"+800x600", "800x600.0", "800x 600", "0x320x0x320"})
	{
		SCOPED_TRACE(Size);
		FLauncherOptions Options;
		FString Error;
		EXPECT_FALSE(Parse({"--size", Size}, Options, Error));
	}
}

TEST(LauncherLimits, ValuesAtTheLimitsAreTaken)
{
	FLauncherOptions Options;
	FString Error;
	ASSERT_TRUE(
		Parse({"--fps", "1000", "--seconds", "86400", "--frames", "100000000", "--size", "7680x64"}, Options, Error))
		<< *Error;
	EXPECT_EQ(Options.FramesPerSecond, 1000.0);
	// 86400 seconds at 1000 fps is 86400000 frames, below the 100000000 given by --frames, so the
	// smaller of the two is the expected limit.
	EXPECT_EQ(Options.GetFrameLimit(), 86400000);
	EXPECT_EQ(Options.WindowSize, FIntPoint(7680, 64));

	// Options is reused, so this parse overwrites the earlier values. At 1 fps the frame time is
	// one whole second.
	ASSERT_TRUE(Parse({"--fps", "1", "--seconds", "0.25", "--frames", "1"}, Options, Error)) << *Error;
	EXPECT_EQ(Options.GetDeltaTime(), 1.0f);
	EXPECT_EQ(Options.GetFrameLimit(), 1);

	// The help text must state the same ranges that the error messages quote.
	const FString Help = FLauncherOptions::GetHelpText();
	for (const TCHAR* const Range :
		 {TEXT("from 1 to 1000"), TEXT("up to 86400"), TEXT("up to 100000000"), TEXT("from 64x64 to 7680x4320")})
	{
		EXPECT_TRUE(Help.Contains(Range)) << Range;
	}
}

TEST(LauncherLimits, OutputFilesThatCannotBeWrittenAreRefusedAndCheckingLeavesNothing)
{
	// Unwritable outputs are set up in a fresh temporary directory: a missing parent, a regular
	// file used as a directory, a directory named like a PNG, and a FIFO with no reader.
	const std::string Dir = MakeTemporaryDir();
	ASSERT_FALSE(Dir.empty());
	const std::string Existing = Dir + "/existing.json";
	std::ofstream(Existing) << "kept";
	// The expected "No such device or address" is the system's ENXIO message, which a non-blocking
	// open for writing gets on a FIFO that nothing reads.
	ASSERT_EQ(::mkfifo((Dir + "/unread.png").c_str(), 0644), 0);
	std::filesystem::create_directory(Dir + "/folder.png");

	const struct
	{
		const char* Option;
		std::string File;
		const char* Expected;
	} Refused[] = {
		{"--dump", Dir + "/missing/dump.json", "No such file or directory"},
		{"--dump", Existing + "/dump.json", "Not a directory"},
		{"--screenshot", Dir + "/folder.png", "Is a directory"},
		{"--screenshot", Dir + "/unread.png", "No such device or address"},
	};
	for (const auto& Case : Refused)
	{
		SCOPED_TRACE(Case.File);
		FLauncherOptions Options;
		FString Error;
		// Parsing only records the path. The write check runs separately in CheckOutputFiles, and
		// its message ends with the system's reason for the failure.
		ASSERT_TRUE(Parse({Case.Option, Case.File.c_str()}, Options, Error)) << *Error;
		EXPECT_FALSE(Options.CheckOutputFiles(Error));
		EXPECT_EQ(std::string(TCHAR_TO_UTF8(*Error)),
				  std::string(Case.Option) + " " + Case.File + ": cannot be written: " + Case.Expected);
	}

	// Writable: an existing file keeps what it holds, a new one is not left behind.
	FLauncherOptions Options;
	FString Error;
	const std::string Fresh = Dir + "/shot.png";
	ASSERT_TRUE(Parse({"--dump", Existing.c_str(), "--screenshot", Fresh.c_str()}, Options, Error)) << *Error;
	// A successful check must keep an existing file's content and must not create a new file, so
	// running it before play leaves the disk unchanged.
	EXPECT_TRUE(Options.CheckOutputFiles(Error)) << *Error;
	EXPECT_FALSE(std::filesystem::exists(Fresh));
	std::ifstream Kept(Existing);
	EXPECT_EQ(std::string(std::istreambuf_iterator<char>(Kept), std::istreambuf_iterator<char>()), "kept");
	std::filesystem::remove_all(Dir);
}
