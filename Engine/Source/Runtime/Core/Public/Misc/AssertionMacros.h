// check, verify and ensure: the engine's run-time assertions.
//
// A failed check prints the expression, file, line and message to stderr and aborts the process.
// A failed ensure logs the same as an error (once per call site unless it is an ensureAlways) and
// evaluates to false, so the caller can recover.

#pragma once

#include "CoreTypes.h"

namespace UE::Assert::Private
{
// Declared noreturn, so after a failed check the compiler treats the following code as
// unreachable.
[[noreturn]] CORE_API void CheckFailed(const ANSICHAR* Expression, const ANSICHAR* File, int32 Line);
// The format attribute makes the compiler check the printf-style Format (argument 4) against the
// variadic arguments that start at argument 5.
[[noreturn]] CORE_API void CheckFailedf(const ANSICHAR* Expression, const ANSICHAR* File, int32 Line,
										const TCHAR* Format, ...) __attribute__((format(printf, 4, 5)));
// Unlike CheckFailed, this returns, so execution continues after a failed ensure.
CORE_API void EnsureFailed(const ANSICHAR* Expression, const ANSICHAR* File, int32 Line);
CORE_API void EnsureFailedf(const ANSICHAR* Expression, const ANSICHAR* File, int32 Line, const TCHAR* Format, ...)
	__attribute__((format(printf, 4, 5)));
// Fatal with no condition or expression text. Only a file, line and formatted message are
// reported.
[[noreturn]] CORE_API void LowLevelFatalErrorImpl(const ANSICHAR* File, int32 Line, const TCHAR* Format, ...)
	__attribute__((format(printf, 3, 4)));

// True the first time it is called for a given flag: ensures report once per call site.
FORCEINLINE bool FirstTime(bool& bExecuted)
{
	// The atomic exchange sets the flag and returns its old value, so exactly one caller sees
	// false here and gets true back, even when several threads fail together. Relaxed ordering is
	// enough because no other data depends on the flag.
	return !__atomic_exchange_n(&bExecuted, true, __ATOMIC_RELAXED);
}
} // namespace UE::Assert::Private

