/*
 * Loads, tracks and unloads modules, each created by an initializer function that is either
 * already registered in the process or registered by a shared library that loading opens. A load
 * tries, in order, an already loaded module, a registered initializer, then lib<Name>.so along
 * SearchPaths, which starts with the process base directory. After a library opens, listeners are
 * told through ProcessLoadedObjectsCallback before the initializer is looked up again. A new
 * module is added to Modules, started and announced through ModulesChangedEvent; unloading shuts
 * it down, deletes it, may close its library and announces that too.
 */
#include "Modules/ModuleManager.h"

#include "CoreGlobals.h"
#include "HAL/PlatformProcess.h"
#include "Misc/Paths.h"

#include <dlfcn.h>

DEFINE_LOG_CATEGORY_STATIC(LogModuleManager, Log, All);

FModuleManager& FModuleManager::Get()
{
	// Never destroyed: modules still loaded at exit are not shut down by static destruction.
	static FModuleManager* Singleton = new FModuleManager();
	return *Singleton;
}

FModuleManager::FModuleManager()
{
	SearchPaths.Add(FPlatformProcess::BaseDir());
}

void FModuleManager::AddModuleSearchPath(const FString& Path)
{
	std::lock_guard Lock(Mutex);
	// Paths are compared after normalization but stored as given, so "/opt/mods/" counts as a
	// duplicate of "/opt/mods".
	FString Normalized = Path;
	FPaths::NormalizeDirectoryName(Normalized);
	for (const FString& Existing : SearchPaths)
	{
		FString ExistingNormalized = Existing;
		FPaths::NormalizeDirectoryName(ExistingNormalized);
		if (ExistingNormalized.Equals(Normalized))
		{
			return;
		}
	}
	SearchPaths.Add(Path);
}

TArray<FString> FModuleManager::GetModuleSearchPaths() const
{
	std::lock_guard Lock(Mutex);
	return SearchPaths;
}

void* FModuleManager::OpenModuleLibrary(const FString& ModuleName, FString& OutFilename, FString& OutError,
										EModuleLoadResult& OutFailureReason) const
{
	// Module "Foo" is looked for as "libFoo.so".
	const FString LibraryName = FString(TEXT("lib")) + ModuleName + TEXT(".so");
	FString NotFoundError;
	for (const FString& SearchPath : SearchPaths)
	{
		const FString Candidate = FPaths::Combine(SearchPath, LibraryName);
		// RTLD_NOW resolves every symbol during dlopen, so a missing symbol fails here; RTLD_LOCAL
		// keeps the library's symbols from resolving references in libraries opened later.
		void* Handle = dlopen(*Candidate, RTLD_NOW | RTLD_LOCAL);
		if (Handle)
		{
			OutFilename = Candidate;
			return Handle;
		}
		// Read at once so the message belongs to this dlopen call, whichever failure reason the
		// next test picks.
		const char* Error = dlerror();
		if (FPaths::FileExists(Candidate))
		{
			// The library is there but will not load (a missing symbol or dependency): that is the story.
			OutFailureReason = EModuleLoadResult::CouldNotBeLoadedByOS;
			OutError =
				FString::Printf(TEXT("'%s' could not be loaded: %s"), *Candidate, Error ? Error : "unknown error");
			return nullptr;
		}
		// Only the first not-found message is kept for the final error.
		if (NotFoundError.IsEmpty())
		{
			NotFoundError = Error ? Error : "not found";
		}
	}
	OutFailureReason = EModuleLoadResult::FileNotFound;
	OutError = FString::Printf(TEXT("%s was not found in the module search paths (%s): %s"), *LibraryName,
							   *FString::Join(SearchPaths, TEXT(", ")), *NotFoundError);
	return nullptr;
}

IModuleInterface* FModuleManager::LoadModule(const FName InModuleName, ELoadModuleFlags InLoadModuleFlags)
{
	EModuleLoadResult FailureReason = EModuleLoadResult::Success;
	return LoadModuleWithFailureReason(InModuleName, FailureReason, InLoadModuleFlags);
}

