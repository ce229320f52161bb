/*
 * Shared helpers for the JSON tests. They convert FString to std::string for exact comparison,
 * parse text into a value or an object, and write a value condensed or an object pretty.
 */
#pragma once

#include "CoreMinimal.h"
#include "Dom/JsonObject.h"
#include "Dom/JsonValue.h"
#include "Policies/CondensedJsonPrintPolicy.h"
#include "Serialization/JsonReader.h"
#include "Serialization/JsonSerializer.h"
#include "Serialization/JsonWriter.h"

#include <string>

namespace JsonTest
{
/** FString compares without case; the text of a document must match exactly, so tests compare std::string. */
inline std::string ToStd(const FString& Text)
{
	// This constructor takes a char pointer, so it compiles only where TCHAR is char, and the copy
	// is the string's Len() characters unchanged.
	return std::string(*Text, static_cast<size_t>(Text.Len()));
}

struct FParseResult
{
	// Invalid whenever Deserialize fails, so tests need only check Value. Error keeps the reader's
	// message in every case.
	TSharedPtr<FJsonValue> Value;
	FString Error;
};

inline FParseResult Parse(const FString& Text)
{
	FParseResult Result;
	const TSharedRef<TJsonReader<>> Reader = TJsonReaderFactory<>::Create(Text);
	if (!FJsonSerializer::Deserialize(Reader, Result.Value))
	{
		// Reset makes a failure always read as an invalid Value, whatever Deserialize left in it.
		Result.Value.Reset();
	}
	Result.Error = Reader->GetErrorMessage();
	return Result;
}

inline TSharedPtr<FJsonObject> ParseObject(const FString& Text)
{
	TSharedPtr<FJsonObject> Object;
	// The result of Deserialize is ignored. Callers test the returned pointer, which stays null
	// when the text does not parse to an object.
	FJsonSerializer::Deserialize(TJsonReaderFactory<>::Create(Text), Object);
	return Object;
}

inline std::string WriteCondensed(const TSharedPtr<FJsonValue>& Value)
{
	FString Out;
	const TSharedRef<TJsonWriter<TCHAR, TCondensedJsonPrintPolicy<TCHAR>>> Writer =
		TJsonWriterFactory<TCHAR, TCondensedJsonPrintPolicy<TCHAR>>::Create(&Out);
	// The empty identifier writes the value as a root with no field name.
	FJsonSerializer::Serialize(Value, FString(), Writer);
	return ToStd(Out);
}

inline std::string WritePretty(const TSharedRef<FJsonObject>& Object)
{
	FString Out;
	FJsonSerializer::Serialize(Object, TJsonWriterFactory<>::Create(&Out));
	return ToStd(Out);
}
} // namespace JsonTest
