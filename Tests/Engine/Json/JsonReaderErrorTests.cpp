/*
 * Feeds malformed JSON to the reader and checks that parsing fails. The error must begin with a
 * "Line L, column C: " prefix and contain a readable reason. Table-driven tests pass each
 * FMalformedCase through ExpectRefused, which parses with the shared Parse helper. It compares the
 * prefix exactly but matches the reason only as a substring. Further tests cover duplicate field
 * names, the nesting limit, a root of the wrong kind for the typed Deserialize overloads, and
 * token-by-token reading with ReadNext. A normal end of input must leave the error message empty.
 */
#include "JsonTestHelpers.h"

#include <gtest/gtest.h>

#include <iterator>

using namespace JsonTest;

namespace
{
// One refused input, with the line and column where the error must be reported and a piece of text
// the message must contain. Lines and columns start at 1, as the cases show.
struct FMalformedCase
{
	const char* Input;
	int32 Line;
	int32 Column;
	const char* Fragment;
};

std::string Prefix(const int32 Line, const int32 Column)
{
	return "Line " + std::to_string(Line) + ", column " + std::to_string(Column) + ": ";
}

void ExpectRefused(const FString& Input, const int32 Line, const int32 Column, const std::string& Fragment)
{
	const FParseResult Result = Parse(Input);
	EXPECT_FALSE(Result.Value.IsValid());
	const std::string Error = ToStd(Result.Error);
	// Only the first Prefix().size() characters are compared, so the position must match exactly
	// while the reason may grow. When Error is shorter, substr returns all of it, and the check
	// fails without throwing.
	EXPECT_EQ(Error.substr(0, Prefix(Line, Column).size()), Prefix(Line, Column)) << Error;
	EXPECT_NE(Error.find(Fragment), std::string::npos) << Error;
}

// Concatenates Piece Count times, which builds deep nesting without writing it out. A Count of 0
// or less yields an empty string.
FString Repeat(const TCHAR* Piece, const int32 Count)
{
	FString Result;
	for (int32 Index = 0; Index < Count; ++Index)
	{
		Result += Piece;
	}
	return Result;
}
} // namespace

TEST(JsonReader, RefusesMalformedInputWithLineColumnAndReason)
{
	const FMalformedCase Cases[] = {
		{"", 1, 1, "the input is empty"},
		{"  \n   ", 2, 4, "the input is empty"},
		{"{\"a\": 1,}", 1, 9, "trailing comma before '}'"},
		{"[1, 2,]", 1, 7, "trailing comma before ']'"},
		{"{\"a\" 1}", 1, 6, "expected ':' after the field name, found '1'"},
		{"{\"a\": 1 \"b\": 2}", 1, 9, "expected ',' or '}' after an object field, found the string \"b\""},
		{"[1 2]", 1, 4, "expected ',' or ']' after an array element, found '2'"},
		{"{\"a\": 1", 1, 8, "expected ',' or '}' after an object field, found the end of the input"},
		{"[1, 2", 1, 6, "expected ',' or ']' after an array element, found the end of the input"},
		{"{a: 1}", 1, 2, "expected a field name in double quotes or '}', found 'a'"},
		{"{\"a\": 1, 2}", 1, 10, "expected a field name in double quotes after ','"},
		{"{\"a\": tru}", 1, 7, "expected a value after ':', found 'tru'"},
		{"[NaN]", 1, 2, "expected a value or ']', found 'NaN'"},
		{"[1, }", 1, 5, "expected a value after ',', found '}'"},
		{"// note\n{}", 1, 1, "expected a JSON value, found '/'"},
		{"\"abc", 1, 1, "unterminated string"},
		{"{\n\t\"name\": \"abc\n}", 2, 10, "unterminated string: the line ends"},
		{"[\"a\\qb\"]", 1, 4, "invalid escape '\\q' in a string"},
		{"[\"\\\xC3\xA9\"]", 1, 3, "invalid escape '\\\xC3\xA9' in a string"},
		{"[\xC3\xA9]", 1, 2, "expected a value or ']', found '\xC3\xA9'"},
		{"[\"\\u12G4\"]", 1, 3, "\\u must be followed by four hexadecimal digits"},
		{"[\"\\uD800x\"]", 1, 3, "high surrogate without a low surrogate"},
		{"[\"\\uDC00\"]", 1, 3, "low surrogate without a high surrogate"},
		{"[\"\\u0000\"]", 1, 3, "\\u0000 is not allowed"},
		{"[\"a\tb\"]", 1, 4, "control character U+0009"},
		{"[\"\xff\"]", 1, 3, "invalid UTF-8"},
		{"[01]", 1, 2, "invalid number '01'"},
		{"[1.]", 1, 2, "invalid number '1.'"},
		{"[-]", 1, 2, "invalid number '-'"},
		{"[.5]", 1, 2, "invalid number '.5'"},
		{"[+1]", 1, 2, "invalid number '+1'"},
		{"[0x1F]", 1, 2, "invalid number '0x1F'"},
		{"[1e400]", 1, 2, "number '1e400' is out of range"},
		{"{\"a\": 1} x", 1, 10, "unexpected 'x' after the root value"},
		{"{} {}", 1, 4, "unexpected '{' after the root value"},
		{"1 2", 1, 3, "unexpected '2' after the root value"},
		// Columns count characters, not bytes: the two-byte 'é' is one column.
		{"{\"é\": 1 2}", 1, 9, "expected ',' or '}' after an object field"},
		// A byte order mark is not a character of the document.
		{"\xEF\xBB\xBF{\"a\": x}", 1, 7, "expected a value after ':', found 'x'"},
	};

	// The trace shows the raw input, so a failing case can be told apart from the rest of the
	// table.
	for (const FMalformedCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Input);
		ExpectRefused(FString(Case.Input), Case.Line, Case.Column, Case.Fragment);
	}
}

