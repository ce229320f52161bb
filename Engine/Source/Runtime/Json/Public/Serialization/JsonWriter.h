#pragma once

#include "CoreMinimal.h"
#include "JsonGlobals.h"
#include "Policies/PrettyJsonPrintPolicy.h"
#include "Serialization/JsonTypes.h"

#include <cmath>
#include <type_traits>

/** The characters of a JSON string for the given text, without the quotes: quotes, backslashes and control
 * characters escaped, everything else (UTF-8 included) as it is. */
JSON_API FString EscapeJsonString(const FString& StringVal);

namespace UE::Json
{
/**
 * The shortest text that reads back as exactly the same double: 0.1 is "0.1", 60 is "60", -0 is "-0",
 * 1e-7 is "1e-7", 1e308 is "1e308". Plain digits from 1e-6 up to 1e21, an exponent outside that range.
 * Only finite numbers have a JSON form.
 */
JSON_API FString FormatNumber(double Value);

/** The shortest text that reads back as exactly the same float. */
JSON_API FString FormatNumber(float Value);
} // namespace UE::Json

/**
 * Writes JSON text into a string, token by token, in the layout of its print policy. Misuse (a value without a
 * field name inside an object, an end that does not match its start) is a programming error and fails a check.
 * A non-finite number has no JSON form: it is written as null, logged, and makes Close() report failure.
 */
template<class CharType = TCHAR, class PrintPolicy = TPrettyJsonPrintPolicy<CharType>>
class TJsonWriter
{
	static_assert(std::is_same_v<CharType, TCHAR>, "JSON is written into FString text");

public:
	explicit TJsonWriter(FString* const InStream, const int32 InitialIndentLevel = 0)
		: Stream(InStream), IndentLevel(InitialIndentLevel)
	{
		check(Stream != nullptr);
	}

	virtual ~TJsonWriter() = default;

	int32 GetIndentLevel() const { return IndentLevel; }

	EJsonToken GetLastToken() const { return PreviousTokenWritten; }

	bool CanWriteValueWithoutIdentifier() const
	{
		return Stack.Num() == 0 ? PreviousTokenWritten == EJsonToken::None
								: Stack.Last().Kind == EJson::Array || PreviousTokenWritten == EJsonToken::Identifier;
	}

	bool CanWriteObjectStart() const { return CanWriteValueWithoutIdentifier(); }

	void WriteObjectStart()
	{
		BeginValue(EJsonToken::CurlyOpen);
		PrintPolicy::WriteChar(Stream, CharType('{'));
		OpenScope(EJson::Object, EJsonToken::CurlyOpen);
	}

	void WriteObjectStart(const FString& Identifier)
	{
		WriteIdentifierPrefix(Identifier);
		WriteObjectStart();
	}

	void WriteObjectEnd()
	{
		CloseScope(EJson::Object, EJsonToken::CurlyOpen);
		PrintPolicy::WriteChar(Stream, CharType('}'));
		PreviousTokenWritten = EJsonToken::CurlyClose;
	}

	void WriteArrayStart()
	{
		BeginValue(EJsonToken::SquareOpen);
		PrintPolicy::WriteChar(Stream, CharType('['));
		OpenScope(EJson::Array, EJsonToken::SquareOpen);
	}

	void WriteArrayStart(const FString& Identifier)
	{
		WriteIdentifierPrefix(Identifier);
		WriteArrayStart();
	}

	void WriteArrayEnd()
	{
		CloseScope(EJson::Array, EJsonToken::SquareOpen);
		PrintPolicy::WriteChar(Stream, CharType(']'));
		PreviousTokenWritten = EJsonToken::SquareClose;
	}

	void WriteValue(const bool bValue)
	{
		const EJsonToken ValueToken = bValue ? EJsonToken::True : EJsonToken::False;
		BeginValue(ValueToken);
		PrintPolicy::WriteString(Stream, bValue ? FString(TEXT("true")) : FString(TEXT("false")));
		PreviousTokenWritten = ValueToken;
	}

	void WriteValue(const int32 Value) { WriteValue(static_cast<int64>(Value)); }

	void WriteValue(const uint32 Value) { WriteValue(static_cast<int64>(Value)); }

	void WriteValue(const int64 Value)
	{
		WriteNumberText(FString::Printf(TEXT("%lld"), static_cast<long long>(Value)));
	}

	void WriteValue(const double Value)
	{
		if (CheckFinite(Value))
		{
			WriteNumberText(UE::Json::FormatNumber(Value));
		}
	}

	void WriteValue(const float Value)
	{
		if (CheckFinite(Value))
		{
			WriteNumberText(UE::Json::FormatNumber(Value));
		}
	}

	void WriteValue(const FString& Value)
	{
		BeginValue(EJsonToken::String);
		WriteStringValue(Value);
		PreviousTokenWritten = EJsonToken::String;
	}

	void WriteValue(const TCHAR* Value) { WriteValue(FString(Value)); }

	void WriteNull()
	{
		BeginValue(EJsonToken::Null);
		PrintPolicy::WriteString(Stream, FString(TEXT("null")));
		PreviousTokenWritten = EJsonToken::Null;
	}

