/*
 * Exercises TArray through gtest: bool storage, the removal, add, find, sizing and sorting calls,
 * aliasing where an argument refers into the array itself, move-only elements, iterators and
 * views, and the checks that abort on bad indices or on changes during ranged-for. FTracked counts
 * live instances in one static counter shared by every test, so the test that reads it resets it
 * to zero first. Values flattens an array of int32 or of pointer-like elements into plain int32
 * values, so results can be compared against a literal TArray.
 */
#include "CoreTestHelpers.h"

#include <gtest/gtest.h>

#include <type_traits>

namespace
{
// Counts live instances, so that tests can see every element destroyed exactly once.
struct FTracked
{
	// Incremented by every constructor and decremented by the destructor, so it equals
	// constructions minus destructions across all instances.
	static inline int32 Live = 0;
	int32 Value = 0;

	FTracked(int32 InValue = 0) : Value(InValue) { ++Live; }
	FTracked(const FTracked& Other) : Value(Other.Value) { ++Live; }
	// The source is marked -1 but still counts as live until its own destructor runs, so a move
	// never changes Live.
	FTracked(FTracked&& Other) : Value(Other.Value)
	{
		Other.Value = -1;
		++Live;
	}
	// Assignment creates no object, so Live is left alone.
	FTracked& operator=(const FTracked&) = default;
	FTracked& operator=(FTracked&&) = default;
	~FTracked() { --Live; }
	bool operator==(const FTracked& Other) const { return Value == Other.Value; }
};

template<typename T>
TArray<int32> Values(const TArray<T>& Array)
{
	TArray<int32> Result;
	for (const T& Element : Array)
	{
		// if constexpr keeps the dereference branch from being instantiated for int32, which has
		// no unary *; other element types such as TUniquePtr<int32> are dereferenced.
		if constexpr (std::is_same_v<T, int32>)
		{
			Result.Add(Element);
		}
		else
		{
			Result.Add(*Element);
		}
	}
	return Result;
}
} // namespace

TEST(CoreArray, BoolArrayHoldsRealBools)
{
	TArray<bool> Flags;
	Flags.Add(true);
	Flags.Add(false);
	Flags.AddZeroed(2);
	// Init replaces the four elements built above with five trues, so index 2 and later index 4
	// are the only falses.
	Flags.Init(true, 5);
	Flags[2] = false;
	// GetData must give a plain bool*, not a bit-packed proxy, so writes through Raw show up in
	// Flags.
	static_assert(std::is_same_v<decltype(Flags.GetData()), bool*>);
	bool* Raw = Flags.GetData();
	ASSERT_EQ(Flags.Num(), 5);
	EXPECT_TRUE(Raw[0]);
	EXPECT_FALSE(Raw[2]);
	Raw[4] = false;
	EXPECT_FALSE(Flags[4]);
	EXPECT_EQ(&Flags[1], Raw + 1);
	// Falses sit at indices 2 and 4, so two are removed and three trues remain.
	EXPECT_EQ(Flags.Remove(false), 2);
	EXPECT_EQ(Flags.Num(), 3);
	EXPECT_FALSE(Flags.Contains(false));
}

TEST(CoreArray, RemoveTakesEveryMatchAndKeepsOrder)
{
	TArray<int32> Array = {5, 1, 5, 2, 5, 3};
	EXPECT_EQ(Array.Remove(5), 3);
	EXPECT_EQ(Array, (TArray<int32>{1, 2, 3}));
	EXPECT_EQ(Array.Remove(9), 0);

	TArray<int32> Single = {5, 1, 5, 2};
	EXPECT_EQ(Single.RemoveSingle(5), 1);
	EXPECT_EQ(Single, (TArray<int32>{1, 5, 2}));
	EXPECT_EQ(Single.RemoveSingle(7), 0);

	TArray<int32> At = {0, 1, 2, 3, 4, 5};
	At.RemoveAt(1);
	// After the first removal the array is {0, 2, 3, 4, 5}; removing two elements from index 2
	// drops 3 and 4.
	At.RemoveAt(2, 2);
	EXPECT_EQ(At, (TArray<int32>{0, 2, 5}));

	TArray<int32> Predicate = {1, 2, 3, 4, 5, 6};
	EXPECT_EQ(Predicate.RemoveAll([](int32 Value) { return Value % 2 == 0; }), 3);
	EXPECT_EQ(Predicate, (TArray<int32>{1, 3, 5}));
}

