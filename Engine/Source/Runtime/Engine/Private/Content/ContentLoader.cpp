/*
 * Loads content assets from JSON files under the content folder, and resolves the object and class
 * paths their properties name. One shared state holds a cache of loaded assets, a stack of
 * packages being loaded and a cut-off message. Nested loads happen when an asset's properties name
 * other assets; the stack catches cycles and limits their depth. LoadFile reads and parses a file,
 * picks a loader by its "Kind" field and discards the package if that loader fails. A static
 * object registers LoadAsset with the object system for /Game/ names, and SetContentDir discards
 * every cached asset.
 */
#include "Content/ContentLoader.h"

#include "Content/ContentAssetContext.h"
#include "Content/ContentAssetKinds.h"
#include "Content/ContentLevel.h"
#include "ContentFiles.h"
#include "Engine/World.h"
#include "EngineLogs.h"
#include "Serialization/JsonReader.h"
#include "Serialization/JsonSerializer.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UObjectHash.h"

namespace
{
const TCHAR* const GamePrefix = TEXT("/Game/");

struct FContentLoaderState
{
	// Empty means the project's content folder; otherwise it ends with a slash, as SetContentDir
	// stores it.
	FString ContentDirOverride;
	// The asset of every package loaded so far.
	TMap<FString, TWeakObjectPtr<UObject>> LoadedAssets;
	// Packages being loaded now, outermost first: a package that names one of them refers back to itself.
	TArray<FString> Loading;
	// Why a chain too deep was cut off: reported as it is by the outermost load, rather than quoted once by
	// every asset of the chain.
	FString CutOffError;
};

FContentLoaderState& GetState()
{
	// Leaked, as the object system is: loads may happen during static destruction of other libraries.
	static FContentLoaderState* State = new FContentLoaderState();
	return *State;
}

// "Line 12, column 7: what" from the Json reader becomes "<file>:12:7: what".
FString FormatJsonError(const FString& DisplayFilename, const FString& ReaderMessage)
{
	int32 Line = 0;
	int32 Column = 0;
	const FString LinePrefix = TEXT("Line ");
	const FString ColumnPrefix = TEXT(", column ");
	const int32 ColumnAt = ReaderMessage.Find(ColumnPrefix, ESearchCase::CaseSensitive);
	const int32 ColonAt = ReaderMessage.Find(TEXT(": "), ESearchCase::CaseSensitive);
	if (ReaderMessage.StartsWith(LinePrefix, ESearchCase::CaseSensitive) && ColumnAt != INDEX_NONE &&
		ColonAt > ColumnAt)
	{
		Line = FCString::Atoi(*ReaderMessage.Mid(LinePrefix.Len(), ColumnAt - LinePrefix.Len()));
		Column =
			FCString::Atoi(*ReaderMessage.Mid(ColumnAt + ColumnPrefix.Len(), ColonAt - ColumnAt - ColumnPrefix.Len()));
		return FString::Printf(TEXT("%s:%d:%d: %s"), *DisplayFilename, Line, Column, *ReaderMessage.Mid(ColonAt + 2));
	}
	return FString::Printf(TEXT("%s: %s"), *DisplayFilename, *ReaderMessage);
}

// Marks everything a failed load made, so that none of it can be found or played.
void DiscardPackage(UPackage* Package)
{
	TArray<UObject*> Inner;
	// Nested objects are included, so subobjects of subobjects are marked too, not only direct
	// children.
	GetObjectsWithOuter(Package, Inner, /*bIncludeNestedObjects*/ true);
	for (UObject* const Object : Inner)
	{
		Object->MarkAsGarbage();
	}
	Package->MarkAsGarbage();
}

UObject* LoadFile(const FString& PackageName, const FString& Filename, FString& OutError)
{
	const FString DisplayFilename = UE::Content::Private::ToDisplayFilename(Filename);

	FString Text;
	if (!UE::Content::Private::ReadTextFile(Filename, DisplayFilename, Text, OutError))
	{
		return nullptr;
	}

	const TSharedRef<TJsonReader<>> Reader = TJsonReaderFactory<>::Create(Text);
	TSharedPtr<FJsonValue> RootValue;
	if (!FJsonSerializer::Deserialize(Reader, RootValue) || !RootValue.IsValid())
	{
		OutError = FormatJsonError(DisplayFilename, Reader->GetErrorMessage());
		return nullptr;
	}

	// This context has no package and no root; it only checks the root's shape and reads 'Kind',
	// placing its errors in the file.
	FContentAssetContext Context(PackageName, DisplayFilename, nullptr, nullptr);
	TSharedPtr<FJsonObject> Root;
	if (!Context.ReadObject(*RootValue, TEXT("the asset"), Root))
	{
		OutError = Context.GetError();
		return nullptr;
	}

	FString Kind;
	const TSharedPtr<FJsonValue> KindValue = Context.GetRequiredField(*Root, TEXT("Kind"), FString());
	if (!KindValue.IsValid() || !Context.ReadString(*KindValue, TEXT("'Kind'"), Kind))
	{
		OutError = Context.GetError();
		return nullptr;
	}
	// Loaders are looked up by exact, case-sensitive kind name; the error lists the known kinds,
	// sorted.
	const FContentAssetKindLoader* const Loader = FContentAssetKinds::Find(Kind);
	if (!Loader)
	{
		Context.Error(KindValue.Get(), FString::Printf(TEXT("unknown asset kind '%s' (known kinds: %s)"), *Kind,
													   *FString::Join(FContentAssetKinds::GetKindNames(), TEXT(", "))));
		OutError = Context.GetError();
		return nullptr;
	}

	// The package is created only once the kind is known, so failures before this point leave
	// nothing to discard.
	UPackage* const Package = CreatePackage(*PackageName);
	FContentAssetContext AssetContext(PackageName, DisplayFilename, Package, Root);
	UObject* const Asset = (*Loader)(AssetContext);
	// A loader that reports an error fails the load even if it returned an object; in either
	// failure everything made in the package is marked as garbage.
	if (!Asset || AssetContext.HasError())
	{
		OutError = AssetContext.HasError()
					   ? AssetContext.GetError()
					   : FString::Printf(TEXT("%s: the %s could not be loaded"), *DisplayFilename, *Kind);
		DiscardPackage(Package);
		return nullptr;
	}
	UE_LOG(LogContent, Verbose, TEXT("Loaded %s (%s) from %s"), *PackageName, *Kind, *DisplayFilename);
	return Asset;
}

// Registers the loader with the object system when the Engine library loads.
struct FContentPackageLoaderRegistration
{
	FContentPackageLoaderRegistration()
	{
		UE::CoreUObject::FPackageLoaders::Register(
			[](const FString& PackageName)
			{
				// Names outside /Game/ get false at once, without a load attempt or a log line.
				if (!PackageName.StartsWith(GamePrefix, ESearchCase::CaseSensitive))
				{
					return false;
				}
				FString Error;
				if (!FContentLoader::LoadAsset(PackageName, Error))
				{
					// The callback can only answer true or false, so the reason is logged here.
					UE_LOG(LogContent, Error, TEXT("%s"), *Error);
					return false;
				}
				return true;
			});
	}
};
// Its constructor runs during static initialisation of the library.
FContentPackageLoaderRegistration GContentPackageLoaderRegistration;
} // namespace

