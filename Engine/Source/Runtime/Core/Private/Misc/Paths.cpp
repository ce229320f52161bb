/*
 * Finds the project directory and splits, joins and normalizes path strings. ProjectDir first
 * tries the project-directory environment variable, then walks from the working directory up
 * through GetPath until a directory holds the project file, and otherwise falls back to the
 * working directory with an error. ProjectContentDir, ProjectSavedDir and GetProjectFilePath each
 * call ProjectDir, so every call repeats that search. The splitting helpers accept both '/' and
 * '\\' as separators, while the normalizing ones rewrite '\\' to '/'.
 */
#include "Misc/Paths.h"

#include "CoreGlobals.h"
#include "GenericPlatform/GenericPlatformMisc.h"

#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

DEFINE_LOG_CATEGORY_STATIC(LogPaths, Log, All);

namespace
{
const TCHAR* const ProjectFileName = TEXT("Korvane.uproject");

FString WithTrailingSlash(FString Path)
{
	// Appends '/' only when it is missing, so "a" and "a/" both give "a/".
	if (!Path.EndsWith(TEXT("/")))
	{
		Path.AppendChar('/');
	}
	return Path;
}

FString CurrentDirectory()
{
	char Buffer[PATH_MAX + 1];
	// Falls back to "." when getcwd fails, for example when the path does not fit the buffer.
	return getcwd(Buffer, sizeof(Buffer)) ? FString(Buffer) : FString(TEXT("."));
}

bool HoldsProject(const FString& Dir)
{
	return FPaths::FileExists(WithTrailingSlash(Dir) + ProjectFileName);
}

int32 LastSeparator(const FString& InPath)
{
	// INDEX_NONE when the path has no separator; callers that add 1 to it then start at index 0.
	return InPath.FindLastCharByPredicate([](TCHAR Char) { return Char == '/' || Char == '\\'; });
}
} // namespace

FString FPaths::ProjectDir()
{
	const FString FromEnvironment = FGenericPlatformMisc::GetEnvironmentVariable(TEXT("KORVANE_PROJECT_DIR"));
	if (!FromEnvironment.IsEmpty())
	{
		// The variable is used only when the project file is really there; otherwise the error is
		// logged and the normal search runs.
		if (HoldsProject(FromEnvironment))
		{
			return WithTrailingSlash(ConvertRelativePathToFull(FromEnvironment));
		}
		UE_LOG(LogPaths, Error, TEXT("KORVANE_PROJECT_DIR is '%s', but there is no %s in it; searching from '%s'"),
			   *FromEnvironment, ProjectFileName, *CurrentDirectory());
	}
	const FString Start = CurrentDirectory();
	FString Dir = Start;
	while (true)
	{
		if (HoldsProject(Dir))
		{
			return WithTrailingSlash(Dir);
		}
		// Each step drops the last component: "/home/u" gives "/home", then "/", whose parent is
		// empty and ends the walk.
		const FString Parent = GetPath(Dir);
		if (Parent.IsEmpty() || Parent == Dir)
		{
			break;
		}
		Dir = Parent;
	}
	// Reached when the walk ended before the root, such as when the working directory fell back to
	// ".", which has no parent.
	if (HoldsProject(TEXT("/")))
	{
		return TEXT("/");
	}
	UE_LOG(LogPaths, Error, TEXT("No %s in '%s' or any of its parents (set KORVANE_PROJECT_DIR); using '%s'"),
		   ProjectFileName, *Start, *Start);
	return WithTrailingSlash(Start);
}

FString FPaths::ProjectContentDir()
{
	return ProjectDir() + TEXT("Content/");
}

FString FPaths::ProjectSavedDir()
{
	return ProjectDir() + TEXT("Saved/");
}

FString FPaths::GetProjectFilePath()
{
	return ProjectDir() + ProjectFileName;
}

FString FPaths::GetCleanFilename(const FString& InPath)
{
	return InPath.RightChop(LastSeparator(InPath) + 1);
}

FString FPaths::GetBaseFilename(const FString& InPath, bool bRemovePath)
{
	const FString Path = bRemovePath ? GetCleanFilename(InPath) : InPath;
	const int32 Separator = LastSeparator(Path);
	int32 Dot = INDEX_NONE;
	// The dot must come after the last separator: "dir.v2/file" keeps its name, and "a/b.tar.gz"
	// gives "a/b.tar".
	if (Path.FindLastChar('.', Dot) && Dot > Separator)
	{
		return Path.Left(Dot);
	}
	return Path;
}

FString FPaths::GetPath(const FString& InPath)
{
	const int32 Separator = LastSeparator(InPath);
	// "/a" gives "/", "/" gives an empty string, "a" gives an empty string and "a/b/c" gives
	// "a/b".
	if (Separator == 0)
	{
		// The parent of "/Name" is the root.
		return InPath.Len() > 1 ? FString(TEXT("/")) : FString();
	}
	return Separator == INDEX_NONE ? FString() : InPath.Left(Separator);
}

