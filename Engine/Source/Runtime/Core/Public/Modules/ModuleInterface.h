// IModuleInterface: what every module's implementation class derives from.

#pragma once

#include "CoreTypes.h"

class IModuleInterface
{
public:
	virtual ~IModuleInterface() = default;

	// Called right after the module object is created, when its library is loaded.
	virtual void StartupModule() {}
	// Called at shutdown, before any module's ShutdownModule.
	virtual void PreUnloadCallback() {}
	virtual void PostLoadCallback() {}
	// Called before the module object is destroyed and its library unloaded.
	virtual void ShutdownModule() {}
	virtual bool SupportsDynamicReloading() { return true; }
	virtual bool SupportsAutomaticShutdown() { return true; }
	virtual bool IsGameModule() const { return false; }
};
