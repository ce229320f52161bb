// Small engine-wide definitions: INDEX_NONE, the init tags, deprecation and copy-control macros.

#pragma once

#include "HAL/Platform.h"

#include <type_traits>

enum
{
	INDEX_NONE = -1
};

enum EForceInit
{
	ForceInit,
	ForceInitToZero
};

enum ENoInit
{
	NoInit
};

enum EInPlace
{
	InPlace
};

enum class EAllowShrinking : uint8
{
	No,
	Yes,
	Default = Yes
};

#define UE_DEPRECATED(Version, Message)
#define UE_DEPRECATED_FORGAME(Version, Message)
#define UE_DEPRECATED_MACRO(Version, Message)

// Forbids copying and moving an instance of the class it appears in.
#define UE_NONCOPYABLE(TypeName)                                                                                       \
	TypeName(TypeName&&) = delete;                                                                                     \
	TypeName(const TypeName&) = delete;                                                                                \
	TypeName& operator=(const TypeName&) = delete;                                                                     \
	TypeName& operator=(TypeName&&) = delete;

// A body for a virtual function that a base class cannot implement but must still define.
#define PURE_VIRTUAL(FunctionName, ...)                                                                                \
	{                                                                                                                  \
		LowLevelFatalError(TEXT("Pure virtual not implemented (%s)"), TEXT(#FunctionName));                            \
		__VA_ARGS__                                                                                                    \
	}

#define UE_REQUIRES(...) std::enable_if_t<(__VA_ARGS__), int> = 0
#define TEMPLATE_REQUIRES(...) typename std::enable_if<(__VA_ARGS__), int>::type = 0