	template<class FValue>
	void WriteValue(const FString& Identifier, const FValue& Value)
	{
		WriteIdentifierPrefix(Identifier);
		WriteValue(Value);
	}

	void WriteNull(const FString& Identifier)
	{
		WriteIdentifierPrefix(Identifier);
		WriteNull();
	}

	/** Starts a field of the current object; its value follows. */
	void WriteIdentifierPrefix(const FString& Identifier)
	{
		check(Stack.Num() > 0 && Stack.Last().Kind == EJson::Object && PreviousTokenWritten != EJsonToken::Identifier);
		if (PreviousTokenWritten != EJsonToken::CurlyOpen)
		{
			PrintPolicy::WriteChar(Stream, CharType(','));
		}
		PrintPolicy::WriteLineTerminator(Stream);
		PrintPolicy::WriteTabs(Stream, IndentLevel);
		WriteStringValue(Identifier);
		PrintPolicy::WriteChar(Stream, CharType(':'));
		PrintPolicy::WriteSpace(Stream);
		PreviousTokenWritten = EJsonToken::Identifier;
	}

	/** True when the writer holds one complete value (or nothing) and every number it was given was finite. */
	virtual bool Close()
	{
		const bool bComplete = Stack.Num() == 0 && PreviousTokenWritten != EJsonToken::Identifier;
		return bComplete && !bWroteInvalidNumber;
	}

protected:
	/** Places a value: after its field name, at the root, or as the next element of an array. */
	void BeginValue(const EJsonToken ValueToken)
	{
		check(CanWriteValueWithoutIdentifier());
		if (PreviousTokenWritten == EJsonToken::Identifier || Stack.Num() == 0)
		{
			return;
		}

		if (PreviousTokenWritten != EJsonToken::SquareOpen)
		{
			PrintPolicy::WriteChar(Stream, CharType(','));
		}

		// An array of scalars stays on one line, so vectors and colours read as "[ 1, 2, 3 ]"; from its first
		// container on, an array puts each element on a line of its own.
		FScope& Array = Stack.Last();
		if (EJsonToken_IsShortValue(ValueToken) && !Array.bMultiline)
		{
			PrintPolicy::WriteSpace(Stream);
		}
		else
		{
			Array.bMultiline = true;
			PrintPolicy::WriteLineTerminator(Stream);
			PrintPolicy::WriteTabs(Stream, IndentLevel);
		}
	}

	void OpenScope(const EJson Kind, const EJsonToken OpenToken)
	{
		Stack.Add(FScope{Kind, Kind == EJson::Object});
		++IndentLevel;
		PreviousTokenWritten = OpenToken;
	}

	void CloseScope(const EJson Kind, const EJsonToken OpenToken)
	{
		check(Stack.Num() > 0 && Stack.Last().Kind == Kind && PreviousTokenWritten != EJsonToken::Identifier);
		const FScope Closed = Stack.Pop();
		--IndentLevel;

		if (PreviousTokenWritten == OpenToken)
		{
			return;
		}
		if (!Closed.bMultiline)
		{
			PrintPolicy::WriteSpace(Stream);
		}
		else
		{
			PrintPolicy::WriteLineTerminator(Stream);
			PrintPolicy::WriteTabs(Stream, IndentLevel);
		}
	}

	void WriteNumberText(const FString& Text)
	{
		BeginValue(EJsonToken::Number);
		PrintPolicy::WriteString(Stream, Text);
		PreviousTokenWritten = EJsonToken::Number;
	}

	void WriteStringValue(const FString& Value)
	{
		PrintPolicy::WriteChar(Stream, CharType('"'));
		PrintPolicy::WriteString(Stream, EscapeJsonString(Value));
		PrintPolicy::WriteChar(Stream, CharType('"'));
	}

	template<class FNumber>
	bool CheckFinite(const FNumber Value)
	{
		if (std::isfinite(Value))
		{
			return true;
		}
		UE_LOG(LogJson, Error, TEXT("A non-finite number has no JSON form; it was written as null."));
		bWroteInvalidNumber = true;
		WriteNull();
		return false;
	}

	/** An open object or array; objects always put their fields on lines of their own. */
	struct FScope
	{
		EJson Kind = EJson::None;
		bool bMultiline = false;
	};

	FString* Stream;
	TArray<FScope> Stack;
	EJsonToken PreviousTokenWritten = EJsonToken::None;
	int32 IndentLevel = 0;
	bool bWroteInvalidNumber = false;
};

template<class CharType = TCHAR, class PrintPolicy = TPrettyJsonPrintPolicy<CharType>>
class TJsonWriterFactory
{
public:
	/** A writer that appends to the given string. */
	static TSharedRef<TJsonWriter<CharType, PrintPolicy>> Create(FString* const Stream,
																 const int32 InitialIndentLevel = 0)
	{
		return MakeShared<TJsonWriter<CharType, PrintPolicy>>(Stream, InitialIndentLevel);
	}
};
