// The structural half of the JSON reader: which token may follow which, nesting, and the error messages.

#include "Serialization/JsonReader.h"

TJsonReader<TCHAR>::TJsonReader(FString InContent) : Content(MoveTemp(InContent))
{
	// A byte order mark is an encoding marker, not a character of the document.
	if (GetLength() >= 3 && ByteAt(0) == 0xEF && ByteAt(1) == 0xBB && ByteAt(2) == 0xBF)
	{
		Position = 3;
	}
}

// Yields one notation per call. Once ErrorMessage is set, every call fails without reading
// further. After the root value closes, the next call checks only for trailing text. "[1] x" gives
// ArrayStart, Number, ArrayEnd, then Error, while "[1]" ends with false and Notation left
// unchanged.
bool TJsonReader<TCHAR>::ReadNext(EJsonNotation& Notation)
{
	if (!ErrorMessage.IsEmpty())
	{
		Notation = EJsonNotation::Error;
		return false;
	}

	if (bFinishedReadingRootObject)
	{
		if (!CheckNothingFollowsRoot())
		{
			Notation = EJsonNotation::Error;
		}
		return false;
	}

	// Cleared on every call, so a field name is reported only with the value read right after it.
	Identifier.Empty();
	if (!ReadToken())
	{
		Notation = EJsonNotation::Error;
		return false;
	}

	bool bRead = false;
	if (ParseState.Num() == 0)
	{
		if (Token == EJsonToken::None)
		{
			bRead = SetErrorAt(TokenLine, TokenColumn, TEXT("the input is empty: expected a JSON value"));
		}
		else
		{
			bRead = ReadValue(Notation, TEXT("a JSON value"));
		}
	}
	else
	{
		// Read and cleared before dispatch, so only the token straight after '{' or '[' is treated
		// as a first entry.
		const bool bFirstEntry = bExpectingFirstEntry;
		bExpectingFirstEntry = false;
		bRead = ParseState.Last() == EJson::Object ? ReadEntryInObject(Notation, bFirstEntry)
												   : ReadEntryInArray(Notation, bFirstEntry);
	}

	if (!bRead)
	{
		Notation = EJsonNotation::Error;
	}
	return bRead;
}

// The current token must be '}', or a field name on a first entry, while later entries must start
// with ','. In {"a":1,} the token after ',' is '}', which gives the trailing comma error rather
// than a generic one.
bool TJsonReader<TCHAR>::ReadEntryInObject(EJsonNotation& Notation, const bool bFirstEntry)
{
	if (Token == EJsonToken::CurlyClose)
	{
		return CloseScope(Notation, EJsonNotation::ObjectEnd);
	}

	if (bFirstEntry)
	{
		if (Token != EJsonToken::String)
		{
			return FailExpected(TEXT("a field name in double quotes or '}'"));
		}
	}
	else
	{
		if (Token != EJsonToken::Comma)
		{
			return FailExpected(TEXT("',' or '}' after an object field"));
		}
		if (!ReadToken())
		{
			return false;
		}
		if (Token == EJsonToken::CurlyClose)
		{
			return SetErrorAt(TokenLine, TokenColumn, TEXT("trailing comma before '}'"));
		}
		if (Token != EJsonToken::String)
		{
			return FailExpected(TEXT("a field name in double quotes after ','"));
		}
	}

	// The name's own position is kept for reporting, since reading the value's tokens moves
	// TokenLine and TokenColumn on.
	Identifier = StringValue;
	IdentifierLine = TokenLine;
	IdentifierColumn = TokenColumn;

	if (!ReadToken())
	{
		return false;
	}
	if (Token != EJsonToken::Colon)
	{
		return FailExpected(TEXT("':' after the field name"));
	}
	if (!ReadToken())
	{
		return false;
	}
	return ReadValue(Notation, TEXT("a value after ':'"));
}

