// FMemory: the engine's allocator entry points, built directly on the C library.
//
// FMemory never calls operator new or delete: modules replace those with forwarders to FMemory.

#pragma once

#include "CoreTypes.h"

#include <cstring>

struct FMemory
{
	// Alignment 0 means the default (16). A zero-byte request still returns a valid, distinct block.
	CORE_API static void* Malloc(SIZE_T Count, uint32 Alignment = DEFAULT_ALIGNMENT);
	// A zero NewCount frees the block and returns null, like the engine's allocators.
	CORE_API static void* Realloc(void* Original, SIZE_T NewCount, uint32 Alignment = DEFAULT_ALIGNMENT);
	CORE_API static void Free(void* Original);
	// Usable size of a block from Malloc, at least the size requested.
	CORE_API static SIZE_T GetAllocSize(void* Original);

	static FORCEINLINE void* MallocZeroed(SIZE_T Count, uint32 Alignment = DEFAULT_ALIGNMENT)
	{
		void* Memory = Malloc(Count, Alignment);
		std::memset(Memory, 0, Count);
		return Memory;
	}

	static FORCEINLINE void* Memmove(void* Dest, const void* Src, SIZE_T Count)
	{
		return Count ? std::memmove(Dest, Src, Count) : Dest;
	}
	static FORCEINLINE void* Memcpy(void* Dest, const void* Src, SIZE_T Count)
	{
		return Count ? std::memcpy(Dest, Src, Count) : Dest;
	}
	static FORCEINLINE int32 Memcmp(const void* Buf1, const void* Buf2, SIZE_T Count)
	{
		return Count ? std::memcmp(Buf1, Buf2, Count) : 0;
	}
	static FORCEINLINE void* Memset(void* Dest, uint8 Char, SIZE_T Count)
	{
		return Count ? std::memset(Dest, Char, Count) : Dest;
	}
	static FORCEINLINE void* Memzero(void* Dest, SIZE_T Count) { return Memset(Dest, 0, Count); }
	template<typename T>
	static FORCEINLINE void Memzero(T& Src)
	{
		Memzero(&Src, sizeof(T));
	}
	template<typename T>
	static FORCEINLINE void Memcpy(T& Dest, const T& Src)
	{
		Memcpy(&Dest, &Src, sizeof(T));
	}
	CORE_API static void Memswap(void* Ptr1, void* Ptr2, SIZE_T Size);

	// Never aligned to more than the default; for code that wants the C library directly.
	static FORCEINLINE void* SystemMalloc(SIZE_T Size) { return Malloc(Size); }
	static FORCEINLINE void SystemFree(void* Ptr) { Free(Ptr); }
};
