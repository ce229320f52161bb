/*
 * Keeps a process-wide map from category name to FLogCategoryBase, guarded by a mutex. Each
 * category adds itself on construction and removes itself on destruction, and FindCategory looks
 * names up in the map.
 */
#include "Logging/LogCategory.h"

#include "Containers/Map.h"

#include <mutex>

namespace
{
// Categories by name. Leaked on purpose: categories of libraries unloaded at exit unregister late.
struct FLogCategoryRegistry
{
	static FLogCategoryRegistry& Get()
	{
		static FLogCategoryRegistry* Registry = new FLogCategoryRegistry();
		return *Registry;
	}

	std::mutex Mutex;
	TMap<FName, FLogCategoryBase*> Categories;
};
} // namespace

FLogCategoryBase::FLogCategoryBase(const TCHAR* InCategoryName, ELogVerbosity::Type InDefaultVerbosity,
								   ELogVerbosity::Type InCompileTimeVerbosity)
	: Verbosity(ELogVerbosity::NoLogging), DefaultVerbosity(InDefaultVerbosity),
	  CompileTimeVerbosity(InCompileTimeVerbosity), CategoryName(InCategoryName)
{
	ResetVerbosity();
	FLogCategoryRegistry& Registry = FLogCategoryRegistry::Get();
	std::lock_guard Lock(Registry.Mutex);
	// Add replaces any entry under the same name, so the newest category with that name is the one
	// found.
	Registry.Categories.Add(CategoryName, this);
}

FLogCategoryBase::~FLogCategoryBase()
{
	FLogCategoryRegistry& Registry = FLogCategoryRegistry::Get();
	std::lock_guard Lock(Registry.Mutex);
	FLogCategoryBase** Registered = Registry.Categories.Find(CategoryName);
	// Removes the entry only if it still points here, so destroying an older duplicate leaves the
	// newer one registered.
	if (Registered && *Registered == this)
	{
		Registry.Categories.Remove(CategoryName);
	}
}

void FLogCategoryBase::SetVerbosity(ELogVerbosity::Type NewVerbosity)
{
	const ELogVerbosity::Type Requested = (ELogVerbosity::Type)(NewVerbosity & ELogVerbosity::VerbosityMask);
	// Flag bits are masked off and the level is capped at the compile-time verbosity: requesting
	// VeryVerbose under a compile-time Log gives Log.
	Verbosity = Requested < CompileTimeVerbosity ? Requested : CompileTimeVerbosity;
}

FLogCategoryBase* FLogCategoryBase::FindCategory(const FName& Name)
{
	FLogCategoryRegistry& Registry = FLogCategoryRegistry::Get();
	std::lock_guard Lock(Registry.Mutex);
	return Registry.Categories.FindRef(Name);
}
