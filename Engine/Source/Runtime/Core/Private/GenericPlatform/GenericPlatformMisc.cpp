/*
 * Implements the generic platform helpers on POSIX: a target name guarded by a mutex, environment
 * lookup, debug output to stderr, exit requests and the online core count.
 */
#include "GenericPlatform/GenericPlatformMisc.h"

#include "CoreGlobals.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <unistd.h>

namespace
{
struct FTargetName
{
	std::mutex Mutex;
	FString Name;
};

FTargetName& GetTargetName()
{
	// The object is created on first use and never deleted in the shown code, so it stays valid
	// through static destruction.
	static FTargetName* TargetName = new FTargetName();
	return *TargetName;
}
} // namespace

void FGenericPlatformMisc::SetUBTTargetName(const TCHAR* InTargetName)
{
	FTargetName& TargetName = GetTargetName();
	std::lock_guard Lock(TargetName.Mutex);
	TargetName.Name = InTargetName ? InTargetName : TEXT("");
}

const TCHAR* FGenericPlatformMisc::GetUBTTargetName()
{
	FTargetName& TargetName = GetTargetName();
	std::lock_guard Lock(TargetName.Mutex);
	return *TargetName.Name;
}

FString FGenericPlatformMisc::GetEnvironmentVariable(const TCHAR* VariableName)
{
	const char* Value = VariableName ? std::getenv(VariableName) : nullptr;
	return Value ? FString(Value) : FString();
}

void FGenericPlatformMisc::LowLevelOutputDebugString(const TCHAR* Message)
{
	std::fprintf(stderr, "%s", Message ? Message : "");
	std::fflush(stderr);
}

void FGenericPlatformMisc::RequestExit(bool Force, const TCHAR* CallSite)
{
	if (Force)
	{
		std::fflush(stdout);
		std::fflush(stderr);
		// _Exit ends the process at once, without atexit handlers or static destructors, so both
		// streams are flushed first.
		std::_Exit(0);
	}
	// Without Force, this only raises the engine's exit flag, and the caller's loop must observe
	// it.
	RequestEngineExit(CallSite ? CallSite : TEXT("FPlatformMisc::RequestExit"));
}

int32 FGenericPlatformMisc::NumberOfCores()
{
	const long Cores = sysconf(_SC_NPROCESSORS_ONLN);
	// sysconf returns -1 on failure, and the count falls back to 1.
	return Cores > 0 ? (int32)Cores : 1;
}
