// TSet: a hashed set of unique elements that iterates in insertion order.
//
// Elements sit in one array in the order they were added; a removal leaves a hole that iteration
// skips, so the survivors keep their order. Holes are squeezed out when the array would otherwise
// have to grow, which is when added elements may move (as in the engine, adding invalidates
// pointers to elements). Hashing goes through GetTypeHash, found by argument-dependent lookup.

#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/ContainersFwd.h"
#include "Misc/AssertionMacros.h"
#include "Templates/Less.h"
#include "Templates/TypeHash.h"
#include "Templates/UnrealTemplate.h"
#include "Templates/UnrealTypeTraits.h"

#include <initializer_list>
#include <new>
#include <type_traits>

// Identifies an element of a set by its slot; valid until the set is compacted.
class FSetElementId
{
public:
	// A default-constructed id holds INDEX_NONE and is invalid.
	FSetElementId() = default;

	FORCEINLINE bool IsValidId() const { return Index != INDEX_NONE; }
	FORCEINLINE int32 AsInteger() const { return Index; }
	// The integer constructor is private, so ids from outside are made only through FromInteger.
	FORCEINLINE static FSetElementId FromInteger(int32 Integer) { return FSetElementId(Integer); }

	FORCEINLINE friend bool operator==(FSetElementId A, FSetElementId B) { return A.Index == B.Index; }
	FORCEINLINE friend bool operator!=(FSetElementId A, FSetElementId B) { return A.Index != B.Index; }
	// The hash is the slot index itself.
	FORCEINLINE friend uint32 GetTypeHash(FSetElementId Id) { return (uint32)Id.Index; }

private:
	explicit FSetElementId(int32 InIndex) : Index(InIndex) {}

	int32 Index = INDEX_NONE;
};

// How a set finds the key of an element, compares keys and hashes them.
template<typename ElementType, bool bInAllowDuplicateKeys>
struct DefaultKeyFuncs
{
	using KeyInitType = typename TTypeTraits<ElementType>::ConstPointerType;
	using ElementInitType = typename TCallTraits<ElementType>::ParamType;

	// Read by AddElement and Remove(Key): when false, adding an equal element replaces the stored
	// one, and removing by key stops after one match.
	static constexpr bool bAllowDuplicateKeys = bInAllowDuplicateKeys;

	// The whole element is its own key, so matching and hashing use the element itself.
	static FORCEINLINE KeyInitType GetSetKey(ElementInitType Element) { return Element; }

	template<typename ComparableKey>
	static FORCEINLINE bool Matches(KeyInitType A, const ComparableKey& B)
	{
		return A == B;
	}

	template<typename ComparableKey>
	static FORCEINLINE uint32 GetKeyHash(const ComparableKey& Key)
	{
		return GetTypeHash(Key);
	}
};

// Elements live in Slots in insertion order. Buckets holds, for each hash bucket, the index of the
// first slot in a chain that continues through each slot's HashNext. NumElements counts live slots
// and NumFree counts holes below the last live slot.
template<typename InElementType, typename KeyFuncs, typename Allocator>
class TSet
{
	// TMap needs the private AddElement to insert a pair it has already built.
	template<typename, typename, typename, typename>
	friend class TMap;

public:
	using ElementType = InElementType;
	using KeyInitType = typename KeyFuncs::KeyInitType;
	using ElementInitType = typename KeyFuncs::ElementInitType;

private:
	// One element's storage, its link in its hash bucket's chain and whether it is alive.
	struct FSlot
	{
		// Value sits in an anonymous union so that creating an FSlot creates no ElementType;
		// bAllocated records whether Value is alive, and the set builds it with placement new and
		// destroys it by hand.
		union
		{
			ElementType Value;
		};
		// Index of the next slot in the same bucket's chain; INDEX_NONE ends the chain.
		int32 HashNext = INDEX_NONE;
		bool bAllocated = false;