bool TJsonReader<TCHAR>::ReadEntryInArray(EJsonNotation& Notation, const bool bFirstEntry)
{
	if (Token == EJsonToken::SquareClose)
	{
		return CloseScope(Notation, EJsonNotation::ArrayEnd);
	}

	if (bFirstEntry)
	{
		return ReadValue(Notation, TEXT("a value or ']'"));
	}

	if (Token != EJsonToken::Comma)
	{
		return FailExpected(TEXT("',' or ']' after an array element"));
	}
	if (!ReadToken())
	{
		return false;
	}
	if (Token == EJsonToken::SquareClose)
	{
		return SetErrorAt(TokenLine, TokenColumn, TEXT("trailing comma before ']'"));
	}
	return ReadValue(Notation, TEXT("a value after ','"));
}

// The notation's position is that of the value's first token, set before anything can fail. An
// opening bracket pushes a scope and returns at once. The root is finished here only by a scalar
// read with an empty stack, such as a bare 42; otherwise CloseScope finishes it later.
bool TJsonReader<TCHAR>::ReadValue(EJsonNotation& Notation, const TCHAR* Expectation)
{
	NotationLine = TokenLine;
	NotationColumn = TokenColumn;

	switch (Token)
	{
		case EJsonToken::CurlyOpen:
		case EJsonToken::SquareOpen:
			// Checked before the push, so the stack never grows past MaxNestingDepth.
			if (ParseState.Num() >= MaxNestingDepth)
			{
				return SetErrorAt(TokenLine, TokenColumn,
								  FString::Printf(TEXT("nesting deeper than %d levels"), MaxNestingDepth));
			}
			ParseState.Add(Token == EJsonToken::CurlyOpen ? EJson::Object : EJson::Array);
			bExpectingFirstEntry = true;
			Notation = Token == EJsonToken::CurlyOpen ? EJsonNotation::ObjectStart : EJsonNotation::ArrayStart;
			return true;
		case EJsonToken::String:
			Notation = EJsonNotation::String;
			break;
		case EJsonToken::Number:
			Notation = EJsonNotation::Number;
			break;
		case EJsonToken::True:
		case EJsonToken::False:
			bBoolValue = Token == EJsonToken::True;
			Notation = EJsonNotation::Boolean;
			break;
		case EJsonToken::Null:
			Notation = EJsonNotation::Null;
			break;
		default:
			return FailExpected(Expectation);
	}

	bFinishedReadingRootObject = ParseState.Num() == 0;
	return true;
}

bool TJsonReader<TCHAR>::CloseScope(EJsonNotation& Notation, const EJsonNotation EndNotation)
{
	// Callers get here only on the closer of the current scope, so the pop always matches. Closing
	// the outermost scope marks the root as finished.
	ParseState.Pop();
	NotationLine = TokenLine;
	NotationColumn = TokenColumn;
	Notation = EndNotation;
	bFinishedReadingRootObject = ParseState.Num() == 0;
	return true;
}

bool TJsonReader<TCHAR>::CheckNothingFollowsRoot()
{
	SkipWhitespace();
	if (Position >= GetLength())
	{
		return true;
	}
	// Reports the reader's current position after the whitespace, not the position of the last
	// token.
	return SetErrorAt(Line, Column,
					  FString::Printf(TEXT("unexpected '%s' after the root value"), *DescribeTextAt(Position)));
}

bool TJsonReader<TCHAR>::FailExpected(const TCHAR* Expectation)
{
	return SetErrorAt(TokenLine, TokenColumn,
					  FString::Printf(TEXT("expected %s, found %s"), Expectation, *DescribeToken()));
}

bool TJsonReader<TCHAR>::SetErrorAt(const int32 ErrorLine, const int32 ErrorColumn, const FString& Message)
{
	if (ErrorMessage.IsEmpty())
	{
		ErrorMessage = FString::Printf(TEXT("Line %d, column %d: %s"), ErrorLine, ErrorColumn, *Message);
	}
	return false;
}
