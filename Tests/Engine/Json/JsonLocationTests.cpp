/*
 * Checks that parsed JSON values carry the 1-based line and column where they begin, and that
 * values built in code report 0 for both.
 */
#include "JsonTestHelpers.h"

#include <gtest/gtest.h>

using namespace JsonTest;

namespace
{
/** Tabs and a two-byte character before some values: each counts as one column. */
const char* const Level = "{\n"
						  "\t\"actors\": [\n"
						  "\t\t{ \"name\": \"Ship\", \"speed\": 600 },\n"
						  "\t\t{ \"name\": \"\xC3\xA9\", \"loc\": [ 1, 2 ] }\n"
						  "\t]\n"
						  "}\n";

void ExpectAt(const FJsonValue& Value, const int32 Line, const int32 Column)
{
	EXPECT_EQ(Value.GetLine(), Line);
	EXPECT_EQ(Value.GetColumn(), Column);
}
} // namespace

TEST(JsonLocation, EveryValueKnowsWhereItStarts)
{
	const TSharedPtr<FJsonObject> Root = ParseObject(FString(Level));
	ASSERT_TRUE(Root.IsValid());
	EXPECT_EQ(Root->GetLine(), 1);
	EXPECT_EQ(Root->GetColumn(), 1);

	const TSharedPtr<FJsonValue> Actors = Root->TryGetField(TEXT("actors"));
	ASSERT_TRUE(Actors.IsValid());
	// Column 12: the tab is column 1, "actors" spans 2 to 9, the colon is 10, the space 11, and
	// '[' is 12.
	ExpectAt(*Actors, 2, 12);

	const TArray<TSharedPtr<FJsonValue>>& List = Actors->AsArray();
	ASSERT_EQ(List.Num(), 2);
	ExpectAt(*List[0], 3, 3);
	EXPECT_EQ(List[0]->AsObject()->GetLine(), 3);
	EXPECT_EQ(List[0]->AsObject()->GetColumn(), 3);
	ExpectAt(*List[0]->AsObject()->TryGetField(TEXT("speed")), 3, 30);

	const TSharedPtr<FJsonObject>& Second = List[1]->AsObject();
	ExpectAt(*Second->TryGetField(TEXT("name")), 4, 13);
	const TSharedPtr<FJsonValue> Location = Second->TryGetField(TEXT("loc"));
	// The two bytes of é count once, so '[' sits at 25 rather than 26.
	ExpectAt(*Location, 4, 25);
	ExpectAt(*Location->AsArray()[1], 4, 30);
}

TEST(JsonLocation, CarriageReturnsDoNotShiftColumns)
{
	const TSharedPtr<FJsonObject> Root = ParseObject(TEXT("{\r\n\t\"a\": 1,\r\n\t\"b\": true\r\n}"));
	ASSERT_TRUE(Root.IsValid());
	ExpectAt(*Root->TryGetField(TEXT("a")), 2, 7);
	ExpectAt(*Root->TryGetField(TEXT("b")), 3, 7);
}

TEST(JsonLocation, ValuesBuiltInCodeHaveNoPlace)
{
	const FJsonValueNumber Number(1.0);
	ExpectAt(Number, 0, 0);
	EXPECT_EQ(FJsonObject().GetLine(), 0);
}
