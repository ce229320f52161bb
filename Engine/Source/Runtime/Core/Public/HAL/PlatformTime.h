// FPlatformTime: a monotonic clock.

#pragma once

#include "CoreTypes.h"

struct FPlatformTime
{
	// Seconds on a monotonic clock with an arbitrary origin.
	CORE_API static double Seconds();
	// Microseconds, wrapping at 32 bits.
	CORE_API static uint32 Cycles();
	// Nanoseconds.
	CORE_API static uint64 Cycles64();

	static FORCEINLINE double GetSecondsPerCycle() { return 1.0e-6; }
	static FORCEINLINE double GetSecondsPerCycle64() { return 1.0e-9; }
	static FORCEINLINE float ToMilliseconds(const uint32 Cycles)
	{
		return (float)(Cycles * GetSecondsPerCycle() * 1000.0);
	}
	static FORCEINLINE float ToSeconds(const uint32 Cycles) { return (float)(Cycles * GetSecondsPerCycle()); }
	static FORCEINLINE double ToMilliseconds64(const uint64 Cycles) { return Cycles * GetSecondsPerCycle64() * 1000.0; }
	static FORCEINLINE double ToSeconds64(const uint64 Cycles) { return Cycles * GetSecondsPerCycle64(); }
};
