// FModuleManager: loads module libraries by name and keeps their module objects.
//
// LoadModule(Name) uses an initializer already registered under Name (a module linked into the
// program) or else opens lib<Name>.so from the module search paths (the executable's folder first,
// then AddModuleSearchPath's), tells the process-loaded-objects listeners, and calls the
// initializer that the library's IMPLEMENT_MODULE registered. The module object is then started.

#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/Map.h"
#include "Containers/UnrealString.h"
#include "Delegates/Delegate.h"
#include "GenericPlatform/GenericPlatformMisc.h"
#include "Misc/AssertionMacros.h"
#include "Modules/Boilerplate/ModuleBoilerplate.h"
#include "Modules/ModuleInterface.h"
#include "Templates/SharedPointer.h"
#include "UObject/NameTypes.h"

#include <mutex>

typedef IModuleInterface* (*FInitializeModuleFunctionPtr)(void);

// A module's initializer, registered while its library loads. Each entry links itself into a
// process-wide list and unlinks itself when destroyed, so a library's entry leaves with the library.
class FModuleInitializerEntry
{
public:
	CORE_API FModuleInitializerEntry(const TCHAR* InName, FInitializeModuleFunctionPtr InFunction,
									 const TCHAR* InModuleName);
	CORE_API ~FModuleInitializerEntry();
	FModuleInitializerEntry(const FModuleInitializerEntry&) = delete;
	FModuleInitializerEntry& operator=(const FModuleInitializerEntry&) = delete;

	// The initializer registered under Name (ignoring case), or null.
	CORE_API static FInitializeModuleFunctionPtr FindModule(const TCHAR* Name);
	// The entry registered under Name (ignoring case), or null.
	CORE_API static const FModuleInitializerEntry* FindEntry(const TCHAR* Name);

	FORCEINLINE const TCHAR* GetName() const { return Name; }
	FORCEINLINE const TCHAR* GetModuleName() const { return ModuleName; }
	FORCEINLINE FInitializeModuleFunctionPtr GetInitializer() const { return InitializerFunction; }

private:
	FModuleInitializerEntry* PrevLink = nullptr;
	FModuleInitializerEntry* NextLink = nullptr;
	const TCHAR* Name;
	FInitializeModuleFunctionPtr InitializerFunction;
	const TCHAR* ModuleName;
};

enum class EModuleLoadResult
{
	Success,
	FileNotFound,
	FileIncompatible,
	CouldNotBeLoadedByOS,
	FailedToInitialize,
};

enum class ELoadModuleFlags
{
	None = 0x0,
	LogFailures = 1 << 0,
};

enum class EModuleChangeReason
{
	ModuleLoaded,
	ModuleUnloaded,
	PluginDirectoryChanged,
};

// Broadcast right after a module library is opened, before its initializer runs: the newly
// registered reflection data of the library can be processed here.
typedef TMulticastDelegate<void(FName ModuleName, bool bCanProcessNewlyLoadedObjects)> FProcessLoadedObjectsEvent;

class FModuleManager
{
public:
	DECLARE_EVENT_TwoParams(FModuleManager, FModulesChangedEvent, FName, EModuleChangeReason);

	CORE_API static FModuleManager& Get();

	// The module object, loading its library if needed; null (with an Error log line naming the
	// module and the reason) when it cannot be loaded.
	CORE_API IModuleInterface* LoadModule(const FName InModuleName,
										  ELoadModuleFlags InLoadModuleFlags = ELoadModuleFlags::None);
	CORE_API IModuleInterface* LoadModuleWithFailureReason(const FName InModuleName,
														   EModuleLoadResult& OutFailureReason,
														   ELoadModuleFlags InLoadModuleFlags = ELoadModuleFlags::None);
	// As LoadModule, but failing is fatal.
	CORE_API IModuleInterface& LoadModuleChecked(const FName InModuleName);

	// Shuts the module down, destroys its object and closes its library if this manager opened it.
	CORE_API bool UnloadModule(const FName InModuleName, bool bIsShutdown = false, bool bAllowUnloadCode = true);
	// Unloads every module, the most recently loaded first.
	CORE_API void UnloadModulesAtShutdown();

	CORE_API IModuleInterface* GetModule(const FName InModuleName);
	CORE_API bool IsModuleLoaded(const FName InModuleName) const;
	// True when the module is loaded, registered, or its library is in a search path.
	CORE_API bool ModuleExists(const TCHAR* ModuleName) const;
	CORE_API int32 GetModuleCount() const;

	CORE_API void AddModuleSearchPath(const FString& Path);
	FORCEINLINE void AddBinariesDirectory(const TCHAR* InDirectory, bool /*bIsGameDirectory*/)
	{
		AddModuleSearchPath(InDirectory);
	}
	CORE_API TArray<FString> GetModuleSearchPaths() const;