TEST(JsonReader, RefusesDuplicateFieldsAtTheSecondName)
{
	// Each error points at the second name's opening quote. The Speed/speed case shows that names
	// clash without regard to case, matching the case-insensitive lookup of FJsonObject, and that
	// the message names both spellings.
	const FMalformedCase Cases[] = {
		{"{\"a\": 1, \"a\": 2}", 1, 10, "duplicate field 'a'"},
		{"{\"Speed\": 1,\n \"speed\": 2}", 2, 2, "duplicate field 'speed': the object already has 'Speed'"},
		{"{\"o\": {\"x\": 1, \"x\": [1]}}", 1, 16, "duplicate field 'x'"},
		{"[{\"k\": {}, \"k\": {}}]", 1, 12, "duplicate field 'k'"},
	};
	for (const FMalformedCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Input);
		ExpectRefused(FString(Case.Input), Case.Line, Case.Column, Case.Fragment);
	}

	// The same name in two different objects is no duplicate.
	const FParseResult Result = Parse(TEXT("{\"a\": {\"a\": 1}, \"b\": {\"a\": 2}}"));
	ASSERT_TRUE(Result.Value.IsValid()) << ToStd(Result.Error);
}

TEST(JsonReader, LimitsNestingDepth)
{
	// The limit is read from the reader itself and pinned to 512, so the message text expected
	// below stays in step with it.
	const int32 Limit = TJsonReader<>::MaxNestingDepth;
	EXPECT_EQ(Limit, 512);

	// Exactly at the limit, 512 nested arrays must parse. They must also write back unchanged, and
	// the condensed form adds no whitespace that would disturb the comparison.
	const FParseResult Deepest = Parse(Repeat(TEXT("["), Limit) + Repeat(TEXT("]"), Limit));
	ASSERT_TRUE(Deepest.Value.IsValid()) << ToStd(Deepest.Error);
	EXPECT_EQ(WriteCondensed(Deepest.Value), ToStd(Repeat(TEXT("["), Limit) + Repeat(TEXT("]"), Limit)));

	// One level more is refused at column 513, where the 513th '[' stands.
	ExpectRefused(Repeat(TEXT("["), Limit + 1) + Repeat(TEXT("]"), Limit + 1), 1, Limit + 1,
				  "nesting deeper than 512 levels");
	// Each {"a": piece is five characters long, so the 513th brace sits at column 5 * 512 + 1 =
	// 2561. The error is reported there, ahead of the end of input where the missing closing
	// braces would fail.
	ExpectRefused(Repeat(TEXT("{\"a\":"), Limit + 1), 1, 5 * Limit + 1, "nesting deeper than 512 levels");
}

