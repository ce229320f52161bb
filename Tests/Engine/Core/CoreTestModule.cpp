// A module library with nothing but its registration, loaded by name in the module tests.

#include "Modules/ModuleManager.h"

IMPLEMENT_MODULE(FDefaultModuleImpl, CoreTestModule);
