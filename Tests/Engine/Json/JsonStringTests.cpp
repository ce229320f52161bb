/*
 * Checks how the JSON reader and writer handle strings: every escape the reader accepts, which
 * characters the writer escapes, a round trip of all ASCII characters plus multi-byte ones, and
 * case-sensitive comparison of string values. ReadString and WriteString wrap the shared Parse and
 * WriteCondensed helpers for a single string root.
 */
#include "JsonTestHelpers.h"

#include <gtest/gtest.h>

using namespace JsonTest;

namespace
{
std::string ReadString(const char* JsonText)
{
	const FParseResult Result = Parse(FString(JsonText));
	FString Value;
	// When the parse fails or the root is not a string, this records a failure that includes the
	// reader's error and returns an empty string.
	EXPECT_TRUE(Result.Value.IsValid() && Result.Value->TryGetString(Value)) << JsonText << ": " << ToStd(Result.Error);
	return ToStd(Value);
}

std::string WriteString(const FString& Value)
{
	return WriteCondensed(MakeShared<FJsonValueString>(Value));
}
} // namespace

TEST(JsonString, ReadsEveryEscape)
{
	// Expected values are UTF-8 bytes. The surrogate-pair escape must come out as one four-byte
	// character, and an escaped solidus reads back as a plain '/'.
	const struct
	{
		const char* Json;
		const char* Value;
	} Cases[] = {
		{R"("\"\\\/")", "\"\\/"},
		{R"("\b\f\n\r\t")", "\b\f\n\r\t"},
		{R"("a\u0041\u00e9\u00E9")", "aA\xC3\xA9\xC3\xA9"},
		{R"("\u20AC")", "\xE2\x82\xAC"},
		{R"("\uD83D\uDE00")", "\xF0\x9F\x98\x80"},
		{R"("\u001f")", "\x1F"},
		{"\"\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\"", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"},
		{R"("")", ""},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Json);
		EXPECT_EQ(ReadString(Case.Json), Case.Value);
	}
}

TEST(JsonString, WritesQuotesBackslashesAndControlCharactersEscapedAndUtf8AsItIs)
{
	EXPECT_EQ(WriteString(TEXT("say \"hi\" \\ /")), R"("say \"hi\" \\ /")");
	EXPECT_EQ(WriteString(TEXT("\b\f\n\r\t\x01\x1f")), R"("\b\f\n\r\t\u0001\u001f")");
	EXPECT_EQ(WriteString(TEXT("\xC3\xA9\xF0\x9F\x98\x80")), "\"\xC3\xA9\xF0\x9F\x98\x80\"");
	EXPECT_EQ(ToStd(EscapeJsonString(TEXT("a\"b"))), R"(a\"b)");
}

TEST(JsonString, EveryCharacterSurvivesARoundTrip)
{
	FString Everything;
	for (int32 Char = 1; Char < 0x80; ++Char)
	{
		Everything.AppendChar(static_cast<TCHAR>(Char));
	}
	Everything += TEXT("\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");

	const TSharedRef<FJsonObject> Object = MakeShared<FJsonObject>();
	// The same text serves as both key and value, so the writer's escaping of keys and of values
	// is exercised together.
	Object->SetStringField(Everything, Everything);
	const TSharedPtr<FJsonObject> Read = ParseObject(FString(WritePretty(Object).c_str()));
	ASSERT_TRUE(Read.IsValid());

	TArray<FString> Keys;
	Read->Values.GenerateKeyArray(Keys);
	ASSERT_EQ(Keys.Num(), 1);
	EXPECT_EQ(ToStd(Keys[0]), ToStd(Everything));
	FString Value;
	ASSERT_TRUE(Read->TryGetStringField(Everything, Value));
	EXPECT_EQ(ToStd(Value), ToStd(Everything));
}

TEST(JsonString, StringValuesCompareWithCase)
{
	EXPECT_FALSE(FJsonValue::CompareEqual(FJsonValueString(TEXT("Ship")), FJsonValueString(TEXT("ship"))));
	EXPECT_TRUE(FJsonValue::CompareEqual(FJsonValueString(TEXT("Ship")), FJsonValueString(TEXT("Ship"))));
}