		// A user-provided constructor is required because, when ElementType has a non-trivial
		// constructor, the union member deletes the implicit default constructor; Value is left
		// unbuilt.
		FSlot() {}
		// Builds Value only when the source holds one, and keeps the source's chain link and flag.
		FSlot(FSlot&& Other) : HashNext(Other.HashNext), bAllocated(Other.bAllocated)
		{
			if (bAllocated)
			{
				if constexpr (std::is_move_constructible_v<ElementType>)
				{
					::new ((void*)&Value) ElementType(MoveTemp(Other.Value));
				}
				else
				{
					// A type that cannot be move-constructed is copied bytewise, and the source is
					// then marked free so that its destructor does not destroy the same object a
					// second time.
					FMemory::Memcpy((void*)&Value, (const void*)&Other.Value, sizeof(ElementType));
					Other.bAllocated = false;
				}
			}
		}
		// Slots are never copied; copying a set re-adds its elements instead.
		FSlot(const FSlot&) = delete;
		FSlot& operator=(const FSlot&) = delete;
		FSlot& operator=(FSlot&&) = delete;
		// Runs ElementType's destructor only for live slots.
		~FSlot()
		{
			if (bAllocated)
			{
				Value.~ElementType();
			}
		}
	};

	// Iterates by slot index and skips holes on construction and on each ++, so it always rests on
	// a live slot or at Slots.Num(), the end.
	template<bool bConst>
	class TBaseIterator
	{
	public:
		using SetType = std::conditional_t<bConst, const TSet, TSet>;
		using ItElementType = std::conditional_t<bConst, const ElementType, ElementType>;

		TBaseIterator(SetType& InSet, int32 StartIndex) : Set(&InSet), Index(StartIndex) { SkipHoles(); }

		FORCEINLINE TBaseIterator& operator++()
		{
			++Index;
			SkipHoles();
			return *this;
		}
		// FreeSlot drops holes past the last live slot, so any index below Slots.Num() reached
		// after SkipHoles is live.
		FORCEINLINE explicit operator bool() const { return Index < Set->Slots.Num(); }
		FORCEINLINE bool operator!() const { return !(bool)*this; }
		// Must not be used on an end iterator: there is no bounds check.
		FORCEINLINE ItElementType& operator*() const { return Set->Slots[Index].Value; }
		FORCEINLINE ItElementType* operator->() const { return &Set->Slots[Index].Value; }
		FORCEINLINE FSetElementId GetId() const { return FSetElementId::FromInteger(Index); }
		FORCEINLINE ItElementType& GetElement() const { return **this; }

		// On an empty set begin() and end() compare equal, since both sit at Slots.Num().
		FORCEINLINE friend bool operator==(const TBaseIterator& A, const TBaseIterator& B)
		{
			return A.Set == B.Set && A.Index == B.Index;
		}
		FORCEINLINE friend bool operator!=(const TBaseIterator& A, const TBaseIterator& B) { return !(A == B); }

	protected:
		void SkipHoles()
		{
			while (Index < Set->Slots.Num() && !Set->Slots[Index].bAllocated)
			{
				++Index;
			}
		}

		SetType* Set;
		int32 Index;
	};

public:
	class TConstIterator : public TBaseIterator<true>
	{
	public:
		explicit TConstIterator(const TSet& InSet, int32 StartIndex = 0) : TBaseIterator<true>(InSet, StartIndex) {}
	};

	class TIterator : public TBaseIterator<false>
	{
	public:
		// After RemoveCurrent the current slot is a hole or gone; call ++ before dereferencing
		// again.
		explicit TIterator(TSet& InSet, int32 StartIndex = 0) : TBaseIterator<false>(InSet, StartIndex) {}

		// Removes the current element; iteration continues with the element that followed it.
		void RemoveCurrent() { this->Set->Remove(this->GetId()); }
	};

	TSet() = default;

	// CopyFrom re-adds each element in order, so the copy has no holes and ids taken from Other do
	// not carry over.
	TSet(const TSet& Other) { CopyFrom(Other); }

