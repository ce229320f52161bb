/*
 * Exercises the path string helpers, project-folder discovery, the file save and load helpers, and
 * a few process and platform queries, using real files in throwaway folders. FScratchDir gives a
 * test its own folder and deletes it at scope exit. FScopedEnvironment overrides an environment
 * variable for one block and then restores it. The project-folder test changes the process working
 * directory and puts it back at the end, because later tests run in the same process.
 */
#include "CoreTestHelpers.h"

#include "HAL/PlatformProcess.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// A fresh folder under /tmp for one test, removed afterwards.
class FScratchDir
{
public:
	// mkdtemp rewrites the trailing X characters of the template in place, so the template must be
	// a writable local array and not a string literal.
	FScratchDir()
	{
		char Template[] = "/tmp/CoreFileTestXXXXXX";
		Path = mkdtemp(Template);
	}
	// The single quotes keep the path as one shell argument, and EXPECT_EQ reports a nonzero exit
	// status as a test failure without aborting the destructor.
	~FScratchDir()
	{
		const FString Command = FString::Printf(TEXT("rm -rf '%s'"), *Path);
		EXPECT_EQ(std::system(*Command), 0);
	}
	FString Path;
};

// Sets an environment variable for the lifetime of the guard.
class FScopedEnvironment
{
public:
	// Before overwriting, it records whether the variable existed and what it held, so the
	// destructor can restore the earlier state exactly. The last argument to setenv lets it
	// replace an existing value.
	FScopedEnvironment(const TCHAR* InName, const FString& Value) : Name(InName)
	{
		const char* Old = std::getenv(InName);
		bHadValue = Old != nullptr;
		OldValue = Old ? Old : "";
		setenv(InName, *Value, 1);
	}
	// A variable that was absent before becomes absent again, not merely empty.
	~FScopedEnvironment()
	{
		if (bHadValue)
		{
			setenv(*Name, *OldValue, 1);
		}
		else
		{
			unsetenv(*Name);
		}
	}

private:
	FString Name;
	FString OldValue;
	bool bHadValue = false;
};

void Touch(const FString& Path)
{
	ASSERT_TRUE(FFileHelper::SaveStringToFile(TEXT("{}"), *Path));
}
} // namespace

TEST(CorePaths, SplittingPaths)
{
	// In each row, "name.tar.gz" shows that only the last dot starts the extension. "dir.v2/name"
	// shows that a dot inside a directory is not an extension, and the backslash row shows that
	// both separator kinds split the path.
	const struct
	{
		const TCHAR* Path;
		const TCHAR* Clean;
		const TCHAR* Base;
		const TCHAR* Dir;
		const TCHAR* Extension;
	} Cases[] = {
		{TEXT("Content/Maps/Arena.json"), TEXT("Arena.json"), TEXT("Arena"), TEXT("Content/Maps"), TEXT("json")},
		{TEXT("/abs/file"), TEXT("file"), TEXT("file"), TEXT("/abs"), TEXT("")},
		{TEXT("name.tar.gz"), TEXT("name.tar.gz"), TEXT("name.tar"), TEXT(""), TEXT("gz")},
		{TEXT("dir.v2/name"), TEXT("name"), TEXT("name"), TEXT("dir.v2"), TEXT("")},
		{TEXT("C:\\Game\\Ship.json"), TEXT("Ship.json"), TEXT("Ship"), TEXT("C:\\Game"), TEXT("json")},
	};
	for (const auto& Case : Cases)
	{
		EXPECT_STREQ(*FPaths::GetCleanFilename(Case.Path), Case.Clean) << Case.Path;
		EXPECT_STREQ(*FPaths::GetBaseFilename(Case.Path), Case.Base) << Case.Path;
		EXPECT_STREQ(*FPaths::GetPath(Case.Path), Case.Dir) << Case.Path;
		EXPECT_STREQ(*FPaths::GetExtension(Case.Path), Case.Extension) << Case.Path;
	}
	// Passing false keeps the directory part, and passing true to GetExtension includes the
	// leading dot.
	EXPECT_STREQ(*FPaths::GetBaseFilename(TEXT("Content/Maps/Arena.json"), false), "Content/Maps/Arena");
	EXPECT_STREQ(*FPaths::GetExtension(TEXT("a/b.json"), true), ".json");
	EXPECT_STREQ(*FPaths::ChangeExtension(TEXT("a/b.json"), TEXT("txt")), "a/b.txt");
}

