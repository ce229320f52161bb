// TArray: the engine's dynamic array.
//
// Elements live contiguously in a block from FMemory. Adding may move every element (pointers and
// references into the array are invalidated), removing keeps the order of the remaining elements
// unless the function's name says Swap. TArray<bool> holds real bools: GetData() is a bool*.

#pragma once

#include "CoreTypes.h"
#include "Containers/ContainerHelpers.h"
#include "Containers/ContainersFwd.h"
#include "HAL/UnrealMemory.h"
#include "Misc/AssertionMacros.h"
#include "Templates/Less.h"
#include "Templates/UnrealTemplate.h"

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <new>
#include <type_traits>

// The iterator a ranged-for walks: a plain pointer that also fails a check when the array it came
// from changes size during the loop.
template<typename ElementType, typename SizeType>
class TCheckedPointerIterator
{
public:
	using iterator_category = std::random_access_iterator_tag;
	using value_type = std::remove_cv_t<ElementType>;
	using difference_type = std::ptrdiff_t;
	using pointer = ElementType*;
	using reference = ElementType&;

	// A default iterator has no count to watch, so CheckUnchanged passes for it.
	TCheckedPointerIterator() = default;
	// Keeps the address of the array's ArrayNum and its value now; begin() and end() both pass
	// ArrayNum, so a loop compares the live count with the count at loop start.
	TCheckedPointerIterator(const SizeType& InNum, ElementType* InPtr)
		: Ptr(InPtr), CurrentNum(&InNum), InitialNum(InNum)
	{
	}

	FORCEINLINE ElementType& operator*() const { return *Ptr; }
	FORCEINLINE ElementType* operator->() const { return Ptr; }
	FORCEINLINE ElementType& operator[](difference_type Offset) const { return Ptr[Offset]; }

	FORCEINLINE TCheckedPointerIterator& operator++()
	{
		++Ptr;
		return *this;
	}
	FORCEINLINE TCheckedPointerIterator operator++(int)
	{
		TCheckedPointerIterator Old = *this;
		++Ptr;
		return Old;
	}
	FORCEINLINE TCheckedPointerIterator& operator--()
	{
		--Ptr;
		return *this;
	}
	FORCEINLINE TCheckedPointerIterator operator--(int)
	{
		TCheckedPointerIterator Old = *this;
		--Ptr;
		return Old;
	}
	FORCEINLINE TCheckedPointerIterator& operator+=(difference_type Offset)
	{
		Ptr += Offset;
		return *this;
	}
	FORCEINLINE TCheckedPointerIterator& operator-=(difference_type Offset)
	{
		Ptr -= Offset;
		return *this;
	}
	FORCEINLINE friend TCheckedPointerIterator operator+(TCheckedPointerIterator It, difference_type Offset)
	{
		return It += Offset;
	}
	FORCEINLINE friend TCheckedPointerIterator operator+(difference_type Offset, TCheckedPointerIterator It)
	{
		return It += Offset;
	}
	FORCEINLINE friend TCheckedPointerIterator operator-(TCheckedPointerIterator It, difference_type Offset)
	{
		return It -= Offset;
	}
	FORCEINLINE friend difference_type operator-(const TCheckedPointerIterator& A, const TCheckedPointerIterator& B)
	{
		return A.Ptr - B.Ptr;
	}

	// Only == and != check the count, and a ranged-for calls != once per step, so a size change
	// inside the body fails at the next comparison; only the count is compared, so removing one
	// element and adding another passes.
	FORCEINLINE friend bool operator==(const TCheckedPointerIterator& A, const TCheckedPointerIterator& B)
	{
		A.CheckUnchanged();
		return A.Ptr == B.Ptr;
	}
	FORCEINLINE friend bool operator!=(const TCheckedPointerIterator& A, const TCheckedPointerIterator& B)
	{
		A.CheckUnchanged();
		return A.Ptr != B.Ptr;
	}
	FORCEINLINE friend bool operator<(const TCheckedPointerIterator& A, const TCheckedPointerIterator& B)
	{
		return A.Ptr < B.Ptr;
	}
	FORCEINLINE friend bool operator>(const TCheckedPointerIterator& A, const TCheckedPointerIterator& B)
	{
		return A.Ptr > B.Ptr;
	}
	FORCEINLINE friend bool operator<=(const TCheckedPointerIterator& A, const TCheckedPointerIterator& B)
	{
		return A.Ptr <= B.Ptr;
	}
	FORCEINLINE friend bool operator>=(const TCheckedPointerIterator& A, const TCheckedPointerIterator& B)
	{
		return A.Ptr >= B.Ptr;
	}

	// The const iterator is built from the live count, so its starting count is the count at
	// conversion time.
	operator TCheckedPointerIterator<const ElementType, SizeType>() const requires(!std::is_const_v<ElementType>)
	{
		TCheckedPointerIterator<const ElementType, SizeType> Result(*CurrentNum, Ptr);
		return Result;
	}

private:
	FORCEINLINE void CheckUnchanged() const
	{
		checkf(!CurrentNum || *CurrentNum == InitialNum, TEXT("Array has changed during ranged-for iteration!"));
	}

	ElementType* Ptr = nullptr;
	const SizeType* CurrentNum = nullptr;
	SizeType InitialNum = 0;
};

// An index-based iterator that can remove the element it stands on.
template<typename ContainerType, typename ElementType, typename SizeType>
class TIndexedContainerIterator
{
public:
	// Holds a reference to the container, so it must not outlive it; dereferencing goes through
	// the container's operator[], which range-checks the index.
	explicit TIndexedContainerIterator(ContainerType& InContainer, SizeType StartIndex = 0)
		: Container(InContainer), Index(StartIndex)
	{
	}

