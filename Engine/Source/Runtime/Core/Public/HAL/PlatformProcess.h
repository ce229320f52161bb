// FPlatformProcess: the running executable's location, shared libraries and sleeping.

#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"

struct FPlatformProcess
{
	// The folder of the running executable, ending in '/'.
	CORE_API static const TCHAR* BaseDir();
	// Where the engine's module libraries are: beside the executable.
	CORE_API static const TCHAR* GetModulesDirectory();
	CORE_API static const TCHAR* ExecutablePath();
	CORE_API static const TCHAR* ExecutableName(bool bRemoveExtension = true);

	// dlopen with RTLD_NOW | RTLD_LOCAL; null on failure.
	CORE_API static void* GetDllHandle(const TCHAR* Filename);
	CORE_API static void FreeDllHandle(void* DllHandle);
	CORE_API static void* GetDllExport(void* DllHandle, const TCHAR* ProcName);
	// The text of the last failed library call (dlerror), empty when there is none.
	CORE_API static FString GetLastDllError();

	CORE_API static void Sleep(float Seconds);
	static FORCEINLINE void SleepNoStats(float Seconds) { Sleep(Seconds); }
	CORE_API static uint32 GetCurrentProcessId();
};
