// Engine-wide globals: the log, the LogTemp category, frame counter and exit request.

#pragma once

#include "CoreTypes.h"
#include "Logging/LogMacros.h"

class FOutputDeviceRedirector;

CORE_API FOutputDeviceRedirector* GetGlobalLogSingleton();
#define GLog GetGlobalLogSingleton()

CORE_API DECLARE_LOG_CATEGORY_EXTERN(LogTemp, Log, All);

extern CORE_API bool GIsEditor;
extern CORE_API uint64 GFrameCounter;
// FPlatformTime::Seconds() when Core was loaded.
extern CORE_API double GStartTime;

CORE_API bool IsEngineExitRequested();
CORE_API void RequestEngineExit(const TCHAR* ReasonString);
