// FCriticalSection: a recursive mutex under the engine's name.

#pragma once

#include "CoreTypes.h"

#include <mutex>

// Recursive: a thread holding the lock may lock it again, and must call Unlock once for each
// successful Lock or TryLock.
class FCriticalSection
{
public:
	FCriticalSection() = default;
	FCriticalSection(const FCriticalSection&) = delete;
	FCriticalSection& operator=(const FCriticalSection&) = delete;

	FORCEINLINE void Lock() { Mutex.lock(); }
	FORCEINLINE bool TryLock() { return Mutex.try_lock(); }
	FORCEINLINE void Unlock() { Mutex.unlock(); }

private:
	std::recursive_mutex Mutex;
};
