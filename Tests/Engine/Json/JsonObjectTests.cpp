/*
 * Checks the engine's JSON object API against one parsed document that holds one field of each
 * JSON kind. The typed-read test walks a table pairing each field name with its kind, plus a name
 * that is absent. It expects every TryGet and HasTypedField call to succeed exactly when the kinds
 * match. Other tests cover the Get accessors and their fallbacks, setters and removal, and deep
 * equality of parsed trees. Each test parses through ParseObject from JsonTestHelpers.h and
 * asserts the pointer is valid before dereferencing it, since a failed parse leaves it null.
 */
#include "JsonTestHelpers.h"

#include <gtest/gtest.h>

using namespace JsonTest;

namespace
{
// Six fields, one per JSON kind: number, string, boolean, array, object and null. The Fields table
// below must stay in step with this text.
const TCHAR* const Document = TEXT(R"({"n": 5, "s": "text", "b": true, "a": [1, 2], "o": {"x": 1}, "z": null})");

/** Which typed read succeeds on which field: each succeeds on exactly its own kind. */
struct FTypedReads
{
	const TCHAR* Field;
	EJson Type;
};
// "missing" is paired with EJson::None: every typed read and HasField must fail for it, and
// TryGetField must return an invalid pointer.
const FTypedReads Fields[] = {
	{TEXT("n"), EJson::Number}, {TEXT("s"), EJson::String}, {TEXT("b"), EJson::Boolean},	{TEXT("a"), EJson::Array},
	{TEXT("o"), EJson::Object}, {TEXT("z"), EJson::Null},	{TEXT("missing"), EJson::None},
};
} // namespace

TEST(JsonObject, TypedReadsSucceedOnlyOnTheirOwnKind)
{
	const TSharedPtr<FJsonObject> Object = ParseObject(Document);
	ASSERT_TRUE(Object.IsValid());

	for (const FTypedReads& Case : Fields)
	{
		// One iteration covers every read for one field, so the trace names the field in any
		// failure from this pass.
		SCOPED_TRACE(ToStd(FString(Case.Field)));
		double Number = 0.0;
		int32 Int32 = 0;
		FString String;
		bool bBool = false;
		const TArray<TSharedPtr<FJsonValue>>* Array = nullptr;
		const TSharedPtr<FJsonObject>* Inner = nullptr;

		EXPECT_EQ(Object->TryGetNumberField(Case.Field, Number), Case.Type == EJson::Number);
		// The int32 overload is checked on its own. Field n holds the whole number 5, so this read
		// is expected to succeed exactly where the double read does.
		EXPECT_EQ(Object->TryGetNumberField(Case.Field, Int32), Case.Type == EJson::Number);
		EXPECT_EQ(Object->TryGetStringField(Case.Field, String), Case.Type == EJson::String);
		EXPECT_EQ(Object->TryGetBoolField(Case.Field, bBool), Case.Type == EJson::Boolean);
		EXPECT_EQ(Object->TryGetArrayField(Case.Field, Array), Case.Type == EJson::Array);
		EXPECT_EQ(Object->TryGetObjectField(Case.Field, Inner), Case.Type == EJson::Object);
		EXPECT_EQ(Object->HasField(Case.Field), Case.Type != EJson::None);
		EXPECT_EQ(Object->HasTypedField<EJson::Number>(Case.Field), Case.Type == EJson::Number);
		EXPECT_EQ(Object->HasTypedField<EJson::Object>(Case.Field), Case.Type == EJson::Object);
		EXPECT_EQ(Object->TryGetField(Case.Field).IsValid(), Case.Type != EJson::None);
		// The field is dereferenced only when it exists, because TryGetField yields an invalid
		// pointer for "missing". Field z exists, and it is the only case where IsNull is expected
		// true.
		if (Case.Type != EJson::None)
		{
			EXPECT_EQ(Object->TryGetField(Case.Field)->IsNull(), Case.Type == EJson::Null);
		}
	}
}

