#pragma once

#include "CoreMinimal.h"

/** The kinds of value a JSON document holds. */
enum class EJson
{
	None,
	Null,
	String,
	Number,
	Boolean,
	Array,
	Object
};

/** The lexical tokens of JSON, as the reader and the writer see them. */
enum class EJsonToken
{
	None,
	Comma,
	CurlyOpen,
	CurlyClose,
	SquareOpen,
	SquareClose,
	Colon,
	String,
	Number,
	True,
	False,
	Null,
	Identifier
};

/** What TJsonReader::ReadNext reports: the structure of the document, one step at a time. */
enum class EJsonNotation
{
	ObjectStart,
	ObjectEnd,
	ArrayStart,
	ArrayEnd,
	Boolean,
	String,
	Number,
	Null,
	Error
};

/** The name of a value kind as error messages quote it ("Number", "Object" ...). */
JSON_API const TCHAR* LexToString(EJson Type);

/** True for tokens that end a value written on one line (scalars), which the pretty printer keeps inline. */
inline bool EJsonToken_IsShortValue(const EJsonToken Token)
{
	return Token == EJsonToken::Number || Token == EJsonToken::True || Token == EJsonToken::False ||
		   Token == EJsonToken::Null || Token == EJsonToken::String;
}
