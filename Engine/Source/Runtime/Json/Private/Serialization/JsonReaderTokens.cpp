// The lexical half of the JSON reader: tokens, with their place in the text, and how errors quote them.

#include "Serialization/JsonReader.h"

#include "Serialization/JsonUtf8.h"

#include <charconv>
#include <cmath>

using namespace UE::Json::Private;

namespace
{
/** Longest piece of the text that an error message quotes. */
constexpr int32 MaxQuotedLength = 32;

bool IsWhitespace(const uint8 Byte)
{
	return Byte == ' ' || Byte == '\t' || Byte == '\n' || Byte == '\r';
}

bool IsDigit(const uint8 Byte)
{
	return Byte >= '0' && Byte <= '9';
}

bool IsWordCharacter(const uint8 Byte)
{
	return IsDigit(Byte) || (Byte >= 'a' && Byte <= 'z') || (Byte >= 'A' && Byte <= 'Z') || Byte == '_';
}

/** What may belong to a number token: a malformed number is then quoted whole ("01", "1.e5", "0x1F"). */
bool IsNumberCharacter(const uint8 Byte)
{
	return IsWordCharacter(Byte) || Byte == '+' || Byte == '-' || Byte == '.';
}

int32 HexDigitValue(const uint8 Byte)
{
	if (IsDigit(Byte))
	{
		return Byte - '0';
	}
	if (Byte >= 'a' && Byte <= 'f')
	{
		return Byte - 'a' + 10;
	}
	if (Byte >= 'A' && Byte <= 'F')
	{
		return Byte - 'A' + 10;
	}
	return -1;
}

/** The JSON number grammar: -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)? */
bool IsWellFormedNumber(const TCHAR* Text, const int32 Length)
{
	int32 Index = 0;
	const auto SkipDigits = [&]()
	{
		const int32 First = Index;
		while (Index < Length && IsDigit(static_cast<uint8>(Text[Index])))
		{
			++Index;
		}
		return Index > First;
	};

	if (Index < Length && Text[Index] == '-')
	{
		++Index;
	}
	if (Index < Length && Text[Index] == '0')
	{
		++Index;
	}
	else if (!SkipDigits())
	{
		return false;
	}
	if (Index < Length && Text[Index] == '.')
	{
		++Index;
		if (!SkipDigits())
		{
			return false;
		}
	}
	if (Index < Length && (Text[Index] == 'e' || Text[Index] == 'E'))
	{
		++Index;
		if (Index < Length && (Text[Index] == '+' || Text[Index] == '-'))
		{
			++Index;
		}
		if (!SkipDigits())
		{
			return false;
		}
	}
	return Index == Length;
}

/** The text cut to at most MaxLength bytes without splitting a character, marked when cut. */
FString TruncateUtf8(const FString& Text, const int32 MaxLength)
{
	if (Text.Len() <= MaxLength)
	{
		return Text;
	}
	int32 Length = MaxLength;
	while (Length > 0 && IsUtf8Continuation(static_cast<uint8>((*Text)[Length])))
	{
		--Length;
	}
	return Text.Left(Length) + TEXT("...");
}

bool IsHighSurrogate(const uint32 CodeUnit)
{
	return CodeUnit >= 0xD800 && CodeUnit <= 0xDBFF;
}

bool IsLowSurrogate(const uint32 CodeUnit)
{
	return CodeUnit >= 0xDC00 && CodeUnit <= 0xDFFF;
}
} // namespace