IModuleInterface* FModuleManager::LoadModuleWithFailureReason(const FName InModuleName,
															  EModuleLoadResult& OutFailureReason,
															  ELoadModuleFlags InLoadModuleFlags)
{
	std::lock_guard Lock(Mutex);
	// Reset so that an already loaded module reports Success.
	OutFailureReason = EModuleLoadResult::Success;
	if (IModuleInterface* Existing = GetModule(InModuleName))
	{
		return Existing;
	}
	const FString ModuleName = InModuleName.ToString();
	if (InModuleName.IsNone())
	{
		OutFailureReason = EModuleLoadResult::FileNotFound;
		UE_LOG(LogModuleManager, Error, TEXT("Unable to load a module without a name"));
		return nullptr;
	}

	TSharedRef<FModuleInfo> Info = MakeShared<FModuleInfo>();
	FInitializeModuleFunctionPtr Initializer = FModuleInitializerEntry::FindModule(*ModuleName);
	if (!Initializer)
	{
		FString Error;
		// OpenModuleLibrary sets OutFailureReason when it fails.
		Info->Handle = OpenModuleLibrary(ModuleName, Info->Filename, Error, OutFailureReason);
		if (!Info->Handle)
		{
			UE_LOG(LogModuleManager, Error, TEXT("Unable to load module '%s': %s"), *ModuleName, *Error);
			return nullptr;
		}
		// The library's static initializers have registered what it declares: let listeners take it in.
		ProcessLoadedObjectsCallback.Broadcast(InModuleName, true);
		Initializer = FModuleInitializerEntry::FindModule(*ModuleName);
		if (!Initializer)
		{
			// The library stays loaded: listeners may already hold on to what it registered.
			OutFailureReason = EModuleLoadResult::FailedToInitialize;
			UE_LOG(
				LogModuleManager, Error,
				TEXT("Unable to load module '%s': '%s' registers no initializer for it (no IMPLEMENT_MODULE(..., %s))"),
				*ModuleName, *Info->Filename, *ModuleName);
			return nullptr;
		}
	}

	Info->Module = Initializer();
	if (!Info->Module)
	{
		OutFailureReason = EModuleLoadResult::FailedToInitialize;
		UE_LOG(LogModuleManager, Error, TEXT("Unable to load module '%s': its initializer returned no module"),
			   *ModuleName);
		// Handle is null when the initializer was already registered, so only a library opened by
		// this call is closed.
		if (Info->Handle)
		{
			dlclose(Info->Handle);
		}
		return nullptr;
	}
	// Registered before startup, so that StartupModule can already find its own module.
	Modules.Add(InModuleName, Info);
	Info->Module->StartupModule();
	ModulesChangedEvent.Broadcast(InModuleName, EModuleChangeReason::ModuleLoaded);
	return Info->Module;
}

IModuleInterface& FModuleManager::LoadModuleChecked(const FName InModuleName)
{
	IModuleInterface* Module = LoadModule(InModuleName);
	checkf(Module != nullptr, TEXT("Module '%s' could not be loaded"), *InModuleName.ToString());
	return *Module;
}

bool FModuleManager::UnloadModule(const FName InModuleName, bool bIsShutdown, bool bAllowUnloadCode)
{
	std::lock_guard Lock(Mutex);
	TSharedRef<FModuleInfo>* Found = Modules.Find(InModuleName);
	if (!Found)
	{
		return false;
	}
	// The copy keeps the entry alive after it is removed from Modules.
	const TSharedRef<FModuleInfo> Info = *Found;
	Modules.Remove(InModuleName);
	Info->Module->ShutdownModule();
	// The object's code lives in the library: destroy it before the library goes.
	delete Info->Module;
	Info->Module = nullptr;
	// With bAllowUnloadCode false the library stays mapped and its handle is kept in the entry.
	if (Info->Handle && bAllowUnloadCode)
	{
		dlclose(Info->Handle);
		Info->Handle = nullptr;
	}
	ModulesChangedEvent.Broadcast(InModuleName, EModuleChangeReason::ModuleUnloaded);
	return true;
}

void FModuleManager::UnloadModulesAtShutdown()
{
	std::lock_guard Lock(Mutex);
	TArray<FName> Names;
	Modules.GenerateKeyArray(Names);
	// Every module gets PreUnloadCallback before any is shut down; both passes walk the key array
	// from its end.
	for (int32 Index = Names.Num() - 1; Index >= 0; --Index)
	{
		if (IModuleInterface* Module = GetModule(Names[Index]))
		{
			Module->PreUnloadCallback();
		}
	}
	for (int32 Index = Names.Num() - 1; Index >= 0; --Index)
	{
		UnloadModule(Names[Index], true);
	}
}

IModuleInterface* FModuleManager::GetModule(const FName InModuleName)
{
	std::lock_guard Lock(Mutex);
	const TSharedRef<FModuleInfo>* Found = Modules.Find(InModuleName);
	return Found ? (*Found)->Module : nullptr;
}

bool FModuleManager::IsModuleLoaded(const FName InModuleName) const
{
	std::lock_guard Lock(Mutex);
	return Modules.Contains(InModuleName);
}

bool FModuleManager::ModuleExists(const TCHAR* ModuleName) const
{
	std::lock_guard Lock(Mutex);
	if (!ModuleName || !*ModuleName)
	{
		return false;
	}
	// Reports a module that could be loaded, without loading it: one already loaded, one with a
	// registered initializer, or a matching library file in a search path.
	if (Modules.Contains(FName(ModuleName)) || FModuleInitializerEntry::FindModule(ModuleName))
	{
		return true;
	}
	const FString LibraryName = FString(TEXT("lib")) + ModuleName + TEXT(".so");
	for (const FString& SearchPath : SearchPaths)
	{
		if (FPaths::FileExists(FPaths::Combine(SearchPath, LibraryName)))
		{
			return true;
		}
	}
	return false;
}

int32 FModuleManager::GetModuleCount() const
{
	std::lock_guard Lock(Mutex);
	return Modules.Num();
}
