/*
 * Parses the parenthesized specifier list that follows a macro such as UPROPERTY, from a token
 * vector and a cursor. Parse reads entries of the forms Key, Key = Value and Key = (List), using
 * ReadList for lists and ReadValue for values, and moves Index past the closing ')'. Every loop
 * stops with failure on ';', a brace or the end token, so an unclosed list returns false.
 */
#include "SpecifierParser.h"

#include <cctype>

namespace
{
bool IsListStop(const FToken& Token)
{
	return Token.IsEnd() || Token.Is(";") || Token.Is("{") || Token.Is("}");
}

// The text of a value: a string literal without its quotes, other tokens as written, run together.
std::string ReadValue(const std::vector<FToken>& Tokens, size_t& Index, bool& bOutOk)
{
	std::string Value;
	// Depth counts parentheses opened inside the value, so a value like F(0, 1) keeps its inner
	// comma instead of ending there.
	int32 Depth = 0;
	while (true)
	{
		const FToken& Token = Tokens[Index];
		// Reaching ';', a brace or the end first means the list never closed. bOutOk is then false
		// and the partial text is returned.
		if (IsListStop(Token))
		{
			bOutOk = false;
			return Value;
		}
		// The closing ',' or ')' stays at Index for the caller to consume.
		if (Depth == 0 && (Token.Is(",") || Token.Is(")")))
		{
			break;
		}
		Depth += Token.Is("(") ? 1 : (Token.Is(")") ? -1 : 0);
		if (Token.Kind == ETokenKind::String)
		{
			Value += Token.Value;
		}
		else
		{
			// A space only separates two words: tokens unsigned and int give "unsigned int", while
			// A | B gives "A|B".
			if (!Value.empty() && Token.IsIdentifier() && std::isalnum(static_cast<unsigned char>(Value.back())))
			{
				Value += ' ';
			}
			Value += Token.Text;
		}
		++Index;
	}
	bOutOk = true;
	return Value;
}

// "(A, B = C, "D|E")" after a '=': the entries of a list value.
bool ReadList(const std::vector<FToken>& Tokens, size_t& Index, std::vector<FSpecifierValue>& OutList)
{
	// Index starts on the list's '(' and, on success, ends just past the matching ')'.
	++Index;
	while (true)
	{
		const FToken& Token = Tokens[Index];
		if (IsListStop(Token))
		{
			return false;
		}
		if (Token.Is(")"))
		{
			++Index;
			return true;
		}
		// Empty entries, such as those from a doubled comma, are skipped.
		if (Token.Is(","))
		{
			++Index;
			continue;
		}
		FSpecifierValue Entry;
		// A quoted key keeps only its contents; any other key keeps its written text.
		Entry.Key = Token.Kind == ETokenKind::String ? Token.Value : Token.Text;
		++Index;
		if (Tokens[Index].Is("="))
		{
			++Index;
			bool bOk = false;
			Entry.Value = ReadValue(Tokens, Index, bOk);
			Entry.bHasValue = true;
			if (!bOk)
			{
				return false;
			}
		}
		else
		{
			// A key written in several tokens ("A|B" unquoted) runs up to the next separator.
			bool bOk = false;
			// For unquoted A|B the key token is A, and this appends "|B".
			Entry.Key += ReadValue(Tokens, Index, bOk);
			if (!bOk)
			{
				return false;
			}
		}
		OutList.push_back(std::move(Entry));
	}
}
} // namespace

bool EqualsIgnoreCase(std::string_view A, std::string_view B)
{
	if (A.size() != B.size())
	{
		return false;
	}
	for (size_t Index = 0; Index < A.size(); ++Index)
	{
		// Compares byte by byte after tolower, so only single-byte letters fold. Strings of
		// different length never match.
		if (std::tolower(static_cast<unsigned char>(A[Index])) != std::tolower(static_cast<unsigned char>(B[Index])))
		{
			return false;
		}
	}
	return true;
}

bool FSpecifier::IsNamed(std::string_view Name) const
{
	return EqualsIgnoreCase(Key, Name);
}

bool FSpecifierParser::Parse(const std::vector<FToken>& Tokens, size_t& Index, std::vector<FSpecifier>& OutSpecifiers)
{
	// Index must be on the opening '('. On success it ends past the closing ')'; on false it is
	// left where the problem was found.
	++Index;
	while (true)
	{
		const FToken& Token = Tokens[Index];
		if (IsListStop(Token))
		{
			return false;
		}
		if (Token.Is(")"))
		{
			++Index;
			return true;
		}
		if (Token.Is(","))
		{
			++Index;
			continue;
		}
		FSpecifier Specifier;
		Specifier.Key = Token.Kind == ETokenKind::String ? Token.Value : Token.Text;
		// The key's line is kept so later diagnostics point at this specifier.
		Specifier.Line = Token.Line;
		++Index;
		if (Tokens[Index].Is("="))
		{
			++Index;
			Specifier.bHasValue = true;
			if (Tokens[Index].Is("("))
			{
				Specifier.bIsList = true;
				if (!ReadList(Tokens, Index, Specifier.List))
				{
					return false;
				}
			}
			else
			{
				bool bOk = false;
				Specifier.Value = ReadValue(Tokens, Index, bOk);
				if (!bOk)
				{
					return false;
				}
			}
		}
		else if (Tokens[Index].Is("("))
		{
			// "Key(...)" is not a form any specifier takes; read it as a list so the key is reported.
			Specifier.bIsList = true;
			if (!ReadList(Tokens, Index, Specifier.List))
			{
				return false;
			}
		}
		else if (!Tokens[Index].Is(",") && !Tokens[Index].Is(")"))
		{
			bool bOk = false;
			Specifier.Key += ReadValue(Tokens, Index, bOk);
			if (!bOk)
			{
				return false;
			}
		}
		OutSpecifiers.push_back(std::move(Specifier));
	}
}
