/*
 * Writes generated text to a path but leaves identical output alone. If the file already holds
 * exactly the new bytes, it is only touched to the current time. Otherwise the parent directories
 * are created, the text goes to a ".tmp" sibling, and that file is renamed over the target. The
 * result is Unchanged, Written or Failed, and a failure leaves a message in OutError.
 */
#include "OutputFile.h"

#include <fstream>
#include <sstream>
#include <system_error>

namespace
{
// Reads in binary mode so the comparison is byte for byte, with no newline translation. A file
// that cannot be opened counts as different content.
bool ReadExisting(const std::filesystem::path& Path, std::string& OutContent)
{
	std::ifstream Stream(Path, std::ios::binary);
	if (!Stream)
	{
		return false;
	}
	std::ostringstream Buffer;
	Buffer << Stream.rdbuf();
	OutContent = Buffer.str();
	return true;
}
} // namespace

EOutputFileResult FOutputFile::Write(const std::filesystem::path& Path, const std::string& Content,
									 std::string& OutError)
{
	std::error_code Error;
	std::string Existing;
	if (std::filesystem::is_regular_file(Path, Error) && ReadExisting(Path, Existing) && Existing == Content)
	{
		// The build compares times: an untouched output would make it run the tool again next time.
		std::filesystem::last_write_time(Path, std::filesystem::file_time_type::clock::now(), Error);
		if (Error)
		{
			OutError = "cannot touch " + Path.string() + ": " + Error.message();
			return EOutputFileResult::Failed;
		}
		return EOutputFileResult::Unchanged;
	}

	if (Path.has_parent_path())
	{
		std::filesystem::create_directories(Path.parent_path(), Error);
		if (Error)
		{
			OutError = "cannot create " + Path.parent_path().string() + ": " + Error.message();
			return EOutputFileResult::Failed;
		}
	}
	// Written beside the target and renamed over it, so a reader never sees half a file.
	std::filesystem::path Temporary = Path;
	Temporary += ".tmp";
	{
		std::ofstream Stream(Temporary, std::ios::binary | std::ios::trunc);
		Stream << Content;
		if (!Stream.flush())
		{
			OutError = "cannot write " + Temporary.string();
			return EOutputFileResult::Failed;
		}
	}
	std::filesystem::rename(Temporary, Path, Error);
	if (Error)
	{
		// The leftover temporary is removed, but a failure of that removal is not reported, and
		// the message names the target.
		std::filesystem::remove(Temporary, Error);
		OutError = "cannot write " + Path.string();
		return EOutputFileResult::Failed;
	}
	return EOutputFileResult::Written;
}
