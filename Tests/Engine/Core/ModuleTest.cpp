/*
 * Drives FModuleManager against small shared libraries built beside the tests. It covers loading
 * by name, case-insensitive lookup, unloading that unmaps the library, the initializer registry,
 * allocation operators defined in module libraries, the game-module target name and two failure
 * paths. The fixture adds the library folder to the search path before each test, and
 * IsLibraryLoaded asks the dynamic loader whether a library is mapped without mapping it.
 * Listeners capture test locals by reference, so each test removes its listener before returning.
 */
#include "CoreTestHelpers.h"

#include "HAL/PlatformMisc.h"
#include "Modules/ModuleManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <dlfcn.h>
#include <new>

namespace
{
const FString ModuleDir = TEXT(CORE_TEST_MODULE_DIR);

FString LibraryPath(const TCHAR* ModuleName)
{
	// A module named M is looked up as libM.so inside ModuleDir.
	return ModuleDir / FString::Printf(TEXT("lib%s.so"), ModuleName);
}

bool IsLibraryLoaded(const TCHAR* ModuleName)
{
	// RTLD_NOLOAD returns a handle only for a library that is already mapped and never maps one.
	// dlclose releases the reference that a successful call adds.
	void* Handle = dlopen(*LibraryPath(ModuleName), RTLD_NOLOAD | RTLD_NOW);
	if (Handle)
	{
		dlclose(Handle);
	}
	return Handle != nullptr;
}

class CoreModule : public ::testing::Test
{
protected:
	void SetUp() override { FModuleManager::Get().AddModuleSearchPath(ModuleDir); }
};
} // namespace

TEST_F(CoreModule, LoadsARegisteredModuleLibraryByName)
{
	FModuleManager& Manager = FModuleManager::Get();
	TArray<FName> ProcessedModules;
	const FDelegateHandle Listener = Manager.OnProcessLoadedObjectsCallback().AddLambda(
		[&ProcessedModules](FName ModuleName, bool bCanProcess)
		{
			// The library's static registrations already exist when listeners are told.
			EXPECT_NE(FModuleInitializerEntry::FindEntry(*ModuleName.ToString()), nullptr);
			EXPECT_TRUE(bCanProcess);
			ProcessedModules.Add(ModuleName);
		});

	// Nothing is registered or mapped before the load, so the checks below see only this load's
	// effects.
	ASSERT_EQ(FModuleInitializerEntry::FindModule(TEXT("CoreTestModule")), nullptr);
	ASSERT_FALSE(IsLibraryLoaded(TEXT("CoreTestModule")));
	const int32 ModulesBefore = Manager.GetModuleCount();

	IModuleInterface* Module = Manager.LoadModule(TEXT("CoreTestModule"));
	ASSERT_NE(Module, nullptr);
	EXPECT_FALSE(Module->IsGameModule());
	EXPECT_TRUE(Manager.IsModuleLoaded(TEXT("CoreTestModule")));
	EXPECT_EQ(Manager.GetModule(TEXT("CoreTestModule")), Module);
	// Lookup ignores letter case and returns the existing object without loading again.
	EXPECT_EQ(Manager.LoadModule(TEXT("coretestmodule")), Module);
	EXPECT_EQ(Manager.GetModuleCount(), ModulesBefore + 1);
	EXPECT_EQ(ProcessedModules, (TArray<FName>{FName(TEXT("CoreTestModule"))}));
	EXPECT_TRUE(IsLibraryLoaded(TEXT("CoreTestModule")));

	// The initializer entry carries both names, and each call makes a new module object.
	const FModuleInitializerEntry* Entry = FModuleInitializerEntry::FindEntry(TEXT("CoreTestModule"));
	ASSERT_NE(Entry, nullptr);
	EXPECT_STREQ(Entry->GetName(), "CoreTestModule");
	EXPECT_STREQ(Entry->GetModuleName(), "CoreTestModule");
	FInitializeModuleFunctionPtr Initializer = FModuleInitializerEntry::FindModule(TEXT("CoreTestModule"));
	ASSERT_NE(Initializer, nullptr);
	// The initializer builds a fresh object on each call, separate from the manager's. The test
	// owns these objects and deletes them.
	IModuleInterface* FirstObject = Initializer();
	IModuleInterface* SecondObject = Initializer();
	ASSERT_NE(FirstObject, nullptr);
	EXPECT_NE(FirstObject, SecondObject);
	EXPECT_NE(FirstObject, Module);
	delete FirstObject;
	delete SecondObject;

	// Unloading drops the registration and unmaps the library, so a second unload finds nothing
	// and returns false.
	EXPECT_TRUE(Manager.UnloadModule(TEXT("CoreTestModule")));
	EXPECT_FALSE(Manager.IsModuleLoaded(TEXT("CoreTestModule")));
	EXPECT_EQ(Manager.GetModuleCount(), ModulesBefore);
	EXPECT_EQ(FModuleInitializerEntry::FindModule(TEXT("CoreTestModule")), nullptr);
	EXPECT_FALSE(IsLibraryLoaded(TEXT("CoreTestModule")));
	EXPECT_FALSE(Manager.UnloadModule(TEXT("CoreTestModule")));
	Manager.OnProcessLoadedObjectsCallback().Remove(Listener);
}

