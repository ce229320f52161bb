/*
 * Builds a throwaway project folder under the system temp directory, holding a Korvane.uproject
 * that contains only "{}" and an empty Content folder. For the object's lifetime the content
 * loader reads from that Content folder. Every path goes through UTF-8 conversion. The destructor
 * clears the loader's folder before deleting the whole tree.
 */
#include "Support/TestContentProject.h"

#include "Content/ContentLoader.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace
{
namespace fs = std::filesystem;

fs::path ToPath(const FString& Text)
{
	return fs::path(std::string(TCHAR_TO_UTF8(*Text)));
}

void WriteFile(const fs::path& Path, const FString& Text)
{
	fs::create_directories(Path.parent_path());
	// trunc replaces any existing file, and binary writes the UTF-8 bytes unchanged.
	std::ofstream Stream(Path, std::ios::binary | std::ios::trunc);
	Stream << TCHAR_TO_UTF8(*Text);
}
} // namespace

FTestContentProject::FTestContentProject()
{
	// mkdtemp rewrites the trailing XXXXXX in place to make a unique folder, so the template must
	// be a writable buffer.
	std::string Template = (fs::temp_directory_path() / "KorvaneContentXXXXXX").string();
	const char* const Made = mkdtemp(Template.data());
	check(Made != nullptr);
	// The trailing slash lets every path be built by plain concatenation, as in ProjectDir +
	// "Content/".
	ProjectDir = FString(UTF8_TO_TCHAR(Made)) + TEXT("/");
	WriteFile(ToPath(ProjectDir + TEXT("Korvane.uproject")), TEXT("{}\n"));
	fs::create_directories(ToPath(GetContentDir()));

	FContentLoader::SetContentDir(GetContentDir());
}

FTestContentProject::~FTestContentProject()
{
	FContentLoader::SetContentDir(FString());
	std::error_code Error;
	// The error_code overload keeps remove_all from throwing in a destructor; a failure leaves the
	// folder behind without notice.
	fs::remove_all(ToPath(ProjectDir), Error);
}

void FTestContentProject::WriteContentFile(const FString& RelativePath, const FString& Text)
{
	WriteFile(ToPath(GetContentDir() + RelativePath), Text);
}

void FTestContentProject::WriteProjectFile(const FString& RelativePath, const FString& Text)
{
	WriteFile(ToPath(ProjectDir + RelativePath), Text);
}

void FTestContentProject::LinkContentFile(const FString& RelativePath, const FString& Target)
{
	const fs::path Link = ToPath(GetContentDir() + RelativePath);
	fs::create_directories(Link.parent_path());
	fs::create_symlink(ToPath(Target), Link);
}
