// GetTypeHash for the built-in types, and hash combining.
//
// Containers call GetTypeHash unqualified, so overloads for a class are found through
// argument-dependent lookup when they are declared beside the class.

#pragma once

#include "CoreTypes.h"

#include <cstring>
#include <type_traits>

FORCEINLINE constexpr uint32 HashCombineFast(uint32 A, uint32 B)
{
	return A ^ (B + 0x9e3779b9u + (A << 6) + (A >> 2));
}

// A full avalanche combination, for when the inputs are weak hashes such as small integers.
FORCEINLINE constexpr uint32 HashCombine(uint32 A, uint32 C)
{
	uint32 B = 0x9e3779b9u;
	A += B;
	A -= B;
	A -= C;
	A ^= (C >> 13);
	B -= C;
	B -= A;
	B ^= (A << 8);
	C -= A;
	C -= B;
	C ^= (B >> 13);
	A -= B;
	A -= C;
	A ^= (C >> 12);
	B -= C;
	B -= A;
	B ^= (A << 16);
	C -= A;
	C -= B;
	C ^= (B >> 5);
	A -= B;
	A -= C;
	A ^= (C >> 3);
	B -= C;
	B -= A;
	B ^= (A << 10);
	C -= A;
	C -= B;
	C ^= (B >> 15);
	return C;
}

FORCEINLINE uint32 PointerHash(const void* Key)
{
	const UPTRINT PtrInt = reinterpret_cast<UPTRINT>(Key) >> 4;
	return HashCombineFast((uint32)PtrInt, (uint32)(PtrInt >> 32));
}

template<typename ScalarType>
requires(std::is_integral_v<ScalarType> && !std::is_same_v<ScalarType, bool>) FORCEINLINE constexpr uint32
	GetTypeHash(const ScalarType Value)
{
	if constexpr (sizeof(ScalarType) <= 4)
	{
		return (uint32)Value;
	}
	else
	{
		return (uint32)Value + ((uint32)((uint64)Value >> 32) * 23);
	}
}

FORCEINLINE constexpr uint32 GetTypeHash(const bool Value)
{
	return Value ? 1u : 0u;
}

FORCEINLINE uint32 GetTypeHash(const float Value)
{
	uint32 Bits = 0;
	const float Normalized = Value == 0.0f ? 0.0f : Value;
	std::memcpy(&Bits, &Normalized, sizeof(Bits));
	return Bits;
}

FORCEINLINE uint32 GetTypeHash(const double Value)
{
	uint64 Bits = 0;
	const double Normalized = Value == 0.0 ? 0.0 : Value;
	std::memcpy(&Bits, &Normalized, sizeof(Bits));
	return GetTypeHash(Bits);
}

FORCEINLINE uint32 GetTypeHash(const void* Value)
{
	return PointerHash(Value);
}

FORCEINLINE uint32 GetTypeHash(void* Value)
{
	return PointerHash(Value);
}

template<typename T>
FORCEINLINE uint32 GetTypeHash(T* Value)
{
	return PointerHash(Value);
}

template<typename EnumType>
requires std::is_enum_v<EnumType> FORCEINLINE constexpr uint32 GetTypeHash(const EnumType Value)
{
	return GetTypeHash(static_cast<std::underlying_type_t<EnumType>>(Value));
}