// Skips whitespace, records where the token starts (offset, line and column) for error messages,
// then picks the scanner from the first byte. At the end of the input it yields EJsonToken::None
// and still returns true, so reaching the end is not an error here. The result is false only when
// a string or number scanner has already set an error.
bool TJsonReader<TCHAR>::ReadToken()
{
	SkipWhitespace();
	TokenStart = Position;
	TokenLine = Line;
	TokenColumn = Column;

	if (Position >= GetLength())
	{
		Token = EJsonToken::None;
		TokenEnd = Position;
		return true;
	}

	bool bRead = true;
	const uint8 Byte = ByteAt(Position);
	switch (Byte)
	{
		case '{':
			Token = EJsonToken::CurlyOpen;
			Advance(1);
			break;
		case '}':
			Token = EJsonToken::CurlyClose;
			Advance(1);
			break;
		case '[':
			Token = EJsonToken::SquareOpen;
			Advance(1);
			break;
		case ']':
			Token = EJsonToken::SquareClose;
			Advance(1);
			break;
		case ',':
			Token = EJsonToken::Comma;
			Advance(1);
			break;
		case ':':
			Token = EJsonToken::Colon;
			Advance(1);
			break;
		case '"':
			bRead = ReadStringToken();
			break;
		default:
			// '+' and '.' are sent to the number scanner even though JSON forbids them at the
			// start, so "+1" or ".5" is reported as an invalid number rather than as a stray
			// character.
			if (IsDigit(Byte) || Byte == '-' || Byte == '+' || Byte == '.')
			{
				bRead = ReadNumberToken();
			}
			else
			{
				ReadWordToken();
			}
			break;
	}
	// Set after the scanner has moved Position, so TokenStart..TokenEnd covers the whole token,
	// including a string's quotes.
	TokenEnd = Position;
	return bRead;
}

void TJsonReader<TCHAR>::SkipWhitespace()
{
	while (Position < GetLength() && IsWhitespace(ByteAt(Position)))
	{
		Advance(1);
	}
}

// Stops at the end of the input even if ByteCount asks for more. Columns count characters, not
// bytes: continuation bytes and '\r' do not move the column, so "é" advances it by one and "\r\n"
// ends up at column 1 of the next line.
void TJsonReader<TCHAR>::Advance(const int32 ByteCount)
{
	for (int32 Index = 0; Index < ByteCount && Position < GetLength(); ++Index)
	{
		const uint8 Byte = ByteAt(Position++);
		if (Byte == '\n')
		{
			++Line;
			Column = 1;
		}
		else if (Byte != '\r' && !IsUtf8Continuation(Byte))
		{
			++Column;
		}
	}
}

// On entry Position is at the opening quote, which the first Advance skips. StringValue receives
// the decoded text piece by piece.
bool TJsonReader<TCHAR>::ReadStringToken()
{
	Token = EJsonToken::String;
	StringValue.Empty();
	Advance(1);

	while (true)
	{
		if (Position >= GetLength())
		{
			// An unterminated string is reported at its opening quote, not where the input runs
			// out.
			return SetErrorAt(TokenLine, TokenColumn,
							  TEXT("unterminated string: the input ends before its closing '\"'"));
		}

		const uint8 Byte = ByteAt(Position);
		if (Byte == '"')
		{
			Advance(1);
			return true;
		}
		// Checked before the general control-character test so that a raw line break gets its own
		// message pointing at the opening quote.
		if (Byte == '\n' || Byte == '\r')
		{
			return SetErrorAt(
				TokenLine, TokenColumn,
				TEXT("unterminated string: the line ends before its closing '\"' (write a line break as \\n)"));
		}
		if (Byte < 0x20)
		{
			return SetErrorAt(
				Line, Column,
				FString::Printf(TEXT("control character U+%04X in a string (write it as an escape)"), Byte));
		}
		if (Byte == '\\')
		{
			if (!ReadEscape())
			{
				return false;
			}
			continue;
		}

		// Ordinary text is copied one whole UTF-8 sequence at a time; a malformed sequence (length
		// 0) stops the string at the offending position.
		const int32 SequenceLength =
			GetUtf8SequenceLength(reinterpret_cast<const uint8*>(*Content) + Position, GetLength() - Position);
		if (SequenceLength == 0)
		{
			return SetErrorAt(Line, Column, TEXT("invalid UTF-8 in a string"));
		}
		StringValue.Append(*Content + Position, SequenceLength);
		Advance(SequenceLength);
	}
}

