// Finding objects by path, and loading them through the registered package loaders.
#include "ObjectInternals.h"
#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UObjectHash.h"

namespace
{
// "/Game/A.B:C.D" into "/Game/A", "B", "C", "D".
TArray<FString> SplitObjectPath(const FString& Path)
{
	// Both '.' and ':' end a segment, and empty segments are kept: '/Game/A..B' gives '/Game/A',
	// '', 'B', and an empty path gives one empty segment.
	TArray<FString> Segments;
	FString Current;
	for (const TCHAR Char : Path)
	{
		if (Char == TEXT('.') || Char == TEXT(':'))
		{
			Segments.Add(Current);
			Current.Empty();
		}
		else
		{
			Current.AppendChar(Char);
		}
	}
	Segments.Add(Current);
	return Segments;
}

// "/Script/Engine.Actor" from "Class'/Script/Engine.Actor'", and the path itself otherwise.
FString StripClassQuotes(const FString& Path)
{
	// Takes the text between the first quote and a quote that ends the path; the length test
	// rejects a path whose only quote is its last character. For "Class'/Script/Engine.Actor'" the
	// quote is at 5 and the length is 27, so Mid(6, 20) gives "/Script/Engine.Actor".
	const int32 Quote = Path.Find(TEXT("'"));
	if (Quote != INDEX_NONE && Path.Len() > Quote + 1 && Path[Path.Len() - 1] == TEXT('\''))
	{
		return Path.Mid(Quote + 1, Path.Len() - Quote - 2);
	}
	return Path;
}

bool IsPath(const FString& Name)
{
	// A leading slash, or any '.' or ':', makes StaticFindFirstObject resolve the name as a path
	// instead of matching bare names.
	return Name.StartsWith(TEXT("/")) || Name.Contains(TEXT(".")) || Name.Contains(TEXT(":"));
}

struct FRegisteredLoader
{
	int32 Handle;
	UE::CoreUObject::FPackageLoaders::FLoader Loader;
};

TArray<FRegisteredLoader>& GetPackageLoaders()
{
	// Heap-allocated on first use and never deleted, so the list exists whenever it is first asked
	// for and is not destroyed at exit.
	static TArray<FRegisteredLoader>* Loaders = new TArray<FRegisteredLoader>();
	return *Loaders;
}
} // namespace

UObject* StaticFindObjectFast(UClass* Class, UObject* InOuter, FName InName, bool ExactClass,
							  EObjectFlags ExclusiveFlags)
{
	return StaticFindObjectFastInternal(Class, InOuter, InName, ExactClass, ExclusiveFlags);
}

UObject* StaticFindObject(UClass* Class, UObject* InOuter, const TCHAR* Name, bool ExactClass)
{
	if (!Name || !*Name)
	{
		return nullptr;
	}
	// The quotes are stripped before splitting. Any empty segment, as from a leading '.' or a
	// doubled separator, fails the lookup instead of searching for an empty name.
	const FString Path = StripClassQuotes(FString(Name));
	const TArray<FString> Segments = SplitObjectPath(Path);
	for (const FString& Segment : Segments)
	{
		if (Segment.IsEmpty())
		{
			return nullptr;
		}
	}

	// Without an outer the first segment is a top-level object: a package.
	UObject* Outer = InOuter;
	// Every segment but the last names an outer inside the previous one, found with no class
	// filter. For '/Game/A.B:C' the loop finds '/Game/A', then B inside it, and Class and
	// ExactClass apply only to C.
	for (int32 Index = 0; Index + 1 < Segments.Num(); ++Index)
	{
		Outer = StaticFindObjectFastInternal(nullptr, Outer, FName(*Segments[Index]));
		if (!Outer)
		{
			return nullptr;
		}
	}
	return StaticFindObjectFastInternal(Class, Outer, FName(*Segments.Last()), ExactClass);
}

UObject* StaticFindFirstObject(UClass* Class, const TCHAR* Name)
{
	if (!Name || !*Name)
	{
		return nullptr;
	}
	const FString NameString(Name);
	if (IsPath(NameString))
	{
		return StaticFindObject(Class, nullptr, Name);
	}
	// Every object of the class and its subclasses is visited; the first match in iteration order
	// is kept and later matches are ignored, though the walk still runs to the end.
	const FName SearchName(Name);
	UObject* Result = nullptr;
	ForEachObjectOfClass(
		Class ? Class : UObject::StaticClass(),
		[&Result, SearchName](UObject* Object)
		{
			if (!Result && Object->GetFName() == SearchName)
			{
				Result = Object;
			}
		},
		true, RF_NoFlags);
	return Result;
}