	TSet(TSet&& Other) noexcept
		: Slots(MoveTemp(Other.Slots)), Buckets(MoveTemp(Other.Buckets)), NumElements(Other.NumElements),
		  NumFree(Other.NumFree)
	{
		// The arrays have moved over; zeroing the counts makes Other report itself empty.
		Other.NumElements = 0;
		Other.NumFree = 0;
	}

	// An element equal to an earlier one replaces it in place: {1, 2, 1} gives two elements, 1
	// then 2.
	TSet(std::initializer_list<ElementType> InitList)
	{
		Reserve((int32)InitList.size());
		for (const ElementType& Element : InitList)
		{
			Add(Element);
		}
	}

	// Goes through Append, so duplicates in the array collapse the same way they do in Add.
	template<typename ArrayAllocator>
	explicit TSet(const TArray<ElementType, ArrayAllocator>& Array)
	{
		Append(Array);
	}

	template<typename ArrayAllocator>
	explicit TSet(TArray<ElementType, ArrayAllocator>&& Array)
	{
		Append(MoveTemp(Array));
	}

	// Empty(Other.Num()) sizes the buckets before CopyFrom adds the elements.
	TSet& operator=(const TSet& Other)
	{
		if (this != &Other)
		{
			Empty(Other.Num());
			CopyFrom(Other);
		}
		return *this;
	}

	TSet& operator=(TSet&& Other) noexcept
	{
		if (this != &Other)
		{
			Slots = MoveTemp(Other.Slots);
			Buckets = MoveTemp(Other.Buckets);
			NumElements = Other.NumElements;
			NumFree = Other.NumFree;
			Other.NumElements = 0;
			Other.NumFree = 0;
		}
		return *this;
	}

	TSet& operator=(std::initializer_list<ElementType> InitList)
	{
		Empty((int32)InitList.size());
		for (const ElementType& Element : InitList)
		{
			Add(Element);
		}
		return *this;
	}

	// Counts live elements only; Slots.Num() also counts holes.
	FORCEINLINE int32 Num() const { return NumElements; }
	FORCEINLINE bool IsEmpty() const { return NumElements == 0; }
	// Holes still take up slot memory until Compact runs.
	FORCEINLINE SIZE_T GetAllocatedSize() const { return Slots.GetAllocatedSize() + Buckets.GetAllocatedSize(); }

	// A removed element's id stops being valid, but if its slot was the last one that slot is
	// dropped and the next add reuses the index, so an old id can then name a different element.
	FORCEINLINE bool IsValidId(FSetElementId Id) const
	{
		return Slots.IsValidIndex(Id.AsInteger()) && Slots[Id.AsInteger()].bAllocated;
	}

	FORCEINLINE ElementType& operator[](FSetElementId Id)
	{
		checkf(IsValidId(Id), TEXT("Invalid set element id %d"), Id.AsInteger());
		return Slots[Id.AsInteger()].Value;
	}
	FORCEINLINE const ElementType& operator[](FSetElementId Id) const
	{
		checkf(IsValidId(Id), TEXT("Invalid set element id %d"), Id.AsInteger());
		return Slots[Id.AsInteger()].Value;
	}

	// Frees the buckets; with ExpectedNumElements at 0 the set has no buckets until the first add,
	// which rehashes to 8.
	void Empty(int32 ExpectedNumElements = 0)
	{
		Slots.Empty(ExpectedNumElements);
		Buckets.Empty();
		NumElements = 0;
		NumFree = 0;
		if (ExpectedNumElements > 0)
		{
			Rehash(ExpectedNumElements);
		}
	}

	// Keeps the capacity of both arrays and the bucket count, and only marks each bucket empty.
	void Reset()
	{
		Slots.Reset();
		for (int32& Bucket : Buckets)
		{
			Bucket = INDEX_NONE;
		}
		NumElements = 0;
		NumFree = 0;
	}

	// Slots also reserves room for the holes it still holds. With 5 live elements, 2 holes and 8
	// buckets, Reserve(20) reserves 22 slots and rehashes to 32 buckets.
	void Reserve(int32 Number)
	{
		if (Number > NumElements)
		{
			Slots.Reserve(Number + NumFree);
			if (Number > Buckets.Num())
			{
				Rehash(Number);
			}
		}
	}