	FORCEINLINE FProcessLoadedObjectsEvent& OnProcessLoadedObjectsCallback() { return ProcessLoadedObjectsCallback; }
	FORCEINLINE FModulesChangedEvent& OnModulesChanged() { return ModulesChangedEvent; }

	template<typename TModuleInterface>
	static TModuleInterface& GetModuleChecked(const FName ModuleName)
	{
		IModuleInterface* Module = Get().GetModule(ModuleName);
		checkf(Module != nullptr, TEXT("Module '%s' is not loaded"), *ModuleName.ToString());
		return static_cast<TModuleInterface&>(*Module);
	}

	template<typename TModuleInterface>
	static TModuleInterface* GetModulePtr(const FName ModuleName)
	{
		return static_cast<TModuleInterface*>(Get().GetModule(ModuleName));
	}

	template<typename TModuleInterface>
	static TModuleInterface& LoadModuleChecked(const FName ModuleName)
	{
		return static_cast<TModuleInterface&>(Get().LoadModuleChecked(ModuleName));
	}

	template<typename TModuleInterface>
	static TModuleInterface* LoadModulePtr(const FName ModuleName)
	{
		return static_cast<TModuleInterface*>(Get().LoadModule(ModuleName));
	}

private:
	struct FModuleInfo
	{
		IModuleInterface* Module = nullptr;
		// Set when this manager opened the library.
		void* Handle = nullptr;
		FString Filename;
	};

	FModuleManager();
	// Opens lib<Name>.so from the search paths; on failure fills OutError and returns null.
	void* OpenModuleLibrary(const FString& ModuleName, FString& OutFilename, FString& OutError,
							EModuleLoadResult& OutFailureReason) const;

	mutable std::recursive_mutex Mutex;
	TMap<FName, TSharedRef<FModuleInfo>> Modules;
	TArray<FString> SearchPaths;
	FProcessLoadedObjectsEvent ProcessLoadedObjectsCallback;
	FModulesChangedEvent ModulesChangedEvent;
};

// A module with nothing to start or stop.
class FDefaultModuleImpl : public IModuleInterface
{
};

class FDefaultGameModuleImpl : public FDefaultModuleImpl
{
public:
	virtual bool IsGameModule() const override { return true; }
};

// Registers ModuleImplClass as the module named ModuleName: each call of the registered
// initializer returns a new ModuleImplClass.
#define IMPLEMENT_MODULE(ModuleImplClass, ModuleName)                                                                  \
	static IModuleInterface* Initialize##ModuleName##Module()                                                          \
	{                                                                                                                  \
		return new ModuleImplClass();                                                                                  \
	}                                                                                                                  \
	static FModuleInitializerEntry ModuleName##InitializerEntry(TEXT(#ModuleName), Initialize##ModuleName##Module,     \
																TEXT(#ModuleName));                                    \
	extern "C" void IMPLEMENT_MODULE_##ModuleName() {}                                                                 \
	PER_MODULE_BOILERPLATE

#define IMPLEMENT_GAME_MODULE(ModuleImplClass, ModuleName) IMPLEMENT_MODULE(ModuleImplClass, ModuleName)

// The build defines UE_TARGET_NAME as a bare token (-DUE_TARGET_NAME=KorvaneEditor).
#ifdef UE_TARGET_NAME
#define UE_TARGET_NAME_STRING PREPROCESSOR_TO_STRING(UE_TARGET_NAME)
#define UE_PRIMARY_GAME_MODULE_TARGET_NAME() TEXT(UE_TARGET_NAME_STRING)
#else
#define UE_PRIMARY_GAME_MODULE_TARGET_NAME()                                                                           \
	[]() -> const TCHAR*                                                                                               \
	{                                                                                                                  \
		static_assert(sizeof(TCHAR) == 0, "IMPLEMENT_PRIMARY_GAME_MODULE needs UE_TARGET_NAME defined by the build "   \
										  "(for example -DUE_TARGET_NAME=KorvaneEditor)");                             \
		return nullptr;                                                                                                \
	}()
#endif

// The game's main module: records the build target's name when the library loads, then registers
// the module as IMPLEMENT_GAME_MODULE does.
#define IMPLEMENT_PRIMARY_GAME_MODULE(ModuleImplClass, ModuleName, GameName)                                           \
	static struct FAutoSetTargetName##ModuleName                                                                       \
	{                                                                                                                  \
		FAutoSetTargetName##ModuleName()                                                                               \
		{                                                                                                              \
			FGenericPlatformMisc::SetUBTTargetName(UE_PRIMARY_GAME_MODULE_TARGET_NAME());                              \
		}                                                                                                              \
	} AutoSetTargetName##ModuleName;                                                                                   \
	IMPLEMENT_GAME_MODULE(ModuleImplClass, ModuleName)
