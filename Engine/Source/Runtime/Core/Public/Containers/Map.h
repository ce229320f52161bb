// TMap: a hashed map from unique keys to values, built on TSet of key-value pairs.
//
// Iteration yields TPair<KeyType, ValueType> (members Key and Value) in insertion order; removing a
// pair leaves the others in order, and adding an existing key replaces its value in place.

#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/ContainersFwd.h"
#include "Containers/Set.h"
#include "Misc/AssertionMacros.h"
#include "Templates/Tuple.h"
#include "Templates/UnrealTemplate.h"

#include <initializer_list>
#include <type_traits>

// Key functions of a map: a pair's key is its Key member.
template<typename KeyType, typename ValueType, bool bInAllowDuplicateKeys>
struct TDefaultMapKeyFuncs
{
	using KeyInitType = typename TTypeTraits<KeyType>::ConstPointerType;
	using ElementInitType = const TPair<KeyType, ValueType>&;

	// TSet reads this flag: when it is false, adding a pair whose key is already present replaces
	// that pair instead of adding a second one.
	static constexpr bool bAllowDuplicateKeys = bInAllowDuplicateKeys;

	// The set hashes and matches a pair by its Key alone, so two pairs with equal keys and
	// different values count as the same element.
	static FORCEINLINE KeyInitType GetSetKey(ElementInitType Element) { return Element.Key; }

	template<typename ComparableKey>
	static FORCEINLINE bool Matches(KeyInitType A, const ComparableKey& B)
	{
		// Matches and GetKeyHash must agree: keys that compare equal with == must give the same
		// GetTypeHash, or a lookup walks the wrong bucket and misses.
		return A == B;
	}

	template<typename ComparableKey>
	static FORCEINLINE uint32 GetKeyHash(const ComparableKey& Key)
	{
		return GetTypeHash(Key);
	}
};

// Adds nothing to TDefaultMapKeyFuncs; it is the key-functions type that TMap defaults to.
template<typename KeyType, typename ValueType, bool bInAllowDuplicateKeys>
struct TDefaultMapHashableKeyFuncs : TDefaultMapKeyFuncs<KeyType, ValueType, bInAllowDuplicateKeys>
{
};

// All state lives in Pairs, a TSet of key-value pairs, and each method forwards to it or loops
// over it; as a friend of TSet, TMap calls the private AddElement to insert a ready-made pair.
template<typename InKeyType, typename InValueType, typename SetAllocator, typename KeyFuncs>
class TMap
{
public:
	using KeyType = InKeyType;
	using ValueType = InValueType;
	using ElementType = TPair<KeyType, ValueType>;
	using KeyInitType = typename KeyFuncs::KeyInitType;
	using KeyConstPointerType = KeyInitType;
	using ElementSetType = TSet<ElementType, KeyFuncs, SetAllocator>;

private:
	// Wraps a set iterator and exposes the pair's Key and Value; bConst picks the const or mutable
	// set iterator and element types. Do not assign through Key(): the pair stays chained under
	// the hash of its old key.
	template<bool bConst>
	class TBaseIterator
	{
	public:
		using SetIteratorType =
			std::conditional_t<bConst, typename ElementSetType::TConstIterator, typename ElementSetType::TIterator>;
		using ItElementType = std::conditional_t<bConst, const ElementType, ElementType>;
		using ItKeyType = std::conditional_t<bConst, const KeyType, KeyType>;
		using ItValueType = std::conditional_t<bConst, const ValueType, ValueType>;

		explicit TBaseIterator(const SetIteratorType& InIterator) : SetIt(InIterator) {}

		FORCEINLINE TBaseIterator& operator++()
		{
			++SetIt;
			return *this;
		}
		// True until the underlying set iterator has passed the last slot.
		FORCEINLINE explicit operator bool() const { return (bool)SetIt; }
		FORCEINLINE bool operator!() const { return !(bool)SetIt; }

		FORCEINLINE ItKeyType& Key() const { return SetIt->Key; }
		FORCEINLINE ItValueType& Value() const { return SetIt->Value; }
		FORCEINLINE ItElementType& operator*() const { return *SetIt; }
		FORCEINLINE ItElementType* operator->() const { return &*SetIt; }

		// Two map iterators are equal when their set iterators are, that is, when they point into
		// the same set at the same slot.
		FORCEINLINE friend bool operator==(const TBaseIterator& A, const TBaseIterator& B)
		{
			return A.SetIt == B.SetIt;
		}
		FORCEINLINE friend bool operator!=(const TBaseIterator& A, const TBaseIterator& B)
		{
			return A.SetIt != B.SetIt;
		}

