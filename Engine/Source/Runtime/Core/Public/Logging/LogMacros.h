// UE_LOG and the log category macros.
//
// UE_LOG(LogTemp, Warning, TEXT("Score %d"), Score) formats like FString::Printf and sends the line
// to GLog, unless the category's verbosity suppresses it (the arguments are then not evaluated).
// A Fatal line is printed, then the process aborts.

#pragma once

#include "CoreTypes.h"
#include "Logging/LogCategory.h"
#include "Logging/LogVerbosity.h"

#include <type_traits>

namespace UE::Logging::Private
{
// The format attribute makes the compiler check the printf-style arguments, with the format string
// as parameter 5 and the variadic arguments starting at 6.
CORE_API void BasicLog(const FLogCategoryBase& Category, ELogVerbosity::Type Verbosity, const ANSICHAR* File,
					   int32 Line, const TCHAR* Format, ...) __attribute__((format(printf, 5, 6)));

// Marked noreturn because it never returns to the caller, so code after a Fatal UE_LOG is known to
// be unreachable.
[[noreturn]] CORE_API void BasicFatalLog(const FLogCategoryBase& Category, const ANSICHAR* File, int32 Line,
										 const TCHAR* Format, ...) __attribute__((format(printf, 4, 5)));
} // namespace UE::Logging::Private

// Masking with VerbosityMask strips the SetColor and BreakOnLog bits before comparing, so
// Warning|BreakOnLog is compared as Warning. Applying remove_cvref_t to decltype gives the
// category's own struct type, whose static CompileTimeVerbosity can be read at compile time.
#define UE_LOG_ACTIVE(CategoryName, Verbosity)                                                                         \
	(((ELogVerbosity::Verbosity & ELogVerbosity::VerbosityMask) <=                                                     \
	  std::remove_cvref_t<decltype(CategoryName)>::CompileTimeVerbosity) &&                                            \
	 !CategoryName.IsSuppressed(ELogVerbosity::Verbosity))

// A Fatal line is compiled in and sent to BasicFatalLog whatever the category's compile-time or
// run-time verbosity. Other levels above CompileTimeVerbosity are discarded by if constexpr, so
// their arguments are never compiled into a call. __VA_OPT__ drops the comma when there are no
// format arguments, and do/while(false) makes the macro one statement that needs its trailing
// semicolon.
#define UE_LOG(CategoryName, Verbosity, Format, ...)                                                                   \
	do                                                                                                                 \
	{                                                                                                                  \
		if constexpr ((ELogVerbosity::Verbosity & ELogVerbosity::VerbosityMask) == ELogVerbosity::Fatal)               \
		{                                                                                                              \
			::UE::Logging::Private::BasicFatalLog(CategoryName, __FILE__, __LINE__,                                    \
												  Format __VA_OPT__(, ) __VA_ARGS__);                                  \
		}                                                                                                              \
		else if constexpr ((ELogVerbosity::Verbosity & ELogVerbosity::VerbosityMask) <=                                \
						   std::remove_cvref_t<decltype(CategoryName)>::CompileTimeVerbosity)                          \
		{                                                                                                              \
			if (!CategoryName.IsSuppressed(ELogVerbosity::Verbosity))                                                  \
			{                                                                                                          \
				::UE::Logging::Private::BasicLog(CategoryName, ELogVerbosity::Verbosity, __FILE__, __LINE__,           \
												 Format __VA_OPT__(, ) __VA_ARGS__);                                   \
			}                                                                                                          \
		}                                                                                                              \
	} while (false)

// Condition is evaluated once, before any verbosity test, so its side effects happen even when the
// line itself is suppressed.
#define UE_CLOG(Condition, CategoryName, Verbosity, Format, ...)                                                       \
	do                                                                                                                 \
	{                                                                                                                  \
		if (Condition)                                                                                                 \
		{                                                                                                              \
			UE_LOG(CategoryName, Verbosity, Format __VA_OPT__(, ) __VA_ARGS__);                                        \
		}                                                                                                              \
	} while (false)

// Verbosity is a bare enumerator name such as Warning, which the macro prefixes with
// ELogVerbosity::.
#define UE_GET_LOG_VERBOSITY(CategoryName) CategoryName.GetVerbosity()
#define UE_SET_LOG_VERBOSITY(CategoryName, Verbosity) CategoryName.SetVerbosity(ELogVerbosity::Verbosity)

// Declares a struct named FLogCategory followed by the category name, plus an extern object of
// that type. The constructor passes the stringized category name, so the registered name matches
// the identifier exactly.
#define DECLARE_LOG_CATEGORY_EXTERN(CategoryName, DefaultVerbosity, CompileTimeVerbosity)                              \
	extern struct FLogCategory##CategoryName                                                                           \
		: public FLogCategory<ELogVerbosity::DefaultVerbosity, ELogVerbosity::CompileTimeVerbosity>                    \
	{                                                                                                                  \
		FORCEINLINE FLogCategory##CategoryName() : FLogCategory(TEXT(#CategoryName)) {}                                \
	} CategoryName;

// Defines the object declared by DECLARE_LOG_CATEGORY_EXTERN, so it needs that declaration in
// scope and must appear in exactly one translation unit.
#define DEFINE_LOG_CATEGORY(CategoryName) FLogCategory##CategoryName CategoryName;

// The static gives the object internal linkage, so each translation unit that uses this macro gets
// its own category object.
#define DEFINE_LOG_CATEGORY_STATIC(CategoryName, DefaultVerbosity, CompileTimeVerbosity)                               \
	static struct FLogCategory##CategoryName                                                                           \
		: public FLogCategory<ELogVerbosity::DefaultVerbosity, ELogVerbosity::CompileTimeVerbosity>                    \
	{                                                                                                                  \
		FORCEINLINE FLogCategory##CategoryName() : FLogCategory(TEXT(#CategoryName)) {}                                \
	} CategoryName;

// Inside a class body: a static category member, defined once with DEFINE_LOG_CATEGORY_CLASS.
#define DECLARE_LOG_CATEGORY_CLASS(CategoryName, DefaultVerbosity, CompileTimeVerbosity)                               \
	DEFINE_LOG_CATEGORY_STATIC(CategoryName, DefaultVerbosity, CompileTimeVerbosity)

// The out-of-class definition that DECLARE_LOG_CATEGORY_CLASS needs, naming both the nested struct
// type and the member through Class::.
#define DEFINE_LOG_CATEGORY_CLASS(Class, CategoryName) Class::FLogCategory##CategoryName Class::CategoryName;