UObject* StaticLoadObject(UClass* Class, UObject* InOuter, const TCHAR* Name, const TCHAR* Filename, uint32 LoadFlags,
						  UPackageMap* Sandbox, bool bAllowObjectReconciliation,
						  const FLinkerInstancingContext* InstancingContext)
{
	FString Path = StripClassQuotes(FString(Name ? Name : TEXT("")));
	// "/Game/Maps/Arena" names the asset "/Game/Maps/Arena.Arena".
	if (!InOuter && Path.StartsWith(TEXT("/")) && !Path.Contains(TEXT(".")))
	{
		// For '/Game/Maps/Arena' the last slash is at 10, so Mid(11) is 'Arena' and the path
		// becomes '/Game/Maps/Arena.Arena'.
		int32 LastSlash = INDEX_NONE;
		Path.FindLastChar(TEXT('/'), LastSlash);
		Path = Path + TEXT(".") + Path.Mid(LastSlash + 1);
	}

	UObject* Result = Path.IsEmpty() ? nullptr : StaticFindObject(nullptr, InOuter, *Path);
	if (!Result && !Path.IsEmpty())
	{
		// The package to load is the outermost package of the given outer, or else the first
		// segment: '/Game/A.B' loads '/Game/A'. The lookup is retried only if some loader reports
		// success.
		const FString PackageName = InOuter ? InOuter->GetOutermost()->GetName() : SplitObjectPath(Path)[0];
		if (UE::CoreUObject::FPackageLoaders::LoadPackage(PackageName))
		{
			Result = StaticFindObject(nullptr, InOuter, *Path);
		}
	}
	// An object of the wrong class counts as a failure and returns null; the warning is logged
	// only when neither LOAD_NoWarn nor LOAD_Quiet is set.
	if (Result && Class && !Result->IsA(Class))
	{
		if (!(LoadFlags & (LOAD_NoWarn | LOAD_Quiet)))
		{
			UE_LOG(LogUObjectGlobals, Warning, TEXT("Failed to load '%s': it is a %s, not a %s"), *Path,
				   *Result->GetClass()->GetName(), *Class->GetName());
		}
		return nullptr;
	}
	if (!Result && !(LoadFlags & (LOAD_NoWarn | LOAD_Quiet)))
	{
		UE_LOG(LogUObjectGlobals, Warning, TEXT("Failed to load '%s': no %s found there"), *Path,
			   Class ? *Class->GetName() : TEXT("object"));
	}
	return Result;
}

UClass* StaticLoadClass(UClass* BaseClass, UObject* InOuter, const TCHAR* Name, const TCHAR* Filename, uint32 LoadFlags,
						UPackageMap* Sandbox)
{
	// Loading with UClass as the class already turns a non-class result into null, so the cast
	// holds. The check below narrows the result to subclasses of BaseClass.
	UClass* Class =
		static_cast<UClass*>(StaticLoadObject(UClass::StaticClass(), InOuter, Name, Filename, LoadFlags, Sandbox));
	if (Class && BaseClass && !Class->IsChildOf(BaseClass))
	{
		if (!(LoadFlags & (LOAD_NoWarn | LOAD_Quiet)))
		{
			UE_LOG(LogUObjectGlobals, Warning, TEXT("Failed to load class '%s': %s is not a %s"), Name,
				   *Class->GetName(), *BaseClass->GetName());
		}
		return nullptr;
	}
	return Class;
}

namespace UE::CoreUObject
{
int32 FPackageLoaders::Register(FLoader Loader)
{
	// Handles start at 1 and rise by one per registration, so no two registrations get the same
	// handle and 0 is never returned.
	static int32 NextHandle = 1;
	const int32 Handle = NextHandle++;
	GetPackageLoaders().Add(FRegisteredLoader{Handle, MoveTemp(Loader)});
	return Handle;
}

void FPackageLoaders::Unregister(int32 Handle)
{
	TArray<FRegisteredLoader>& Loaders = GetPackageLoaders();
	// Only the first entry with that handle is removed; an unknown or already removed handle does
	// nothing.
	for (int32 Index = 0; Index < Loaders.Num(); ++Index)
	{
		if (Loaders[Index].Handle == Handle)
		{
			Loaders.RemoveAt(Index);
			return;
		}
	}
}

bool FPackageLoaders::LoadPackage(const FString& PackageName)
{
	// A copy: a loader may register or unregister loaders.
	const TArray<FRegisteredLoader> Loaders = GetPackageLoaders();
	for (const FRegisteredLoader& Entry : Loaders)
	{
		// Loaders are tried in registration order, and the first one that returns true ends the
		// search.
		if (Entry.Loader(PackageName))
		{
			return true;
		}
	}
	return false;
}
} // namespace UE::CoreUObject
