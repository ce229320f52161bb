// FContentLoader: the project's content, "/Game/Path/Name" being the file Content/Path/Name.json.
#pragma once

#include "CoreMinimal.h"

class UClass;
class UObject;
class UWorld;

// The loader is registered with CoreUObject's package loaders when the Engine library loads, so
// StaticLoadObject, LoadObject and LoadClass of "/Game/..." paths read content files. A package is loaded
// once; a file that cannot be loaded is refused with one message naming the file and the place, and leaves
// nothing behind. Asset names resolve inside the content folder only.
class ENGINE_API FContentLoader
{
public:
	// Assets that name other assets (a level its game mode, a class its parent...) load them inside their own
	// load: at most this many load one inside another. A deeper chain is refused where it is cut off, which
	// bounds the stack and the time a chain of files can ask for.
	static constexpr int32 MaxLoadDepth = 64;

	// The asset of a package ("/Game/Maps/Arena"): the level, or the class of an editor subclass. Null, with
	// the message in OutError, when the package cannot be loaded.
	static UObject* LoadAsset(const FString& PackageName, FString& OutError);

	// An object by path: "/Game/Maps/Arena" (a package's asset), "/Game/Blueprints/BP_Ship.BP_Ship_C",
	// "/Script/Korvane.STGGameDirector" (a native object) or another path StaticLoadObject knows.
	static UObject* LoadObjectByPath(const FString& Path, FString& OutError);

	// A class by path: a native class ("/Script/Korvane.STGPawn") or an editor subclass ("/Game/Blueprints/BP_Ship"
	// or "/Game/Blueprints/BP_Ship.BP_Ship_C"). It must be BaseClass or derive from it when BaseClass is given.
	static UClass* LoadClassByPath(const FString& Path, const UClass* BaseClass, FString& OutError);

	// Opens a level into a world: spawns its placed actors (their property values set before they finish
	// spawning) and records the level's game mode. Nothing is spawned when it fails.
	static bool OpenLevel(UWorld* World, const FString& LevelName, FString& OutError);

	// The package name of a content file ("Content/Maps/Arena.json", relative to the working folder, or
	// absolute) that lies inside the content folder; false with a message otherwise.
	static bool FilenameToPackageName(const FString& Filename, FString& OutPackageName, FString& OutError);

	// The content folder, with a trailing slash: the project's Content/ unless SetContentDir chose another.
	static FString GetContentDir();
	// Reads content from another folder (a test project); an empty string goes back to the project's. What
	// was loaded before is discarded (marked for destruction): nothing made from it may be in use any more.
	static void SetContentDir(const FString& Dir);
	// The project folder that file names in messages are relative to.
	static FString GetProjectDir();
	// The folder holding Korvane.uproject, with a trailing slash: from KORVANE_PROJECT_DIR, else the working
	// folder or a folder above it, else the running program's folder or a folder above it. Empty when none.
	static FString FindProjectDir();
};