	protected:
		SetIteratorType SetIt;
	};

public:
	class TConstIterator : public TBaseIterator<true>
	{
	public:
		// Starts on the first live pair, or at the end when the map is empty.
		explicit TConstIterator(const TMap& InMap)
			: TBaseIterator<true>(typename ElementSetType::TConstIterator(InMap.Pairs))
		{
		}
	};

	class TIterator : public TBaseIterator<false>
	{
	public:
		// After RemoveCurrent the freed pair must not be read; advance with ++ first.
		explicit TIterator(TMap& InMap) : TBaseIterator<false>(typename ElementSetType::TIterator(InMap.Pairs)) {}

		// Removes the current pair; iteration continues with the pair that followed it.
		void RemoveCurrent() { this->SetIt.RemoveCurrent(); }
	};

	// Copying goes through TSet's copy, which re-adds every pair, so the copy keeps the order but
	// has no holes and its own element ids.
	TMap() = default;
	TMap(const TMap&) = default;
	TMap(TMap&&) = default;
	TMap& operator=(const TMap&) = default;
	TMap& operator=(TMap&&) = default;

	// A key listed twice keeps its first position and takes the last value: {{1, A}, {1, B}}
	// yields one pair, 1 mapped to B.
	TMap(std::initializer_list<ElementType> InitList)
	{
		Reserve((int32)InitList.size());
		for (const ElementType& Element : InitList)
		{
			Add(Element.Key, Element.Value);
		}
	}

	// Empty drops the old pairs and sizes the buckets for the list before any pair is added.
	TMap& operator=(std::initializer_list<ElementType> InitList)
	{
		Empty((int32)InitList.size());
		for (const ElementType& Element : InitList)
		{
			Add(Element.Key, Element.Value);
		}
		return *this;
	}

	// Counts live pairs only; holes left by removals are not counted.
	FORCEINLINE int32 Num() const { return Pairs.Num(); }
	FORCEINLINE bool IsEmpty() const { return Pairs.IsEmpty(); }
	FORCEINLINE void Empty(int32 ExpectedNumElements = 0) { Pairs.Empty(ExpectedNumElements); }
	FORCEINLINE void Reset() { Pairs.Reset(); }
	FORCEINLINE void Reserve(int32 Number) { Pairs.Reserve(Number); }
	FORCEINLINE void Shrink() { Pairs.Shrink(); }
	// Compact already keeps the order, so CompactStable runs the same code.
	FORCEINLINE void Compact() { Pairs.Compact(); }
	FORCEINLINE void CompactStable() { Pairs.CompactStable(); }
	FORCEINLINE SIZE_T GetAllocatedSize() const { return Pairs.GetAllocatedSize(); }

	// Adding. Each returns the value now stored under the key.

	FORCEINLINE ValueType& Add(const KeyType& InKey, const ValueType& InValue) { return Emplace(InKey, InValue); }
	// Every Add overload funnels into Emplace; an existing key keeps its place and takes the new
	// value.
	FORCEINLINE ValueType& Add(const KeyType& InKey, ValueType&& InValue) { return Emplace(InKey, MoveTemp(InValue)); }
	FORCEINLINE ValueType& Add(KeyType&& InKey, const ValueType& InValue) { return Emplace(MoveTemp(InKey), InValue); }
	FORCEINLINE ValueType& Add(KeyType&& InKey, ValueType&& InValue)
	{
		return Emplace(MoveTemp(InKey), MoveTemp(InValue));
	}
	// On an existing key this overwrites the value with a default-constructed ValueType, unlike
	// FindOrAdd, which keeps it.
	FORCEINLINE ValueType& Add(const KeyType& InKey) { return Emplace(InKey); }
	FORCEINLINE ValueType& Add(KeyType&& InKey) { return Emplace(MoveTemp(InKey)); }
	FORCEINLINE ValueType& Add(const ElementType& InPair) { return Emplace(InPair.Key, InPair.Value); }
	FORCEINLINE ValueType& Add(ElementType&& InPair) { return Emplace(MoveTemp(InPair.Key), MoveTemp(InPair.Value)); }

	// The pair is built before AddElement runs, so InKey or InValue may refer into this map. The
	// returned reference points into the set's slots and goes stale after a later add that grows
	// or compacts them.
	template<typename InitKeyType, typename InitValueType>
	ValueType& Emplace(InitKeyType&& InKey, InitValueType&& InValue)
	{
		ElementType Pair(Forward<InitKeyType>(InKey), Forward<InitValueType>(InValue));
		return Pairs[Pairs.AddElement(MoveTemp(Pair), nullptr)].Value;
	}

	template<typename InitKeyType>
	ValueType& Emplace(InitKeyType&& InKey)
	{
		// ValueType() value-initializes, so for an int the new value is 0.
		ElementType Pair(Forward<InitKeyType>(InKey), ValueType());
		return Pairs[Pairs.AddElement(MoveTemp(Pair), nullptr)].Value;
	}

