/*
 * Defines the core globals: the LogTemp category, the editor flag, the frame counter, a start time
 * read from the monotonic clock during static initialisation, and an atomic exit-request flag
 * behind two accessors.
 */
#include "CoreGlobals.h"

#include "HAL/PlatformTime.h"
#include "Logging/LogMacros.h"

#include <atomic>

DEFINE_LOG_CATEGORY(LogTemp);

bool GIsEditor = false;
uint64 GFrameCounter = 0;
double GStartTime = FPlatformTime::Seconds();

namespace
{
std::atomic<bool> GIsRequestingExit{false};
}

bool IsEngineExitRequested()
{
	return GIsRequestingExit.load(std::memory_order_relaxed);
}

void RequestEngineExit(const TCHAR* ReasonString)
{
	UE_LOG(LogTemp, Log, TEXT("Engine exit requested (reason: %s)"), ReasonString ? ReasonString : TEXT("none"));
	GIsRequestingExit.store(true, std::memory_order_relaxed);
}