	TIndexedContainerIterator& operator++()
	{
		++Index;
		return *this;
	}
	TIndexedContainerIterator& operator--()
	{
		--Index;
		return *this;
	}
	TIndexedContainerIterator& operator+=(SizeType Offset)
	{
		Index += Offset;
		return *this;
	}

	ElementType& operator*() const { return Container[Index]; }
	ElementType* operator->() const { return &Container[Index]; }
	// True while the index lies inside the container, so a loop of the form for (; It; ++It) ends
	// at Num().
	explicit operator bool() const { return Container.IsValidIndex(Index); }

	SizeType GetIndex() const { return Index; }
	void Reset() { Index = 0; }
	void SetToEnd() { Index = Container.Num(); }

	// Removes the current element; the next ++ moves to the element that followed it.
	void RemoveCurrent()
	{
		// Index 0 becomes -1 here and the following ++ brings it back to 0.
		Container.RemoveAt(Index);
		--Index;
	}
	void RemoveCurrentSwap()
	{
		// After the swap the slot holds what was the last element; stepping back makes the next ++
		// visit it.
		Container.RemoveAtSwap(Index);
		--Index;
	}

	friend bool operator==(const TIndexedContainerIterator& A, const TIndexedContainerIterator& B)
	{
		// Two iterators are equal only over the same container object at the same index.
		return &A.Container == &B.Container && A.Index == B.Index;
	}
	friend bool operator!=(const TIndexedContainerIterator& A, const TIndexedContainerIterator& B) { return !(A == B); }

private:
	ContainerType& Container;
	SizeType Index;
};

template<typename InElementType, typename InAllocatorType>
class TArray
{
	// Other specializations may reach Data, ArrayNum and ArrayMax, which the cross-allocator copy
	// and move read directly.
	template<typename OtherElementType, typename OtherAllocator>
	friend class TArray;

public:
	using ElementType = InElementType;
	using AllocatorType = InAllocatorType;
	using SizeType = int32;
	using USizeType = uint32;

	using TIterator = TIndexedContainerIterator<TArray, ElementType, SizeType>;
	using TConstIterator = TIndexedContainerIterator<const TArray, const ElementType, SizeType>;
	using RangedForIteratorType = TCheckedPointerIterator<ElementType, SizeType>;
	using RangedForConstIteratorType = TCheckedPointerIterator<const ElementType, SizeType>;

	FORCEINLINE TArray() = default;

	FORCEINLINE TArray(const ElementType* Ptr, SizeType Count)
	{
		check(Ptr != nullptr || Count == 0);
		check(Count >= 0);
		// Allocates exactly Count slots with no slack.
		CopyToEmpty(Ptr, Count, 0);
	}

	TArray(std::initializer_list<ElementType> InitList) { CopyToEmpty(InitList.begin(), (SizeType)InitList.size(), 0); }

	TArray(const TArray& Other) { CopyToEmpty(Other.Data, Other.ArrayNum, 0); }

	// Other's elements plus ExtraSlack empty slots: 3 elements with slack 5 give Max() of 8.
	TArray(const TArray& Other, SizeType ExtraSlack) { CopyToEmpty(Other.Data, Other.ArrayNum, ExtraSlack); }

	template<typename OtherElementType, typename OtherAllocator>
	requires(!std::is_same_v<TArray, TArray<OtherElementType, OtherAllocator>> &&
			 std::is_constructible_v<InElementType,
									 const OtherElementType&>) explicit TArray(const TArray<OtherElementType,
																							OtherAllocator>& Other)
	{
		CopyToEmpty(Other.GetData(), Other.Num(), 0);
	}

	// Takes Other's block without copying elements; Other is left with no block and no elements.
	TArray(TArray&& Other) noexcept : Data(Other.Data), ArrayNum(Other.ArrayNum), ArrayMax(Other.ArrayMax)
	{
		Other.Data = nullptr;
		Other.ArrayNum = 0;
		Other.ArrayMax = 0;
	}

	template<typename OtherAllocator>
	requires(!std::is_same_v<InAllocatorType, OtherAllocator>) TArray(TArray<ElementType, OtherAllocator>&& Other)
	noexcept : Data(Other.Data), ArrayNum(Other.ArrayNum), ArrayMax(Other.ArrayMax)
	{
		Other.Data = nullptr;
		Other.ArrayNum = 0;
		Other.ArrayMax = 0;
	}

	~TArray()
	{
		// Destroys only the ArrayNum live elements; slack slots hold no objects.
		UE::Core::Private::DestructItems(Data, ArrayNum);
		FMemory::Free(Data);
	}

	TArray& operator=(std::initializer_list<ElementType> InitList)
	{
		TArray Copy(InitList);
		// Building the copy first keeps the old elements alive until the new ones are complete.
		return *this = MoveTemp(Copy);
	}

	TArray& operator=(const TArray& Other)
	{
		if (this != &Other)
		{
			// The old block is reused; CopyToEmpty resizes it to exactly Other.Num() when that
			// differs, so no slack is carried over.
			UE::Core::Private::DestructItems(Data, ArrayNum);
			ArrayNum = 0;
			CopyToEmpty(Other.Data, Other.ArrayNum, 0);
		}
		return *this;
	}

	template<typename OtherAllocator>
	requires(!std::is_same_v<InAllocatorType, OtherAllocator>) TArray&
	operator=(const TArray<ElementType, OtherAllocator>& Other)
	{
		UE::Core::Private::DestructItems(Data, ArrayNum);
		ArrayNum = 0;
		CopyToEmpty(Other.Data, Other.ArrayNum, 0);
		return *this;
	}

