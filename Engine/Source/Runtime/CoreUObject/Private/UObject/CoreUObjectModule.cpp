// Loading a module library registers its reflected types: the module manager broadcasts after every library it
// opens, and the object system then processes what that library recorded.
#include "Modules/ModuleManager.h"
#include "UObject/UObjectGlobals.h"

namespace
{
struct FProcessNewlyLoadedObjectsHook
{
	FProcessNewlyLoadedObjectsHook()
	{
		FModuleManager::Get().OnProcessLoadedObjectsCallback().AddStatic(&ProcessNewlyLoadedUObjects);
	}
};
const FProcessNewlyLoadedObjectsHook ProcessNewlyLoadedObjectsHook;
} // namespace
