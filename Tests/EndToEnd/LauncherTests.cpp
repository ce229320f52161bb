// The launcher as a player runs it: its help, its refusals, and whole games to their end.

#include <gtest/gtest.h>

#include "LauncherRun.h"

#include <filesystem>

namespace
{
// An argument list the launcher must refuse, with the text its error has to contain after
// "korvane: error: ".
struct FBadArguments
{
	std::vector<std::string> Arguments;
	std::string Mentioned;
};
} // namespace

TEST(LauncherCommandLine, HelpListsEveryOption)
{
	const FLauncherRun Run = RunLauncher({"--help"});
	EXPECT_EQ(Run.ExitStatus, 0);
	// Each option only has to appear somewhere in the help text; its place and wording are not
	// checked.
	for (const char* const Option : {"--headless", "--fps", "--seconds", "--frames", "--dump", "--help"})
	{
		EXPECT_NE(Run.Out.find(Option), std::string::npos) << "missing " << Option << " in:\n" << Run.Out;
	}
	EXPECT_NE(Run.Out.find("Exit status"), std::string::npos);
}

TEST(LauncherCommandLine, BadArgumentsExitWithTwoAndSayWhatIsWrong)
{
	// An unknown option, a zero and a non-numeric value, a missing value, two levels, and a name
	// that is neither a /Game/ level nor a .json file.
	const FBadArguments Cases[] = {
		{{"--bogus"}, "unknown option '--bogus'"},
		{{"--fps", "0"}, "--fps needs a number of frames per second above 0, got '0'"},
		{{"--frames", "ten"}, "--frames needs a whole number above 0, got 'ten'"},
		{{"--seconds"}, "option --seconds needs a value"},
		{{"/Game/Maps/A", "/Game/Maps/B"}, "only one level can be played"},
		{{"Maps/DirectorOnly"}, "'Maps/DirectorOnly' is neither a /Game/... level name nor a .json file"},
	};
	for (const FBadArguments& Case : Cases)
	{
		// Tags any failure below with the case's message, since every case reports from the same
		// lines.
		SCOPED_TRACE(Case.Mentioned);
		const FLauncherRun Run = RunLauncher(Case.Arguments);
		EXPECT_EQ(Run.ExitStatus, 2);
		// A search rather than equality, so the message may go on past the expected text.
		EXPECT_NE(Run.Err.find("korvane: error: " + Case.Mentioned), std::string::npos) << Run.Err;
	}
}

TEST(LauncherCommandLine, OutputFilesThatCannotBeWrittenAreRefusedBeforeTheGamePlays)
{
	const FBadArguments Cases[] = {
		{{"--dump", "/nonexistent/folder/dump.json"},
		 "--dump /nonexistent/folder/dump.json: cannot be written: No such file or directory"},
		{{"--screenshot", "/nonexistent/folder/shot.png"},
		 "--screenshot /nonexistent/folder/shot.png: cannot be written: No such file or directory"},
	};
	for (const FBadArguments& Case : Cases)
	{
		SCOPED_TRACE(Case.Mentioned);
		// A loadable level and a short run, so the output path is the only thing wrong; the bad
		// option goes last.
		std::vector<std::string> Arguments = {"Content/Maps/DirectorOnly.json", "--headless", "--seconds", "5"};
		Arguments.insert(Arguments.end(), Case.Arguments.begin(), Case.Arguments.end());
		const FLauncherRun Run = RunLauncher(Arguments);
		EXPECT_EQ(Run.ExitStatus, 2);
		// Equality: the refusal is the whole of stderr, one line ending in a newline.
		EXPECT_EQ(Run.Err, "korvane: error: " + Case.Mentioned + "\n");
		// Empty stdout shows the path was checked before the level loaded or any game line was
		// printed.
		EXPECT_EQ(Run.Out, "") << "nothing was played";
	}
}