TEST_F(CoreModule, ModuleLibrariesReplaceOperatorNewWithFMemory)
{
	ASSERT_NE(FModuleManager::Get().LoadModule(TEXT("CoreTestModule")), nullptr);
	// Takes an extra reference to the mapped library. The dlclose below releases it, so the unload
	// can still unmap the library.
	void* Handle = dlopen(*LibraryPath(TEXT("CoreTestModule")), RTLD_NOLOAD | RTLD_NOW);
	ASSERT_NE(Handle, nullptr);

	using FNew = void* (*)(std::size_t);
	using FDelete = void (*)(void*);
	using FAlignedNew = void* (*)(std::size_t, std::align_val_t);
	using FAlignedDelete = void (*)(void*, std::align_val_t);
	// The plain and aligned new and delete operators are looked up by their mangled names and cast
	// to the matching signatures.
	const FNew New = reinterpret_cast<FNew>(dlsym(Handle, "_Znwm"));
	const FDelete Delete = reinterpret_cast<FDelete>(dlsym(Handle, "_ZdlPv"));
	const FAlignedNew AlignedNew = reinterpret_cast<FAlignedNew>(dlsym(Handle, "_ZnwmSt11align_val_t"));
	const FAlignedDelete AlignedDelete = reinterpret_cast<FAlignedDelete>(dlsym(Handle, "_ZdlPvSt11align_val_t"));
	ASSERT_NE(New, nullptr);
	ASSERT_NE(Delete, nullptr);
	ASSERT_NE(AlignedNew, nullptr);
	ASSERT_NE(AlignedDelete, nullptr);

	// The operators found are the library's own definitions, not the C++ runtime's.
	Dl_info Info;
	ASSERT_NE(dladdr(reinterpret_cast<void*>(New), &Info), 0);
	EXPECT_TRUE(FString(Info.dli_fname).EndsWith(TEXT("libCoreTestModule.so"))) << Info.dli_fname;
	EXPECT_NE(dlsym(Handle, "ThisIsAnUnrealEngineModule"), nullptr);
	EXPECT_NE(dlsym(Handle, "IMPLEMENT_MODULE_CoreTestModule"), nullptr);

	// new(0) still returns a writable block, and FMemory::GetAllocSize accepts it, which shows the
	// block came from FMemory.
	void* Empty = New(0);
	ASSERT_NE(Empty, nullptr);
	*static_cast<uint8*>(Empty) = 0x5A;
	EXPECT_GE(FMemory::GetAllocSize(Empty), 1u);
	Delete(Empty);
	void* Aligned = AlignedNew(100, std::align_val_t(128));
	ASSERT_NE(Aligned, nullptr);
	EXPECT_EQ(reinterpret_cast<uintptr_t>(Aligned) % 128, 0u);
	AlignedDelete(Aligned, std::align_val_t(128));

	dlclose(Handle);
	EXPECT_TRUE(FModuleManager::Get().UnloadModule(TEXT("CoreTestModule")));
}