TEST(CorePaths, CombineAndCollapse)
{
	// Slashes at a joint merge into one, so "Content/" plus "/Maps/" gives "Content/Maps/" with
	// its trailing slash kept. An empty part adds no extra separator.
	EXPECT_STREQ(*FPaths::Combine(TEXT("Content"), TEXT("Maps"), TEXT("Arena.json")), "Content/Maps/Arena.json");
	EXPECT_STREQ(*FPaths::Combine(FString(TEXT("Content/")), TEXT("/Maps/")), "Content/Maps/");
	EXPECT_STREQ(*FPaths::Combine(TEXT("a"), TEXT(""), TEXT("b")), "a/b");
	// "." entries are dropped and ".." removes the folder before it, so /a/./b/../c/ becomes
	// /a/c/. A ".." that would climb above the root makes the call return false.
	FString Path(TEXT("/a/./b/../c/"));
	EXPECT_TRUE(FPaths::CollapseRelativeDirectories(Path));
	EXPECT_STREQ(*Path, "/a/c/");
	FString Escaping(TEXT("/a/../../b"));
	EXPECT_FALSE(FPaths::CollapseRelativeDirectories(Escaping));
	EXPECT_STREQ(*FPaths::ConvertRelativePathToFull(TEXT("/base"), TEXT("x/../y")), "/base/y");
	EXPECT_TRUE(FPaths::IsRelative(TEXT("Content")));
	EXPECT_FALSE(FPaths::IsRelative(TEXT("/Content")));
}

TEST(CorePaths, ProjectDirComesFromTheEnvironmentOrTheCurrentDirectory)
{
	// The tree is Scratch/Project/Content/Maps, and only Project holds the project file, so an
	// upward search from Maps has to climb two levels to find it.
	FScratchDir Scratch;
	const FString Project = Scratch.Path / TEXT("Project");
	const FString Nested = Project / TEXT("Content/Maps");
	ASSERT_EQ(mkdir(*Project, 0755), 0);
	ASSERT_EQ(mkdir(*(Project / TEXT("Content")), 0755), 0);
	ASSERT_EQ(mkdir(*Nested, 0755), 0);
	Touch(Project / TEXT("Korvane.uproject"));

	{
		FScopedEnvironment Environment(TEXT("KORVANE_PROJECT_DIR"), Project);
		EXPECT_STREQ(*FPaths::ProjectDir(), *(Project + TEXT("/")));
		EXPECT_STREQ(*FPaths::ProjectContentDir(), *(Project + TEXT("/Content/")));
		EXPECT_TRUE(FPaths::FileExists(FPaths::GetProjectFilePath()));
	}

	char OldDirectory[4096];
	ASSERT_NE(getcwd(OldDirectory, sizeof(OldDirectory)), nullptr);
	ASSERT_EQ(chdir(*Nested), 0);
	{
		FScopedEnvironment Environment(TEXT("KORVANE_PROJECT_DIR"), Scratch.Path);
		FRecordingOutputDevice Recorder;
		// The variable names a folder without a project: an error, then the search from here upward.
		EXPECT_STREQ(*FPaths::ProjectDir(), *(Project + TEXT("/")));
		ASSERT_EQ(Recorder.Lines.Num(), 1);
		EXPECT_TRUE(Recorder.Lines[0].StartsWith(TEXT("LogPaths: Error: KORVANE_PROJECT_DIR"))) << *Recorder.Lines[0];
	}
	ASSERT_EQ(chdir(*Scratch.Path), 0);
	{
		// Only one line is logged here, the missing-project message, so an empty variable raises
		// no error of its own. With no project file found, the result falls back to the current
		// directory.
		FScopedEnvironment Environment(TEXT("KORVANE_PROJECT_DIR"), TEXT(""));
		FRecordingOutputDevice Recorder;
		EXPECT_STREQ(*FPaths::ProjectDir(), *(Scratch.Path + TEXT("/")));
		ASSERT_EQ(Recorder.Lines.Num(), 1);
		EXPECT_TRUE(Recorder.Lines[0].Contains(TEXT("No Korvane.uproject"))) << *Recorder.Lines[0];
	}
	// Restores the process-wide working directory for the tests that run after this one.
	ASSERT_EQ(chdir(OldDirectory), 0);
}

