// What every module library defines once: global operator new and delete forwarding to FMemory,
// and the marker that identifies an engine module library.

#pragma once

#include "CoreTypes.h"
#include "HAL/UnrealMemory.h"

#include <cstddef>
#include <new>

// Every form of the global operator new and delete, forwarding to FMemory. A zero-byte request
// gets a one-byte block; the alignment is 16 unless the form names one.
#define REPLACEMENT_OPERATOR_NEW_AND_DELETE                                                                            \
	DLLEXPORT void* operator new(std::size_t Size)                                                                     \
	{                                                                                                                  \
		return FMemory::Malloc(Size ? Size : 1, 16);                                                                   \
	}                                                                                                                  \
	DLLEXPORT void* operator new[](std::size_t Size)                                                                   \
	{                                                                                                                  \
		return FMemory::Malloc(Size ? Size : 1, 16);                                                                   \
	}                                                                                                                  \
	DLLEXPORT void* operator new(std::size_t Size, const std::nothrow_t&) noexcept                                     \
	{                                                                                                                  \
		return FMemory::Malloc(Size ? Size : 1, 16);                                                                   \
	}                                                                                                                  \
	DLLEXPORT void* operator new[](std::size_t Size, const std::nothrow_t&) noexcept                                   \
	{                                                                                                                  \
		return FMemory::Malloc(Size ? Size : 1, 16);                                                                   \
	}                                                                                                                  \
	DLLEXPORT void* operator new(std::size_t Size, std::align_val_t Alignment)                                         \
	{                                                                                                                  \
		return FMemory::Malloc(Size ? Size : 1, (uint32)Alignment);                                                    \
	}                                                                                                                  \
	DLLEXPORT void* operator new[](std::size_t Size, std::align_val_t Alignment)                                       \
	{                                                                                                                  \
		return FMemory::Malloc(Size ? Size : 1, (uint32)Alignment);                                                    \
	}                                                                                                                  \
	DLLEXPORT void* operator new(std::size_t Size, std::align_val_t Alignment, const std::nothrow_t&) noexcept         \
	{                                                                                                                  \
		return FMemory::Malloc(Size ? Size : 1, (uint32)Alignment);                                                    \
	}                                                                                                                  \
	DLLEXPORT void* operator new[](std::size_t Size, std::align_val_t Alignment, const std::nothrow_t&) noexcept       \
	{                                                                                                                  \
		return FMemory::Malloc(Size ? Size : 1, (uint32)Alignment);                                                    \
	}                                                                                                                  \
	DLLEXPORT void operator delete(void* Ptr) noexcept                                                                 \
	{                                                                                                                  \
		FMemory::Free(Ptr);                                                                                            \
	}                                                                                                                  \
	DLLEXPORT void operator delete[](void* Ptr) noexcept                                                               \
	{                                                                                                                  \
		FMemory::Free(Ptr);                                                                                            \
	}                                                                                                                  \
	DLLEXPORT void operator delete(void* Ptr, const std::nothrow_t&) noexcept                                          \
	{                                                                                                                  \
		FMemory::Free(Ptr);                                                                                            \
	}                                                                                                                  \
	DLLEXPORT void operator delete[](void* Ptr, const std::nothrow_t&) noexcept                                        \
	{                                                                                                                  \
		FMemory::Free(Ptr);                                                                                            \
	}                                                                                                                  \
	DLLEXPORT void operator delete(void* Ptr, std::size_t /*Size*/) noexcept                                           \
	{                                                                                                                  \
		FMemory::Free(Ptr);                                                                                            \
	}                                                                                                                  \
	DLLEXPORT void operator delete[](void* Ptr, std::size_t /*Size*/) noexcept                                         \
	{                                                                                                                  \
		FMemory::Free(Ptr);                                                                                            \
	}                                                                                                                  \
	DLLEXPORT void operator delete(void* Ptr, std::align_val_t /*Alignment*/) noexcept                                 \
	{                                                                                                                  \
		FMemory::Free(Ptr);                                                                                            \
	}                                                                                                                  \
	DLLEXPORT void operator delete[](void* Ptr, std::align_val_t /*Alignment*/) noexcept                               \
	{                                                                                                                  \
		FMemory::Free(Ptr);                                                                                            \
	}                                                                                                                  \
	DLLEXPORT void operator delete(void* Ptr, std::size_t /*Size*/, std::align_val_t /*Alignment*/) noexcept           \
	{                                                                                                                  \
		FMemory::Free(Ptr);                                                                                            \
	}                                                                                                                  \
	DLLEXPORT void operator delete[](void* Ptr, std::size_t /*Size*/, std::align_val_t /*Alignment*/) noexcept         \
	{                                                                                                                  \
		FMemory::Free(Ptr);                                                                                            \
	}                                                                                                                  \
	DLLEXPORT void operator delete(void* Ptr, std::align_val_t /*Alignment*/, const std::nothrow_t&) noexcept          \
	{                                                                                                                  \
		FMemory::Free(Ptr);                                                                                            \
	}                                                                                                                  \
	DLLEXPORT void operator delete[](void* Ptr, std::align_val_t /*Alignment*/, const std::nothrow_t&) noexcept        \
	{                                                                                                                  \
		FMemory::Free(Ptr);                                                                                            \
	}

// This defines every global operator new and delete form along with an extern "C" function, so it
// must be expanded exactly once per library, or the link fails on duplicate definitions.
// IMPLEMENT_MODULE already expands it, so a library using that macro must not expand this one as
// well. extern "C" keeps the marker's symbol name unmangled, so it can be found by its plain name.
#define PER_MODULE_BOILERPLATE                                                                                         \
	REPLACEMENT_OPERATOR_NEW_AND_DELETE                                                                                \
	extern "C" DLLEXPORT void ThisIsAnUnrealEngineModule() {}