	// Looks up first and emplaces only on a miss, so an existing value is kept; a miss costs two
	// lookups, this one and the one inside AddElement.
	ValueType& FindOrAdd(const KeyType& InKey)
	{
		ValueType* Existing = Find(InKey);
		return Existing ? *Existing : Emplace(InKey);
	}
	ValueType& FindOrAdd(KeyType&& InKey)
	{
		// The lookup must come before the key is moved from, while InKey still holds it.
		ValueType* Existing = Find(InKey);
		return Existing ? *Existing : Emplace(MoveTemp(InKey));
	}
	// InValue is used only when the key is missing; otherwise it is left untouched.
	template<typename InitValueType>
	ValueType& FindOrAdd(const KeyType& InKey, InitValueType&& InValue)
	{
		ValueType* Existing = Find(InKey);
		return Existing ? *Existing : Emplace(InKey, Forward<InitValueType>(InValue));
	}

	// Appending a map to itself would add nothing new, so it returns at once. For keys found in
	// both maps, Other's value wins and the pair keeps this map's position.
	void Append(const TMap& Other)
	{
		if (this == &Other)
		{
			return;
		}
		Reserve(Num() + Other.Num());
		for (const ElementType& Pair : Other)
		{
			Add(Pair.Key, Pair.Value);
		}
	}

	// Keys and values are moved out of Other where their types allow it.
	void Append(TMap&& Other)
	{
		if (this == &Other)
		{
			return;
		}
		Reserve(Num() + Other.Num());
		for (ElementType& Pair : Other)
		{
			Add(MoveTempIfPossible(Pair.Key), MoveTempIfPossible(Pair.Value));
		}
		// Moved-from pairs still occupy Other's slots, so Reset is what leaves Other empty.
		Other.Reset();
	}

	// Finding.

	FORCEINLINE ValueType* Find(KeyConstPointerType Key)
	{
		// The pointer goes stale once an add grows or compacts the set, or once the pair is
		// removed.
		ElementType* Pair = Pairs.Find(Key);
		return Pair ? &Pair->Value : nullptr;
	}
	// Shares the non-const code; nothing is modified through the cast.
	FORCEINLINE const ValueType* Find(KeyConstPointerType Key) const { return const_cast<TMap*>(this)->Find(Key); }

	FORCEINLINE ValueType& FindChecked(KeyConstPointerType Key)
	{
		ValueType* Value = Find(Key);
		// Fails the check on a missing key instead of returning null.
		checkf(Value != nullptr, TEXT("Key not found in map"));
		return *Value;
	}
	FORCEINLINE const ValueType& FindChecked(KeyConstPointerType Key) const
	{
		return const_cast<TMap*>(this)->FindChecked(Key);
	}

	// A copy of the value under the key, or a default-constructed value when there is none.
	FORCEINLINE ValueType FindRef(KeyConstPointerType Key) const
	{
		// Returns by value, so the result outlives later changes to the map.
		const ValueType* Value = Find(Key);
		return Value ? *Value : ValueType();
	}

	// A linear scan that compares values with ==; it returns the key of the first match in
	// iteration order, or null, and its cost grows with Num().
	const KeyType* FindKey(const ValueType& Value) const
	{
		for (const ElementType& Pair : Pairs)
		{
			if (Pair.Value == Value)
			{
				return &Pair.Key;
			}
		}
		return nullptr;
	}

	// Hashes the key and never inserts.
	FORCEINLINE bool Contains(KeyConstPointerType Key) const { return Pairs.Contains(Key); }

	// As in the engine, indexing a key that is not in the map fails a check.
	FORCEINLINE ValueType& operator[](KeyConstPointerType Key) { return FindChecked(Key); }
	// Unlike std::map, operator[] never inserts a missing key.
	FORCEINLINE const ValueType& operator[](KeyConstPointerType Key) const { return FindChecked(Key); }

	// Removing.

	FORCEINLINE int32 Remove(KeyConstPointerType Key) { return Pairs.Remove(Key); }

	// Returns false and leaves OutRemovedValue unchanged when the key is absent.
	bool RemoveAndCopyValue(KeyConstPointerType Key, ValueType& OutRemovedValue)
	{
		const FSetElementId Id = Pairs.FindId(Key);
		if (!Id.IsValidId())
		{
			return false;
		}
		// The value is moved out before Remove destroys the pair's slot; swapping these two steps
		// would read a destroyed value.
		OutRemovedValue = MoveTempIfPossible(Pairs[Id].Value);
		Pairs.Remove(Id);
		return true;
	}

