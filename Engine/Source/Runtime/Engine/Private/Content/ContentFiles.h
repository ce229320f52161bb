// Where content lives on disk: the project and content folders, and package names to file names and back.
#pragma once

#include "CoreMinimal.h"

namespace UE::Content::Private
{
// The folder holding Korvane.uproject (with a trailing slash): from KORVANE_PROJECT_DIR, else the working
// folder or one of its parents, else the running program's folder or one of its parents. Empty when none.
FString FindProjectDir();
// FindProjectDir() + "Content/".
FString GetProjectContentDir();
// The folder above Dir (which ends with a slash), with a trailing slash.
FString GetParentDir(const FString& Dir);

// "/Game/Maps/Arena" -> "<content>/Maps/Arena.json". Names that could leave the content folder (.., a
// backslash, an empty part, a link pointing outside) are refused like names of assets that do not exist.
bool PackageNameToFilename(const FString& PackageName, const FString& ContentDir, FString& OutFilename,
						   FString& OutError);
// The inverse, for a file that lies inside the content folder and ends with ".json".
bool FilenameToPackageName(const FString& Filename, const FString& ContentDir, FString& OutPackageName,
						   FString& OutError);

// The file relative to the project folder ("Content/Maps/Arena.json") when it lies inside, else as given.
FString ToDisplayFilename(const FString& Filename);
// The whole file as text; false with "<file>: cannot be read", or with the line and column of a NUL byte.
bool ReadTextFile(const FString& Filename, const FString& DisplayFilename, FString& OutText, FString& OutError);
} // namespace UE::Content::Private