	// Removes the holes left by removals, keeping the order of the elements.
	void Compact()
	{
		// Without holes the slots are already packed and the chains are still right.
		if (NumFree == 0)
		{
			return;
		}
		// Moves each live slot down to WriteIndex and keeps the order.
		int32 WriteIndex = 0;
		for (int32 ReadIndex = 0; ReadIndex < Slots.Num(); ++ReadIndex)
		{
			if (Slots[ReadIndex].bAllocated)
			{
				if (WriteIndex != ReadIndex)
				{
					FSlot& Dest = Slots[WriteIndex];
					FSlot& Source = Slots[ReadIndex];
					::new ((void*)&Dest.Value) ElementType(MoveTemp(Source.Value));
					Dest.bAllocated = true;
					Source.Value.~ElementType();
					// The source is marked free so that its FSlot destructor does not destroy the
					// moved-from element again.
					Source.bAllocated = false;
				}
				++WriteIndex;
			}
		}
		// Every slot from WriteIndex on is now free, so dropping them destroys no element.
		Slots.SetNum(WriteIndex);
		NumFree = 0;
		// Slot indices have changed, so every chain is rebuilt; the bucket count stays as it was.
		Rehash(Buckets.Num());
	}
	FORCEINLINE void CompactStable() { Compact(); }

	// Compacts first, so the capacity given back includes the space the holes took; Buckets keeps
	// its size.
	void Shrink()
	{
		Compact();
		Slots.Shrink();
	}

	// Adding. An element whose key is already present replaces the old one in place.

	FORCEINLINE FSetElementId Add(const ElementType& Element, bool* bIsAlreadyInSetPtr = nullptr)
	{
		return Emplace(Element, bIsAlreadyInSetPtr);
	}
	FORCEINLINE FSetElementId Add(ElementType&& Element, bool* bIsAlreadyInSetPtr = nullptr)
	{
		return Emplace(MoveTempIfPossible(Element), bIsAlreadyInSetPtr);
	}

	// When bIsAlreadyInSetPtr is given, it is set to whether an equal element was already there.
	template<typename ArgType>
	FSetElementId Emplace(ArgType&& Arg, bool* bIsAlreadyInSetPtr = nullptr)
	{
		// The argument may refer to an element of this set, which adding can move: build first.
		ElementType NewElement(Forward<ArgType>(Arg));
		return AddElement(MoveTemp(NewElement), bIsAlreadyInSetPtr);
	}

	// Reserves for the case where no element of Array is already present.
	template<typename ArrayAllocator>
	void Append(const TArray<ElementType, ArrayAllocator>& Array)
	{
		Reserve(NumElements + Array.Num());
		for (const ElementType& Element : Array)
		{
			Add(Element);
		}
	}

	template<typename ArrayAllocator>
	void Append(TArray<ElementType, ArrayAllocator>&& Array)
	{
		Reserve(NumElements + Array.Num());
		for (ElementType& Element : Array)
		{
			Add(MoveTempIfPossible(Element));
		}
		// Reset clears the moved-from elements out of Array.
		Array.Reset();
	}

	// Adding a set to itself changes nothing, so it returns at once.
	void Append(const TSet& Other)
	{
		if (this == &Other)
		{
			return;
		}
		Reserve(NumElements + Other.Num());
		for (const ElementType& Element : Other)
		{
			Add(Element);
		}
	}

	// There is no Reserve here, so a long list may rehash the buckets several times.
	void Append(std::initializer_list<ElementType> InitList)
	{
		for (const ElementType& Element : InitList)
		{
			Add(Element);
		}
	}

	// Finding.

	FSetElementId FindId(KeyInitType Key) const
	{
		// A miss gives an id holding INDEX_NONE, which IsValidId rejects.
		return FSetElementId::FromInteger(FindIndex(Key, KeyFuncs::GetKeyHash(Key)));
	}