	TArray& operator=(TArray&& Other) noexcept
	{
		if (this != &Other)
		{
			// This array's elements are destroyed and its block freed before Other's block is
			// taken.
			UE::Core::Private::DestructItems(Data, ArrayNum);
			FMemory::Free(Data);
			Data = Other.Data;
			ArrayNum = Other.ArrayNum;
			ArrayMax = Other.ArrayMax;
			Other.Data = nullptr;
			Other.ArrayNum = 0;
			Other.ArrayMax = 0;
		}
		return *this;
	}

	// Size and storage.

	FORCEINLINE SizeType Num() const { return ArrayNum; }
	FORCEINLINE SizeType Max() const { return ArrayMax; }
	FORCEINLINE bool IsEmpty() const { return ArrayNum == 0; }
	FORCEINLINE ElementType* GetData() { return Data; }
	FORCEINLINE const ElementType* GetData() const { return Data; }
	FORCEINLINE static constexpr uint32 GetTypeSize() { return sizeof(ElementType); }
	// Counts slack slots too: 3 elements in a block of 8 report 8 * sizeof(ElementType).
	FORCEINLINE SIZE_T GetAllocatedSize() const { return (SIZE_T)ArrayMax * sizeof(ElementType); }
	FORCEINLINE SizeType GetSlack() const { return ArrayMax - ArrayNum; }
	FORCEINLINE bool IsValidIndex(SizeType Index) const { return Index >= 0 && Index < ArrayNum; }

	FORCEINLINE void CheckInvariants() const { checkSlow(ArrayNum >= 0 && ArrayMax >= ArrayNum); }

	FORCEINLINE void RangeCheck(SizeType Index) const
	{
		checkf(Index >= 0 && Index < ArrayNum, TEXT("Array index out of bounds: %d into an array of size %d"), Index,
			   ArrayNum);
	}

	// Element access.

	FORCEINLINE ElementType& operator[](SizeType Index)
	{
		RangeCheck(Index);
		return Data[Index];
	}
	FORCEINLINE const ElementType& operator[](SizeType Index) const
	{
		RangeCheck(Index);
		return Data[Index];
	}

	FORCEINLINE ElementType& Last(SizeType IndexFromTheEnd = 0)
	{
		// Last(0) is the final element and Last(1) the one before it; on an empty array the index
		// is -1 and the check fails.
		RangeCheck(ArrayNum - IndexFromTheEnd - 1);
		return Data[ArrayNum - IndexFromTheEnd - 1];
	}
	FORCEINLINE const ElementType& Last(SizeType IndexFromTheEnd = 0) const
	{
		RangeCheck(ArrayNum - IndexFromTheEnd - 1);
		return Data[ArrayNum - IndexFromTheEnd - 1];
	}
	FORCEINLINE ElementType& Top() { return Last(); }
	FORCEINLINE const ElementType& Top() const { return Last(); }

	ElementType Pop(bool bAllowShrinking = true)
	{
		// RangeCheck(0) fails on an empty array before anything is read.
		RangeCheck(0);
		// The last element is moved out first; RemoveAt then destroys the moved-from slot.
		ElementType Result = MoveTempIfPossible(Data[ArrayNum - 1]);
		RemoveAt(ArrayNum - 1, 1, bAllowShrinking);
		return Result;
	}
	ElementType Pop(EAllowShrinking AllowShrinking) { return Pop(AllowShrinking == EAllowShrinking::Yes); }

	FORCEINLINE void Push(ElementType&& Item) { Add(MoveTemp(Item)); }
	FORCEINLINE void Push(const ElementType& Item) { Add(Item); }

	// Searching.

