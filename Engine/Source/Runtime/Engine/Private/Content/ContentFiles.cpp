/*
 * Maps content names to files on disk and back, and finds the project and content folders.
 * FindProjectDir tries the environment, then the working folder, then the program's folder. The
 * loader builds file names under a content folder with PackageNameToFilename and turns given files
 * back into names with FilenameToPackageName. Both directions refuse any path that falls outside
 * the content folder, comparing paths with their links resolved. ReadTextFile reads a whole file
 * and refuses text holding a NUL byte, reporting where that byte sits.
 */
#include "ContentFiles.h"

#include "Content/ContentLoader.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

namespace UE::Content::Private
{
namespace
{
namespace fs = std::filesystem;

const TCHAR* const ProjectFileName = TEXT("Korvane.uproject");

fs::path ToPath(const FString& Text)
{
	return fs::path(std::string(TCHAR_TO_UTF8(*Text)));
}

FString ToFString(const fs::path& Path)
{
	// generic_string uses forward slashes, so the FStrings handed back match the '/'-separated
	// names the rest of this code builds and splits.
	return FString(UTF8_TO_TCHAR(Path.generic_string().c_str()));
}

FString WithTrailingSlash(const FString& Dir)
{
	return Dir.EndsWith(TEXT("/")) ? Dir : Dir + TEXT("/");
}

// The folder, or its nearest parent, that holds the project file.
bool FindUpwards(fs::path Dir, FString& OutProjectDir)
{
	std::error_code Error;
	// Any failure to resolve the folder, or to test one of its parents, sets Error and ends the
	// search with false.
	Dir = fs::weakly_canonical(Dir, Error);
	while (!Error && !Dir.empty())
	{
		if (fs::is_regular_file(Dir / ProjectFileName, Error))
		{
			OutProjectDir = WithTrailingSlash(ToFString(Dir));
			return true;
		}
		const fs::path Parent = Dir.parent_path();
		// At the root, parent_path returns the same path, and the walk stops there; from /a/b it
		// tests /a/b, then /a, then /.
		if (Parent == Dir)
		{
			break;
		}
		Dir = Parent;
	}
	return false;
}

fs::path GetExecutableDir()
{
	std::error_code Error;
	// The link /proc/self/exe names the running program; if it cannot be read, the empty path
	// makes FindProjectDir skip this search.
	const fs::path Executable = fs::read_symlink("/proc/self/exe", Error);
	return Error ? fs::path() : Executable.parent_path();
}

// True when Path, with its links resolved, lies inside Dir (also resolved).
bool IsInside(const fs::path& Path, const fs::path& Dir)
{
	std::error_code Error;
	const fs::path RealPath = fs::weakly_canonical(Path, Error);
	if (Error)
	{
		return false;
	}
	const fs::path RealDir = fs::weakly_canonical(Dir, Error);
	if (Error)
	{
		return false;
	}
	// Components are compared one by one, not as text, so /p/Content/Maps/A.json is inside
	// /p/Content/ but /p/ContentX/a is not, though its text starts the same way.
	auto PathIt = RealPath.begin();
	for (auto DirIt = RealDir.begin(); DirIt != RealDir.end(); ++DirIt, ++PathIt)
	{
		// A folder ending in a slash yields an empty last component, which is skipped rather than
		// compared.
		if (DirIt->empty())
		{
			continue;
		}
		if (PathIt == RealPath.end() || *PathIt != *DirIt)
		{
			return false;
		}
	}
	return true;
}

bool IsSafeRelativeName(const FString& Relative)
{
	// Checked on the text after /Game/: a leading or trailing slash, a backslash or a doubled
	// slash is refused before the parts are looked at.
	if (Relative.IsEmpty() || Relative.Contains(TEXT("\\")) || Relative.StartsWith(TEXT("/")) ||
		Relative.EndsWith(TEXT("/")) || Relative.Contains(TEXT("//")))
	{
		return false;
	}
	TArray<FString> Parts;
	// Empty parts are kept so the loop sees them; "Maps/../Arena" is refused for its ".." part and
	// "Maps/./Arena" for its "." part.
	Relative.ParseIntoArray(Parts, TEXT("/"), /*bCullEmpty*/ false);
	for (const FString& Part : Parts)
	{
		if (Part.IsEmpty() || Part == TEXT(".") || Part == TEXT(".."))
		{
			return false;
		}
	}
	return true;
}
} // namespace

FString FindProjectDir()
{
	if (const char* const FromEnvironment = std::getenv("KORVANE_PROJECT_DIR"))
	{
		// A variable that is set but empty is ignored, and the search goes on.
		if (*FromEnvironment)
		{
			return WithTrailingSlash(FString(UTF8_TO_TCHAR(FromEnvironment)));
		}
	}
	FString ProjectDir;
	std::error_code Error;
	const fs::path WorkingDir = fs::current_path(Error);
	if (!Error && FindUpwards(WorkingDir, ProjectDir))
	{
		return ProjectDir;
	}
	const fs::path ExecutableDir = GetExecutableDir();
	if (!ExecutableDir.empty() && FindUpwards(ExecutableDir, ProjectDir))
	{
		return ProjectDir;
	}
	return FString();
}

FString GetProjectContentDir()
{
	const FString ProjectDir = FindProjectDir();
	// With no project found, the relative "Content/" is resolved against the working folder.
	return ProjectDir.IsEmpty() ? FString(TEXT("Content/")) : ProjectDir + TEXT("Content/");
}

FString GetParentDir(const FString& Dir)
{
	// The slash is dropped first because parent_path of "/p/Content/" is "/p/Content"; without the
	// slash, "/p/Content" gives "/p", returned as "/p/".
	fs::path Path = ToPath(Dir.EndsWith(TEXT("/")) ? Dir.LeftChop(1) : Dir);
	return WithTrailingSlash(ToFString(Path.parent_path()));
}

bool PackageNameToFilename(const FString& PackageName, const FString& ContentDir, FString& OutFilename,
						   FString& OutError)
{
	// The prefix is case-sensitive, so "/game/Maps/Arena" is refused.
	const FString Prefix = TEXT("/Game/");
	if (!PackageName.StartsWith(Prefix, ESearchCase::CaseSensitive))
	{
		OutError = FString::Printf(TEXT("unknown asset '%s' (content names start with /Game/)"), *PackageName);
		return false;
	}
	const FString Relative = PackageName.RightChop(Prefix.Len());
	if (!IsSafeRelativeName(Relative))
	{
		OutError = FString::Printf(TEXT("unknown asset '%s'"), *PackageName);
		return false;
	}

	// "/Game/Maps/Arena" with the content folder "/p/Content/" gives "/p/Content/Maps/Arena.json".
	const fs::path File = ToPath(ContentDir) / ToPath(Relative + TEXT(".json"));
	std::error_code Error;
	if (!fs::is_regular_file(File, Error))
	{
		OutError = FString::Printf(TEXT("unknown asset '%s' (there is no file %s)"), *PackageName,
								   *ToDisplayFilename(ToFString(File)));
		return false;
	}
	// Checked after the file is known to exist, with links resolved, so a link pointing outside
	// gets the same bare "unknown asset" message as an unsafe name.
	if (!IsInside(File, ToPath(ContentDir)))
	{
		OutError = FString::Printf(TEXT("unknown asset '%s'"), *PackageName);
		return false;
	}
	OutFilename = ToFString(File);
	return true;
}

bool FilenameToPackageName(const FString& Filename, const FString& ContentDir, FString& OutPackageName,
						   FString& OutError)
{
	std::error_code Error;
	// A relative Filename is taken against the working folder.
	const fs::path File = fs::absolute(ToPath(Filename), Error);
	if (Error || !fs::is_regular_file(File, Error))
	{
		OutError = FString::Printf(TEXT("%s: no such file"), *Filename);
		return false;
	}
	if (File.extension() != ".json")
	{
		OutError = FString::Printf(TEXT("%s: a content file ends with .json"), *Filename);
		return false;
	}
	const fs::path RealFile = fs::weakly_canonical(File, Error);
	const fs::path RealContent = fs::weakly_canonical(ToPath(ContentDir), Error);
	if (Error || !IsInside(File, ToPath(ContentDir)))
	{
		OutError = FString::Printf(TEXT("%s: not inside the content folder %s"), *Filename, *ContentDir);
		return false;
	}
	// Both sides are resolved, so "/p/Content/Maps/Arena.json" becomes "Maps/Arena" once the
	// extension is dropped, and then "/Game/Maps/Arena".
	fs::path Relative = RealFile.lexically_relative(RealContent);
	Relative.replace_extension();
	OutPackageName = FString(TEXT("/Game/")) + ToFString(Relative);
	return true;
}

FString ToDisplayFilename(const FString& Filename)
{
	// The project folder is the parent of the loader's content folder, so it follows any content
	// folder override.
	const FString ProjectDir = FContentLoader::GetProjectDir();
	std::error_code Error;
	const fs::path RealProject = fs::weakly_canonical(ToPath(ProjectDir), Error);
	const fs::path File = fs::weakly_canonical(fs::absolute(ToPath(Filename), Error), Error);
	if (!ProjectDir.IsEmpty() && !Error)
	{
		const fs::path Relative = File.lexically_relative(RealProject);
		// A result starting with ".." lies outside the project, and the absolute resolved path is
		// shown instead.
		if (!Relative.empty() && *Relative.begin() != "..")
		{
			return ToFString(Relative);
		}
	}
	return ToFString(File);
}

bool ReadTextFile(const FString& Filename, const FString& DisplayFilename, FString& OutText, FString& OutError)
{
	// Binary mode keeps every byte as stored, so the NUL search and the line count see the file as
	// it is.
	std::ifstream Stream(ToPath(Filename), std::ios::binary);
	if (!Stream)
	{
		OutError = FString::Printf(TEXT("%s: cannot be read"), *DisplayFilename);
		return false;
	}
	const std::string Bytes((std::istreambuf_iterator<char>(Stream)), std::istreambuf_iterator<char>());
	// A NUL would silently end the text there: whatever follows it would never be read.
	const size_t NulAt = Bytes.find('\0');
	if (NulAt != std::string::npos)
	{
		// Placed as the JSON reader places its errors: columns count characters, not bytes.
		int32 Line = 1;
		int32 Column = 1;
		for (size_t Index = 0; Index < NulAt; ++Index)
		{
			const uint8 Byte = (uint8)Bytes[Index];
			// Each '\n' starts a new line, while '\r' and UTF-8 continuation bytes (10xxxxxx) add
			// no column; for "ab\né" followed by a NUL, the NUL is reported at 2:2.
			if (Byte == '\n')
			{
				++Line;
				Column = 1;
			}
			else if (Byte != '\r' && (Byte & 0xC0) != 0x80)
			{
				++Column;
			}
		}
		OutError =
			FString::Printf(TEXT("%s:%d:%d: a NUL byte: a content file is text"), *DisplayFilename, Line, Column);
		return false;
	}
	// The bytes are read as UTF-8; since none of them is NUL, the c_str conversion sees the whole
	// file.
	OutText = FString(UTF8_TO_TCHAR(Bytes.c_str()));
	return true;
}
} // namespace UE::Content::Private