	ValueType FindAndRemoveChecked(KeyConstPointerType Key)
	{
		const FSetElementId Id = Pairs.FindId(Key);
		checkf(Id.IsValidId(), TEXT("Key not found in map"));
		// Same order as in RemoveAndCopyValue: take the value first, then free the slot.
		ValueType Result = MoveTempIfPossible(Pairs[Id].Value);
		Pairs.Remove(Id);
		return Result;
	}

	// Keys and values.

	template<typename ArrayAllocator>
	int32 GetKeys(TArray<KeyType, ArrayAllocator>& OutKeys) const
	{
		// Reset clears OutKeys but keeps its allocation; the return is the number of keys now in
		// it.
		OutKeys.Reset();
		for (const ElementType& Pair : Pairs)
		{
			OutKeys.Add(Pair.Key);
		}
		return OutKeys.Num();
	}

	// Both this map and a TSet<KeyType> match keys with ==, so OutKeys ends with Num() entries.
	int32 GetKeys(TSet<KeyType>& OutKeys) const
	{
		OutKeys.Reset();
		for (const ElementType& Pair : Pairs)
		{
			OutKeys.Add(Pair.Key);
		}
		return OutKeys.Num();
	}

	template<typename ArrayAllocator>
	void GenerateKeyArray(TArray<KeyType, ArrayAllocator>& OutArray) const
	{
		// Empty(Num()) clears the array and reserves room for every key in one allocation; unlike
		// GetKeys, nothing is returned.
		OutArray.Empty(Num());
		for (const ElementType& Pair : Pairs)
		{
			OutArray.Add(Pair.Key);
		}
	}

	template<typename ArrayAllocator>
	void GenerateValueArray(TArray<ValueType, ArrayAllocator>& OutArray) const
	{
		OutArray.Empty(Num());
		for (const ElementType& Pair : Pairs)
		{
			OutArray.Add(Pair.Value);
		}
	}

	// The pairs are copied in iteration order.
	TArray<ElementType> Array() const { return Pairs.Array(); }

	// Pred gets each pair as a const ElementType&; the pairs it keeps stay in their original
	// order.
	template<typename Predicate>
	TMap FilterByPredicate(Predicate Pred) const
	{
		TMap Result;
		for (const ElementType& Pair : Pairs)
		{
			if (Pred(Pair))
			{
				Result.Add(Pair);
			}
		}
		return Result;
	}

	// True when both maps hold the same keys with equal values, whatever their order.
	bool OrderIndependentCompareEqual(const TMap& Other) const
	{
		// Keys are unique, so equal sizes plus every key of this map found in Other with an equal
		// value proves the maps equal.
		if (Num() != Other.Num())
		{
			return false;
		}
		for (const ElementType& Pair : Pairs)
		{
			const ValueType* OtherValue = Other.Find(Pair.Key);
			// Only ValueType's == is needed, hence !(==) rather than !=.
			if (!OtherValue || !(*OtherValue == Pair.Value))
			{
				return false;
			}
		}
		return true;
	}

	// Sorting: reorders the pairs, and so the iteration order.

	template<typename PredicateType>
	void KeySort(const PredicateType& Predicate)
	{
		// Sorting rebuilds the set, so element ids, pointers and references into the map all
		// change.
		Pairs.Sort([&Predicate](const ElementType& A, const ElementType& B) { return Predicate(A.Key, B.Key); });
	}

	template<typename PredicateType>
	void ValueSort(const PredicateType& Predicate)
	{
		Pairs.Sort([&Predicate](const ElementType& A, const ElementType& B) { return Predicate(A.Value, B.Value); });
	}

	template<typename PredicateType>
	void KeyStableSort(const PredicateType& Predicate)
	{
		// Stable sorting keeps the current order among pairs the predicate cannot tell apart.
		Pairs.StableSort([&Predicate](const ElementType& A, const ElementType& B) { return Predicate(A.Key, B.Key); });
	}

	template<typename PredicateType>
	void ValueStableSort(const PredicateType& Predicate)
	{
		Pairs.StableSort([&Predicate](const ElementType& A, const ElementType& B)
						 { return Predicate(A.Value, B.Value); });
	}

	// Iteration.

	FORCEINLINE TIterator CreateIterator() { return TIterator(*this); }
	FORCEINLINE TConstIterator CreateConstIterator() const { return TConstIterator(*this); }

	// begin and end return TSet iterators, so a range-for yields ElementType pairs, not TMap
	// iterators with Key() and Value().
	FORCEINLINE auto begin() { return Pairs.begin(); }
	FORCEINLINE auto begin() const { return Pairs.begin(); }
	FORCEINLINE auto end() { return Pairs.end(); }
	FORCEINLINE auto end() const { return Pairs.end(); }

private:
	// The map's only data member.
	ElementSetType Pairs;
};