FString FContentLoader::GetContentDir()
{
	const FString& Override = GetState().ContentDirOverride;
	return Override.IsEmpty() ? UE::Content::Private::GetProjectContentDir() : Override;
}

void FContentLoader::SetContentDir(const FString& Dir)
{
	FString Normalised = Dir;
	// An empty Dir is stored as empty, which sends GetContentDir back to the project's content
	// folder.
	if (!Normalised.IsEmpty() && !Normalised.EndsWith(TEXT("/")))
	{
		Normalised += TEXT("/");
	}
	FContentLoaderState& State = GetState();
	State.ContentDirOverride = Normalised;

	// What was loaded from the old folder is discarded: the same names now mean other files.
	for (const auto& Pair : State.LoadedAssets)
	{
		if (UObject* const Asset = Pair.Value.Get())
		{
			DiscardPackage(Asset->GetOutermost());
		}
	}
	State.LoadedAssets.Reset();
}

FString FContentLoader::FindProjectDir()
{
	return UE::Content::Private::FindProjectDir();
}

FString FContentLoader::GetProjectDir()
{
	// The project folder is taken as the content folder's parent, so "/tmp/x/Content/" gives
	// "/tmp/x/".
	return UE::Content::Private::GetParentDir(GetContentDir());
}

UObject* FContentLoader::LoadAsset(const FString& PackageName, FString& OutError)
{
	FContentLoaderState& State = GetState();
	// A cached entry whose object is gone, collected or discarded, is dropped, and the file is
	// read again.
	if (const TWeakObjectPtr<UObject>* const Loaded = State.LoadedAssets.Find(PackageName))
	{
		if (UObject* const Asset = Loaded->Get())
		{
			return Asset;
		}
		State.LoadedAssets.Remove(PackageName);
	}

	FString Filename;
	// The name is checked and its file found before the cycle check, so a missing or unsafe name
	// fails first.
	if (!UE::Content::Private::PackageNameToFilename(PackageName, GetContentDir(), Filename, OutError))
	{
		return nullptr;
	}

	for (const FString& Outer : State.Loading)
	{
		// With Loading = [A, B] and B naming A, the error reads "'A' refers back to itself (A -> B
		// -> A)".
		if (Outer.Equals(PackageName, ESearchCase::CaseSensitive))
		{
			OutError = FString::Printf(TEXT("'%s' refers back to itself (%s -> %s)"), *PackageName,
									   *FString::Join(State.Loading, TEXT(" -> ")), *PackageName);
			return nullptr;
		}
	}

	// When Loading already holds MaxLoadDepth names, the next nested load is refused; the message
	// counts it as depth MaxLoadDepth + 1 and names its parent and the first package of the chain.
	if (State.Loading.Num() >= MaxLoadDepth)
	{
		OutError = FString::Printf(
			TEXT("%s: cut off at depth %d: assets load one inside another at most %d deep (named by %s, in a chain "
				 "from %s)"),
			*UE::Content::Private::ToDisplayFilename(Filename), State.Loading.Num() + 1, MaxLoadDepth,
			*State.Loading.Last(), *State.Loading[0]);
		// Kept so that the outermost load can report this cause instead of the failures it sets
		// off in each asset above it.
		State.CutOffError = OutError;
		return nullptr;
	}

	// Pushed before LoadFile and popped after it, because loading this file may call LoadAsset
	// again for the assets its properties name.
	State.Loading.Add(PackageName);
	UObject* const Asset = LoadFile(PackageName, Filename, OutError);
	State.Loading.Pop();
	// Only when the outermost load returns: a failed load takes the cut-off message as its error,
	// while a load that succeeded anyway drops it; either way it is cleared for the next chain.
	if (State.Loading.IsEmpty() && !State.CutOffError.IsEmpty())
	{
		if (!Asset)
		{
			OutError = State.CutOffError;
		}
		State.CutOffError.Reset();
	}

	if (Asset)
	{
		// Only successes are cached, so a failed name is read again from its file next time.
		State.LoadedAssets.Add(PackageName, Asset);
	}
	return Asset;
}