FString FPaths::GetExtension(const FString& InPath, bool bIncludeDot)
{
	const FString Filename = GetCleanFilename(InPath);
	int32 Dot = INDEX_NONE;
	if (Filename.FindLastChar('.', Dot))
	{
		return Filename.Mid(bIncludeDot ? Dot : Dot + 1);
	}
	return FString();
}

FString FPaths::ChangeExtension(const FString& InPath, const FString& InNewExtension)
{
	const int32 Separator = LastSeparator(InPath);
	int32 Dot = INDEX_NONE;
	// "x/y.txt" with "png" or ".png" gives "x/y.png"; an empty new extension just removes the old
	// one.
	FString Result = (InPath.FindLastChar('.', Dot) && Dot > Separator) ? InPath.Left(Dot) : InPath;
	if (!InNewExtension.IsEmpty())
	{
		if (!InNewExtension.StartsWith(TEXT(".")))
		{
			Result.AppendChar('.');
		}
		Result += InNewExtension;
	}
	return Result;
}

FString FPaths::GetPathLeaf(const FString& InPath)
{
	FString Path = InPath;
	// Trailing slashes go first, so "a/b/" gives "b".
	NormalizeDirectoryName(Path);
	return GetCleanFilename(Path);
}

bool FPaths::FileExists(const FString& InPath)
{
	struct stat Info;
	return stat(*InPath, &Info) == 0 && S_ISREG(Info.st_mode);
}

bool FPaths::DirectoryExists(const FString& InPath)
{
	struct stat Info;
	return stat(*InPath, &Info) == 0 && S_ISDIR(Info.st_mode);
}

bool FPaths::IsRelative(const FString& InPath)
{
	return !InPath.StartsWith(TEXT("/")) && !InPath.StartsWith(TEXT("\\"));
}

void FPaths::NormalizeFilename(FString& InPath)
{
	InPath.ReplaceCharInline('\\', '/', ESearchCase::CaseSensitive);
}

void FPaths::NormalizeDirectoryName(FString& InPath)
{
	NormalizeFilename(InPath);
	while (InPath.Len() > 1 && InPath.EndsWith(TEXT("/")))
	{
		InPath.LeftChopInline(1);
	}
}

bool FPaths::CollapseRelativeDirectories(FString& InPath)
{
	NormalizeFilename(InPath);
	const bool bAbsolute = InPath.StartsWith(TEXT("/"));
	const bool bTrailingSlash = InPath.Len() > 1 && InPath.EndsWith(TEXT("/"));
	TArray<FString> Parts;
	// Empty parts are culled, so "a//b" collapses to "a/b".
	InPath.ParseIntoArray(Parts, TEXT("/"), true);
	TArray<FString> Kept;
	for (const FString& Part : Parts)
	{
		if (Part.Equals(TEXT(".")))
		{
			continue;
		}
		if (Part.Equals(TEXT("..")))
		{
			// A ".." with nothing to cancel is kept on a relative path ("../x" stays) but fails an
			// absolute one: "/../x" returns false with InPath only slash-normalized.
			if (Kept.IsEmpty() || Kept.Last().Equals(TEXT("..")))
			{
				if (bAbsolute)
				{
					return false;
				}
				Kept.Add(Part);
				continue;
			}
			Kept.Pop();
			continue;
		}
		Kept.Add(Part);
	}
	// "a/./b/../c/" gives "a/c/".
	FString Result = FString::Join(Kept, TEXT("/"));
	if (bAbsolute)
	{
		Result = FString(TEXT("/")) + Result;
	}
	if (bTrailingSlash && !Result.EndsWith(TEXT("/")))
	{
		Result.AppendChar('/');
	}
	InPath = Result;
	return true;
}

FString FPaths::ConvertRelativePathToFull(const FString& InPath)
{
	return ConvertRelativePathToFull(CurrentDirectory(), InPath);
}

FString FPaths::ConvertRelativePathToFull(const FString& BasePath, const FString& InPath)
{
	FString Full = IsRelative(InPath) ? Combine(BasePath, InPath) : InPath;
	// A failed collapse leaves Full as combined, so "/../x" comes back unchanged.
	CollapseRelativeDirectories(Full);
	return Full;
}

FString FPaths::CombineInternal(const TCHAR** Paths, int32 NumPaths)
{
	FString Result;
	for (int32 Index = 0; Index < NumPaths; ++Index)
	{
		// The first part is taken even when empty; empty later parts are skipped.
		if (Index == 0)
		{
			Result = Paths[0];
		}
		else if (*Paths[Index])
		{
			Result /= Paths[Index];
		}
	}
	return Result;
}
