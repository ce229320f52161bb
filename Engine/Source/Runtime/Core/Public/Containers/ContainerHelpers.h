// Element lifetime helpers shared by the containers: construction, destruction and relocation
// of ranges in raw storage.

#pragma once

#include "CoreTypes.h"
#include "HAL/UnrealMemory.h"
#include "Templates/UnrealTemplate.h"

#include <new>
#include <type_traits>

namespace UE::Core::Private
{
// Types that can be moved to a new address with memmove. Types that cannot be move-constructed
// are relocated bitwise too, as the engine relocates every element.
template<typename T>
inline constexpr bool TCanRelocateBitwise = std::is_trivially_copyable_v<T> || !std::is_move_constructible_v<T>;

template<typename T>
FORCEINLINE void DestructItems(T* Elements, int32 Count)
{
	if constexpr (!std::is_trivially_destructible_v<T>)
	{
		for (int32 Index = 0; Index < Count; ++Index)
		{
			Elements[Index].~T();
		}
	}
}

template<typename T>
FORCEINLINE void DefaultConstructItems(T* Elements, int32 Count)
{
	if constexpr (std::is_trivially_default_constructible_v<T>)
	{
		FMemory::Memzero(Elements, sizeof(T) * Count);
	}
	else
	{
		for (int32 Index = 0; Index < Count; ++Index)
		{
			::new ((void*)(Elements + Index)) T();
		}
	}
}

template<typename T, typename SourceType>
FORCEINLINE void CopyConstructItems(T* Dest, const SourceType* Source, int32 Count)
{
	if constexpr (std::is_same_v<T, SourceType> && std::is_trivially_copy_constructible_v<T>)
	{
		FMemory::Memcpy(Dest, Source, sizeof(T) * Count);
	}
	else
	{
		for (int32 Index = 0; Index < Count; ++Index)
		{
			::new ((void*)(Dest + Index)) T(Source[Index]);
		}
	}
}

// Moves Count live elements from Source to uninitialized Dest; Source is left uninitialized.
// The ranges may overlap in either direction.
template<typename T>
FORCEINLINE void RelocateItems(T* Dest, T* Source, int32 Count)
{
	if (Dest == Source || Count <= 0)
	{
		return;
	}
	if constexpr (TCanRelocateBitwise<T>)
	{
		FMemory::Memmove((void*)Dest, (const void*)Source, sizeof(T) * Count);
	}
	else if (Dest < Source)
	{
		for (int32 Index = 0; Index < Count; ++Index)
		{
			::new ((void*)(Dest + Index)) T(MoveTemp(Source[Index]));
			Source[Index].~T();
		}
	}
	else
	{
		for (int32 Index = Count - 1; Index >= 0; --Index)
		{
			::new ((void*)(Dest + Index)) T(MoveTemp(Source[Index]));
			Source[Index].~T();
		}
	}
}
} // namespace UE::Core::Private