UObject* FContentLoader::LoadObjectByPath(const FString& Path, FString& OutError)
{
	FString PackageName = Path;
	FString ObjectName;
	int32 Dot = INDEX_NONE;
	// The first dot splits the path: "/Game/Maps/Arena.Arena" gives the package "/Game/Maps/Arena"
	// and the object "Arena".
	if (Path.FindChar(TEXT('.'), Dot))
	{
		PackageName = Path.Left(Dot);
		ObjectName = Path.Mid(Dot + 1);
	}

	if (Path.StartsWith(GamePrefix, ESearchCase::CaseSensitive))
	{
		// "/Game/Package.Object": an object name has no path in it (a dot in a folder name is no object name).
		if (!ObjectName.IsEmpty() &&
			(ObjectName.Contains(TEXT("/")) || ObjectName.Contains(TEXT(".")) || PackageName.EndsWith(TEXT("/"))))
		{
			// For "/Game/Maps.v2/Arena" the object part "v2/Arena" holds a slash, so the whole
			// path is refused as an unknown asset.
			OutError = FString::Printf(TEXT("cannot load '%s': unknown asset '%s'"), *Path, *Path);
			return nullptr;
		}
		FString LoadError;
		UObject* const Asset = LoadAsset(PackageName, LoadError);
		if (!Asset)
		{
			OutError = FString::Printf(TEXT("cannot load '%s': %s"), *Path, *LoadError);
			return nullptr;
		}
		if (ObjectName.IsEmpty())
		{
			return Asset;
		}
		// The object is looked up by the full path among objects in memory, after the package load
		// above.
		if (UObject* const Found = StaticFindObject(nullptr, nullptr, *Path))
		{
			return Found;
		}
		OutError = FString::Printf(TEXT("unknown object '%s' (the package holds '%s')"), *Path, *Asset->GetName());
		return nullptr;
	}

	// Other paths are tried in memory first; /Script/ paths are never passed to StaticLoadObject,
	// while other paths go there without warnings.
	if (UObject* const Found = StaticFindObject(nullptr, nullptr, *Path))
	{
		return Found;
	}
	if (!Path.StartsWith(TEXT("/Script/"), ESearchCase::CaseSensitive))
	{
		if (UObject* const Loaded = StaticLoadObject(UObject::StaticClass(), nullptr, *Path, nullptr, LOAD_NoWarn))
		{
			return Loaded;
		}
	}
	OutError = FString::Printf(TEXT("unknown object '%s'"), *Path);
	return nullptr;
}