bool TJsonReader<TCHAR>::ReadEscape()
{
	const int32 EscapeLine = Line;
	const int32 EscapeColumn = Column;
	// A backslash as the last byte of the input is an unterminated string, reported at the opening
	// quote.
	if (Position + 1 >= GetLength())
	{
		return SetErrorAt(TokenLine, TokenColumn, TEXT("unterminated string: the input ends before its closing '\"'"));
	}

	const auto ReadCodeUnit = [this](const int32 At, uint32& OutCodeUnit)
	{
		if (At + 6 > GetLength() || ByteAt(At) != '\\' || ByteAt(At + 1) != 'u')
		{
			return false;
		}
		OutCodeUnit = 0;
		for (int32 Index = At + 2; Index < At + 6; ++Index)
		{
			const int32 Digit = HexDigitValue(ByteAt(Index));
			if (Digit < 0)
			{
				return false;
			}
			OutCodeUnit = OutCodeUnit * 16 + static_cast<uint32>(Digit);
		}
		return true;
	};

	const uint8 Escaped = ByteAt(Position + 1);
	TCHAR Decoded = 0;
	switch (Escaped)
	{
		case '"':
			Decoded = '"';
			break;
		case '\\':
			Decoded = '\\';
			break;
		case '/':
			Decoded = '/';
			break;
		case 'b':
			Decoded = '\b';
			break;
		case 'f':
			Decoded = '\f';
			break;
		case 'n':
			Decoded = '\n';
			break;
		case 'r':
			Decoded = '\r';
			break;
		case 't':
			Decoded = '\t';
			break;
		case 'u':
		{
			uint32 CodePoint = 0;
			if (!ReadCodeUnit(Position, CodePoint))
			{
				return SetErrorAt(EscapeLine, EscapeColumn,
								  TEXT("invalid escape: \\u must be followed by four hexadecimal digits"));
			}
			int32 EscapeLength = 6;
			if (IsHighSurrogate(CodePoint))
			{
				uint32 LowSurrogate = 0;
				if (!ReadCodeUnit(Position + 6, LowSurrogate) || !IsLowSurrogate(LowSurrogate))
				{
					return SetErrorAt(
						EscapeLine, EscapeColumn,
						FString::Printf(
							TEXT("invalid escape: \\u%04X is a high surrogate without a low surrogate after it"),
							CodePoint));
				}
				CodePoint = 0x10000 + ((CodePoint - 0xD800) << 10) + (LowSurrogate - 0xDC00);
				EscapeLength = 12;
			}
			else if (IsLowSurrogate(CodePoint))
			{
				return SetErrorAt(
					EscapeLine, EscapeColumn,
					FString::Printf(
						TEXT("invalid escape: \\u%04X is a low surrogate without a high surrogate before it"),
						CodePoint));
			}
			else if (CodePoint == 0)
			{
				// Strings end at their first null character everywhere in the engine: it would cut the value short.
				return SetErrorAt(EscapeLine, EscapeColumn, TEXT("invalid escape: \\u0000 is not allowed in a string"));
			}
			AppendUtf8(StringValue, CodePoint);
			Advance(EscapeLength);
			return true;
		}
		default:
			return SetErrorAt(
				EscapeLine, EscapeColumn,
				FString::Printf(TEXT("invalid escape '\\%s' in a string"), *DescribeCharacterAt(Position + 1)));
	}

	StringValue.AppendChar(Decoded);
	Advance(2);
	return true;
}

// Takes the longest run of number-like characters (letters included) as the token, so a malformed
// number such as "12abc" is quoted whole in the error. The run is then checked against the JSON
// grammar and only afterwards converted.
bool TJsonReader<TCHAR>::ReadNumberToken()
{
	Token = EJsonToken::Number;
	int32 End = Position;
	while (End < GetLength() && IsNumberCharacter(ByteAt(End)))
	{
		++End;
	}

	const TCHAR* const First = *Content + Position;
	const int32 Length = End - Position;
	const FString Text = Content.Mid(Position, Length);
	if (!IsWellFormedNumber(First, Length))
	{
		return SetErrorAt(TokenLine, TokenColumn, FString::Printf(TEXT("invalid number '%s'"), *Text));
	}

	double Value = 0.0;
	const std::from_chars_result Result = std::from_chars(First, First + Length, Value);
	// A well-formed but huge literal such as "1e400" cannot be held by a double: it fails here as
	// out of range instead of becoming infinity.
	if (Result.ec != std::errc() || !std::isfinite(Value))
	{
		return SetErrorAt(TokenLine, TokenColumn, FString::Printf(TEXT("number '%s' is out of range"), *Text));
	}

	NumberValue = Value;
	Advance(Length);
	return true;
}