TEST(CoreArray, SwapRemovalMovesTheTailIntoTheHole)
{
	TArray<int32> Array = {0, 1, 2, 3, 4};
	// The last element, 4, is moved into index 1 instead of shifting 2 and 3 down.
	Array.RemoveAtSwap(1);
	EXPECT_EQ(Array, (TArray<int32>{0, 4, 2, 3}));
	Array.RemoveAtSwap(0, 2);
	EXPECT_EQ(Array, (TArray<int32>{2, 3}));
	TArray<int32> Matches = {7, 1, 7, 2, 7};
	EXPECT_EQ(Matches.RemoveSwap(7), 3);
	// Swap removal does not keep order, so the survivors are sorted before comparing.
	Matches.Sort();
	EXPECT_EQ(Matches, (TArray<int32>{1, 2}));
}

TEST(CoreArray, RemovingByAReferenceIntoTheArrayUsesItsValue)
{
	TArray<int32> Array = {3, 1, 3, 2};
	// Array[0] is overwritten while removing: the value must be read before.
	EXPECT_EQ(Array.Remove(Array[0]), 2);
	EXPECT_EQ(Array, (TArray<int32>{1, 2}));
}

TEST(CoreArray, AddingAnElementOfTheArrayWhileItGrows)
{
	TArray<FString> Array;
	Array.Add(TEXT("first"));
	// Filling to capacity forces the next Add to reallocate while its argument still refers into
	// the old storage.
	while (Array.Num() < Array.Max())
	{
		Array.Add(TEXT("filler"));
	}
	Array.Add(Array[0]);
	EXPECT_STREQ(*Array.Last(), "first");
	Array.Insert(Array[0], 0);
	EXPECT_STREQ(*Array[0], "first");
	// Appending the array to itself doubles it; the copied tail ends with the "first" added by the
	// Add above.
	Array.Append(Array);
	EXPECT_STREQ(*Array.Last(), "first");
}

TEST(CoreArray, MoveOnlyElements)
{
	TArray<TUniquePtr<int32>> Array;
	for (int32 Value = 0; Value < 20; ++Value)
	{
		Array.Add(MakeUnique<int32>(Value));
	}
	Array.Insert(MakeUnique<int32>(100), 0);
	Array.Emplace(new int32(200));
	Array.RemoveAt(5);
	// Before this the values are 100, 0, 1, 2, 3, 5, ... 19, 200, since RemoveAt(5) dropped the 4;
	// removing the odd values leaves the eleven listed below.
	Array.RemoveAll([](const TUniquePtr<int32>& Ptr) { return *Ptr % 2 == 1; });
	EXPECT_EQ(Values(Array), (TArray<int32>{100, 0, 2, 6, 8, 10, 12, 14, 16, 18, 200}));
	TUniquePtr<int32> Last = Array.Pop();
	EXPECT_EQ(*Last, 200);
	TArray<TUniquePtr<int32>> Moved = MoveTemp(Array);
	EXPECT_TRUE(Array.IsEmpty());
	EXPECT_EQ(Moved.Num(), 10);
	// The comparator sorts by the pointed-to value in descending order, so the 100 comes first.
	Moved.Sort([](const TUniquePtr<int32>& A, const TUniquePtr<int32>& B) { return *A > *B; });
	EXPECT_EQ(*Moved[0], 100);
}