TEST(CoreFileHelper, StringsRoundTripThroughFiles)
{
	FScratchDir Scratch;
	const FString File = Scratch.Path / TEXT("level.json");
	// The newlines, quotes and non-ASCII bytes must all come back unchanged through the save and
	// load.
	const FString Text(TEXT("{\n  \"name\": \"Arena\" \xC3\xA9\n}\n"));
	ASSERT_TRUE(FFileHelper::SaveStringToFile(Text, *File));
	EXPECT_TRUE(FPaths::FileExists(File));
	EXPECT_FALSE(FPaths::FileExists(Scratch.Path));
	EXPECT_TRUE(FPaths::DirectoryExists(Scratch.Path));
	FString Loaded;
	ASSERT_TRUE(FFileHelper::LoadFileToString(Loaded, *File));
	EXPECT_TRUE(Loaded.Equals(Text));

	// FILEWRITE_Append adds to the end of the file instead of replacing it, so the file now ends
	// with the old closing brace and newline, followed by "more".
	ASSERT_TRUE(FFileHelper::SaveStringToFile(TEXT("more"), *File, FFileHelper::EEncodingOptions::AutoDetect, nullptr,
											  FILEWRITE_Append));
	ASSERT_TRUE(FFileHelper::LoadFileToString(Loaded, *File));
	EXPECT_TRUE(Loaded.EndsWith(TEXT("}\nmore")));

	const FString WithBom = Scratch.Path / TEXT("bom.txt");
	// ForceUTF8 writes a byte order mark: its three bytes plus the one character make the four
	// bytes counted below. LoadFileToString strips the mark again.
	ASSERT_TRUE(FFileHelper::SaveStringToFile(TEXT("x"), *WithBom, FFileHelper::EEncodingOptions::ForceUTF8));
	TArray<uint8> Bytes;
	ASSERT_TRUE(FFileHelper::LoadFileToArray(Bytes, *WithBom));
	EXPECT_EQ(Bytes.Num(), 4);
	ASSERT_TRUE(FFileHelper::LoadFileToString(Loaded, *WithBom));
	EXPECT_STREQ(*Loaded, "x");

	TArray<FString> Lines;
	// The empty middle entry survives the round trip as an empty string.
	ASSERT_TRUE(FFileHelper::SaveStringArrayToFile({TEXT("one"), TEXT(""), TEXT("three")}, *File));
	ASSERT_TRUE(FFileHelper::LoadFileToStringArray(Lines, *File));
	EXPECT_EQ(Lines, (TArray<FString>{TEXT("one"), TEXT(""), TEXT("three")}));
}

TEST(CoreFileHelper, MissingFilesFailWithoutOutput)
{
	// Starting with non-empty text shows that a failed load clears its output.
	FString Loaded(TEXT("stale"));
	EXPECT_FALSE(FFileHelper::LoadFileToString(Loaded, TEXT("/nonexistent/CoreFileTest.json")));
	EXPECT_TRUE(Loaded.IsEmpty());
	// A directory cannot be loaded as a file, and saving fails when the parent folder does not
	// exist.
	EXPECT_FALSE(FFileHelper::LoadFileToString(Loaded, TEXT("/tmp")));
	EXPECT_FALSE(FFileHelper::SaveStringToFile(TEXT("x"), TEXT("/nonexistent/dir/file.txt")));
}

TEST(CorePlatform, ProcessAndTime)
{
	const FString BaseDir = FPlatformProcess::BaseDir();
	EXPECT_TRUE(BaseDir.EndsWith(TEXT("/")));
	// BaseDir is the executable's own folder with a trailing slash, so appending the executable
	// name gives an existing file.
	EXPECT_TRUE(FPaths::FileExists(BaseDir + FPlatformProcess::ExecutableName(false)));
	EXPECT_STREQ(FPlatformProcess::GetModulesDirectory(), *BaseDir);
	EXPECT_STREQ(FPlatformProcess::ExecutableName(), "CoreTests");
	const double Start = FPlatformTime::Seconds();
	EXPECT_GE(FPlatformTime::Seconds(), Start);
	EXPECT_TRUE(FPlatformMisc::GetEnvironmentVariable(TEXT("CORE_TEST_SURELY_UNSET_VARIABLE")).IsEmpty());
	FPlatformMisc::SetUBTTargetName(TEXT("SomeTarget"));
	EXPECT_STREQ(FPlatformMisc::GetUBTTargetName(), "SomeTarget");
}
