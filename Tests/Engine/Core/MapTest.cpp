/*
 * Checks TMap and TSet: hashing of a user key type, insertion-order iteration, replacement on
 * duplicate keys, the lookup and removal variants, sorting, move-only values and set algebra.
 * KeysInOrder captures iteration order for comparison with an expected list. FTestRandom drives a
 * long randomized run against a vector that models the expected contents and order. The tests
 * expect FString keys and elements to match regardless of letter case.
 */
#include "CoreTestHelpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace
{
template<typename KeyType, typename ValueType>
TArray<KeyType> KeysInOrder(const TMap<KeyType, ValueType>& Map)
{
	TArray<KeyType> Keys;
	for (const auto& Pair : Map)
	{
		Keys.Add(Pair.Key);
	}
	return Keys;
}

// A small generator of our own: the tests must not draw from rand().
struct FTestRandom
{
	uint32 State = 12345;
	// Advances the state by a fixed multiply-and-add that wraps in 32 bits, drops the low eight
	// bits and reduces modulo Range. This gives a repeatable value in [0, Range), and Range must
	// be nonzero.
	uint32 Next(uint32 Range)
	{
		State = State * 1664525u + 1013904223u;
		return (State >> 8) % Range;
	}
};
} // namespace

// A key type of a later module: its hash is found by argument-dependent lookup.
namespace CoreMapTest
{
// Lives in its own namespace so that TMap finds GetTypeHash through argument-dependent lookup.
struct FGridCell
{
	int32 X = 0;
	int32 Y = 0;
	bool operator==(const FGridCell& Other) const { return X == Other.X && Y == Other.Y; }
};

static int32 GHashCalls = 0;

// Counts its calls so the test can confirm the map used this overload, and combines the hashes of
// both coordinates.
uint32 GetTypeHash(const FGridCell& Cell)
{
	++GHashCalls;
	return HashCombine(::GetTypeHash(Cell.X), ::GetTypeHash(Cell.Y));
}
} // namespace CoreMapTest

TEST(CoreMap, KeysHashThroughTheirOwnGetTypeHash)
{
	using CoreMapTest::FGridCell;
	CoreMapTest::GHashCalls = 0;
	TMap<FGridCell, int32> Cells;
	for (int32 X = 0; X < 20; ++X)
	{
		for (int32 Y = 0; Y < 20; ++Y)
		{
			// Adds 400 distinct cells, each valued X*100+Y, so {7,13} holds 713.
			Cells.Add(FGridCell{X, Y}, X * 100 + Y);
		}
	}
	EXPECT_GT(CoreMapTest::GHashCalls, 0);
	EXPECT_EQ(Cells.Num(), 400);
	EXPECT_EQ(Cells.FindRef(FGridCell{7, 13}), 713);
	EXPECT_FALSE(Cells.Contains(FGridCell{20, 0}));
	TSet<FGridCell> Set = {FGridCell{1, 2}, FGridCell{1, 2}, FGridCell{2, 1}};
	EXPECT_EQ(Set.Num(), 2);
}

TEST(CoreMap, IteratesInInsertionOrder)
{
	TMap<FString, int32> Map;
	Map.Add(TEXT("Zulu"), 1);
	Map.Add(TEXT("Alpha"), 2);
	Map.Add(TEXT("Mike"), 3);
	Map.Add(TEXT("Bravo"), 4);
	const TArray<FString> Keys = KeysInOrder(Map);
	const TArray<FString> Expected = {TEXT("Zulu"), TEXT("Alpha"), TEXT("Mike"), TEXT("Bravo")};
	EXPECT_EQ(Keys, Expected);
	TArray<int32> Values;
	Map.GenerateValueArray(Values);
	EXPECT_EQ(Values, (TArray<int32>{1, 2, 3, 4}));
}

TEST(CoreMap, RemovalKeepsTheOthersInOrderAndAddsGoLast)
{
	TMap<int32, FString> Map;
	for (int32 Key = 0; Key < 6; ++Key)
	{
		// Keys are 0, 10, …, 50. Removing 20 and 0 keeps the rest in order, and the new key 7 goes
		// to the end instead of into a freed slot.
		Map.Add(Key * 10, FString::FromInt(Key));
	}
	EXPECT_EQ(Map.Remove(20), 1);
	EXPECT_EQ(Map.Remove(0), 1);
	EXPECT_EQ(Map.Remove(99), 0);
	Map.Add(7, TEXT("new"));
	EXPECT_EQ(KeysInOrder(Map), (TArray<int32>{10, 30, 40, 50, 7}));
	EXPECT_EQ(Map.Num(), 5);
	EXPECT_FALSE(Map.Contains(20));
	EXPECT_TRUE(Map.Contains(7));
}

