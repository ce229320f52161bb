/*
 * Parses JSON text, writes it back with the condensed or the pretty policy, and expects exactly
 * the original text, which shows that field order is kept and the writer's layout is fixed. The
 * pretty layout indents with tabs and keeps scalar array elements on the opening line. It puts
 * each nested container on its own line, as the expected strings spell out. Other tests build
 * documents in code, write every kind of root, refuse NaN, and drive TJsonWriter call by call.
 */
#include "JsonTestHelpers.h"

#include <gtest/gtest.h>

using namespace JsonTest;

namespace
{
/** Field order differs from alphabetical order on purpose, and every kind of value appears at several depths. */
const char* const CondensedDocument =
	"{\"name\":\"Arena\",\"actors\":[{\"class\":\"/Script/Korvane.STGDirector\",\"location\":[0,-12.5,100],"
	"\"properties\":{\"bActive\":true,\"Target\":null}},{\"z\":1,\"a\":2,\"m\":[]}],\"empty\":{},"
	"\"nested\":[[],[[1]],{\"k\":\"v\"},[{}]]}";

// Scalar arrays stay on one line with a space inside each bracket. An array holding containers,
// such as actors, breaks after its opening bracket.
const char* const PrettyDocument = "{\n"
								   "\t\"name\": \"Arena\",\n"
								   "\t\"location\": [ 100, -200.5, 0 ],\n"
								   "\t\"actors\": [\n"
								   "\t\t{\n"
								   "\t\t\t\"class\": \"Ship\",\n"
								   "\t\t\t\"tags\": [],\n"
								   "\t\t\t\"empty\": {}\n"
								   "\t\t},\n"
								   "\t\t[ \"a\", \"b\" ]\n"
								   "\t],\n"
								   "\t\"flags\": [ true, false, null ]\n"
								   "}";
} // namespace

TEST(JsonRoundTrip, CondensedTextComesBackIdenticalWithFieldOrderKept)
{
	const FParseResult Result = Parse(FString(CondensedDocument));
	ASSERT_TRUE(Result.Value.IsValid()) << ToStd(Result.Error);
	// Byte-for-byte equality means no reordered fields, no added spaces, and numbers such as -12.5
	// and 0 written just as they were read.
	EXPECT_EQ(WriteCondensed(Result.Value), CondensedDocument);

	TArray<FString> Keys;
	// The second actor's keys z, a and m are out of alphabetical order, so reading them back in
	// that order shows the object keeps insertion order rather than sorting.
	Result.Value->AsObject()->GetArrayField(TEXT("actors"))[1]->AsObject()->Values.GenerateKeyArray(Keys);
	ASSERT_EQ(Keys.Num(), 3);
	EXPECT_EQ(ToStd(Keys[0]), "z");
	EXPECT_EQ(ToStd(Keys[1]), "a");
	EXPECT_EQ(ToStd(Keys[2]), "m");
}

TEST(JsonRoundTrip, PrettyTextIsTabIndentedAndComesBackIdentical)
{
	const TSharedPtr<FJsonObject> Object = ParseObject(FString(PrettyDocument));
	ASSERT_TRUE(Object.IsValid());
	EXPECT_EQ(WritePretty(Object.ToSharedRef()), PrettyDocument);

	// The pretty and the condensed forms hold the same document.
	const FParseResult Condensed = Parse(FString(WriteCondensed(MakeShared<FJsonValueObject>(Object)).c_str()));
	ASSERT_TRUE(Condensed.Value.IsValid()) << ToStd(Condensed.Error);
	EXPECT_TRUE(FJsonValue::CompareEqual(*Condensed.Value, FJsonValueObject(Object)));
}

