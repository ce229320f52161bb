/*
 * Tests the interned name type: case-insensitive identity, the first-interned spelling being the
 * one that prints, None as the empty name, lookup without adding, two sort orders, racing threads,
 * use as a map key, and the split of a trailing "_N" into a stored number. The name table is
 * shared by the whole process and keeps its entries from one test to the next. Every spelling
 * therefore carries a CoreNameTest_ prefix, because the checks on entry counts, first spellings
 * and Find assume no other test interned these names first.
 */
#include "CoreTestHelpers.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

TEST(CoreName, SpellingsThatDifferOnlyInCaseAreOneName)
{
	const FName First(TEXT("CoreNameTest_PlayerShip"));
	const FName Upper(TEXT("CORENAMETEST_PLAYERSHIP"));
	const FName FromString(FString(TEXT("corenametest_playership")));
	// Equality, comparison index and hash must all agree, because map lookups hash first and then
	// compare. The "PlayerShip2" case shows that an extra character makes a different name, not a
	// case variant.
	EXPECT_EQ(First, Upper);
	EXPECT_EQ(First, FromString);
	EXPECT_EQ(First.GetComparisonIndex(), Upper.GetComparisonIndex());
	EXPECT_EQ(GetTypeHash(First), GetTypeHash(Upper));
	EXPECT_TRUE(First == TEXT("corenametest_PLAYERSHIP"));
	EXPECT_NE(First, FName(TEXT("CoreNameTest_PlayerShip2")));
	EXPECT_TRUE(First.IsEqual(Upper));
}

TEST(CoreName, KeepsTheSpellingInternedFirst)
{
	// Later is constructed first, so its mixed-case spelling becomes the stored one. Earlier,
	// built second in a different case, finds that entry and prints it back. Interning this name
	// anywhere else in the process first would change which spelling wins.
	const FName Later(TEXT("coreNAMEtest_firstspelling"));
	const FName Earlier(TEXT("CORENAMETEST_FIRSTSPELLING"));
	EXPECT_STREQ(*Later.ToString(), "coreNAMEtest_firstspelling");
	EXPECT_STREQ(*Earlier.ToString(), "coreNAMEtest_firstspelling");
	FString Out;
	Earlier.ToString(Out);
	EXPECT_STREQ(*Out, "coreNAMEtest_firstspelling");
	FString Appended(TEXT(">"));
	Earlier.AppendString(Appended);
	EXPECT_STREQ(*Appended, ">coreNAMEtest_firstspelling");
}

TEST(CoreName, NoneIsTheDefaultAndTheEmptyName)
{
	const FName Default;
	EXPECT_TRUE(Default.IsNone());
	EXPECT_TRUE(Default.IsValid());
	EXPECT_EQ(Default, NAME_None);
	EXPECT_EQ(FName(NAME_None), Default);
	// Empty text, any case of "none" and a null pointer all resolve to the default name, which
	// prints as "None" and not as "".
	EXPECT_EQ(FName(TEXT("")), Default);
	EXPECT_EQ(FName(TEXT("none")), Default);
	EXPECT_EQ(FName(nullptr), Default);
	EXPECT_STREQ(*Default.ToString(), "None");
	EXPECT_FALSE(FName(TEXT("CoreNameTest_Something")).IsNone());
}

TEST(CoreName, HardcodedNamesMatchTheirSpelling)
{
	EXPECT_EQ(FName(NAME_Actor), FName(TEXT("actor")));
	EXPECT_STREQ(*FName(NAME_Vector).ToString(), "Vector");
	// A hardcoded enumerator and a runtime lookup of the same spelling land on one entry, so the
	// enumerator's id serves as a comparison index.
	EXPECT_EQ(FName(TEXT("IntProperty")).GetComparisonIndex(), FNameEntryId::FromEName(NAME_IntProperty));
}

TEST(CoreName, FindDoesNotAdd)
{
	const int32 Before = FName::GetNameTableNum();
	// FNAME_Find yields None for an unknown spelling and leaves the table size unchanged. Once the
	// name exists, Find matches it in any case.
	const FName Missing(TEXT("CoreNameTest_NeverAdded"), FNAME_Find);
	EXPECT_TRUE(Missing.IsNone());
	EXPECT_EQ(FName::GetNameTableNum(), Before);
	const FName Added(TEXT("CoreNameTest_NowAdded"));
	EXPECT_EQ(FName(TEXT("coreNameTest_nowadded"), FNAME_Find), Added);
}

