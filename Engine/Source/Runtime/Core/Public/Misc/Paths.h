// FPaths: path strings and the project's folders. Folders end in '/'.

#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"

#include <initializer_list>

class FPaths
{
public:
	// The folder holding Korvane.uproject: $KORVANE_PROJECT_DIR when it holds one, else the current
	// directory or the nearest parent that does. An error is logged when none is found, and the
	// current directory is used.
	CORE_API static FString ProjectDir();
	// ProjectDir() + "Content/".
	CORE_API static FString ProjectContentDir();
	// ProjectDir() + "Saved/".
	CORE_API static FString ProjectSavedDir();
	// ProjectDir() + "Korvane.uproject".
	CORE_API static FString GetProjectFilePath();

	// The final component ("Dir/Name.ext" gives "Name.ext").
	CORE_API static FString GetCleanFilename(const FString& InPath);
	// The final component without its extension ("Dir/Name.ext" gives "Name"; with bRemovePath
	// false, "Dir/Name").
	CORE_API static FString GetBaseFilename(const FString& InPath, bool bRemovePath = true);
	// Everything before the final component, without a trailing '/' ("Dir/Name.ext" gives "Dir").
	CORE_API static FString GetPath(const FString& InPath);
	// The extension of the final component, without the dot unless bIncludeDot.
	CORE_API static FString GetExtension(const FString& InPath, bool bIncludeDot = false);
	CORE_API static FString ChangeExtension(const FString& InPath, const FString& InNewExtension);
	// The last folder or file name of a path, ignoring a trailing '/'.
	CORE_API static FString GetPathLeaf(const FString& InPath);

	CORE_API static bool FileExists(const FString& InPath);
	CORE_API static bool DirectoryExists(const FString& InPath);
	CORE_API static bool IsRelative(const FString& InPath);

	// Backslashes become '/'.
	CORE_API static void NormalizeFilename(FString& InPath);
	// Backslashes become '/', and a trailing '/' is removed.
	CORE_API static void NormalizeDirectoryName(FString& InPath);
	// Removes "." components and folds "Dir/.." away; false if ".." climbs above the start.
	CORE_API static bool CollapseRelativeDirectories(FString& InPath);
	// An absolute, collapsed path; relative paths are taken from the current directory.
	CORE_API static FString ConvertRelativePathToFull(const FString& InPath);
	CORE_API static FString ConvertRelativePathToFull(const FString& BasePath, const FString& InPath);

	// Joins the parts with exactly one '/' between each two.
	template<typename... PathTypes>
	static FString Combine(PathTypes&&... InPaths)
	{
		const TCHAR* Paths[] = {GetCharPtr(InPaths)...};
		return CombineInternal(Paths, (int32)sizeof...(InPaths));
	}

private:
	static FORCEINLINE const TCHAR* GetCharPtr(const FString& Path) { return *Path; }
	static FORCEINLINE const TCHAR* GetCharPtr(const TCHAR* Path) { return Path ? Path : TEXT(""); }

	CORE_API static FString CombineInternal(const TCHAR** Paths, int32 NumPaths);
};
