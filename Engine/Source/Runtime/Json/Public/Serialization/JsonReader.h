#pragma once

#include "CoreMinimal.h"
#include "Serialization/JsonTypes.h"

template<class CharType = TCHAR>
class TJsonReader;

/**
 * A strict pull reader over JSON text (RFC 8259: no comments, no trailing commas, no unquoted names).
 *
 * ReadNext steps through the document one notation at a time and returns false at its end (with no error
 * message) or at the first error. Every error message starts with the place it was found, as
 * "Line 12, column 7: expected ',' or '}' after an object field, found '\"'". Lines and columns are 1-based;
 * columns count Unicode characters, so a multi-byte UTF-8 character is one column and so is a tab.
 */
template<>
class JSON_API TJsonReader<TCHAR>
{
public:
	/** Containers nested deeper than this are refused, which bounds the work and memory a document can ask for. */
	static constexpr int32 MaxNestingDepth = 512;

	explicit TJsonReader(FString InContent);
	virtual ~TJsonReader() = default;

	bool ReadNext(EJsonNotation& Notation);

	/** The field name of the last notation inside an object; empty inside arrays, at the root and for ends. */
	const FString& GetIdentifier() const { return Identifier; }

	/** The value of the last String notation. */
	const FString& GetValueAsString() const { return StringValue; }

	/** The value of the last Number notation. */
	double GetValueAsNumber() const { return NumberValue; }

	/** The value of the last Boolean notation. */
	bool GetValueAsBoolean() const { return bBoolValue; }

	const FString& GetErrorMessage() const { return ErrorMessage; }

	/** Where the reader stands now. */
	uint32 GetLineNumber() const { return static_cast<uint32>(Line); }
	uint32 GetCharacterNumber() const { return static_cast<uint32>(Column); }

	/** Where the last notation's token starts: a value's first character, or the bracket of an end. */
	int32 GetNotationLine() const { return NotationLine; }
	int32 GetNotationColumn() const { return NotationColumn; }

	/** Where the last notation's field name starts (its opening quote). */
	int32 GetIdentifierLine() const { return IdentifierLine; }
	int32 GetIdentifierColumn() const { return IdentifierColumn; }

private:
	/** The serializer reports errors it finds in the document's structure (duplicate fields ...) through here. */
	friend class FJsonSerializer;
	bool SetErrorAt(int32 ErrorLine, int32 ErrorColumn, const FString& Message);

	bool ReadEntryInObject(EJsonNotation& Notation, bool bFirstEntry);
	bool ReadEntryInArray(EJsonNotation& Notation, bool bFirstEntry);
	bool ReadValue(EJsonNotation& Notation, const TCHAR* Expectation);
	bool CloseScope(EJsonNotation& Notation, EJsonNotation EndNotation);
	bool CheckNothingFollowsRoot();

	bool ReadToken();
	void SkipWhitespace();
	void Advance(int32 ByteCount);
	bool ReadStringToken();
	bool ReadEscape();
	bool ReadNumberToken();
	void ReadWordToken();

	bool FailExpected(const TCHAR* Expectation);
	FString DescribeToken() const;
	/** A word or number starting there (whole, up to a length), or else the one character there. */
	FString DescribeTextAt(int32 Start) const;
	FString DescribeCharacterAt(int32 Start) const;
	int32 GetLength() const { return Content.Len(); }
	uint8 ByteAt(const int32 Index) const { return static_cast<uint8>((*Content)[Index]); }

	FString Content;
	int32 Position = 0;
	int32 Line = 1;
	int32 Column = 1;

	EJsonToken Token = EJsonToken::None;
	int32 TokenStart = 0;
	int32 TokenEnd = 0;
	int32 TokenLine = 1;
	int32 TokenColumn = 1;

	TArray<EJson> ParseState;
	bool bExpectingFirstEntry = false;
	bool bFinishedReadingRootObject = false;

	FString Identifier;
	FString StringValue;
	double NumberValue = 0.0;
	bool bBoolValue = false;
	int32 NotationLine = 0;
	int32 NotationColumn = 0;
	int32 IdentifierLine = 0;
	int32 IdentifierColumn = 0;

	FString ErrorMessage;
};

template<class CharType = TCHAR>
class TJsonReaderFactory
{
public:
	static TSharedRef<TJsonReader<CharType>> Create(const FString& JsonString)
	{
		return MakeShared<TJsonReader<CharType>>(JsonString);
	}
};