TEST(CoreName, LexicalAndFastOrders)
{
	const FName Zebra(TEXT("CoreNameTest_Zebra"));
	const FName Apple(TEXT("coreNameTest_apple"));
	EXPECT_TRUE(Apple.LexicalLess(Zebra));
	EXPECT_FALSE(Zebra.LexicalLess(Apple));
	// Fast order follows table entries, not spelling, so only its strictness is checked: exactly
	// one direction must be true.
	EXPECT_NE(Apple.FastLess(Zebra), Zebra.FastLess(Apple));
	EXPECT_EQ(Apple.Compare(FName(TEXT("CORENAMETEST_APPLE"))), 0);
	TArray<FName> Names = {Zebra, Apple};
	Names.Sort(FNameLexicalLess());
	EXPECT_EQ(Names[0], Apple);
}

TEST(CoreName, ConcurrentInterningAgreesOnOneIndex)
{
	// Several threads race to intern the same fresh names; all must get the same entries.
	constexpr int32 NumThreads = 8;
	constexpr int32 NumNames = 200;
	std::vector<std::vector<uint32>> Indices(NumThreads, std::vector<uint32>(NumNames));
	std::vector<std::thread> Threads;
	for (int32 ThreadIndex = 0; ThreadIndex < NumThreads; ++ThreadIndex)
	{
		Threads.emplace_back(
			[&Indices, ThreadIndex]()
			{
				for (int32 NameIndex = 0; NameIndex < NumNames; ++NameIndex)
				{
					// Odd-numbered threads use the upper-case spelling and even ones the lower
					// case, so the race also checks that case variants collapse to one entry while
					// it is being added. ToUnstableInt values are only compared within this run.
					const FString Spelling = FString::Printf(
						ThreadIndex % 2 ? TEXT("CORENAMETEST_RACE_%d") : TEXT("corenametest_race_%d"), NameIndex);
					Indices[ThreadIndex][NameIndex] = FName(Spelling).GetComparisonIndex().ToUnstableInt();
				}
			});
	}
	for (std::thread& Thread : Threads)
	{
		Thread.join();
	}
	for (int32 ThreadIndex = 1; ThreadIndex < NumThreads; ++ThreadIndex)
	{
		EXPECT_EQ(Indices[ThreadIndex], Indices[0]);
	}
}

TEST(CoreName, WorksAsMapKey)
{
	TMap<FName, int32> Scores;
	Scores.Add(FName(TEXT("CoreNameTest_Red")), 1);
	// The upper-case key finds the Red entry and overwrites 1 with 2 instead of adding a third
	// pair. The last lookup passes a raw string, which must convert to the FName key type.
	Scores.Add(FName(TEXT("CORENAMETEST_RED")), 2);
	Scores.Add(FName(TEXT("CoreNameTest_Blue")), 3);
	EXPECT_EQ(Scores.Num(), 2);
	EXPECT_EQ(Scores.FindRef(FName(TEXT("corenametest_red"))), 2);
	EXPECT_EQ(Scores.FindRef(TEXT("CoreNameTest_Blue")), 3);
}

TEST(CoreName, SplitsATrailingNumberAsTheEngineDoes)
{
	struct FCase
	{
		const char* Spelling;
		const char* Plain;
		int32 Number;
	};
	// Each row gives a spelling, the base it should keep and the stored number. Only "_" plus
	// digits with no leading zero (a lone 0 is allowed) is split. The 2147483646 row expects
	// MAX_int32, so the stored number is one above the written one, and 2147483647 stays as text.
	// Every spelling must still print back unchanged and equal the name built from its parts.
	const FCase Cases[] = {
		{"CoreNameTest_Split_12", "CoreNameTest_Split", NAME_EXTERNAL_TO_INTERNAL(12)},
		{"CoreNameTest_Split_0", "CoreNameTest_Split", NAME_EXTERNAL_TO_INTERNAL(0)},
		{"CoreNameTest_Split_2147483646", "CoreNameTest_Split", MAX_int32},
		// Not numbers an FName could print back the same, or not numbers at all.
		{"CoreNameTest_Split_012", "CoreNameTest_Split_012", NAME_NO_NUMBER_INTERNAL},
		{"CoreNameTest_Split_00", "CoreNameTest_Split_00", NAME_NO_NUMBER_INTERNAL},
		{"CoreNameTest_Split_2147483647", "CoreNameTest_Split_2147483647", NAME_NO_NUMBER_INTERNAL},
		{"CoreNameTest_Split_12345678901", "CoreNameTest_Split_12345678901", NAME_NO_NUMBER_INTERNAL},
		{"CoreNameTest_Split12", "CoreNameTest_Split12", NAME_NO_NUMBER_INTERNAL},
		{"CoreNameTest_Split_", "CoreNameTest_Split_", NAME_NO_NUMBER_INTERNAL},
		{"CoreNameTest_Split_1a", "CoreNameTest_Split_1a", NAME_NO_NUMBER_INTERNAL},
		{"_12", "_12", NAME_NO_NUMBER_INTERNAL},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Spelling);
		const FName Name(Case.Spelling);
		EXPECT_STREQ(*Name.GetPlainNameString(), Case.Plain);
		EXPECT_EQ(Name.GetNumber(), Case.Number);
		EXPECT_STREQ(*Name.ToString(), Case.Spelling);
		EXPECT_EQ(Name, FName(Case.Plain, Case.Number));
	}
}

