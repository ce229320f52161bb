// Platform basics: fixed-size integer types, character types, compiler helpers and build switches.

#pragma once

#include <cstddef>
#include <cstdint>

#define PLATFORM_LINUX 1
#define PLATFORM_UNIX 1
#define PLATFORM_WINDOWS 0
#define PLATFORM_MAC 0
#define PLATFORM_64BITS 1
#define PLATFORM_LITTLE_ENDIAN 1
#define PLATFORM_DESKTOP 1

#ifndef WITH_EDITOR
// Each default here is used only when the build has not defined the switch itself, as the #ifndef
// guards allow.
#define WITH_EDITOR 1
#endif
#ifndef WITH_EDITORONLY_DATA
#define WITH_EDITORONLY_DATA 1
#endif
#ifndef UE_BUILD_SHIPPING
#define UE_BUILD_SHIPPING 0
#endif
#ifndef UE_BUILD_DEBUG
#define UE_BUILD_DEBUG 0
#endif
#ifndef UE_BUILD_DEVELOPMENT
#define UE_BUILD_DEVELOPMENT 1
#endif
#ifndef UE_GAME
#define UE_GAME 0
#endif
#ifndef UE_EDITOR
#define UE_EDITOR 1
#endif
#ifndef WITH_ENGINE
#define WITH_ENGINE 1
#endif
#ifndef IS_MONOLITHIC
#define IS_MONOLITHIC 0
#endif

#define DO_CHECK 1
#define DO_GUARD_SLOW 0
#define DO_ENSURE 1

// Unsigned base types.
typedef unsigned char uint8;
typedef unsigned short int uint16;
typedef unsigned int uint32;
typedef unsigned long long uint64;

// Signed base types.
typedef signed char int8;
typedef signed short int int16;
typedef signed int int32;
typedef signed long long int64;

// Character types: TCHAR is a UTF-8 code unit, so text literals need no prefix.
typedef char ANSICHAR;
typedef char TCHAR;
typedef char UTF8CHAR;
typedef char16_t UTF16CHAR;
typedef char32_t UTF32CHAR;
typedef wchar_t WIDECHAR;

// Pointer-sized types.
typedef std::uintptr_t UPTRINT;
typedef std::intptr_t PTRINT;
typedef std::size_t SIZE_T;
typedef std::ptrdiff_t SSIZE_T;

typedef decltype(nullptr) TYPE_OF_NULLPTR;

#define TEXT(x) x
#define UTF8TEXT(x) x
#define ANSITEXT(x) x

// Pointer casts only, since TCHAR and ANSICHAR are both char: no text is converted or copied, and
// the result is valid only while the source string is.
#define TCHAR_TO_UTF8(Str) ((const ANSICHAR*)(Str))
#define UTF8_TO_TCHAR(Str) ((const TCHAR*)(Str))
#define TCHAR_TO_ANSI(Str) ((const ANSICHAR*)(Str))
#define ANSI_TO_TCHAR(Str) ((const TCHAR*)(Str))

#define DLLEXPORT __attribute__((visibility("default")))
// Import and export use the same default-visibility attribute, so a declaration reads alike on
// both sides of a library boundary.
#define DLLIMPORT __attribute__((visibility("default")))

#define FORCEINLINE inline __attribute__((always_inline))
#define FORCENOINLINE __attribute__((noinline))
#define FORCEINLINE_DEBUGGABLE inline
#define RESTRICT __restrict
#define CONSTEXPR constexpr
#define ABSTRACT
#define UE_NODISCARD [[nodiscard]]
#define UE_NORETURN [[noreturn]]
// The condition must hold; the compiler may optimise as if it does.
#define UE_ASSUME(x) __builtin_assume(x)
#define LIKELY(x) __builtin_expect(!!(x), 1)
#define UNLIKELY(x) __builtin_expect(!!(x), 0)
#define GCC_ALIGN(n) __attribute__((aligned(n)))
#define MS_ALIGN(n)
#define PLATFORM_CACHE_LINE_SIZE 64
// FMemory reads an alignment of 0 as its default of 16.
#define DEFAULT_ALIGNMENT 0
#define LINE_TERMINATOR TEXT("\n")
#define LINE_TERMINATOR_ANSI "\n"
#define PLATFORM_BREAK() __builtin_trap()
// Expands to nothing, while PLATFORM_BREAK traps and stops the process.
#define UE_DEBUG_BREAK() ((void)0)

#ifndef CORE_API
// Modules that define no CORE_API of their own see Core's symbols through the import form.
#define CORE_API DLLIMPORT
#endif

#include "HAL/PreprocessorHelpers.h"
