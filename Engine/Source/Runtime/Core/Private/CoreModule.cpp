#include "Modules/ModuleManager.h"

// Core is a module like any other: FModuleManager::Get().LoadModule("Core") finds it.
IMPLEMENT_MODULE(FDefaultModuleImpl, Core);