	FORCEINLINE ElementType* Find(KeyInitType Key)
	{
		const int32 Index = FindIndex(Key, KeyFuncs::GetKeyHash(Key));
		// The pointer goes stale once an add grows or compacts the slots.
		return Index != INDEX_NONE ? &Slots[Index].Value : nullptr;
	}
	FORCEINLINE const ElementType* Find(KeyInitType Key) const { return const_cast<TSet*>(this)->Find(Key); }

	FORCEINLINE ElementType& FindChecked(KeyInitType Key)
	{
		ElementType* Element = Find(Key);
		checkf(Element != nullptr, TEXT("Element not found in set"));
		return *Element;
	}
	FORCEINLINE const ElementType& FindChecked(KeyInitType Key) const
	{
		return const_cast<TSet*>(this)->FindChecked(Key);
	}

	FORCEINLINE bool Contains(KeyInitType Key) const { return FindIndex(Key, KeyFuncs::GetKeyHash(Key)) != INDEX_NONE; }

	// Removing.

	void Remove(FSetElementId Id)
	{
		// Fails the check for a stale or invalid id.
		checkf(IsValidId(Id), TEXT("Removing an invalid set element id %d"), Id.AsInteger());
		const int32 Index = Id.AsInteger();
		// Hashes are not stored, so the element's key is hashed again to find its bucket.
		Unlink(Index, KeyFuncs::GetKeyHash(KeyFuncs::GetSetKey(Slots[Index].Value)));
		FreeSlot(Index);
	}

	int32 Remove(KeyInitType Key)
	{
		int32 NumRemoved = 0;
		// No buckets means nothing has been added since the last Empty, so there is nothing to
		// remove.
		if (Buckets.Num() == 0)
		{
			return 0;
		}
		const uint32 Hash = KeyFuncs::GetKeyHash(Key);
		// Each pass restarts at the bucket head, since Unlink has changed the chain; with unique
		// keys the loop stops after one removal, so the result is 0 or 1.
		for (int32 Index = FindIndex(Key, Hash); Index != INDEX_NONE; Index = FindIndex(Key, Hash))
		{
			Unlink(Index, Hash);
			FreeSlot(Index);
			++NumRemoved;
			if (!KeyFuncs::bAllowDuplicateKeys)
			{
				break;
			}
		}
		return NumRemoved;
	}

	// Set algebra.

	TSet Union(const TSet& Other) const
	{
		// Elements of Other equal to ones already here replace them in place, keeping this set's
		// order; Other's new elements follow in Other's order.
		TSet Result(*this);
		Result.Append(Other);
		return Result;
	}

	// Keeps, in this set's order, the elements of this set whose keys Other holds.
	TSet Intersect(const TSet& Other) const
	{
		TSet Result;
		for (const ElementType& Element : *this)
		{
			if (Other.Contains(KeyFuncs::GetSetKey(Element)))
			{
				Result.Add(Element);
			}
		}
		return Result;
	}

	// Keeps, in this set's order, the elements of this set whose keys Other lacks.
	TSet Difference(const TSet& Other) const
	{
		TSet Result;
		for (const ElementType& Element : *this)
		{
			if (!Other.Contains(KeyFuncs::GetSetKey(Element)))
			{
				Result.Add(Element);
			}
		}
		return Result;
	}

	// True when every element of Other has an equal one here; an empty Other gives true.
	bool Includes(const TSet& Other) const
	{
		for (const ElementType& Element : Other)
		{
			if (!Contains(KeyFuncs::GetSetKey(Element)))
			{
				return false;
			}
		}
		return true;
	}

	TArray<ElementType> Array() const
	{
		TArray<ElementType> Result;
		Result.Reserve(NumElements);
		for (const ElementType& Element : *this)
		{
			Result.Add(Element);
		}
		return Result;
	}

	// Reorders the elements; their ids change.
	template<typename PredicateType>
	void Sort(const PredicateType& Predicate)
	{
		// SortWith rebuilds the set, so ids and pointers change.
		SortWith([&Predicate](TArray<ElementType>& Elements) { Elements.Sort(Predicate); });
	}