TEST(CoreName, TheNumberIsPartOfTheName)
{
	const FName Numbered(TEXT("CoreNameTest_Projectile"), NAME_EXTERNAL_TO_INTERNAL(301050));
	EXPECT_STREQ(*Numbered.ToString(), "CoreNameTest_Projectile_301050");
	EXPECT_EQ(Numbered, FName(TEXT("CORENAMETEST_PROJECTILE_301050")));
	EXPECT_TRUE(Numbered == TEXT("corenametest_projectile_301050"));
	EXPECT_EQ(GetTypeHash(Numbered), GetTypeHash(FName(TEXT("CoreNameTest_Projectile_301050"))));
	// The number is kept beside the comparison index, so the numbered name shares the plain name's
	// entry.
	EXPECT_EQ(Numbered.GetComparisonIndex(), FName(TEXT("CoreNameTest_Projectile")).GetComparisonIndex());

	const FName Zero(TEXT("CoreNameTest_Projectile_0"));
	const FName Plain(TEXT("CoreNameTest_Projectile"));
	// "_0" is a real number, so that name differs from the plain one. NAME_NO_NUMBER_INTERNAL
	// strips the number and gives back the plain name, not None.
	EXPECT_NE(Zero, Plain);
	EXPECT_NE(Zero, Numbered);
	EXPECT_FALSE(FName(Numbered, NAME_NO_NUMBER_INTERNAL).IsNone());
	EXPECT_EQ(FName(Numbered, NAME_NO_NUMBER_INTERNAL), Plain);
	EXPECT_TRUE(Plain.LexicalLess(Zero));
	EXPECT_TRUE(Zero.LexicalLess(Numbered));
	// Both names share one comparison index, so the fast order must separate them by number: 0
	// before 301050.
	EXPECT_TRUE(Zero.FastLess(Numbered));
	EXPECT_TRUE(FName(TEXT("CoreNameTest_Projectile_7"))
					.IsEqual(FName(TEXT("CoreNameTest_Projectile_7")), ENameCase::CaseSensitive));

	TMap<FName, int32> Counts;
	Counts.Add(Zero, 1);
	Counts.Add(Numbered, 2);
	// The spelled-out name equals Numbered and replaces its value, so two keys remain and the
	// lookup returns 3.
	Counts.Add(FName(TEXT("CoreNameTest_Projectile_301050")), 3);
	EXPECT_EQ(Counts.Num(), 2);
	EXPECT_EQ(Counts.FindRef(Numbered), 3);
}

TEST(CoreName, NumberedNamesAddNothingToTheTable)
{
	// Base is interned before the counts are read, so all 5000 numbered spellings must reuse its
	// entry. ASSERT stops at the first mismatch instead of reporting thousands.
	const FName Base(TEXT("CoreNameTest_Many"));
	const int32 EntriesBefore = FName::GetNameTableNum();
	const int32 BytesBefore = FName::GetNameEntryMemorySize();
	for (int32 Number = 0; Number < 5000; ++Number)
	{
		const FName Numbered(*FString::Printf(TEXT("CoreNameTest_Many_%d"), Number));
		ASSERT_EQ(Numbered, FName(Base, NAME_EXTERNAL_TO_INTERNAL(Number)));
	}
	EXPECT_EQ(FName::GetNameTableNum(), EntriesBefore);
	EXPECT_EQ(FName::GetNameEntryMemorySize(), BytesBefore);

	// A name that is new adds its entry, once.
	const FName Fresh(TEXT("CoreNameTest_Fresh_3"));
	// "CoreNameTest_Fresh_3" adds only its base. Find on "_4" then succeeds with number 4, while a
	// number on an unknown base still gives None and adds nothing.
	EXPECT_EQ(FName::GetNameTableNum(), EntriesBefore + 1);
	EXPECT_GT(FName::GetNameEntryMemorySize(), BytesBefore);
	EXPECT_EQ(FName(TEXT("CoreNameTest_Fresh_4"), FNAME_Find), FName(Fresh, NAME_EXTERNAL_TO_INTERNAL(4)));
	EXPECT_TRUE(FName(TEXT("CoreNameTest_Unknown_4"), FNAME_Find).IsNone());
	EXPECT_EQ(FName::GetNameTableNum(), EntriesBefore + 1);
}
