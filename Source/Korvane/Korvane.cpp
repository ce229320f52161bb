// The module unit: the build-target name, the module initializer entry and the per-module boilerplate.
// The module has no start-up or shut-down logic of its own.

#include "Korvane.h"
#include "Modules/ModuleManager.h"

IMPLEMENT_PRIMARY_GAME_MODULE(FDefaultGameModuleImpl, Korvane, "Korvane");