// The do/while(false) wrapper turns the macro into one statement that needs a trailing semicolon,
// so it nests correctly in an unbraced if/else. #Expression passes the source text of the
// condition to the report.
#define check(Expression)                                                                                              \
	do                                                                                                                 \
	{                                                                                                                  \
		if (UNLIKELY(!(Expression)))                                                                                   \
		{                                                                                                              \
			::UE::Assert::Private::CheckFailed(#Expression, __FILE__, __LINE__);                                       \
		}                                                                                                              \
	} while (false)

// __VA_OPT__(, ) emits the comma only when extra arguments follow, so checkf(x, TEXT("msg")) with
// no arguments still compiles.
#define checkf(Expression, Format, ...)                                                                                \
	do                                                                                                                 \
	{                                                                                                                  \
		if (UNLIKELY(!(Expression)))                                                                                   \
		{                                                                                                              \
			::UE::Assert::Private::CheckFailedf(#Expression, __FILE__, __LINE__, Format __VA_OPT__(, ) __VA_ARGS__);   \
		}                                                                                                              \
	} while (false)

// In this header verify is check, so its expression is evaluated in every build and side effects
// inside it always happen.
#define verify(Expression) check(Expression)
#define verifyf(Expression, Format, ...) checkf(Expression, Format __VA_OPT__(, ) __VA_ARGS__)

// The Code is run unconditionally; the wrapper only makes it a single statement.
#define checkCode(Code)                                                                                                \
	do                                                                                                                 \
	{                                                                                                                  \
		Code;                                                                                                          \
	} while (false)

// An unconditional failure with no do/while wrapper. It is meant for branches such as a switch
// default that must never run.
#define checkNoEntry() ::UE::Assert::Private::CheckFailed("Enclosing block should never be called", __FILE__, __LINE__)

// Each expansion declares its own function-local static, so every use site tracks its own first
// pass. A second pass through the same site fails the checkf.
#define checkNoReentry()                                                                                               \
	do                                                                                                                 \
	{                                                                                                                  \
		static bool bBeenHere = false;                                                                                 \
		checkf(!bBeenHere, TEXT("Enclosing block was called more than once"));                                         \
		bBeenHere = true;                                                                                              \
	} while (false)

#define unimplemented() ::UE::Assert::Private::CheckFailed("Unimplemented function called", __FILE__, __LINE__)

// Slow checks compile their expression (so it stays valid) but never evaluate it outside debug builds.
#if DO_GUARD_SLOW
#define checkSlow(Expression) check(Expression)
// The format arguments are forwarded, so in guarded builds checkfSlow behaves exactly like checkf.
#define checkfSlow(Expression, Format, ...) checkf(Expression, Format __VA_OPT__(, ) __VA_ARGS__)
#define verifySlow(Expression) check(Expression)
#else
// The (void) reference keeps variables that appear only in the check counted as used, while if
// (false) ensures they are never evaluated.
#define checkSlow(Expression)                                                                                          \
	do                                                                                                                 \
	{                                                                                                                  \
		if (false)                                                                                                     \
		{                                                                                                              \
			(void)(Expression);                                                                                        \
		}                                                                                                              \
	} while (false)
// The Format and its arguments are dropped completely, so they are neither compiled nor evaluated
// in this configuration.
#define checkfSlow(Expression, Format, ...) checkSlow(Expression)
// Unlike checkSlow, the expression is still evaluated here, keeping its side effects; only a
// failure goes unreported.
#define verifySlow(Expression)                                                                                         \
	do                                                                                                                 \
	{                                                                                                                  \
		(void)(Expression);                                                                                            \
	} while (false)
#endif

// A true expression short-circuits the ||, so the lambda never runs and the macro yields true.
// Each expansion creates a distinct lambda type with its own static flag, so each call site
// reports only once. The result is false on failure, so if (ensure(Ptr)) skips the guarded code.
#define ensure(Expression)                                                                                             \
	(LIKELY(!!(Expression)) || ([]() -> bool {                                                                        \
		static bool bExecuted = false;                                                                                 \
		if (::UE::Assert::Private::FirstTime(bExecuted))                                                              \
		{                                                                                                              \
			::UE::Assert::Private::EnsureFailed(#Expression, __FILE__, __LINE__);                                     \
		}                                                                                                              \
		return false;                                                                                                  \
	}()))

// Captures by reference because the format arguments may name locals of the caller; plain ensure
// needs no captures.
#define ensureMsgf(Expression, Format, ...)                                                                            \
	(LIKELY(!!(Expression)) || ([&]() -> bool {                                                                       \
		static bool bExecuted = false;                                                                                 \
		if (::UE::Assert::Private::FirstTime(bExecuted))                                                              \
		{                                                                                                              \
			::UE::Assert::Private::EnsureFailedf(#Expression, __FILE__, __LINE__, Format __VA_OPT__(, ) __VA_ARGS__); \
		}                                                                                                              \
		return false;                                                                                                  \
	}()))

// The comma operator reports every failure, with no once-per-site flag, and then yields false.
#define ensureAlways(Expression)                                                                                       \
	(LIKELY(!!(Expression)) || (::UE::Assert::Private::EnsureFailed(#Expression, __FILE__, __LINE__), false))

#define ensureAlwaysMsgf(Expression, Format, ...)                                                                      \
	(LIKELY(!!(Expression)) ||                                                                                         \
	 (::UE::Assert::Private::EnsureFailedf(#Expression, __FILE__, __LINE__, Format __VA_OPT__(, ) __VA_ARGS__),        \
	  false))

// No condition is taken: each expansion is an unconditional fatal report.
#define LowLevelFatalError(Format, ...)                                                                                \
	::UE::Assert::Private::LowLevelFatalErrorImpl(__FILE__, __LINE__, Format __VA_OPT__(, ) __VA_ARGS__)
