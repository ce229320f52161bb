#pragma once

#include "CoreMinimal.h"
#include "Dom/JsonObject.h"
#include "Dom/JsonValue.h"
#include "Serialization/JsonReader.h"
#include "Serialization/JsonWriter.h"

/**
 * Turns JSON text into values and back.
 *
 * Deserialize reads one complete document and nothing after it. On failure it returns false and leaves the
 * output untouched; the reader's GetErrorMessage() then says what is wrong and where ("Line 3, column 14: ...").
 * Besides the syntax, a document is refused when an object holds the same field name twice (names compare
 * without case) and when its root is not of the kind asked for.
 */
class JSON_API FJsonSerializer
{
public:
	static bool Deserialize(const TSharedRef<TJsonReader<>>& Reader, TSharedPtr<FJsonObject>& OutObject);
	static bool Deserialize(const TSharedRef<TJsonReader<>>& Reader, TArray<TSharedPtr<FJsonValue>>& OutArray);
	static bool Deserialize(const TSharedRef<TJsonReader<>>& Reader, TSharedPtr<FJsonValue>& OutValue);

	template<class CharType, class PrintPolicy>
	static bool Serialize(const TSharedRef<FJsonObject>& Object,
						  const TSharedRef<TJsonWriter<CharType, PrintPolicy>>& Writer, const bool bCloseWriter = true)
	{
		WriteObject(*Object, nullptr, *Writer);
		return !bCloseWriter || Writer->Close();
	}

	template<class CharType, class PrintPolicy>
	static bool Serialize(const TArray<TSharedPtr<FJsonValue>>& Array,
						  const TSharedRef<TJsonWriter<CharType, PrintPolicy>>& Writer, const bool bCloseWriter = true)
	{
		WriteArray(Array, nullptr, *Writer);
		return !bCloseWriter || Writer->Close();
	}

	/** Writes a value; a non-empty identifier writes it as a field of the object the writer is inside. */
	template<class CharType, class PrintPolicy>
	static bool Serialize(const TSharedPtr<FJsonValue>& Value, const FString& Identifier,
						  const TSharedRef<TJsonWriter<CharType, PrintPolicy>>& Writer, const bool bCloseWriter = true)
	{
		WriteValue(Value, Identifier.IsEmpty() ? nullptr : &Identifier, *Writer);
		return !bCloseWriter || Writer->Close();
	}

private:
	static bool ReadRootValue(TJsonReader<>& Reader, TSharedPtr<FJsonValue>& OutValue);
	static bool CheckRootType(TJsonReader<>& Reader, const FJsonValue& Root, EJson ExpectedType);

	template<class CharType, class PrintPolicy>
	static void WriteValue(const TSharedPtr<FJsonValue>& Value, const FString* Identifier,
						   TJsonWriter<CharType, PrintPolicy>& Writer)
	{
		if (Identifier != nullptr)
		{
			Writer.WriteIdentifierPrefix(*Identifier);
		}

		// A missing value and a value of no kind have nothing to say but "nothing": both are written as null.
		const EJson Type = Value.IsValid() ? Value->Type : EJson::Null;
		switch (Type)
		{
			case EJson::String:
				Writer.WriteValue(Value->AsString());
				break;
			case EJson::Number:
				Writer.WriteValue(Value->AsNumber());
				break;
			case EJson::Boolean:
				Writer.WriteValue(Value->AsBool());
				break;
			case EJson::Array:
				WriteArray(Value->AsArray(), nullptr, Writer);
				break;
			case EJson::Object:
			{
				const TSharedPtr<FJsonObject>* Object = nullptr;
				if (static_cast<const FJsonValue&>(*Value).TryGetObject(Object))
				{
					WriteObject(**Object, nullptr, Writer);
				}
				else
				{
					Writer.WriteNull();
				}
				break;
			}
			case EJson::None:
			case EJson::Null:
				Writer.WriteNull();
				break;
		}
	}

	template<class CharType, class PrintPolicy>
	static void WriteArray(const TArray<TSharedPtr<FJsonValue>>& Array, const FString* Identifier,
						   TJsonWriter<CharType, PrintPolicy>& Writer)
	{
		if (Identifier != nullptr)
		{
			Writer.WriteIdentifierPrefix(*Identifier);
		}
		Writer.WriteArrayStart();
		for (const TSharedPtr<FJsonValue>& Element : Array)
		{
			WriteValue(Element, nullptr, Writer);
		}
		Writer.WriteArrayEnd();
	}

	template<class CharType, class PrintPolicy>
	static void WriteObject(const FJsonObject& Object, const FString* Identifier,
							TJsonWriter<CharType, PrintPolicy>& Writer)
	{
		if (Identifier != nullptr)
		{
			Writer.WriteIdentifierPrefix(*Identifier);
		}
		Writer.WriteObjectStart();
		for (const auto& Field : Object.Values)
		{
			WriteValue(Field.Value, &Field.Key, Writer);
		}
		Writer.WriteObjectEnd();
	}
};