TEST(CoreMap, AddingAnExistingKeyReplacesTheValueInPlace)
{
	TMap<FString, int32> Map;
	Map.Add(TEXT("a"), 1);
	Map.Add(TEXT("b"), 2);
	// "A" matches the existing "a", so the count stays 2 and the stored key keeps its first
	// spelling and position. Only the value changes, to 3.
	Map.Add(TEXT("A"), 3);
	EXPECT_EQ(Map.Num(), 2);
	EXPECT_EQ(KeysInOrder(Map)[0], FString(TEXT("a")));
	EXPECT_EQ(Map.FindRef(TEXT("a")), 3);
}

TEST(CoreMap, FindVariants)
{
	TMap<FName, int32> Map;
	Map.Add(FName(TEXT("CoreMapTest_Hp")), 100);
	// Find returns a pointer to the stored value, so writing through it changes the map.
	int32* Found = Map.Find(FName(TEXT("CoreMapTest_Hp")));
	ASSERT_NE(Found, nullptr);
	*Found = 50;
	EXPECT_EQ(Map[FName(TEXT("CoreMapTest_Hp"))], 50);
	EXPECT_EQ(Map.Find(FName(TEXT("CoreMapTest_Missing"))), nullptr);
	// FindRef gives a default value of 0 for a missing key without adding it, whereas FindOrAdd
	// inserts one.
	EXPECT_EQ(Map.FindRef(FName(TEXT("CoreMapTest_Missing"))), 0);
	EXPECT_EQ(Map.FindChecked(FName(TEXT("CoreMapTest_Hp"))), 50);
	int32& Added = Map.FindOrAdd(FName(TEXT("CoreMapTest_Ammo")));
	EXPECT_EQ(Added, 0);
	Added = 12;
	EXPECT_EQ(Map.FindOrAdd(FName(TEXT("CoreMapTest_Ammo"))), 12);
	EXPECT_EQ(Map.FindOrAdd(FName(TEXT("CoreMapTest_Shield")), 7), 7);
	// FindKey searches by value and returns the key of the pair holding 12.
	const FName* Key = Map.FindKey(12);
	ASSERT_NE(Key, nullptr);
	EXPECT_EQ(*Key, FName(TEXT("CoreMapTest_Ammo")));
	int32 Removed = 0;
	EXPECT_TRUE(Map.RemoveAndCopyValue(FName(TEXT("CoreMapTest_Hp")), Removed));
	EXPECT_EQ(Removed, 50);
	EXPECT_EQ(Map.FindAndRemoveChecked(FName(TEXT("CoreMapTest_Ammo"))), 12);
	// Hp, Ammo and Shield were added and the first two removed, leaving only Shield.
	EXPECT_EQ(Map.Num(), 1);
}

TEST(CoreMap, MatchesAModelUnderManyAddsAndRemoves)
{
	// Against a plain vector of pairs kept in insertion order: every step must agree on content
	// and on iteration order, through growth, removals and compaction.
	TMap<int32, int32> Map;
	std::vector<std::pair<int32, int32>> Model;
	FTestRandom Random;
	// Runs 4000 steps over keys 0..299. About one step in three removes a key, and the rest add or
	// overwrite one. On an overwrite the model updates in place, just as an existing map key keeps
	// its position.
	for (int32 Step = 0; Step < 4000; ++Step)
	{
		const int32 Key = (int32)Random.Next(300);
		const auto ModelIt =
			std::find_if(Model.begin(), Model.end(), [Key](const auto& Entry) { return Entry.first == Key; });
		if (Random.Next(3) == 0)
		{
			EXPECT_EQ(Map.Remove(Key), ModelIt != Model.end() ? 1 : 0);
			if (ModelIt != Model.end())
			{
				Model.erase(ModelIt);
			}
		}
		else
		{
			Map.Add(Key, Step);
			if (ModelIt != Model.end())
			{
				ModelIt->second = Step;
			}
			else
			{
				Model.emplace_back(Key, Step);
			}
		}
	}
	ASSERT_EQ(Map.Num(), (int32)Model.size());
	size_t Index = 0;
	// Walks the map and the model in step, so both content and order must agree, and FindRef
	// confirms that each key is still found by hash.
	for (const TPair<int32, int32>& Pair : Map)
	{
		ASSERT_LT(Index, Model.size());
		EXPECT_EQ(Pair.Key, Model[Index].first);
		EXPECT_EQ(Pair.Value, Model[Index].second);
		EXPECT_EQ(Map.FindRef(Pair.Key), Pair.Value);
		++Index;
	}
}

TEST(CoreMap, IteratorCanRemoveTheCurrentPair)
{
	TMap<int32, int32> Map = {{1, 10}, {2, 20}, {3, 30}, {4, 40}};
	// RemoveCurrent drops the current pair and ++ moves on to the next one. Even keys are removed
	// and odd values grow by one, so key 3 ends at 31.
	for (auto It = Map.CreateIterator(); It; ++It)
	{
		if (It.Key() % 2 == 0)
		{
			It.RemoveCurrent();
		}
		else
		{
			It.Value() += 1;
		}
	}
	EXPECT_EQ(KeysInOrder(Map), (TArray<int32>{1, 3}));
	EXPECT_EQ(Map[3], 31);
}

