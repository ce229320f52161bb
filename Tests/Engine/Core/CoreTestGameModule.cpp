// A primary game module library: loading it records the build target name.

#include "Modules/ModuleManager.h"

IMPLEMENT_PRIMARY_GAME_MODULE(FDefaultGameModuleImpl, CoreTestGameModule, "CoreTestGame");