TEST(CoreArray, ElementsAreDestroyedExactlyOnce)
{
	FTracked::Live = 0;
	{
		TArray<FTracked> Array;
		for (int32 Value = 0; Value < 50; ++Value)
		{
			Array.Emplace(Value);
		}
		// Removes values 10 to 14, leaving 45; the temporary FTracked(99) passed to Insert is
		// destroyed after the call, so Live stays exact.
		Array.RemoveAt(10, 5);
		Array.Insert(FTracked(99), 3);
		Array.RemoveAll([](const FTracked& Tracked) { return Tracked.Value % 3 == 0; });
		// Removing multiples of three (including the 99) leaves 1, 2, 4, 5, 7, 8, 16, 17, 19, 20
		// as the first ten, so Array[3] is 5; growing to 12 appends two default elements with
		// Value 0.
		Array.SetNum(10);
		Array.SetNum(12);
		EXPECT_EQ(FTracked::Live, 12);
		TArray<FTracked> Copy = Array;
		EXPECT_EQ(FTracked::Live, 24);
		Copy.Empty();
		EXPECT_EQ(FTracked::Live, 12);
		EXPECT_EQ(Array[3].Value, 5);
		EXPECT_EQ(Array[10].Value, 0);
	}
	EXPECT_EQ(FTracked::Live, 0);
}

TEST(CoreArray, FindingElements)
{
	const TArray<int32> Array = {4, 8, 15, 16, 23, 42, 8};
	EXPECT_EQ(Array.Find(8), 1);
	EXPECT_EQ(Array.FindLast(8), 6);
	EXPECT_EQ(Array.Find(99), INDEX_NONE);
	int32 Index = 0;
	EXPECT_TRUE(Array.Find(15, Index));
	EXPECT_EQ(Index, 2);
	EXPECT_FALSE(Array.Find(99, Index));
	// A failed Find also resets the out index to INDEX_NONE rather than leaving the earlier 2.
	EXPECT_EQ(Index, INDEX_NONE);
	EXPECT_EQ(Array.IndexOfByKey(23), 4);
	EXPECT_EQ(Array.IndexOfByPredicate([](int32 V) { return V > 20; }), 4);
	const int32* Found = Array.FindByPredicate([](int32 V) { return V > 20; });
	ASSERT_NE(Found, nullptr);
	EXPECT_EQ(*Found, 23);
	EXPECT_EQ(Array.FindByPredicate([](int32 V) { return V > 100; }), nullptr);
	EXPECT_TRUE(Array.ContainsByPredicate([](int32 V) { return V == 42; }));
	EXPECT_EQ(Array.FilterByPredicate([](int32 V) { return V % 2 == 0; }), (TArray<int32>{4, 8, 16, 42, 8}));
}

TEST(CoreArray, AddVariantsReturnIndicesOrReferences)
{
	TArray<int32> Array;
	EXPECT_EQ(Array.Add(1), 0);
	EXPECT_EQ(Array.Emplace(2), 1);
	Array.Add_GetRef(3) += 10;
	Array.Emplace_GetRef(4) *= 2;
	// 13 is already at index 2 from the Add_GetRef above, so AddUnique returns that index and adds
	// nothing.
	EXPECT_EQ(Array.AddUnique(13), 2);
	EXPECT_EQ(Array.AddUnique(5), 4);
	// Returns the index of the first of the two new elements.
	EXPECT_EQ(Array.AddDefaulted(2), 5);
	EXPECT_EQ(Array.AddZeroed(), 7);
	Array.Push(9);
	EXPECT_EQ(Array, (TArray<int32>{1, 2, 13, 8, 5, 0, 0, 0, 9}));
	EXPECT_EQ(Array.Top(), 9);
	// Last(1) counts back from the end, giving the element before the 9.
	EXPECT_EQ(Array.Last(1), 0);
	EXPECT_EQ(Array.Pop(), 9);
	EXPECT_TRUE(Array.IsValidIndex(7));
	EXPECT_FALSE(Array.IsValidIndex(8));
	EXPECT_FALSE(Array.IsValidIndex(-1));
}

