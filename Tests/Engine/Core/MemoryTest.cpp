/*
 * Checks FMemory: the alignment of Malloc and Realloc, zero-size blocks, the byte-copy helpers,
 * and that TArray keeps over-aligned elements aligned as it grows.
 */
#include "CoreTestHelpers.h"

#include <gtest/gtest.h>

#include <cstdint>

TEST(CoreMemory, MallocHonoursAlignmentAndZeroSizes)
{
	const uint32 Alignments[] = {0, 1, 8, 16, 32, 64, 128, 4096};
	for (const uint32 Alignment : Alignments)
	{
		void* Block = FMemory::Malloc(24, Alignment);
		ASSERT_NE(Block, nullptr);
		// Requests for 0, 1 or 8 still get 16-byte alignment, and larger requests are honoured
		// exactly.
		const uintptr_t Expected = Alignment > 16 ? Alignment : 16;
		EXPECT_EQ(reinterpret_cast<uintptr_t>(Block) % Expected, 0u) << "alignment " << Alignment;
		FMemory::Memset(Block, 0xAB, 24);
		EXPECT_GE(FMemory::GetAllocSize(Block), 24u);
		FMemory::Free(Block);
	}
	// Zero-byte requests return distinct non-null blocks with at least one writable byte.
	void* Empty = FMemory::Malloc(0);
	void* OtherEmpty = FMemory::Malloc(0);
	ASSERT_NE(Empty, nullptr);
	EXPECT_NE(Empty, OtherEmpty);
	*static_cast<uint8*>(Empty) = 1;
	FMemory::Free(Empty);
	FMemory::Free(OtherEmpty);
	FMemory::Free(nullptr);
}

TEST(CoreMemory, ReallocKeepsContentsAndAlignment)
{
	uint8* Block = static_cast<uint8*>(FMemory::Malloc(16, 64));
	for (uint8 Index = 0; Index < 16; ++Index)
	{
		Block[Index] = Index;
	}
	// Growing keeps the first 16 bytes and the 64-byte alignment, and shrinking to 8 keeps the
	// first 8.
	Block = static_cast<uint8*>(FMemory::Realloc(Block, 4096, 64));
	EXPECT_EQ(reinterpret_cast<uintptr_t>(Block) % 64, 0u);
	for (uint8 Index = 0; Index < 16; ++Index)
	{
		ASSERT_EQ(Block[Index], Index);
	}
	Block = static_cast<uint8*>(FMemory::Realloc(Block, 8));
	EXPECT_EQ(Block[7], 7);
	// Reallocating to size 0 frees the block and returns nullptr, and reallocating nullptr
	// allocates a new block.
	EXPECT_EQ(FMemory::Realloc(Block, 0), nullptr);
	void* Fresh = FMemory::Realloc(nullptr, 10);
	EXPECT_NE(Fresh, nullptr);
	FMemory::Free(Fresh);
}

TEST(CoreMemory, CopyCompareAndFill)
{
	uint8 Source[8] = {1, 2, 3, 4, 5, 6, 7, 8};
	uint8 Dest[8] = {};
	FMemory::Memcpy(Dest, Source, 8);
	EXPECT_EQ(FMemory::Memcmp(Dest, Source, 8), 0);
	// The overlapping move shifts the bytes right by one, so Source becomes 1,1,2,3,4,5,6,7.
	FMemory::Memmove(Source + 1, Source, 7);
	EXPECT_EQ(Source[1], 1);
	EXPECT_EQ(Source[7], 7);
	FMemory::Memzero(Dest, 4);
	EXPECT_EQ(Dest[3], 0);
	EXPECT_EQ(Dest[4], 5);
	FMemory::Memset(Dest, 9, 8);
	EXPECT_EQ(Dest[7], 9);
	uint8 SwapA[3] = {1, 2, 3};
	uint8 SwapB[3] = {4, 5, 6};
	// After the swap, SwapA holds 4,5,6 and SwapB holds 1,2,3, so SwapA compares greater at its
	// first byte.
	FMemory::Memswap(SwapA, SwapB, 3);
	EXPECT_EQ(SwapA[0], 4);
	EXPECT_EQ(SwapB[2], 3);
	EXPECT_GT(FMemory::Memcmp(SwapA, SwapB, 3), 0);
}

TEST(CoreMemory, OverAlignedTypesInContainers)
{
	struct alignas(64) FWide
	{
		float Values[16];
	};
	TArray<FWide> Array;
	// Twenty additions force several reallocations, and the alignment is checked after each one.
	for (int32 Index = 0; Index < 20; ++Index)
	{
		Array.AddZeroed_GetRef().Values[0] = (float)Index;
		ASSERT_EQ(reinterpret_cast<uintptr_t>(Array.GetData()) % 64, 0u);
	}
	EXPECT_EQ(Array[19].Values[0], 19.f);
}
