// The built HeaderTool program, run as the build runs it.
#include <gtest/gtest.h>

#include "HeaderToolTestSupport.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

using namespace HeaderToolTest;

namespace
{
// Runs the built HeaderTool program through the shell and checks its exit code, error output and
// written files. Each test makes a scratch folder for its process. RunTool quotes every argument,
// discards standard output and sends standard error to a file in that folder, which it reads back
// and removes. ModuleArguments supplies the options for the Korvane fixture module. The files from
// a successful run are compared one by one with what ReflectFixtures produces through the library
// for the same headers.
std::filesystem::path MakeScratchFolder(const std::string& Name)
{
	// The process id keeps concurrent test processes apart, and any leftover folder of that name
	// is removed first so each test starts empty.
	const std::filesystem::path Folder =
		std::filesystem::temp_directory_path() / ("HeaderToolTest_" + Name + "_" + std::to_string(getpid()));
	std::filesystem::remove_all(Folder);
	std::filesystem::create_directories(Folder);
	return Folder;
}

std::string Quote(const std::string& Text)
{
	// Single quotes make the shell pass the text unchanged, provided the text itself has no single
	// quote.
	return "'" + Text + "'";
}

std::string ReadFile(const std::filesystem::path& Path)
{
	std::ifstream Stream(Path, std::ios::binary);
	std::ostringstream Buffer;
	Buffer << Stream.rdbuf();
	return Buffer.str();
}

struct FToolResult
{
	int ExitCode = -1;
	std::string Errors;
};

FToolResult RunTool(const std::vector<std::string>& Arguments, const std::filesystem::path& Scratch)
{
	const std::filesystem::path ErrorFile = Scratch / "stderr.txt";
	std::string Command = Quote(HEADER_TOOL_EXECUTABLE);
	for (const std::string& Argument : Arguments)
	{
		Command += " " + Quote(Argument);
	}
	Command += " > /dev/null 2> " + Quote(ErrorFile.string());
	// std::system returns a wait status, not the exit code, so it is decoded below.
	const int Status = std::system(Command.c_str());
	FToolResult Result;
	// A tool that did not exit normally, such as one ended by a signal, is reported as -1, which
	// no test expects.
	Result.ExitCode = WIFEXITED(Status) ? WEXITSTATUS(Status) : -1;
	Result.Errors = ReadFile(ErrorFile);
	std::filesystem::remove(ErrorFile);
	return Result;
}

std::vector<std::string> ModuleArguments(const std::filesystem::path& Output)
{
	// The two --depends folders give the tool the engine and UMG headers, and with them base
	// classes like AActor and UUserWidget.
	return {"--module",	 "Korvane",			 "--package", "/Script/Korvane", "--module-dir", FixturePath("Korvane"),
			"--root",	 KORVANE_SOURCE_DIR, "--output",  Output.string(),	 "--depends",	 FixturePath("Engine"),
			"--depends", FixturePath("UMG")};
}

std::vector<std::string> FilesIn(const std::filesystem::path& Folder)
{
	std::vector<std::string> Names;
	// A folder that was never created reads as an empty list, so a failed run that writes nothing
	// compares equal to no files.
	if (std::filesystem::exists(Folder))
	{
		for (const auto& Entry : std::filesystem::directory_iterator(Folder))
		{
			Names.push_back(Entry.path().filename().string());
		}
	}
	// Sorted because directory iteration order is unspecified.
	std::sort(Names.begin(), Names.end());
	return Names;
}
} // namespace

