/*
 * Keeps a process-wide doubly linked list of module initializer entries, guarded by one mutex.
 * Each entry links itself in at the head when constructed and unlinks itself when destroyed, so
 * the list holds the entries that are alive. FindEntry walks from the head, so among entries with
 * the same name the most recently constructed one wins.
 */
#include "Modules/ModuleManager.h"

#include "Misc/CString.h"

#include <mutex>

namespace
{
// Both are constant-initialized, so entries of libraries loaded with the program can register
// before any of Core's own dynamic initialization has run.
constinit std::mutex GEntriesMutex;
constinit FModuleInitializerEntry* GFirstEntry = nullptr;
} // namespace

FModuleInitializerEntry::FModuleInitializerEntry(const TCHAR* InName, FInitializeModuleFunctionPtr InFunction,
												 const TCHAR* InModuleName)
	: Name(InName), InitializerFunction(InFunction), ModuleName(InModuleName)
{
	std::lock_guard Lock(GEntriesMutex);
	NextLink = GFirstEntry;
	if (GFirstEntry)
	{
		GFirstEntry->PrevLink = this;
	}
	GFirstEntry = this;
}

FModuleInitializerEntry::~FModuleInitializerEntry()
{
	std::lock_guard Lock(GEntriesMutex);
	// An entry with no PrevLink is the head, so the head pointer moves on to its successor.
	if (PrevLink)
	{
		PrevLink->NextLink = NextLink;
	}
	else
	{
		GFirstEntry = NextLink;
	}
	if (NextLink)
	{
		NextLink->PrevLink = PrevLink;
	}
}

const FModuleInitializerEntry* FModuleInitializerEntry::FindEntry(const TCHAR* Name)
{
	if (!Name)
	{
		return nullptr;
	}
	std::lock_guard Lock(GEntriesMutex);
	for (const FModuleInitializerEntry* Entry = GFirstEntry; Entry; Entry = Entry->NextLink)
	{
		// Names match case-insensitively: "Core" finds "core".
		if (FCString::Stricmp(Entry->Name, Name) == 0)
		{
			return Entry;
		}
	}
	return nullptr;
}

FInitializeModuleFunctionPtr FModuleInitializerEntry::FindModule(const TCHAR* Name)
{
	const FModuleInitializerEntry* Entry = FindEntry(Name);
	return Entry ? Entry->InitializerFunction : nullptr;
}
