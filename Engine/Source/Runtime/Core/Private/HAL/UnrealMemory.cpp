/*
 * Backs FMemory with the C allocator. Requests up to 16-byte alignment go to malloc and realloc,
 * stricter ones go to posix_memalign, and free releases every block. A failed allocation never
 * returns null: it prints the size and alignment to stderr and aborts.
 */
#include "HAL/UnrealMemory.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <malloc.h>

namespace
{
constexpr SIZE_T DefaultAlignment = 16;

// Raises any request below 16, including 0, to 16; larger values pass through unchanged.
SIZE_T EffectiveAlignment(const uint32 Alignment)
{
	return std::max<SIZE_T>(Alignment, DefaultAlignment);
}

[[noreturn]] void OutOfMemory(const SIZE_T Count, const SIZE_T Alignment)
{
	std::fprintf(stderr, "FMemory: out of memory allocating %zu bytes (alignment %zu)\n", Count, Alignment);
	std::fflush(stderr);
	std::abort();
}
} // namespace

void* FMemory::Malloc(const SIZE_T Count, const uint32 Alignment)
{
	const SIZE_T UsedAlignment = EffectiveAlignment(Alignment);
	// A zero-byte request is served as one byte, so Malloc still returns a distinct non-null
	// block.
	const SIZE_T UsedCount = Count ? Count : 1;
	// The power-of-two test clears the lowest set bit: 48 fails because 48 & 47 is 32, while 64
	// passes because 64 & 63 is 0.
	if ((UsedAlignment & (UsedAlignment - 1)) != 0)
	{
		std::fprintf(stderr, "FMemory::Malloc: alignment %u is not a power of two\n", Alignment);
		std::abort();
	}
	void* Result = nullptr;
	if (UsedAlignment <= DefaultAlignment)
	{
		// glibc's malloc already aligns to 16 on 64-bit targets.
		Result = std::malloc(UsedCount);
	}
	else if (posix_memalign(&Result, UsedAlignment, UsedCount) != 0)
	{
		Result = nullptr;
	}
	if (!Result)
	{
		OutOfMemory(UsedCount, UsedAlignment);
	}
	return Result;
}

void* FMemory::Realloc(void* Original, const SIZE_T NewCount, const uint32 Alignment)
{
	if (!Original)
	{
		return NewCount ? Malloc(NewCount, Alignment) : nullptr;
	}
	if (NewCount == 0)
	{
		Free(Original);
		return nullptr;
	}
	if (EffectiveAlignment(Alignment) <= DefaultAlignment)
	{
		void* Result = std::realloc(Original, NewCount);
		if (!Result)
		{
			OutOfMemory(NewCount, DefaultAlignment);
		}
		return Result;
	}
	// realloc does not keep a stricter alignment: move the block by hand.
	void* Result = Malloc(NewCount, Alignment);
	// GetAllocSize reports the usable size, which can exceed the size first requested, so the copy
	// is also capped by the new size.
	Memcpy(Result, Original, std::min(NewCount, GetAllocSize(Original)));
	Free(Original);
	return Result;
}

void FMemory::Free(void* Original)
{
	// Every block comes from malloc or posix_memalign, both of which free() releases.
	std::free(Original);
}

SIZE_T FMemory::GetAllocSize(void* Original)
{
	return Original ? malloc_usable_size(Original) : 0;
}

void FMemory::Memswap(void* Ptr1, void* Ptr2, SIZE_T Size)
{
	uint8* A = static_cast<uint8*>(Ptr1);
	uint8* B = static_cast<uint8*>(Ptr2);
	for (SIZE_T Index = 0; Index < Size; ++Index)
	{
		std::swap(A[Index], B[Index]);
	}
}
