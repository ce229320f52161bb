// Allocator tags accepted by the containers' template parameters.
//
// Every container here allocates from the heap through FMemory; the tags only keep engine-style
// declarations such as TArray<int32, TInlineAllocator<8>> compiling.

#pragma once

#include "CoreTypes.h"

template<int IndexSize>
class TSizedDefaultAllocator
{
};

class FDefaultAllocator : public TSizedDefaultAllocator<32>
{
};

class FDefaultAllocator64 : public TSizedDefaultAllocator<64>
{
};

class FHeapAllocator : public TSizedDefaultAllocator<32>
{
};

template<uint32 NumInlineElements, typename SecondaryAllocator = FDefaultAllocator>
class TInlineAllocator
{
};

template<uint32 NumInlineElements>
class TFixedAllocator
{
};

class FDefaultSetAllocator
{
};

template<uint32 NumInlineElements>
class TInlineSetAllocator
{
};

class FDefaultBitArrayAllocator
{
};

class FDefaultSparseArrayAllocator
{
};
