#include "CoreTestHelpers.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

TEST(CoreName, SpellingsThatDifferOnlyInCaseAreOneName)
{
	const FName First(TEXT("CoreNameTest_PlayerShip"));
	const FName Upper(TEXT("CORENAMETEST_PLAYERSHIP"));
	const FName FromString(FString(TEXT("corenametest_playership")));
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
	EXPECT_EQ(FName(TEXT("IntProperty")).GetComparisonIndex(), FNameEntryId::FromEName(NAME_IntProperty));
}

TEST(CoreName, FindDoesNotAdd)
{
	const int32 Before = FName::GetNameTableNum();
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
	Scores.Add(FName(TEXT("CORENAMETEST_RED")), 2);
	Scores.Add(FName(TEXT("CoreNameTest_Blue")), 3);
	EXPECT_EQ(Scores.Num(), 2);
	EXPECT_EQ(Scores.FindRef(FName(TEXT("corenametest_red"))), 2);
	EXPECT_EQ(Scores.FindRef(TEXT("CoreNameTest_Blue")), 3);
}