UClass* FContentLoader::LoadClassByPath(const FString& Path, const UClass* BaseClass, FString& OutError)
{
	UObject* Object = nullptr;
	// Script classes are only looked up in memory, and the search is limited to UClass objects.
	if (Path.StartsWith(TEXT("/Script/"), ESearchCase::CaseSensitive))
	{
		Object = StaticFindObject(UClass::StaticClass(), nullptr, *Path);
		if (!Object)
		{
			OutError = FString::Printf(TEXT("unknown class '%s'"), *Path);
			return nullptr;
		}
	}
	else
	{
		Object = LoadObjectByPath(Path, OutError);
		if (!Object)
		{
			return nullptr;
		}
	}

	UClass* const Class = Cast<UClass>(Object);
	if (!Class)
	{
		OutError = FString::Printf(TEXT("'%s' is not a class (it is a %s)"), *Path, *Object->GetClass()->GetName());
		return nullptr;
	}
	// A null BaseClass accepts any class.
	if (BaseClass && !Class->IsChildOf(BaseClass))
	{
		OutError = FString::Printf(TEXT("class '%s' does not derive from %s"), *Path, *BaseClass->GetName());
		return nullptr;
	}
	return Class;
}

bool FContentLoader::OpenLevel(UWorld* World, const FString& LevelName, FString& OutError)
{
	check(World);
	UObject* const Asset = LoadAsset(LevelName, OutError);
	if (!Asset)
	{
		return false;
	}
	const UContentLevel* const Level = Cast<UContentLevel>(Asset);
	if (!Level)
	{
		OutError = FString::Printf(TEXT("'%s' is not a level (it is a %s)"), *LevelName, *Asset->GetClass()->GetName());
		return false;
	}
	// OpenInto is called without an actor list, so the spawned actors are not handed back.
	return Level->OpenInto(World, OutError);
}

bool FContentLoader::FilenameToPackageName(const FString& Filename, FString& OutPackageName, FString& OutError)
{
	// Uses the current content folder, including any override.
	return UE::Content::Private::FilenameToPackageName(Filename, GetContentDir(), OutPackageName, OutError);
}