TEST_F(CoreModule, PrimaryGameModuleRecordsTheTargetName)
{
	IModuleInterface* Module = FModuleManager::Get().LoadModule(TEXT("CoreTestGameModule"));
	ASSERT_NE(Module, nullptr);
	EXPECT_TRUE(Module->IsGameModule());
	// Loading the game module sets the process-wide target name.
	EXPECT_STREQ(FPlatformMisc::GetUBTTargetName(), "CoreTestTarget");
	const FModuleInitializerEntry* Entry = FModuleInitializerEntry::FindEntry(TEXT("CoreTestGameModule"));
	ASSERT_NE(Entry, nullptr);
	EXPECT_STREQ(Entry->GetModuleName(), "CoreTestGameModule");
	EXPECT_TRUE(FModuleManager::Get().UnloadModule(TEXT("CoreTestGameModule")));
}

TEST_F(CoreModule, MissingLibraryFailsWithAClearError)
{
	FRecordingOutputDevice Recorder;
	EModuleLoadResult Reason = EModuleLoadResult::Success;
	// Sets the reason to FileNotFound and logs one error line naming the module, the library path
	// it tried and the system error text.
	EXPECT_EQ(FModuleManager::Get().LoadModuleWithFailureReason(TEXT("CoreTestNoSuchModule"), Reason), nullptr);
	EXPECT_EQ(Reason, EModuleLoadResult::FileNotFound);
	ASSERT_EQ(Recorder.Lines.Num(), 1);
	const FString& Line = Recorder.Lines[0];
	EXPECT_TRUE(Line.StartsWith(TEXT("LogModuleManager: Error: Unable to load module 'CoreTestNoSuchModule'")))
		<< *Line;
	EXPECT_TRUE(Line.Contains(TEXT("libCoreTestNoSuchModule.so"))) << *Line;
	EXPECT_TRUE(Line.Contains(TEXT("No such file or directory"))) << *Line;
	EXPECT_FALSE(FModuleManager::Get().IsModuleLoaded(TEXT("CoreTestNoSuchModule")));
	EXPECT_FALSE(FModuleManager::Get().ModuleExists(TEXT("CoreTestNoSuchModule")));
}

TEST_F(CoreModule, LibraryWithoutAnInitializerFailsWithAClearError)
{
	FRecordingOutputDevice Recorder;
	int32 Processed = 0;
	const FDelegateHandle Listener =
		FModuleManager::Get().OnProcessLoadedObjectsCallback().AddLambda([&Processed](FName, bool) { ++Processed; });
	// The library does open, since the listener runs once, but with no registered initializer the
	// load fails and logs one error line.
	EXPECT_EQ(FModuleManager::Get().LoadModule(TEXT("CoreTestNoEntry")), nullptr);
	EXPECT_EQ(Processed, 1);
	ASSERT_EQ(Recorder.Lines.Num(), 1);
	EXPECT_TRUE(Recorder.Lines[0].Contains(TEXT("Unable to load module 'CoreTestNoEntry'"))) << *Recorder.Lines[0];
	EXPECT_TRUE(Recorder.Lines[0].Contains(TEXT("registers no initializer"))) << *Recorder.Lines[0];
	FModuleManager::Get().OnProcessLoadedObjectsCallback().Remove(Listener);
}

TEST_F(CoreModule, CoreIsAModuleLinkedIntoTheProgram)
{
	TArray<FName> Processed;
	const FDelegateHandle Listener = FModuleManager::Get().OnProcessLoadedObjectsCallback().AddLambda(
		[&Processed](FName ModuleName, bool) { Processed.Add(ModuleName); });
	IModuleInterface* Core = FModuleManager::Get().LoadModule(TEXT("Core"));
	ASSERT_NE(Core, nullptr);
	// Its initializer was registered at startup, so no library was opened for it.
	EXPECT_TRUE(Processed.IsEmpty());
	// The typed helpers return the same object as LoadModule.
	EXPECT_EQ(&FModuleManager::LoadModuleChecked<FDefaultModuleImpl>(TEXT("Core")), Core);
	EXPECT_EQ(FModuleManager::GetModulePtr<FDefaultModuleImpl>(TEXT("Core")), Core);
	FModuleManager::Get().OnProcessLoadedObjectsCallback().Remove(Listener);
}
