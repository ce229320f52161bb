/*
 * Formats printf-style log messages into an FString and passes them to the output device
 * redirector. The fatal variant also flushes, writes the file and line to stderr, and aborts.
 */
#include "Logging/LogMacros.h"

#include "Containers/UnrealString.h"
#include "Misc/OutputDeviceRedirector.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace
{
FString FormatVarArgs(const TCHAR* Format, va_list Args)
{
	va_list ArgsCopy;
	// vsnprintf consumes a va_list, so the sizing pass works on a copy and leaves Args for the
	// real write; zero-length output or a formatting error gives an empty string.
	va_copy(ArgsCopy, Args);
	const int Needed = std::vsnprintf(nullptr, 0, Format, ArgsCopy);
	va_end(ArgsCopy);
	if (Needed <= 0)
	{
		return FString();
	}
	TArray<TCHAR> Buffer;
	Buffer.SetNumUninitialized(Needed + 1);
	std::vsnprintf(Buffer.GetData(), (size_t)Needed + 1, Format, Args);
	// The buffer has one extra slot for the terminator, which the length passed here leaves out.
	return FString(Needed, Buffer.GetData());
}
} // namespace

namespace UE::Logging::Private
{
void BasicLog(const FLogCategoryBase& Category, ELogVerbosity::Type Verbosity, const ANSICHAR* File, int32 Line,
			  const TCHAR* Format, ...)
{
	va_list Args;
	va_start(Args, Format);
	const FString Message = FormatVarArgs(Format, Args);
	va_end(Args);
	FOutputDeviceRedirector::Get()->Serialize(*Message, Verbosity, Category.GetCategoryName());
}

void BasicFatalLog(const FLogCategoryBase& Category, const ANSICHAR* File, int32 Line, const TCHAR* Format, ...)
{
	va_list Args;
	va_start(Args, Format);
	const FString Message = FormatVarArgs(Format, Args);
	va_end(Args);
	FOutputDeviceRedirector* Log = FOutputDeviceRedirector::Get();
	Log->Serialize(*Message, ELogVerbosity::Fatal, Category.GetCategoryName());
	Log->Flush();
	// The message is written to stderr here only when the redirector reports console echo off; the
	// file and line are printed in both cases.
	if (!Log->IsConsoleEchoEnabled())
	{
		std::fprintf(stderr, "%s: Fatal: %s\n", *Category.GetCategoryName().ToString(), *Message);
	}
	std::fprintf(stderr, "Fatal error: [File:%s] [Line: %d]\n", File, Line);
	std::fflush(stderr);
	std::abort();
}
} // namespace UE::Logging::Private
