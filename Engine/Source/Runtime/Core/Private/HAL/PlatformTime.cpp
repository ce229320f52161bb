/*
 * Reads the monotonic clock in nanoseconds: Seconds scales it, Cycles64 returns it raw, and Cycles
 * gives microseconds truncated to 32 bits, which wrap about every 71.6 minutes.
 */
#include "HAL/PlatformTime.h"

#include <time.h>

namespace
{
uint64 MonotonicNanoseconds()
{
	timespec Now;
	clock_gettime(CLOCK_MONOTONIC, &Now);
	return (uint64)Now.tv_sec * 1000000000ull + (uint64)Now.tv_nsec;
}
} // namespace

double FPlatformTime::Seconds()
{
	return (double)MonotonicNanoseconds() * 1.0e-9;
}

uint32 FPlatformTime::Cycles()
{
	return (uint32)(MonotonicNanoseconds() / 1000ull);
}

uint64 FPlatformTime::Cycles64()
{
	return MonotonicNanoseconds();
}