TEST(JsonRoundTrip, DocumentBuiltInCodeWritesAndReadsBack)
{
	const TSharedRef<FJsonObject> Inner = MakeShared<FJsonObject>();
	Inner->SetBoolField(TEXT("visible"), false);
	Inner->SetStringField(TEXT("text"), TEXT("Score: 0"));

	TArray<TSharedPtr<FJsonValue>> Colour;
	for (const double Channel : {1.0, 0.5, 0.25, 1.0})
	{
		Colour.Add(MakeShared<FJsonValueNumber>(Channel));
	}

	const TSharedRef<FJsonObject> Root = MakeShared<FJsonObject>();
	// 48 is written as 48, with no fraction, and the channels 1.0 and 0.5 as 1 and 0.5, as the
	// expected text below shows.
	Root->SetNumberField(TEXT("size"), 48);
	Root->SetArrayField(TEXT("colour"), Colour);
	Root->SetObjectField(TEXT("widget"), Inner);
	// A null object pointer is written as JSON null and keeps its place among the fields.
	Root->SetObjectField(TEXT("missing"), nullptr);
	Root->SetStringField(TEXT("removed"), TEXT("x"));
	// The removed field must leave no trace in either written form.
	Root->RemoveField(TEXT("removed"));

	EXPECT_EQ(WriteCondensed(MakeShared<FJsonValueObject>(Root)),
			  "{\"size\":48,\"colour\":[1,0.5,0.25,1],\"widget\":{\"visible\":false,\"text\":\"Score: "
			  "0\"},\"missing\":null}");
	EXPECT_EQ(WritePretty(Root), "{\n"
								 "\t\"size\": 48,\n"
								 "\t\"colour\": [ 1, 0.5, 0.25, 1 ],\n"
								 "\t\"widget\": {\n"
								 "\t\t\"visible\": false,\n"
								 "\t\t\"text\": \"Score: 0\"\n"
								 "\t},\n"
								 "\t\"missing\": null\n"
								 "}");

	const TSharedPtr<FJsonObject> Read = ParseObject(FString(WritePretty(Root).c_str()));
	ASSERT_TRUE(Read.IsValid());
	EXPECT_TRUE(FJsonValue::CompareEqual(FJsonValueObject(Read), FJsonValueObject(Root)));
}

TEST(JsonRoundTrip, RootArraysAndScalarsWriteThroughEveryOverload)
{
	// Each kind of root, bare scalars included, must come back unchanged through the FJsonValue
	// overload of Serialize that WriteCondensed uses.
	for (const char* const Text : {"42", "\"text\"", "true", "null", "[]", "{}", "[1,[2,{\"a\":[3]}]]"})
	{
		SCOPED_TRACE(Text);
		const FParseResult Result = Parse(FString(Text));
		ASSERT_TRUE(Result.Value.IsValid()) << ToStd(Result.Error);
		EXPECT_EQ(WriteCondensed(Result.Value), Text);
	}

	TArray<TSharedPtr<FJsonValue>> Array;
	// The spacing of the input does not carry over. The pretty writer places scalars after "[ "
	// and moves the nested empty array to its own tab-indented line.
	ASSERT_TRUE(FJsonSerializer::Deserialize(TJsonReaderFactory<>::Create(TEXT("[ 1, \"b\", [] ]")), Array));
	FString Out;
	EXPECT_TRUE(FJsonSerializer::Serialize(Array, TJsonWriterFactory<>::Create(&Out)));
	EXPECT_EQ(ToStd(Out), "[ 1, \"b\",\n\t[]\n]");
}

TEST(JsonRoundTrip, WriterRefusesNumbersWithoutAJsonForm)
{
	const TSharedRef<FJsonObject> Object = MakeShared<FJsonObject>();
	// NaN has no JSON form. Serialize is expected to return false, yet the output still holds a
	// complete object with null in its place.
	Object->SetNumberField(TEXT("bad"), std::numeric_limits<double>::quiet_NaN());
	FString Out;
	const TSharedRef<TJsonWriter<TCHAR, TCondensedJsonPrintPolicy<TCHAR>>> Writer =
		TJsonWriterFactory<TCHAR, TCondensedJsonPrintPolicy<TCHAR>>::Create(&Out);
	EXPECT_FALSE(FJsonSerializer::Serialize(Object, Writer));
	EXPECT_EQ(ToStd(Out), "{\"bad\":null}");
}

TEST(JsonRoundTrip, WriterKeepsScalarsInlineAndContainersOnTheirOwnLines)
{
	FString Out;
	const TSharedRef<TJsonWriter<>> Writer = TJsonWriterFactory<>::Create(&Out);
	Writer->WriteObjectStart();
	Writer->WriteValue(TEXT("count"), 3);
	// The float 0.1f is expected as 0.1 rather than a longer expansion of the float's value.
	Writer->WriteValue(TEXT("ratio"), 0.1f);
	Writer->WriteArrayStart(TEXT("mixed"));
	Writer->WriteValue(1);
	Writer->WriteObjectStart();
	Writer->WriteNull(TEXT("n"));
	Writer->WriteObjectEnd();
	Writer->WriteValue(TEXT("s"));
	Writer->WriteArrayEnd();
	Writer->WriteObjectEnd();
	// Close is expected to succeed because every start call above has a matching end.
	EXPECT_TRUE(Writer->Close());
	EXPECT_EQ(ToStd(Out), "{\n"
						  "\t\"count\": 3,\n"
						  "\t\"ratio\": 0.1,\n"
						  "\t\"mixed\": [ 1,\n"
						  "\t\t{\n"
						  "\t\t\t\"n\": null\n"
						  "\t\t},\n"
						  "\t\t\"s\"\n"
						  "\t]\n"
						  "}");
}