TEST(CoreArray, SizingKeepsOrReleasesStorage)
{
	TArray<int32> Array;
	Array.Reserve(100);
	EXPECT_EQ(Array.Max(), 100);
	EXPECT_EQ(Array.GetAllocatedSize(), 100 * sizeof(int32));
	Array.SetNumZeroed(10);
	EXPECT_EQ(Array.Num(), 10);
	EXPECT_EQ(Array[9], 0);
	// Reset drops the elements but keeps the 100-element capacity, unlike Empty.
	Array.Reset();
	EXPECT_EQ(Array.Num(), 0);
	EXPECT_EQ(Array.Max(), 100);
	Array.Empty(4);
	EXPECT_EQ(Array.Max(), 4);
	Array.Empty();
	EXPECT_EQ(Array.GetAllocatedSize(), 0u);
	// The new values are left uninitialized, so only the count is checked.
	Array.SetNumUninitialized(3);
	EXPECT_EQ(Array.Num(), 3);
	const int32 Raw[] = {7, 8, 9};
	const TArray<int32> FromPointer(Raw, 3);
	EXPECT_EQ(FromPointer, (TArray<int32>{7, 8, 9}));
}

TEST(CoreArray, SortingAndPointerDereference)
{
	TArray<int32> Numbers = {5, 3, 9, 1};
	Numbers.Sort();
	EXPECT_EQ(Numbers, (TArray<int32>{1, 3, 5, 9}));
	Numbers.Sort([](int32 A, int32 B) { return A > B; });
	EXPECT_EQ(Numbers, (TArray<int32>{9, 5, 3, 1}));

	// Arrays of pointers sort by the pointed-to values, as in the engine.
	int32 Storage[] = {30, 10, 20};
	TArray<int32*> Pointers = {&Storage[0], &Storage[1], &Storage[2]};
	Pointers.Sort();
	EXPECT_EQ(*Pointers[0], 10);
	EXPECT_EQ(*Pointers[2], 30);

	struct FEntry
	{
		int32 Key;
		int32 Order;
	};
	TArray<FEntry> Entries = {{2, 0}, {1, 1}, {2, 2}, {1, 3}};
	// Equal keys keep their input order: key 1 gives orders 1 then 3, key 2 gives 0 then 2.
	Entries.StableSort([](const FEntry& A, const FEntry& B) { return A.Key < B.Key; });
	EXPECT_EQ(Entries[0].Order, 1);
	EXPECT_EQ(Entries[1].Order, 3);
	EXPECT_EQ(Entries[2].Order, 0);
	EXPECT_EQ(Entries[3].Order, 2);
}

TEST(CoreArray, IteratorsAndViews)
{
	TArray<int32> Array = {1, 2, 3, 4};
	for (auto It = Array.CreateIterator(); It; ++It)
	{
		if (*It % 2 == 0)
		{
			// Leaving {1, 3} after removing 2 and 4 requires ++It to land on the element that
			// followed the removed one.
			It.RemoveCurrent();
		}
	}
	EXPECT_EQ(Array, (TArray<int32>{1, 3}));
	int32 Sum = 0;
	for (const int32 Value : Array)
	{
		Sum += Value;
	}
	EXPECT_EQ(Sum, 4);
	// The view does not own the elements; it reads Array's storage directly.
	const TConstArrayView<int32> View = Array;
	EXPECT_EQ(View.Num(), 2);
	EXPECT_EQ(View[1], 3);
	EXPECT_TRUE(View.Contains(3));
	TArray<int32> Appended = {0};
	Appended.Append(View);
	EXPECT_EQ(Appended, (TArray<int32>{0, 1, 3}));
	Appended.Insert({7, 8}, 1);
	EXPECT_EQ(Appended, (TArray<int32>{0, 7, 8, 1, 3}));
}

TEST(CoreArrayDeathTest, OutOfBoundsIndexFailsACheck)
{
	TArray<int32> Array = {1, 2, 3};
	// The message names both the bad index and the array size.
	EXPECT_DEATH((void)Array[3], "Array index out of bounds: 3 into an array of size 3");
}

TEST(CoreArrayDeathTest, ChangingTheArrayInARangedForFailsACheck)
{
	TArray<int32> Array = {1, 2, 3};
	EXPECT_DEATH(
		{
			for (int32 Value : Array)
			{
				// Add changes the array under the ranged-for, which the iterator detects on its
				// next step.
				Array.Add(Value);
			}
		},
		"Array has changed during ranged-for iteration");
}
