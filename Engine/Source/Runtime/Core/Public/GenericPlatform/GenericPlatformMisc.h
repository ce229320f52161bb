// FGenericPlatformMisc: process-wide odds and ends (build target name, environment, exit requests).

#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"

struct FGenericPlatformMisc
{
	// The build target this process was built as (for example "KorvaneEditor"). The primary game
	// module records it when its library loads.
	CORE_API static void SetUBTTargetName(const TCHAR* InTargetName);
	CORE_API static const TCHAR* GetUBTTargetName();

	static FORCEINLINE const TCHAR* GetUBTPlatform() { return TEXT("Linux"); }

	// The variable's value, or an empty string when it is not set.
	CORE_API static FString GetEnvironmentVariable(const TCHAR* VariableName);

	// Writes straight to stderr, bypassing the log.
	CORE_API static void LowLevelOutputDebugString(const TCHAR* Message);

	// Asks the engine loop to stop; with Force, ends the process at once.
	CORE_API static void RequestExit(bool Force, const TCHAR* CallSite = nullptr);

	static FORCEINLINE bool IsDebuggerPresent() { return false; }
	CORE_API static int32 NumberOfCores();
	static FORCEINLINE const TCHAR* GetDefaultPathSeparator() { return TEXT("/"); }
};