	SizeType Find(const ElementType& Item) const
	{
		for (SizeType Index = 0; Index < ArrayNum; ++Index)
		{
			if (Data[Index] == Item)
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}

	FORCEINLINE bool Find(const ElementType& Item, SizeType& Index) const
	{
		Index = Find(Item);
		return Index != INDEX_NONE;
	}

	SizeType FindLast(const ElementType& Item) const
	{
		// Walks backwards, so with duplicates the highest index wins.
		for (SizeType Index = ArrayNum - 1; Index >= 0; --Index)
		{
			if (Data[Index] == Item)
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}

	FORCEINLINE bool FindLast(const ElementType& Item, SizeType& Index) const
	{
		Index = FindLast(Item);
		return Index != INDEX_NONE;
	}

	template<typename Predicate>
	SizeType FindLastByPredicate(Predicate Pred, SizeType Count) const
	{
		check(Count >= 0 && Count <= ArrayNum);
		// Only the first Count elements are searched, last first: with Count 3 the indices tried
		// are 2, 1, 0.
		for (SizeType Index = Count - 1; Index >= 0; --Index)
		{
			if (Pred(Data[Index]))
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}

	template<typename Predicate>
	FORCEINLINE SizeType FindLastByPredicate(Predicate Pred) const
	{
		return FindLastByPredicate(Pred, ArrayNum);
	}

	template<typename KeyType>
	SizeType IndexOfByKey(const KeyType& Key) const
	{
		for (SizeType Index = 0; Index < ArrayNum; ++Index)
		{
			// Compares with the element's ==, so Key may be any type an element compares with.
			if (Data[Index] == Key)
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}

	template<typename Predicate>
	SizeType IndexOfByPredicate(Predicate Pred) const
	{
		for (SizeType Index = 0; Index < ArrayNum; ++Index)
		{
			if (Pred(Data[Index]))
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}

	template<typename KeyType>
	FORCEINLINE ElementType* FindByKey(const KeyType& Key)
	{
		const SizeType Index = IndexOfByKey(Key);
		return Index == INDEX_NONE ? nullptr : Data + Index;
	}
	template<typename KeyType>
	FORCEINLINE const ElementType* FindByKey(const KeyType& Key) const
	{
		// Casting away const only reuses the search; nothing is written.
		return const_cast<TArray*>(this)->FindByKey(Key);
	}

	template<typename Predicate>
	FORCEINLINE ElementType* FindByPredicate(Predicate Pred)
	{
		const SizeType Index = IndexOfByPredicate(Pred);
		return Index == INDEX_NONE ? nullptr : Data + Index;
	}
	template<typename Predicate>
	FORCEINLINE const ElementType* FindByPredicate(Predicate Pred) const
	{
		return const_cast<TArray*>(this)->FindByPredicate(Pred);
	}

	template<typename Predicate>
	TArray FilterByPredicate(Predicate Pred) const
	{
		TArray Result;
		for (SizeType Index = 0; Index < ArrayNum; ++Index)
		{
			if (Pred(Data[Index]))
			{
				// Matches are copied in order into a new array; this one is left unchanged.
				Result.Add(Data[Index]);
			}
		}
		return Result;
	}

	template<typename ComparisonType>
	FORCEINLINE bool Contains(const ComparisonType& Item) const
	{
		return IndexOfByKey(Item) != INDEX_NONE;
	}

	template<typename Predicate>
	FORCEINLINE bool ContainsByPredicate(Predicate Pred) const
	{
		return IndexOfByPredicate(Pred) != INDEX_NONE;
	}

	bool operator==(const TArray& Other) const
	{
		// Slack plays no part: only the counts and the elements, compared in order with ==,
		// decide.
		if (ArrayNum != Other.ArrayNum)
		{
			return false;
		}
		for (SizeType Index = 0; Index < ArrayNum; ++Index)
		{
			if (!(Data[Index] == Other.Data[Index]))
			{
				return false;
			}
		}
		return true;
	}
	FORCEINLINE bool operator!=(const TArray& Other) const { return !(*this == Other); }

	// Adding.

	template<typename... ArgsType>
	FORCEINLINE SizeType Emplace(ArgsType&&... Args)
	{
		// Read before the add, so it is the new element's index.
		const SizeType Index = ArrayNum;
		EmplaceAtEnd(Forward<ArgsType>(Args)...);
		return Index;
	}

	template<typename... ArgsType>
	FORCEINLINE ElementType& Emplace_GetRef(ArgsType&&... Args)
	{
		return *EmplaceAtEnd(Forward<ArgsType>(Args)...);
	}

	FORCEINLINE SizeType Add(const ElementType& Item) { return Emplace(Item); }
	FORCEINLINE SizeType Add(ElementType&& Item) { return Emplace(MoveTempIfPossible(Item)); }
	FORCEINLINE ElementType& Add_GetRef(const ElementType& Item) { return Emplace_GetRef(Item); }
	FORCEINLINE ElementType& Add_GetRef(ElementType&& Item) { return Emplace_GetRef(MoveTempIfPossible(Item)); }

	SizeType AddUnique(const ElementType& Item)
	{
		// A linear search with ==, so the cost grows with Num(); on a match it returns that index
		// and adds nothing.
		const SizeType Index = Find(Item);
		return Index != INDEX_NONE ? Index : Add(Item);
	}
	SizeType AddUnique(ElementType&& Item)
	{
		const SizeType Index = Find(Item);
		return Index != INDEX_NONE ? Index : Add(MoveTempIfPossible(Item));
	}

	// Adds Count elements without constructing them; the caller constructs them in place.
	SizeType AddUninitialized(SizeType Count = 1)
	{
		check(Count >= 0);
		const SizeType OldNum = ArrayNum;
		// The destructor runs on every counted slot, so these must be constructed before the array
		// is destroyed or shrunk.
		ReserveForGrowth(OldNum + Count);
		ArrayNum += Count;
		return OldNum;
	}

	SizeType AddDefaulted(SizeType Count = 1)
	{
		const SizeType Index = AddUninitialized(Count);
		UE::Core::Private::DefaultConstructItems(Data + Index, Count);
		return Index;
	}
	ElementType& AddDefaulted_GetRef()
	{
		// Index first: adding may move Data.
		const SizeType Index = AddDefaulted(1);
		return Data[Index];
	}

	SizeType AddZeroed(SizeType Count = 1)
	{
		const SizeType Index = AddUninitialized(Count);
		// Bytes are zeroed and no constructor runs, so this suits only types for which all-zero
		// bytes are a valid value.
		FMemory::Memzero((void*)(Data + Index), sizeof(ElementType) * Count);
		return Index;
	}
	ElementType& AddZeroed_GetRef()
	{
		const SizeType Index = AddZeroed(1);
		return Data[Index];
	}

	void Append(const ElementType* Ptr, SizeType Count)
	{
		check(Ptr != nullptr || Count == 0);
		check(Count >= 0);
		// Ptr may point into this array, and ReserveForGrowth may move the block, so the source is
		// copied aside first; the test covers the whole block, slack included.
		if (IsInArray(Ptr))
		{
			const TArray Copy(Ptr, Count);
			Append(Copy);
			return;
		}
		ReserveForGrowth(ArrayNum + Count);
		UE::Core::Private::CopyConstructItems(Data + ArrayNum, Ptr, Count);
		ArrayNum += Count;
	}

	template<typename OtherElementType, typename OtherAllocator>
	void Append(const TArray<OtherElementType, OtherAllocator>& Source)
	{
		// Appending an array to itself copies it first for the same reason.
		if ((const void*)&Source == (const void*)this)
		{
			const TArray Copy(*this);
			Append(Copy);
			return;
		}
		ReserveForGrowth(ArrayNum + Source.Num());
		UE::Core::Private::CopyConstructItems(Data + ArrayNum, Source.GetData(), Source.Num());
		ArrayNum += Source.Num();
	}

	template<typename OtherAllocator>
	void Append(TArray<ElementType, OtherAllocator>&& Source)
	{
		// Moving an array into itself is ignored.
		if ((void*)&Source == (void*)this)
		{
			return;
		}
		ReserveForGrowth(ArrayNum + Source.Num());
		// Source's elements are relocated here; zeroing its count keeps its destructor from
		// destroying them again, while Source keeps its block until it is destroyed.
		UE::Core::Private::RelocateItems(Data + ArrayNum, Source.GetData(), Source.Num());
		ArrayNum += Source.Num();
		Source.ArrayNum = 0;
	}

	void Append(std::initializer_list<ElementType> InitList) { Append(InitList.begin(), (SizeType)InitList.size()); }

	// Any contiguous range that exposes GetData() and Num(), such as a TArrayView.
	template<typename RangeType>
	requires requires(const RangeType& Range)
	{
		{
			Range.GetData()
			} -> std::convertible_to<const ElementType*>;
		Range.Num();
	} &&(!std::is_base_of_v<TArray, std::remove_cvref_t<RangeType>>)void Append(const RangeType& Range)
	{
		Append(Range.GetData(), (SizeType)Range.Num());
	}

	template<typename OtherAllocator>
	TArray& operator+=(const TArray<ElementType, OtherAllocator>& Other)
	{
		Append(Other);
		return *this;
	}
	TArray& operator+=(TArray&& Other)
	{
		Append(MoveTemp(Other));
		return *this;
	}
	TArray& operator+=(std::initializer_list<ElementType> InitList)
	{
		Append(InitList);
		return *this;
	}

	// Inserting.

	SizeType InsertUninitialized(SizeType Index, SizeType Count = 1)
	{
		checkf(Index >= 0 && Index <= ArrayNum, TEXT("Array insert index out of bounds: %d into an array of size %d"),
			   Index, ArrayNum);
		check(Count >= 0);
		ReserveForGrowth(ArrayNum + Count);
		// The tail moves up by Count, leaving slots Index to Index + Count - 1 without objects for
		// the caller to construct: inserting 2 at index 1 of [a,b,c] gives [a,_,_,b,c].
		UE::Core::Private::RelocateItems(Data + Index + Count, Data + Index, ArrayNum - Index);
		ArrayNum += Count;
		return Index;
	}

	void InsertDefaulted(SizeType Index, SizeType Count = 1)
	{
		InsertUninitialized(Index, Count);
		UE::Core::Private::DefaultConstructItems(Data + Index, Count);
	}
	ElementType& InsertDefaulted_GetRef(SizeType Index)
	{
		InsertDefaulted(Index, 1);
		return Data[Index];
	}

	void InsertZeroed(SizeType Index, SizeType Count = 1)
	{
		InsertUninitialized(Index, Count);
		FMemory::Memzero((void*)(Data + Index), sizeof(ElementType) * Count);
	}
	ElementType& InsertZeroed_GetRef(SizeType Index)
	{
		InsertZeroed(Index, 1);
		return Data[Index];
	}

	template<typename... ArgsType>
	void EmplaceAt(SizeType Index, ArgsType&&... Args)
	{
		// The arguments may refer to elements of this array: build the value before moving them.
		ElementType Value(Forward<ArgsType>(Args)...);
		InsertUninitialized(Index, 1);
		::new ((void*)(Data + Index)) ElementType(MoveTempIfPossible(Value));
	}

	template<typename... ArgsType>
	ElementType& EmplaceAt_GetRef(SizeType Index, ArgsType&&... Args)
	{
		EmplaceAt(Index, Forward<ArgsType>(Args)...);
		return Data[Index];
	}

	SizeType Insert(const ElementType& Item, SizeType Index)
	{
		EmplaceAt(Index, Item);
		return Index;
	}
	SizeType Insert(ElementType&& Item, SizeType Index)
	{
		EmplaceAt(Index, MoveTempIfPossible(Item));
		return Index;
	}
	ElementType& Insert_GetRef(const ElementType& Item, SizeType Index) { return EmplaceAt_GetRef(Index, Item); }
	ElementType& Insert_GetRef(ElementType&& Item, SizeType Index)
	{
		return EmplaceAt_GetRef(Index, MoveTempIfPossible(Item));
	}

	SizeType Insert(const ElementType* Ptr, SizeType Count, SizeType Index)
	{
		check(Ptr != nullptr || Count == 0);
		// Copied first when the source lies in this array, since InsertUninitialized may move or
		// shift it.
		if (IsInArray(Ptr))
		{
			const TArray Copy(Ptr, Count);
			return Insert(Copy.GetData(), Count, Index);
		}
		InsertUninitialized(Index, Count);
		UE::Core::Private::CopyConstructItems(Data + Index, Ptr, Count);
		return Index;
	}

	template<typename OtherAllocator>
	SizeType Insert(const TArray<ElementType, OtherAllocator>& Items, SizeType Index)
	{
		if ((const void*)&Items == (const void*)this)
		{
			const TArray Copy(*this);
			return Insert(Copy.GetData(), Copy.Num(), Index);
		}
		return Insert(Items.GetData(), Items.Num(), Index);
	}

	SizeType Insert(TArray&& Items, SizeType Index)
	{
		const SizeType Count = Items.Num();
		InsertUninitialized(Index, Count);
		// Items gives up its elements; zeroing its count keeps its destructor from destroying
		// them.
		UE::Core::Private::RelocateItems(Data + Index, Items.Data, Count);
		Items.ArrayNum = 0;
		return Index;
	}

	SizeType Insert(std::initializer_list<ElementType> InitList, SizeType Index)
	{
		return Insert(InitList.begin(), (SizeType)InitList.size(), Index);
	}

	// Removing.

	void RemoveAt(SizeType Index) { RemoveAtImpl(Index, 1); }
	void RemoveAt(SizeType Index, SizeType Count, bool /*bAllowShrinking*/ = true) { RemoveAtImpl(Index, Count); }
	void RemoveAt(SizeType Index, SizeType Count, EAllowShrinking /*AllowShrinking*/) { RemoveAtImpl(Index, Count); }

	// Removes elements by moving the last elements into the gap: fast, but reorders the array.
	void RemoveAtSwap(SizeType Index, SizeType Count = 1, bool /*bAllowShrinking*/ = true)
	{
		CheckRemoveRange(Index, Count);
		UE::Core::Private::DestructItems(Data + Index, Count);
		const SizeType NumAfterHole = ArrayNum - (Index + Count);
		const SizeType NumToMove = std::min(Count, NumAfterHole);
		// Removing 2 at index 1 from [a,b,c,d,e,f]: the hole has 3 elements after it, the last 2
		// (e,f) move in, giving [a,e,f,d]; removing the final 2 moves nothing.
		UE::Core::Private::RelocateItems(Data + Index, Data + ArrayNum - NumToMove, NumToMove);
		ArrayNum -= Count;
	}
	void RemoveAtSwap(SizeType Index, SizeType Count, EAllowShrinking /*AllowShrinking*/)
	{
		RemoveAtSwap(Index, Count);
	}

	// Removes every element equal to Item, keeping the order of the rest; returns how many went.
	SizeType Remove(const ElementType& Item)
	{
		// Item may refer to an element that RemoveAll destroys or moves, so the value is compared
		// from a copy when it lies in this array.
		return WithItemOutsideArray(
			Item, [this](const ElementType& Value)
			{ return RemoveAll([&Value](const ElementType& Element) { return Element == Value; }); });
	}

	// Removes the first element equal to Item; returns 1, or 0 when there was none.
	SizeType RemoveSingle(const ElementType& Item)
	{
		const SizeType Index = Find(Item);
		if (Index == INDEX_NONE)
		{
			return 0;
		}
		RemoveAt(Index);
		return 1;
	}

	template<typename Predicate>
	SizeType RemoveAll(const Predicate& Pred)
	{
		SizeType WriteIndex = 0;
		// Kept elements slide down over removed ones in one pass: [a,x,b,x] with x removed gives
		// [a,b] and returns 2.
		for (SizeType ReadIndex = 0; ReadIndex < ArrayNum; ++ReadIndex)
		{
			if (Pred(Data[ReadIndex]))
			{
				Data[ReadIndex].~ElementType();
			}
			else
			{
				UE::Core::Private::RelocateItems(Data + WriteIndex, Data + ReadIndex, 1);
				++WriteIndex;
			}
		}
		const SizeType Removed = ArrayNum - WriteIndex;
		ArrayNum = WriteIndex;
		return Removed;
	}

	template<typename Predicate>
	SizeType RemoveAllSwap(const Predicate& Pred, bool /*bAllowShrinking*/ = true)
	{
		SizeType Removed = 0;
		for (SizeType Index = 0; Index < ArrayNum;)
		{
			// Index is not advanced after a removal, because the element swapped into the slot
			// must be tested too.
			if (Pred(Data[Index]))
			{
				RemoveAtSwap(Index);
				++Removed;
			}
			else
			{
				++Index;
			}
		}
		return Removed;
	}

	SizeType RemoveSwap(const ElementType& Item, bool /*bAllowShrinking*/ = true)
	{
		return WithItemOutsideArray(
			Item, [this](const ElementType& Value)
			{ return RemoveAllSwap([&Value](const ElementType& Element) { return Element == Value; }); });
	}

	SizeType RemoveSingleSwap(const ElementType& Item, bool /*bAllowShrinking*/ = true)
	{
		const SizeType Index = Find(Item);
		if (Index == INDEX_NONE)
		{
			return 0;
		}
		RemoveAtSwap(Index);
		return 1;
	}

	// Sizing.

	void Empty(SizeType Slack = 0)
	{
		check(Slack >= 0);
		UE::Core::Private::DestructItems(Data, ArrayNum);
		ArrayNum = 0;
		// The block becomes exactly Slack slots, so Empty() also frees it and Empty(10) can shrink
		// a larger block.
		if (ArrayMax != Slack)
		{
			ResizeAllocation(Slack);
		}
	}

	void Reset(SizeType NewSize = 0)
	{
		UE::Core::Private::DestructItems(Data, ArrayNum);
		ArrayNum = 0;
		// Reset only grows the block; it never releases memory.
		if (NewSize > ArrayMax)
		{
			ResizeAllocation(NewSize);
		}
	}

	void Reserve(SizeType Number)
	{
		check(Number >= 0);
		// Only grows; reserving fewer slots than Max() does nothing.
		if (Number > ArrayMax)
		{
			ResizeAllocation(Number);
		}
	}

	void Shrink()
	{
		// Releases slack: the block becomes exactly Num() slots.
		if (ArrayMax != ArrayNum)
		{
			ResizeAllocation(ArrayNum);
		}
	}

	void SetNum(SizeType NewNum, bool bAllowShrinking = true)
	{
		check(NewNum >= 0);
		// Grows with default-constructed elements and shrinks by removing the tail; RemoveAt keeps
		// the block, so bAllowShrinking does not change its size.
		if (NewNum > ArrayNum)
		{
			AddDefaulted(NewNum - ArrayNum);
		}
		else if (NewNum < ArrayNum)
		{
			RemoveAt(NewNum, ArrayNum - NewNum, bAllowShrinking);
		}
	}
	void SetNum(SizeType NewNum, EAllowShrinking /*AllowShrinking*/) { SetNum(NewNum); }

	void SetNumZeroed(SizeType NewNum, bool bAllowShrinking = true)
	{
		check(NewNum >= 0);
		if (NewNum > ArrayNum)
		{
			AddZeroed(NewNum - ArrayNum);
		}
		else if (NewNum < ArrayNum)
		{
			RemoveAt(NewNum, ArrayNum - NewNum, bAllowShrinking);
		}
	}
	void SetNumZeroed(SizeType NewNum, EAllowShrinking /*AllowShrinking*/) { SetNumZeroed(NewNum); }

	void SetNumUninitialized(SizeType NewNum, bool bAllowShrinking = true)
	{
		check(NewNum >= 0);
		if (NewNum > ArrayNum)
		{
			AddUninitialized(NewNum - ArrayNum);
		}
		else if (NewNum < ArrayNum)
		{
			RemoveAt(NewNum, ArrayNum - NewNum, bAllowShrinking);
		}
	}
	void SetNumUninitialized(SizeType NewNum, EAllowShrinking /*AllowShrinking*/) { SetNumUninitialized(NewNum); }

	void Init(const ElementType& Element, SizeType Number)
	{
		// Empty(Number) leaves a block of exactly Number slots to copy-construct into.
		Empty(Number);
		for (SizeType Index = 0; Index < Number; ++Index)
		{
			::new ((void*)(Data + Index)) ElementType(Element);
		}
		ArrayNum = Number;
	}

	void Swap(SizeType FirstIndexToSwap, SizeType SecondIndexToSwap)
	{
		RangeCheck(FirstIndexToSwap);
		RangeCheck(SecondIndexToSwap);
		if (FirstIndexToSwap != SecondIndexToSwap)
		{
			::Swap(Data[FirstIndexToSwap], Data[SecondIndexToSwap]);
		}
	}
	void SwapMemory(SizeType FirstIndexToSwap, SizeType SecondIndexToSwap)
	{
		// Swaps raw bytes with no range check and no constructors, so it suits only types that can
		// be moved bytewise.
		FMemory::Memswap((void*)(Data + FirstIndexToSwap), (void*)(Data + SecondIndexToSwap), sizeof(ElementType));
	}

	// Sorting. As in the engine, an array of pointers is ordered by the objects pointed to.

	void Sort() { Sort(TLess<>()); }

	template<typename PredicateType>
	void Sort(const PredicateType& Predicate)
	{
		// std::sort is not stable: equal elements may change order, unlike StableSort.
		std::sort(Data, Data + ArrayNum, DereferencingPredicate(Predicate));
	}

	void StableSort() { StableSort(TLess<>()); }

	template<typename PredicateType>
	void StableSort(const PredicateType& Predicate)
	{
		std::stable_sort(Data, Data + ArrayNum, DereferencingPredicate(Predicate));
	}

	// Iteration.

	TIterator CreateIterator() { return TIterator(*this); }
	TConstIterator CreateConstIterator() const { return TConstIterator(*this); }

	// Both ends watch ArrayNum by address, so a size change during a ranged-for trips the iterator
	// check.
	FORCEINLINE RangedForIteratorType begin() { return RangedForIteratorType(ArrayNum, Data); }
	FORCEINLINE RangedForConstIteratorType begin() const { return RangedForConstIteratorType(ArrayNum, Data); }
	FORCEINLINE RangedForIteratorType end() { return RangedForIteratorType(ArrayNum, Data + ArrayNum); }
	FORCEINLINE RangedForConstIteratorType end() const { return RangedForConstIteratorType(ArrayNum, Data + ArrayNum); }

private:
	FORCEINLINE bool IsInArray(const void* Address) const
	{
		const ElementType* Element = static_cast<const ElementType*>(Address);
		// The range covers slack too, so an address past the last element but inside the block
		// still counts as inside.
		return Element >= Data && Element < Data + ArrayMax;
	}

	// Calls Function with Item, copied first when it lives inside this array (and so could move).
	template<typename FunctionType>
	SizeType WithItemOutsideArray(const ElementType& Item, const FunctionType& Function)
	{
		if constexpr (std::is_copy_constructible_v<ElementType>)
		{
			if (IsInArray(&Item))
			{
				const ElementType Copy(Item);
				return Function(Copy);
			}
		}
		else
		{
			// A non-copyable Item inside this array cannot be copied aside, so it is refused.
			checkf(!IsInArray(&Item), TEXT("Removing a non-copyable element by a reference into the same array"));
		}
		return Function(Item);
	}

	template<typename PredicateType>
	static auto DereferencingPredicate(const PredicateType& Predicate)
	{
		// For pointer elements the predicate compares the objects pointed to, so sorting a
		// TArray<Foo*> orders by Foo, not by address.
		if constexpr (std::is_pointer_v<ElementType>)
		{
			return [&Predicate](ElementType A, ElementType B)
			{
				return Predicate(*A, *B);
			};
		}
		else
		{
			return [&Predicate](const ElementType& A, const ElementType& B)
			{
				return Predicate(A, B);
			};
		}
	}

	static SizeType CalculateSlackGrow(SizeType NumElements, SizeType NumAllocated)
	{
		// A first allocation of up to 4 elements gets exactly 4 slots; otherwise the block grows
		// to NumElements plus three eighths plus 16: 5 elements in a block of 4 give 5 + 1 + 16 =
		// 22 slots, and 100 give 100 + 37 + 16 = 153.
		if (NumAllocated == 0 && NumElements <= 4)
		{
			return 4;
		}
		const int64 Grow = (int64)NumElements + 3 * (int64)NumElements / 8 + 16;
		// Computed in 64 bits so the check sees sizes past the int32 range instead of a wrapped
		// value.
		checkf(Grow <= (int64)std::numeric_limits<SizeType>::max(), TEXT("Array has grown too large"));
		return (SizeType)Grow;
	}

	FORCEINLINE void ReserveForGrowth(SizeType NewNum)
	{
		if (NewNum > ArrayMax)
		{
			ResizeAllocation(CalculateSlackGrow(NewNum, ArrayMax));
		}
	}

	void ResizeAllocation(SizeType NewMax)
	{
		check(NewMax >= ArrayNum);
		if (NewMax == ArrayMax)
		{
			return;
		}
		// Bitwise-relocatable types let Realloc move the block; other types get a new block, are
		// relocated into it and the old block is freed.
		if constexpr (UE::Core::Private::TCanRelocateBitwise<ElementType>)
		{
			Data = static_cast<ElementType*>(
				FMemory::Realloc((void*)Data, (SIZE_T)NewMax * sizeof(ElementType), alignof(ElementType)));
		}
		else
		{
			// A size of zero gives no block at all.
			ElementType* NewData = NewMax ? static_cast<ElementType*>(FMemory::Malloc(
												(SIZE_T)NewMax * sizeof(ElementType), alignof(ElementType)))
										  : nullptr;
			UE::Core::Private::RelocateItems(NewData, Data, ArrayNum);
			FMemory::Free(Data);
			Data = NewData;
		}
		ArrayMax = NewMax;
	}

	template<typename... ArgsType>
	ElementType* EmplaceAtEnd(ArgsType&&... Args)
	{
		if (ArrayNum < ArrayMax)
		{
			ElementType* Slot = ::new ((void*)(Data + ArrayNum)) ElementType(Forward<ArgsType>(Args)...);
			++ArrayNum;
			return Slot;
		}
		// The arguments may refer to current elements: construct the new element in the new block
		// while the old one is still alive, then move the others over.
		const SizeType NewMax = CalculateSlackGrow(ArrayNum + 1, ArrayMax);
		ElementType* NewData =
			static_cast<ElementType*>(FMemory::Malloc((SIZE_T)NewMax * sizeof(ElementType), alignof(ElementType)));
		ElementType* Slot = ::new ((void*)(NewData + ArrayNum)) ElementType(Forward<ArgsType>(Args)...);
		UE::Core::Private::RelocateItems(NewData, Data, ArrayNum);
		FMemory::Free(Data);
		Data = NewData;
		ArrayMax = NewMax;
		++ArrayNum;
		return Slot;
	}

	template<typename SourceType>
	void CopyToEmpty(const SourceType* Source, SizeType Count, SizeType ExtraSlack)
	{
		// Only called on arrays with no live elements; the block is set to exactly Count +
		// ExtraSlack slots.
		check(ArrayNum == 0);
		const SizeType NewMax = Count + ExtraSlack;
		if (NewMax != ArrayMax)
		{
			ResizeAllocation(NewMax);
		}
		UE::Core::Private::CopyConstructItems(Data, Source, Count);
		ArrayNum = Count;
	}

	FORCEINLINE void CheckRemoveRange(SizeType Index, SizeType Count) const
	{
		checkf(Index >= 0 && Count >= 0 && Index + Count <= ArrayNum,
			   TEXT("Array remove out of bounds: %d elements at index %d from an array of size %d"), Count, Index,
			   ArrayNum);
	}

	void RemoveAtImpl(SizeType Index, SizeType Count)
	{
		CheckRemoveRange(Index, Count);
		// The removed elements are destroyed and the tail relocated down over them, keeping order;
		// the block is never shrunk here.
		UE::Core::Private::DestructItems(Data + Index, Count);
		UE::Core::Private::RelocateItems(Data + Index, Data + Index + Count, ArrayNum - Index - Count);
		ArrayNum -= Count;
	}

	// Data holds ArrayMax slots, of which the first ArrayNum hold live objects, with 0 <= ArrayNum
	// <= ArrayMax.
	ElementType* Data = nullptr;
	SizeType ArrayNum = 0;
	SizeType ArrayMax = 0;
};

template<typename T, typename Allocator>
FORCEINLINE void* operator new(size_t Size, TArray<T, Allocator>& Array)
{
	checkf(Size == sizeof(T), TEXT("Placement new into a TArray of another type"));
	// Lets new (Array) T(...) construct in a fresh slot at the end; the size check catches
	// constructing a different type.
	const int32 Index = Array.AddUninitialized(1);
	return &Array[Index];
}

template<typename T, typename Allocator>
FORCEINLINE void* operator new(size_t Size, TArray<T, Allocator>& Array, int32 Index)
{
	check(Size == sizeof(T));
	// The same with an index: the slot opens at Index and the later elements move up.
	Array.InsertUninitialized(Index, 1);
	return &Array[Index];
}

// Pairs with the placement new above; the language calls it only when the constructor throws, and
// it does nothing.
template<typename T, typename Allocator>
FORCEINLINE void operator delete(void*, TArray<T, Allocator>&)
{
}

template<typename T, typename Allocator>
FORCEINLINE void operator delete(void*, TArray<T, Allocator>&, int32)
{
}

template<typename T>
struct TIsTArray
{
	// False for every type except a TArray specialization.
	static constexpr bool Value = false;
};

template<typename T, typename Allocator>
struct TIsTArray<TArray<T, Allocator>>
{
	static constexpr bool Value = true;
};
