// The everyday engine types in one include: basic types, assertions, memory, templates, containers,
// strings, names, text, math, delegates and logging.

#pragma once

#include "CoreFwd.h"
#include "CoreTypes.h"

#include "HAL/PlatformMath.h"
#include "HAL/PlatformMisc.h"
#include "HAL/PlatformTime.h"
#include "HAL/UnrealMemory.h"
#include "Misc/AssertionMacros.h"
#include "Misc/CString.h"
#include "Misc/Char.h"
#include "Misc/CoreMiscDefines.h"
#include "Misc/EnumClassFlags.h"
#include "Misc/Optional.h"
#include "Misc/OutputDevice.h"

#include "Templates/Function.h"
#include "Templates/Less.h"
#include "Templates/SharedPointer.h"
#include "Templates/Tuple.h"
#include "Templates/TypeHash.h"
#include "Templates/UniquePtr.h"
#include "Templates/UnrealTemplate.h"
#include "Templates/UnrealTypeTraits.h"

#include "Containers/Array.h"
#include "Containers/ArrayView.h"
#include "Containers/Map.h"
#include "Containers/Set.h"
#include "Containers/UnrealString.h"

#include "Internationalization/Text.h"
#include "UObject/NameTypes.h"
#include "UObject/UnrealNames.h"

#include "Math/UnrealMath.h"

#include "CoreGlobals.h"
#include "Delegates/Delegate.h"
#include "Logging/LogMacros.h"