TEST(JsonReader, RefusesARootOfTheWrongKindAndLeavesTheOutputAlone)
{
	{
		const TSharedRef<TJsonReader<>> Reader = TJsonReaderFactory<>::Create(TEXT("\n  [1, 2]"));
		TSharedPtr<FJsonObject> Object;
		EXPECT_FALSE(FJsonSerializer::Deserialize(Reader, Object));
		EXPECT_FALSE(Object.IsValid());
		EXPECT_EQ(ToStd(Reader->GetErrorMessage()), "Line 2, column 3: expected an object at the root, found an array");
	}
	{
		const TSharedRef<TJsonReader<>> Reader = TJsonReaderFactory<>::Create(TEXT("{\"a\": [1]}"));
		// The array is seeded with one element, so the test can see that a failed Deserialize
		// neither clears it nor appends to it.
		TArray<TSharedPtr<FJsonValue>> Array;
		Array.Add(MakeShared<FJsonValueNull>());
		EXPECT_FALSE(FJsonSerializer::Deserialize(Reader, Array));
		EXPECT_EQ(Array.Num(), 1);
		EXPECT_EQ(ToStd(Reader->GetErrorMessage()), "Line 1, column 1: expected an array at the root, found an object");
	}
	{
		const TSharedRef<TJsonReader<>> Reader = TJsonReaderFactory<>::Create(TEXT("[true, \"x\", null]"));
		TArray<TSharedPtr<FJsonValue>> Array;
		ASSERT_TRUE(FJsonSerializer::Deserialize(Reader, Array));
		ASSERT_EQ(Array.Num(), 3);
		EXPECT_EQ(Array[0]->Type, EJson::Boolean);
		EXPECT_EQ(Array[1]->Type, EJson::String);
		EXPECT_EQ(Array[2]->Type, EJson::Null);
		EXPECT_TRUE(Reader->GetErrorMessage().IsEmpty());
	}
}

TEST(JsonReader, ReadNextWalksTheDocumentAndStopsCleanlyAtItsEnd)
{
	const TSharedRef<TJsonReader<>> Reader =
		TJsonReaderFactory<>::Create(TEXT("{\"n\": -2.5, \"list\": [\"s\", false, null, {}]}  \n"));
	const EJsonNotation Expected[] = {EJsonNotation::ObjectStart, EJsonNotation::Number,	EJsonNotation::ArrayStart,
									  EJsonNotation::String,	  EJsonNotation::Boolean,	EJsonNotation::Null,
									  EJsonNotation::ObjectStart, EJsonNotation::ObjectEnd, EJsonNotation::ArrayEnd,
									  EJsonNotation::ObjectEnd};
	// Holds the field name each token was read under. The root and the array elements have none,
	// so only the number n and the array list carry one.
	const char* const Identifiers[] = {"", "n", "list", "", "", "", "", "", "", ""};

	for (int32 Index = 0; Index < static_cast<int32>(std::size(Expected)); ++Index)
	{
		SCOPED_TRACE(Index);
		EJsonNotation Notation = EJsonNotation::Error;
		ASSERT_TRUE(Reader->ReadNext(Notation)) << ToStd(Reader->GetErrorMessage());
		EXPECT_EQ(Notation, Expected[Index]);
		EXPECT_EQ(ToStd(Reader->GetIdentifier()), Identifiers[Index]);
	}

	// Notation starts as something other than Error. After the last ObjectEnd, ReadNext returns
	// false with an empty error message, which tells a normal end apart from a failure.
	EJsonNotation Notation = EJsonNotation::ObjectStart;
	EXPECT_FALSE(Reader->ReadNext(Notation));
	EXPECT_TRUE(Reader->GetErrorMessage().IsEmpty());
}