TEST(JsonObject, GettersReturnTheValues)
{
	const TSharedPtr<FJsonObject> Object = ParseObject(Document);
	ASSERT_TRUE(Object.IsValid());

	// Exact equality with 5.0 holds because the integer 5 is represented exactly as a double.
	EXPECT_EQ(Object->GetNumberField(TEXT("n")), 5.0);
	EXPECT_EQ(ToStd(Object->GetStringField(TEXT("s"))), "text");
	EXPECT_TRUE(Object->GetBoolField(TEXT("b")));
	ASSERT_EQ(Object->GetArrayField(TEXT("a")).Num(), 2);
	EXPECT_EQ(Object->GetArrayField(TEXT("a"))[1]->AsNumber(), 2.0);
	EXPECT_EQ(Object->GetObjectField(TEXT("o"))->GetNumberField(TEXT("x")), 1.0);
	EXPECT_EQ(Object->GetField<EJson::String>(TEXT("s"))->Type, EJson::String);

	// Field names, like every FString key of the engine, ignore case.
	EXPECT_EQ(Object->GetNumberField(TEXT("N")), 5.0);

	// A wrong kind or a missing field is reported (on LogJson) and reads as an empty value, never as a crash.
	EXPECT_TRUE(Object->GetField<EJson::Number>(TEXT("s"))->IsNull());
	// The missing array falls back to an empty array, and GetObjectField on the number field n
	// yields an object with no values. The test reads Values straight away, without a null check.
	EXPECT_TRUE(Object->GetArrayField(TEXT("missing")).IsEmpty());
	EXPECT_TRUE(Object->GetObjectField(TEXT("n"))->Values.IsEmpty());
}

TEST(JsonObject, SettersKeepInsertionOrderAndReplaceByName)
{
	// The object is built in code rather than parsed, so field order comes only from the Set and
	// Remove calls below.
	const TSharedRef<FJsonObject> Object = MakeShared<FJsonObject>();
	Object->SetNumberField(TEXT("c"), 1);
	Object->SetStringField(TEXT("a"), TEXT("gone"));
	Object->SetBoolField(TEXT("b"), true);
	Object->RemoveField(TEXT("a"));
	Object->SetField(TEXT("d"), MakeShared<FJsonValueNull>());
	// "C" differs from "c" only in case, so it replaces that field's value, 1 becoming 2, rather
	// than adding a fourth field. The count of 3 is c, b and d.
	Object->SetNumberField(TEXT("C"), 2);

	EXPECT_EQ(Object->Values.Num(), 3);
	EXPECT_EQ(Object->GetNumberField(TEXT("c")), 2.0);
	const std::string Written = WriteCondensed(MakeShared<FJsonValueObject>(Object));
	// The condensed text has no space after the colon, so these exact substrings locate b and d. b
	// was set first and is expected to be written first.
	EXPECT_LT(Written.find("\"b\":true"), Written.find("\"d\":null")) << Written;
	EXPECT_EQ(Written.find("gone"), std::string::npos) << Written;
}

TEST(JsonObject, DeepEqualityIgnoresFieldOrderButNotValues)
{
	const TSharedPtr<FJsonObject> Lhs = ParseObject(TEXT(R"({"a": [1, {"b": null}], "c": "x"})"));
	const TSharedPtr<FJsonObject> Reordered = ParseObject(TEXT(R"({"c": "x", "a": [1, {"b": null}]})"));
	const TSharedPtr<FJsonObject> Different = ParseObject(TEXT(R"({"c": "x", "a": [1, {"b": false}]})"));
	const TSharedPtr<FJsonObject> Longer = ParseObject(TEXT(R"({"c": "x", "a": [1, {"b": null}, 2]})"));
	ASSERT_TRUE(Lhs.IsValid() && Reordered.IsValid() && Different.IsValid() && Longer.IsValid());

	// Wrapping each object in FJsonValueObject lets the value-level == and != compare whole trees,
	// including the nested array and the object inside "a".
	EXPECT_TRUE(FJsonValueObject(Lhs) == FJsonValueObject(Reordered));
	EXPECT_TRUE(FJsonValueObject(Lhs) != FJsonValueObject(Different));
	EXPECT_TRUE(FJsonValueObject(Lhs) != FJsonValueObject(Longer));
	// Zero and negative zero are expected unequal, and a number never equals a boolean, even 1.0
	// against true.
	EXPECT_FALSE(FJsonValue::CompareEqual(FJsonValueNumber(0.0), FJsonValueNumber(-0.0)));
	EXPECT_FALSE(FJsonValue::CompareEqual(FJsonValueNumber(1.0), FJsonValueBoolean(true)));
}