// Reads a run of letters, digits and '_'; only the exact words true, false and null become
// literals, and any other run becomes an Identifier token for the caller to reject or use.
void TJsonReader<TCHAR>::ReadWordToken()
{
	int32 End = Position;
	while (End < GetLength() && IsWordCharacter(ByteAt(End)))
	{
		++End;
	}
	const int32 Length = End - Position;

	const auto IsWord = [&](const TCHAR* Word)
	{
		// The length check comes first, so "trueish" (length 7) does not match "true" even though
		// its first four characters do.
		return FCString::Strlen(Word) == Length && FCString::Strncmp(*Content + Position, Word, Length) == 0;
	};
	if (IsWord(TEXT("true")))
	{
		Token = EJsonToken::True;
	}
	else if (IsWord(TEXT("false")))
	{
		Token = EJsonToken::False;
	}
	else if (IsWord(TEXT("null")))
	{
		Token = EJsonToken::Null;
	}
	else
	{
		Token = EJsonToken::Identifier;
	}

	if (Length > 0)
	{
		Advance(Length);
	}
	else
	{
		// Anything else stands for itself, one character long (a malformed byte counts as one).
		const int32 SequenceLength =
			GetUtf8SequenceLength(reinterpret_cast<const uint8*>(*Content) + Position, GetLength() - Position);
		Advance(SequenceLength > 0 ? SequenceLength : 1);
	}
}

// Wording for error messages about the current token. A string is quoted from its decoded value
// and cut to MaxQuotedLength; any other token is quoted from the input text at TokenStart.
FString TJsonReader<TCHAR>::DescribeToken() const
{
	switch (Token)
	{
		case EJsonToken::None:
			return TEXT("the end of the input");
		case EJsonToken::String:
			return FString::Printf(TEXT("the string \"%s\""), *TruncateUtf8(StringValue, MaxQuotedLength));
		default:
			return FString::Printf(TEXT("'%s'"), *DescribeTextAt(TokenStart));
	}
}

// Quotes up to MaxQuotedLength number-like characters from Start, adding "..." only when the run
// continues past that limit. If no such character is there, such as at a brace, it describes the
// single character instead.
FString TJsonReader<TCHAR>::DescribeTextAt(const int32 Start) const
{
	int32 End = Start;
	while (End < GetLength() && End - Start < MaxQuotedLength && IsNumberCharacter(ByteAt(End)))
	{
		++End;
	}
	if (End == Start)
	{
		return DescribeCharacterAt(Start);
	}

	FString Text = Content.Mid(Start, End - Start);
	if (End - Start == MaxQuotedLength && End < GetLength() && IsNumberCharacter(ByteAt(End)))
	{
		Text += TEXT("...");
	}
	return Text;
}

// Malformed bytes are shown as "byte 0xNN" and control characters or DEL as "U+NNNN", so nothing
// unprintable reaches the message. Anything else is quoted as the character itself.
FString TJsonReader<TCHAR>::DescribeCharacterAt(const int32 Start) const
{
	if (Start >= GetLength())
	{
		return TEXT("the end of the input");
	}

	const int32 SequenceLength =
		GetUtf8SequenceLength(reinterpret_cast<const uint8*>(*Content) + Start, GetLength() - Start);
	if (SequenceLength == 0)
	{
		return FString::Printf(TEXT("byte 0x%02X"), ByteAt(Start));
	}
	if (SequenceLength == 1 && (ByteAt(Start) < 0x20 || ByteAt(Start) == 0x7F))
	{
		return FString::Printf(TEXT("U+%04X"), ByteAt(Start));
	}
	return Content.Mid(Start, SequenceLength);
}
