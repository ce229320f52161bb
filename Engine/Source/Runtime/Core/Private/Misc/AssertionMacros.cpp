/*
 * Handles failed checks, failed ensures and low-level fatal errors. Checks and fatal errors print
 * to stderr and abort. Ensures log an error through the LogOutputDevice category and let execution
 * continue.
 */
#include "Misc/AssertionMacros.h"

#include "Logging/LogMacros.h"
#include "Misc/OutputDeviceRedirector.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

DEFINE_LOG_CATEGORY_STATIC(LogOutputDevice, Log, All);

namespace
{
[[noreturn]] void Die()
{
	// Flushes the log redirector first so that pending log output is written before abort ends the
	// process.
	FOutputDeviceRedirector::Get()->Flush();
	std::fflush(stderr);
	std::abort();
}

void PrintAssertion(const ANSICHAR* Expression, const ANSICHAR* File, int32 Line)
{
	std::fprintf(stderr, "Assertion failed: %s [File:%s] [Line: %d]\n", Expression, File, Line);
}

FString FormatMessage(const TCHAR* Format, va_list Args)
{
	// vsnprintf cuts any message that does not fit in this 2048-byte buffer.
	char Buffer[2048];
	std::vsnprintf(Buffer, sizeof(Buffer), Format, Args);
	return FString(Buffer);
}
} // namespace

namespace UE::Assert::Private
{
void CheckFailed(const ANSICHAR* Expression, const ANSICHAR* File, int32 Line)
{
	PrintAssertion(Expression, File, Line);
	Die();
}

void CheckFailedf(const ANSICHAR* Expression, const ANSICHAR* File, int32 Line, const TCHAR* Format, ...)
{
	va_list Args;
	va_start(Args, Format);
	const FString Message = FormatMessage(Format, Args);
	va_end(Args);
	PrintAssertion(Expression, File, Line);
	std::fprintf(stderr, "%s\n", *Message);
	Die();
}

void EnsureFailed(const ANSICHAR* Expression, const ANSICHAR* File, int32 Line)
{
	// Unlike CheckFailed, this returns after logging, so the caller carries on.
	UE_LOG(LogOutputDevice, Error, TEXT("Ensure condition failed: %s [File:%s] [Line: %d]"), Expression, File, Line);
}

void EnsureFailedf(const ANSICHAR* Expression, const ANSICHAR* File, int32 Line, const TCHAR* Format, ...)
{
	va_list Args;
	va_start(Args, Format);
	const FString Message = FormatMessage(Format, Args);
	va_end(Args);
	UE_LOG(LogOutputDevice, Error, TEXT("Ensure condition failed: %s [File:%s] [Line: %d] %s"), Expression, File, Line,
		   *Message);
}

void LowLevelFatalErrorImpl(const ANSICHAR* File, int32 Line, const TCHAR* Format, ...)
{
	va_list Args;
	va_start(Args, Format);
	const FString Message = FormatMessage(Format, Args);
	va_end(Args);
	// Writes straight to stderr instead of the log, then Die flushes and aborts.
	std::fprintf(stderr, "Fatal error: [File:%s] [Line: %d]\n%s\n", File, Line, *Message);
	Die();
}
} // namespace UE::Assert::Private