TEST(CoreMap, SortingReordersIteration)
{
	TMap<FString, int32> Map = {{TEXT("c"), 1}, {TEXT("a"), 3}, {TEXT("b"), 2}};
	Map.KeySort([](const FString& A, const FString& B) { return A < B; });
	EXPECT_EQ(KeysInOrder(Map), (TArray<FString>{TEXT("a"), TEXT("b"), TEXT("c")}));
	// Values 1, 2 and 3 belong to c, b and a, so sorting by value gives c, b, a, and lookups still
	// work after the reorder.
	Map.ValueSort([](int32 A, int32 B) { return A < B; });
	EXPECT_EQ(KeysInOrder(Map), (TArray<FString>{TEXT("c"), TEXT("b"), TEXT("a")}));
	EXPECT_EQ(Map.FindRef(TEXT("a")), 3);
}

TEST(CoreMap, MoveOnlyValuesAndStructuredBindings)
{
	TMap<int32, TUniquePtr<FString>> Map;
	Map.Add(1, MakeUnique<FString>(TEXT("one")));
	Map.Emplace(2, MakeUnique<FString>(TEXT("two")));
	// Keys 1..39 force the storage to grow, which moves the unique pointers. After 3 is removed,
	// 38 remain and each must still own its string.
	for (int32 Key = 3; Key < 40; ++Key)
	{
		Map.Add(Key, MakeUnique<FString>(FString::FromInt(Key)));
	}
	Map.Remove(3);
	int32 Count = 0;
	for (const auto& [Key, Value] : Map)
	{
		EXPECT_TRUE(Value.IsValid());
		Count += Key > 0 ? 1 : 0;
	}
	EXPECT_EQ(Count, 38);
	EXPECT_STREQ(**Map.FindChecked(2), "two");
}

TEST(CoreSet, UniqueElementsInInsertionOrder)
{
	TSet<FString> Set;
	bool bAlreadyThere = true;
	Set.Add(TEXT("red"), &bAlreadyThere);
	EXPECT_FALSE(bAlreadyThere);
	Set.Add(TEXT("green"));
	// "RED" equals "red" ignoring case. The array below shows the stored element takes the new
	// spelling but keeps its position.
	Set.Add(TEXT("RED"), &bAlreadyThere);
	EXPECT_TRUE(bAlreadyThere);
	Set.Add(TEXT("blue"));
	EXPECT_EQ(Set.Num(), 3);
	EXPECT_TRUE(Set.Contains(TEXT("Green")));
	EXPECT_EQ(Set.Remove(TEXT("GREEN")), 1);
	Set.Add(TEXT("white"));
	// Array() lists elements in insertion order: the removed "green" leaves no gap and "white"
	// goes last.
	const TArray<FString> Elements = Set.Array();
	EXPECT_EQ(Elements, (TArray<FString>{TEXT("RED"), TEXT("blue"), TEXT("white")}));
	const FString* Found = Set.Find(TEXT("Blue"));
	ASSERT_NE(Found, nullptr);
	EXPECT_STREQ(**Found, "blue");
	EXPECT_EQ(Set.Find(TEXT("black")), nullptr);
}

TEST(CoreSet, SetAlgebraAndPointers)
{
	const TSet<int32> A = {1, 2, 3, 4};
	const TSet<int32> B = {3, 4, 5};
	EXPECT_EQ(A.Union(B).Array(), (TArray<int32>{1, 2, 3, 4, 5}));
	EXPECT_EQ(A.Intersect(B).Array(), (TArray<int32>{3, 4}));
	EXPECT_EQ(A.Difference(B).Array(), (TArray<int32>{1, 2}));
	EXPECT_TRUE(A.Includes(TSet<int32>{2, 3}));
	EXPECT_FALSE(A.Includes(B));

	int32 Objects[3] = {};
	TSet<int32*> Pointers;
	Pointers.Add(&Objects[0]);
	Pointers.Add(&Objects[1]);
	// A const pointer can be looked up in a set of non-const pointers.
	const int32* ConstPointer = &Objects[1];
	EXPECT_TRUE(Pointers.Contains(ConstPointer));
	EXPECT_FALSE(Pointers.Contains(&Objects[2]));
}

TEST(CoreMapDeathTest, IndexingAMissingKeyFailsACheck)
{
	TMap<int32, int32> Map;
	// operator[] on a missing key fails a check with this message instead of inserting the key.
	EXPECT_DEATH(Map[5] = 1, "Key not found in map");
}
