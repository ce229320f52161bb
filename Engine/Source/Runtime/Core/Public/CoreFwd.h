// Forward declarations of Core's everyday types.

#pragma once

#include "CoreTypes.h"
#include "Containers/ContainersFwd.h"
#include "Math/MathFwd.h"

// Declares Core's common classes, structs and templates by name only, so headers can hold pointers
// and references to them without including their definitions.
class FOutputDevice;
class FOutputDeviceRedirector;
class FDelegateHandle;
class IModuleInterface;
class FModuleManager;
struct FMemory;
struct FMath;
struct FLogCategoryBase;

template<typename FuncType>
class TFunction;
template<typename FuncType>
class TFunctionRef;
template<typename OptionalType>
class TOptional;
template<typename T, typename Deleter>
class TUniquePtr;
