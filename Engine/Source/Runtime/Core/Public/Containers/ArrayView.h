// TArrayView: a non-owning view of contiguous elements (a pointer and a count).

#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/ContainersFwd.h"
#include "Misc/AssertionMacros.h"

#include <initializer_list>
#include <type_traits>

// A non-owning view over a pointer and a count. Constructors adopt the storage of a TArray,
// another view with a convertible element type, a const initializer list or a fixed C array, and
// the view never allocates or frees anything. Every accessor reads DataPtr and ArrayNum directly:
// operator[], Last and Slice check bounds, while Left and RightChop clamp the count first.
// Searches scan linearly from index 0 and report the first match, or INDEX_NONE or nullptr if none
// matches. The view dangles once the storage it was built from is freed or reallocated.
template<typename InElementType, typename InSizeType>
class TArrayView
{
public:
	using ElementType = InElementType;
	using SizeType = InSizeType;

	TArrayView() = default;

	TArrayView(ElementType* InData, SizeType InCount) : DataPtr(InData), ArrayNum(InCount)
	{
		// A null pointer is accepted only with a count of zero, so an empty view may have no
		// storage but a null pointer with elements is rejected.
		check(ArrayNum >= 0 && (DataPtr || ArrayNum == 0));
	}

	// Convertibility between pointer-to-array types admits only qualification changes such as
	// int32 to const int32, never derived-to-base, since indexing a derived array through a base
	// pointer would step by the wrong size.
	template<typename OtherElementType, typename Allocator>
	requires std::is_convertible_v<OtherElementType (*)[], ElementType (*)[]>
	TArrayView(TArray<OtherElementType, Allocator>& Other) : DataPtr(Other.GetData()), ArrayNum(Other.Num())
	{
	}

	template<typename OtherElementType, typename Allocator>
	requires std::is_convertible_v<const OtherElementType (*)[], ElementType (*)[]>
	TArrayView(const TArray<OtherElementType, Allocator>& Other) : DataPtr(Other.GetData()), ArrayNum(Other.Num())
	{
	}

	template<typename OtherElementType, typename OtherSizeType>
	requires std::is_convertible_v<OtherElementType (*)[], ElementType (*)[]>
	TArrayView(const TArrayView<OtherElementType, OtherSizeType>& Other)
		: DataPtr(Other.GetData()), ArrayNum((SizeType)Other.Num())
	{
	}

	// Views an initializer list; only safe for as long as the list lives (a call's arguments).
	TArrayView(std::initializer_list<std::remove_const_t<ElementType>> List) requires std::is_const_v<ElementType>
		: DataPtr(List.begin()), ArrayNum((SizeType)List.size())
	{
	}

	template<size_t N>
	TArrayView(ElementType (&Array)[N]) : DataPtr(Array), ArrayNum((SizeType)N)
	{
	}

	FORCEINLINE ElementType* GetData() const { return DataPtr; }
	FORCEINLINE SizeType Num() const { return ArrayNum; }
	FORCEINLINE bool IsEmpty() const { return ArrayNum == 0; }
	FORCEINLINE bool IsValidIndex(SizeType Index) const { return Index >= 0 && Index < ArrayNum; }
	FORCEINLINE static constexpr SIZE_T GetTypeSize() { return sizeof(ElementType); }

	FORCEINLINE ElementType& operator[](SizeType Index) const
	{
		checkf(IsValidIndex(Index), TEXT("Array view index out of bounds: %d into a view of size %d"), (int32)Index,
			   (int32)ArrayNum);
		return DataPtr[Index];
	}

	FORCEINLINE ElementType& Last(SizeType IndexFromTheEnd = 0) const
	{
		// Last(0) is the final element; with 5 elements Last(1) reads index 3, and on an empty
		// view the index becomes -1 so operator[] fails its check.
		return (*this)[ArrayNum - IndexFromTheEnd - 1];
	}

	TArrayView Slice(SizeType Index, SizeType InNum) const
	{
		// Index + InNum may equal ArrayNum, so Slice(5, 0) on 5 elements is a valid empty view at
		// the end.
		checkf(Index >= 0 && InNum >= 0 && Index + InNum <= ArrayNum, TEXT("Array view slice out of bounds"));
		return TArrayView(DataPtr + Index, InNum);
	}
	// Left(7) on 5 elements clamps to 5 and returns the whole view.
	TArrayView Left(SizeType Count) const { return Slice(0, Count < ArrayNum ? Count : ArrayNum); }
	TArrayView RightChop(SizeType Count) const
	{
		// RightChop(7) on 5 elements clamps to 5 and yields Slice(5, 0), an empty view instead of
		// a check failure.
		const SizeType Clamped = Count < ArrayNum ? Count : ArrayNum;
		return Slice(Clamped, ArrayNum - Clamped);
	}

	template<typename KeyType>
	SizeType Find(const KeyType& Item) const
	{
		for (SizeType Index = 0; Index < ArrayNum; ++Index)
		{
			// Only operator== between an element and KeyType is needed, so the key can be a
			// different type than the elements.
			if (DataPtr[Index] == Item)
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}

	template<typename KeyType>
	bool Contains(const KeyType& Item) const
	{
		return Find(Item) != INDEX_NONE;
	}

	template<typename Predicate>
	ElementType* FindByPredicate(Predicate Pred) const
	{
		for (SizeType Index = 0; Index < ArrayNum; ++Index)
		{
			if (Pred(DataPtr[Index]))
			{
				return DataPtr + Index;
			}
		}
		return nullptr;
	}

	template<typename Predicate>
	SizeType IndexOfByPredicate(Predicate Pred) const
	{
		ElementType* Found = FindByPredicate(Pred);
		// The index is the found pointer's distance from the start of the view.
		return Found ? (SizeType)(Found - DataPtr) : INDEX_NONE;
	}

	template<typename Predicate>
	bool ContainsByPredicate(Predicate Pred) const
	{
		return FindByPredicate(Pred) != nullptr;
	}

	FORCEINLINE ElementType* begin() const { return DataPtr; }
	FORCEINLINE ElementType* end() const { return DataPtr + ArrayNum; }

private:
	ElementType* DataPtr = nullptr;
	SizeType ArrayNum = 0;
};

template<typename ElementType>
FORCEINLINE TArrayView<ElementType> MakeArrayView(ElementType* Pointer, int32 Size)
{
	return TArrayView<ElementType>(Pointer, Size);
}

template<typename ElementType, typename Allocator>
FORCEINLINE TArrayView<ElementType> MakeArrayView(TArray<ElementType, Allocator>& Array)
{
	return TArrayView<ElementType>(Array);
}

// A const array yields a view of const elements, which binds to the const TArray constructor.
template<typename ElementType, typename Allocator>
FORCEINLINE TArrayView<const ElementType> MakeArrayView(const TArray<ElementType, Allocator>& Array)
{
	return TArrayView<const ElementType>(Array);
}

template<typename ElementType, size_t N>
FORCEINLINE TArrayView<ElementType> MakeArrayView(ElementType (&Array)[N])
{
	return TArrayView<ElementType>(Array);
}
