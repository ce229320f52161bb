// FOutputDevice: something log lines can be sent to (the console, a file, a test recorder...).

#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Logging/LogVerbosity.h"
#include "UObject/NameTypes.h"

#include <type_traits>

namespace ELogTimes
{
// The enum is unscoped inside a namespace, so values are written ELogTimes::UTC and convert to
// integers; None is 0.
enum Type
{
	None,
	UTC,
	SinceGStartTime,
	Local,
	Timecode,
};
}

// Every Log and Logf overload ends in a Serialize call, so a derived device only has to implement
// the three-argument Serialize.
class FOutputDevice
{
public:
	FOutputDevice() = default;
	FOutputDevice(const FOutputDevice&) = default;
	FOutputDevice& operator=(const FOutputDevice&) = default;
	virtual ~FOutputDevice() = default;

	// Receives one line: the message text without category or terminator.
	virtual void Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category) = 0;
	// Time is in seconds since the process started.
	virtual void Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category, const double /*Time*/)
	{
		Serialize(V, Verbosity, Category);
	}

	virtual void Flush() {}
	virtual void TearDown() {}
	// These all default to false; a device must override them to claim thread use or memory-only
	// output.
	virtual bool CanBeUsedOnAnyThread() const { return false; }
	virtual bool CanBeUsedOnMultipleThreads() const { return false; }
	virtual bool IsMemoryOnly() const { return false; }

	FORCEINLINE void SetSuppressEventTag(bool bInSuppressEventTag) { bSuppressEventTag = bInSuppressEventTag; }
	FORCEINLINE bool GetSuppressEventTag() const { return bSuppressEventTag; }
	FORCEINLINE void SetAutoEmitLineTerminator(bool bInAutoEmit) { bAutoEmitLineTerminator = bInAutoEmit; }
	FORCEINLINE bool GetAutoEmitLineTerminator() const { return bAutoEmitLineTerminator; }

	// Overloads without a category pass NAME_None, and those without a verbosity use
	// ELogVerbosity::Log.
	FORCEINLINE void Log(const TCHAR* S) { Serialize(S, ELogVerbosity::Log, NAME_None); }
	FORCEINLINE void Log(ELogVerbosity::Type Verbosity, const TCHAR* S) { Serialize(S, Verbosity, NAME_None); }
	FORCEINLINE void Log(const FName& Category, ELogVerbosity::Type Verbosity, const TCHAR* S)
	{
		Serialize(S, Verbosity, Category);
	}
	// *S yields the string's character buffer, which stays valid only for the duration of the
	// call.
	FORCEINLINE void Log(const FString& S) { Log(*S); }
	FORCEINLINE void Log(ELogVerbosity::Type Verbosity, const FString& S) { Log(Verbosity, *S); }
	FORCEINLINE void Log(const FName& Category, ELogVerbosity::Type Verbosity, const FString& S)
	{
		Log(Category, Verbosity, *S);
	}

	// Args are taken by value and formatted with FString::Printf into a temporary string. The
	// requires clause limits Fmt to things convertible to a TCHAR pointer, which keeps these
	// overloads apart from the verbosity-first ones.
	template<typename FmtType, typename... Types>
	requires std::is_convertible_v<const FmtType&, const TCHAR*>
	void Logf(const FmtType& Fmt, Types... Args) { Log(FString::Printf(Fmt, Args...)); }

	template<typename FmtType, typename... Types>
	requires std::is_convertible_v<const FmtType&, const TCHAR*>
	void Logf(ELogVerbosity::Type Verbosity, const FmtType& Fmt, Types... Args)
	{
		Log(Verbosity, FString::Printf(Fmt, Args...));
	}

	template<typename FmtType, typename... Types>
	requires std::is_convertible_v<const FmtType&, const TCHAR*>
	void CategorizedLogf(const FName& Category, ELogVerbosity::Type Verbosity, const FmtType& Fmt, Types... Args)
	{
		Log(Category, Verbosity, FString::Printf(Fmt, Args...));
	}

protected:
	// The base class only stores these flags through the setters and never reads them; any effect
	// they have comes from derived devices.
	bool bSuppressEventTag = false;
	bool bAutoEmitLineTerminator = true;
};
