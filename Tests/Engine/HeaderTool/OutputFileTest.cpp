// Generated files are rewritten only when their content changes, and touched otherwise.
#include <gtest/gtest.h>

#include "OutputFile.h"

#include <fstream>
#include <sstream>
#include <unistd.h>

namespace
{
// The stream is not checked after opening, so a missing file reads as an empty string.
std::string ReadFile(const std::filesystem::path& Path)
{
	std::ifstream Stream(Path, std::ios::binary);
	std::ostringstream Buffer;
	Buffer << Stream.rdbuf();
	return Buffer.str();
}

class HeaderToolOutputFile : public ::testing::Test
{
protected:
	void SetUp() override
	{
		// The process id in the name keeps parallel test processes apart, and remove_all clears
		// anything left by an earlier run that did not reach TearDown.
		Folder = std::filesystem::temp_directory_path() / ("HeaderToolOutput_" + std::to_string(getpid()));
		std::filesystem::remove_all(Folder);
	}

	void TearDown() override { std::filesystem::remove_all(Folder); }

	std::filesystem::path Folder;
	std::string Error;
};
} // namespace

TEST_F(HeaderToolOutputFile, WritesNewAndChangedContentIntoMissingFolders)
{
	const std::filesystem::path Path = Folder / "Nested" / "A.gen.cpp";
	EXPECT_EQ(FOutputFile::Write(Path, "first", Error), EOutputFileResult::Written);
	EXPECT_EQ(ReadFile(Path), "first");
	EXPECT_EQ(FOutputFile::Write(Path, "second", Error), EOutputFileResult::Written);
	EXPECT_EQ(ReadFile(Path), "second");
	// A write leaves no temporary file beside the target.
	EXPECT_FALSE(std::filesystem::exists(Folder / "Nested" / "A.gen.cpp.tmp"));
}

TEST_F(HeaderToolOutputFile, LeavesEqualContentButMovesItsTimeForward)
{
	const std::filesystem::path Path = Folder / "A.generated.h";
	ASSERT_EQ(FOutputFile::Write(Path, "same", Error), EOutputFileResult::Written);
	// Backdate the file: whatever the clock says now is later than this.
	const std::filesystem::file_time_type LongAgo =
		std::filesystem::last_write_time(Path) - std::chrono::hours(24 * 365);
	std::filesystem::last_write_time(Path, LongAgo);

	EXPECT_EQ(FOutputFile::Write(Path, "same", Error), EOutputFileResult::Unchanged);
	EXPECT_EQ(ReadFile(Path), "same");
	EXPECT_GT(std::filesystem::last_write_time(Path), LongAgo);
}

TEST_F(HeaderToolOutputFile, ReportsAFolderItCannotCreate)
{
	std::filesystem::create_directories(Folder);
	// A regular file sits where a folder must be created, so creating Folder/File/ has to fail.
	std::ofstream(Folder / "File") << "in the way";
	EXPECT_EQ(FOutputFile::Write(Folder / "File" / "A.gen.cpp", "text", Error), EOutputFileResult::Failed);
	EXPECT_NE(Error.find("cannot create"), std::string::npos) << Error;
}