	template<typename PredicateType>
	void StableSort(const PredicateType& Predicate)
	{
		SortWith([&Predicate](TArray<ElementType>& Elements) { Elements.StableSort(Predicate); });
	}

	// Iteration.

	FORCEINLINE TIterator CreateIterator() { return TIterator(*this); }
	FORCEINLINE TConstIterator CreateConstIterator() const { return TConstIterator(*this); }

	// begin starts at slot 0 and skips holes; end sits at Slots.Num().
	FORCEINLINE TIterator begin() { return TIterator(*this, 0); }
	FORCEINLINE TConstIterator begin() const { return TConstIterator(*this, 0); }
	FORCEINLINE TIterator end() { return TIterator(*this, Slots.Num()); }
	FORCEINLINE TConstIterator end() const { return TConstIterator(*this, Slots.Num()); }

private:
	// Walks the chain of Hash's bucket and tests each slot with Matches; because hashes are not
	// stored, every element in the chain is compared by key.
	template<typename KeyArgType>
	int32 FindIndex(const KeyArgType& Key, uint32 Hash) const
	{
		// With no buckets, BucketOf would mask with Buckets.Num() - 1, which is -1, so an empty
		// bucket array must return here.
		if (Buckets.Num() == 0)
		{
			return INDEX_NONE;
		}
		for (int32 Index = Buckets[BucketOf(Hash)]; Index != INDEX_NONE; Index = Slots[Index].HashNext)
		{
			if (KeyFuncs::Matches(KeyFuncs::GetSetKey(Slots[Index].Value), Key))
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}

	// The mask works because the bucket count is a power of two from BucketCountFor; with 8
	// buckets, hash 29 gives 29 & 7 = 5.
	FORCEINLINE int32 BucketOf(uint32 Hash) const { return (int32)(Hash & (uint32)(Buckets.Num() - 1)); }

	FSetElementId AddElement(ElementType&& NewElement, bool* bIsAlreadyInSetPtr)
	{
		// Hashed once and reused for both the lookup and the link.
		const uint32 Hash = KeyFuncs::GetKeyHash(KeyFuncs::GetSetKey(NewElement));
		if constexpr (!KeyFuncs::bAllowDuplicateKeys)
		{
			// An existing equal element is looked for only when keys must be unique.
			const int32 Existing = FindIndex(KeyFuncs::GetSetKey(NewElement), Hash);
			if (Existing != INDEX_NONE)
			{
				ElementType& Old = Slots[Existing].Value;
				// The new element takes the old one's slot. The chain is left as it is, because
				// HashNext is separate from Value and an equal key hashes to the same bucket;
				// NumElements does not change.
				Old.~ElementType();
				::new ((void*)&Old) ElementType(MoveTemp(NewElement));
				if (bIsAlreadyInSetPtr)
				{
					*bIsAlreadyInSetPtr = true;
				}
				return FSetElementId::FromInteger(Existing);
			}
		}
		if (bIsAlreadyInSetPtr)
		{
			*bIsAlreadyInSetPtr = false;
		}
		// Must run before the new slot is added, because Compact renumbers slots and rebuilds the
		// chains.
		MakeRoomForOneMore();
		// AddDefaulted gives an empty FSlot, and Value is built into it next.
		const int32 Index = Slots.AddDefaulted();
		FSlot& Slot = Slots[Index];
		::new ((void*)&Slot.Value) ElementType(MoveTemp(NewElement));
		Slot.bAllocated = true;
		++NumElements;
		// Keeps the average at no more than one element per bucket. Rehash links every live slot,
		// the new one included, so Link is needed only in the other branch; for example, the 9th
		// element with 8 buckets rehashes to 16.
		if (NumElements > Buckets.Num())
		{
			Rehash(NumElements);
		}
		else
		{
			Link(Index, Hash);
		}
		return FSetElementId::FromInteger(Index);
	}

	// Squeezes out holes instead of growing when they are a good share of the array.
	void MakeRoomForOneMore()
	{
		// Compacts only when there are holes, the slot array is full so that adding would
		// reallocate, and the holes make up at least a quarter of it. With 16 slots at capacity 16
		// and 4 holes, 4 * 4 >= 16 holds, so compaction leaves 12 slots and the add fits without
		// growing.
		if (NumFree > 0 && Slots.Num() == Slots.Max() && NumFree * 4 >= Slots.Num())
		{
			Compact();
		}
	}

	FORCEINLINE void Link(int32 Index, uint32 Hash)
	{
		// The new slot goes to the head of the chain.
		int32& Head = Buckets[BucketOf(Hash)];
		Slots[Index].HashNext = Head;
		Head = Index;
	}

	void Unlink(int32 Index, uint32 Hash)
	{
		// Walks with a pointer to the link that refers to Index, so a chain head and an inner link
		// are unlinked the same way.
		int32* Link = &Buckets[BucketOf(Hash)];
		while (*Link != Index)
		{
			// Reaching the end of the chain means Index is not linked in the bucket of this hash.
			check(*Link != INDEX_NONE);
			Link = &Slots[*Link].HashNext;
		}
		*Link = Slots[Index].HashNext;
		Slots[Index].HashNext = INDEX_NONE;
	}

	void FreeSlot(int32 Index)
	{
		FSlot& Slot = Slots[Index];
		// The element is destroyed before bAllocated is cleared, so the FSlot destructor later
		// skips it.
		Slot.Value.~ElementType();
		Slot.bAllocated = false;
		--NumElements;
		++NumFree;
		// Holes at the end are simply dropped.
		while (Slots.Num() > 0 && !Slots.Last().bAllocated)
		{
			// Dropping the tail can uncover earlier holes, which go too: for live, hole, hole,
			// live, removing the last element leaves one slot and NumFree back at 0.
			Slots.RemoveAt(Slots.Num() - 1);
			--NumFree;
		}
	}

	static int32 BucketCountFor(int32 NumWanted)
	{
		// Gives the smallest power of two that is at least NumWanted, never below 8: 5 gives 8, 9
		// gives 16, 20 gives 32.
		int32 Count = 8;
		while (Count < NumWanted)
		{
			Count *= 2;
		}
		return Count;
	}

	void Rehash(int32 NumWanted)
	{
		const int32 NewCount = BucketCountFor(NumWanted);
		Buckets.SetNumUninitialized(NewCount);
		for (int32& Bucket : Buckets)
		{
			Bucket = INDEX_NONE;
		}
		// Relinks live slots in index order; Link pushes onto the head, so within a bucket later
		// slots come first.
		for (int32 Index = 0; Index < Slots.Num(); ++Index)
		{
			if (Slots[Index].bAllocated)
			{
				Link(Index, KeyFuncs::GetKeyHash(KeyFuncs::GetSetKey(Slots[Index].Value)));
			}
		}
	}

	void CopyFrom(const TSet& Other)
	{
		// Sizes the buckets first, then adds the elements in Other's iteration order.
		Reserve(Other.Num());
		for (const ElementType& Element : Other)
		{
			Add(Element);
		}
	}

	template<typename SortFunction>
	void SortWith(const SortFunction& Function)
	{
		// Moves the elements out, sorts them, clears the set and re-adds them in sorted order,
		// which becomes the new iteration order.
		TArray<ElementType> Elements;
		Elements.Reserve(NumElements);
		for (ElementType& Element : *this)
		{
			Elements.Add(MoveTempIfPossible(Element));
		}
		Function(Elements);
		// Empty destroys the moved-from slots and sizes the buckets for the re-add.
		Empty(Elements.Num());
		for (ElementType& Element : Elements)
		{
			Add(MoveTempIfPossible(Element));
		}
	}

	// Kept in insertion order; freed slots stay as holes until compaction or until they become the
	// tail.
	TArray<FSlot> Slots;
	// Chain heads, one per bucket; the array is either empty or holds a power-of-two count.
	TArray<int32> Buckets;
	int32 NumElements = 0;
	// Counts holes below the last live slot only; trailing holes are never counted.
	int32 NumFree = 0;
};