TEST(LauncherContent, ABadLevelExitsWithTwoNamingTheFileAndThePlace)
{
	const FLauncherRun Run = RunLauncher({"/Game/Maps/Broken", "--headless"});
	EXPECT_EQ(Run.ExitStatus, 2);
	// The place is file:line:column, followed by the actor's name and index and the property.
	EXPECT_NE(Run.Err.find("korvane: error: Content/Maps/Broken.json:5:37: actor 'Director' (#0), property "
						   "'GameDuration': expected a number, got a string"),
			  std::string::npos)
		<< Run.Err;

	// A .json path that does not exist fails the same way, naming the file.
	const FLauncherRun Missing = RunLauncher({"Content/Maps/Nowhere.json"});
	EXPECT_EQ(Missing.ExitStatus, 2);
	EXPECT_NE(Missing.Err.find("Content/Maps/Nowhere.json: no such file"), std::string::npos) << Missing.Err;
}

TEST(LauncherContent, AMissingGameModuleExitsWithTwo)
{
	// A copy of the launcher in a folder of its own finds no game module beside it.
	const std::string Copy = MakeTemporaryPath("korvane");
	std::filesystem::copy_file(KORVANE_LAUNCHER, Copy);
	// Run from the test project's folder as usual, so the project is found and only the program's
	// own folder differs.
	const FLauncherRun Run = RunLauncher({"/Game/Maps/DirectorOnly"}, Copy);
	// Removed before the checks, so the folder goes whatever the run's result.
	std::filesystem::remove_all(std::filesystem::path(Copy).parent_path());

	EXPECT_EQ(Run.ExitStatus, 2);
	EXPECT_NE(Run.Err.find("korvane: error: cannot load the game module Korvane"), std::string::npos) << Run.Err;
}

TEST(LauncherGame, ADirectorAloneRunsToVictoryAtSixtySecondsTheSameWayTwice)
{
	const std::string DumpPath = MakeTemporaryPath("dump.json");
	const FLauncherRun First =
		RunLauncher({"Content/Maps/DirectorOnly.json", "--headless", "--seconds", "90", "--dump", DumpPath});
	// Read before the second run writes to the same path.
	const std::string Dump = ReadWholeFile(DumpPath);
	// The first run names the level by its .json path, the second by its /Game/ name; identical
	// output and dump show both forms load the same level.
	const FLauncherRun Second =
		RunLauncher({"/Game/Maps/DirectorOnly", "--headless", "--seconds", "90", "--dump", DumpPath});

	EXPECT_EQ(First.ExitStatus, 0) << First.Out << First.Err;
	EXPECT_NE(First.Out.find("] Screen: VICTORY!"), std::string::npos) << First.Out;
	const size_t OutcomeAt = First.Out.find("] Outcome: Victory after ");
	ASSERT_NE(OutcomeAt, std::string::npos) << First.Out;
	// The game time printed in front of the outcome: about a minute.
	const double EndTime = std::stod(First.Out.substr(OutcomeAt - 7, 7));
	// At least the GameDuration of 60 the dump shows below, and less than a second past it.
	EXPECT_GE(EndTime, 60.0);
	EXPECT_LT(EndTime, 61.0);

	EXPECT_EQ(Second.ExitStatus, First.ExitStatus);
	EXPECT_EQ(Second.Out, First.Out) << "the same level and options give the same output";
	// The second run's dump matches the first byte for byte.
	EXPECT_EQ(ReadWholeFile(DumpPath), Dump);
	EXPECT_NE(Dump.find("\"Class\": \"/Script/Korvane.STGGameDirector\""), std::string::npos) << Dump;
	EXPECT_NE(Dump.find("\"GameDuration\": 60"), std::string::npos) << Dump;
	// MakeTemporaryPath made a folder of its own for the dump; the whole folder goes.
	std::filesystem::remove_all(std::filesystem::path(DumpPath).parent_path());
}
