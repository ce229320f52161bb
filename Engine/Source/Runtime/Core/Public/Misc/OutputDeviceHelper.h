// How a device turns a message into a line: "Category: Verbosity: Text", or "Category: Text" for
// the Log verbosity.

#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Misc/OutputDevice.h"

struct FOutputDeviceHelper
{
	CORE_API static FString FormatLogLine(ELogVerbosity::Type Verbosity, const FName& Category,
										  const TCHAR* Message = nullptr, ELogTimes::Type LogTime = ELogTimes::None,
										  const double Time = -1.0);
};