TEST(HeaderToolExecutable, WritesWhatTheLibraryGeneratesAndExitsWithZero)
{
	const std::filesystem::path Scratch = MakeScratchFolder("Writes");
	const std::filesystem::path Output = Scratch / "Generated";
	std::vector<std::string> Arguments = ModuleArguments(Output);
	Arguments.push_back(FixturePath("Korvane/STGProjectile.h"));
	Arguments.push_back(FixturePath("Korvane/STGHUDManager.h"));

	const FToolResult First = RunTool(Arguments, Scratch);
	EXPECT_EQ(First.ExitCode, 0);
	EXPECT_EQ(First.Errors, "");
	// Two headers give five files: a .gen.cpp and a .generated.h for each, plus the module's init
	// file.
	EXPECT_EQ(FilesIn(Output),
			  (std::vector<std::string>{"Korvane.init.gen.cpp", "STGHUDManager.gen.cpp", "STGHUDManager.generated.h",
										"STGProjectile.gen.cpp", "STGProjectile.generated.h"}));
	const FRun Expected = ReflectFixtures({"STGProjectile", "STGHUDManager"});
	ASSERT_EQ(Expected.Module.Files.size(), 5u);
	for (const FGeneratedFile& File : Expected.Module.Files)
	{
		EXPECT_EQ(ReadFile(Output / File.FileName), File.Content) << File.FileName;
	}

	// A second run over unchanged headers succeeds and leaves the same files.
	const FToolResult Second = RunTool(Arguments, Scratch);
	EXPECT_EQ(Second.ExitCode, 0);
	for (const FGeneratedFile& File : Expected.Module.Files)
	{
		EXPECT_EQ(ReadFile(Output / File.FileName), File.Content) << File.FileName;
	}
	std::filesystem::remove_all(Scratch);
}

TEST(HeaderToolExecutable, WritesNothingAndExitsWithOneWhenAHeaderIsBad)
{
	const std::filesystem::path Scratch = MakeScratchFolder("Bad");
	const std::filesystem::path Output = Scratch / "Generated";
	{
		// The stream closes at the end of this block, so the header is on disk before the tool
		// runs.
		std::ofstream Bad(Scratch / "Bad.h");
		Bad << "UCLASS()\nclass ABad : public AActor\n{\n\tUPROPERTY(Bogus)\n\tfloat Speed;\n};\n";
	}
	// Messages repeat the path exactly as the command line gave it.
	const std::string BadPath = (Scratch / "." / "Bad.h").string();
	std::vector<std::string> Arguments = ModuleArguments(Output);
	Arguments.push_back(FixturePath("Korvane/STGHUDManager.h"));
	Arguments.push_back(BadPath);

	const FToolResult Result = RunTool(Arguments, Scratch);
	EXPECT_EQ(Result.ExitCode, 1);
	// Errors go to standard error, one per line in line order, each naming the path exactly as it
	// was passed.
	EXPECT_EQ(Result.Errors, BadPath + ":2: error: class 'ABad' has no GENERATED_BODY()\n" + BadPath +
								 ":4: error: unknown UPROPERTY specifier 'Bogus'\n");
	// The valid STGHUDManager.h in the same run produces no output either.
	EXPECT_EQ(FilesIn(Output), std::vector<std::string>());
	std::filesystem::remove_all(Scratch);
}

TEST(HeaderToolExecutable, RejectsAnIncompleteCommandLineAndExplainsItself)
{
	const std::filesystem::path Scratch = MakeScratchFolder("Usage");
	const FToolResult Missing = RunTool({"--module", "Korvane", "--package", "/Script/Korvane", "--module-dir",
										 FixturePath("Korvane"), FixturePath("Korvane/STGHUDManager.h")},
										Scratch);
	EXPECT_EQ(Missing.ExitCode, 1);
	// rfind at position 0 checks only the prefix: the missing option is named, then usage text
	// follows.
	EXPECT_EQ(Missing.Errors.rfind("HeaderTool: error: missing option '--output'\nusage: HeaderTool ", 0), 0u)
		<< Missing.Errors;

	const FToolResult Unreadable =
		RunTool({"--module", "Korvane", "--package", "/Script/Korvane", "--module-dir", FixturePath("Korvane"),
				 "--output", (Scratch / "Out").string(), (Scratch / "Missing.h").string()},
				Scratch);
	EXPECT_EQ(Unreadable.ExitCode, 1);
	// A header that cannot be read is reported with its path and no line number.
	EXPECT_EQ(Unreadable.Errors, (Scratch / "Missing.h").string() + ": error: cannot read the header\n");

	// --help alone is accepted and succeeds, even without the options the first run lacked.
	EXPECT_EQ(RunTool({"--help"}, Scratch).ExitCode, 0);
	std::filesystem::remove_all(Scratch);
}
