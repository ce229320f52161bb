// Splits a header into tokens for the markup reader. Comments and preprocessor lines are dropped
// (comments are read again, by line, where a declaration wants its comment).
#pragma once

#include "HeaderDiagnostics.h"
#include "HeaderSource.h"
#include "HeaderToolTypes.h"

#include <string>
#include <string_view>
#include <vector>

enum class ETokenKind : uint8
{
	Identifier,
	Number,
	String,
	Character,
	Punctuation,
	EndOfFile,
};

struct FToken
{
	ETokenKind Kind = ETokenKind::EndOfFile;
	// The text as written (a string literal with its quotes).
	std::string Text;
	// A string literal's contents with the escapes resolved; the text for other tokens.
	std::string Value;
	int32 Line = 0;
	// Byte range in the source.
	size_t Begin = 0;
	size_t End = 0;

	bool Is(std::string_view InText) const
	{
		return Kind != ETokenKind::String && Kind != ETokenKind::Character && Text == InText;
	}

	bool IsIdentifier() const { return Kind == ETokenKind::Identifier; }

	bool IsIdentifier(std::string_view InText) const { return Kind == ETokenKind::Identifier && Text == InText; }

	bool IsEnd() const { return Kind == ETokenKind::EndOfFile; }
};

class FHeaderLexer
{
public:
	// The returned list always ends with an EndOfFile token. An unterminated comment or literal is
	// reported and ends the list there.
	static std::vector<FToken> Tokenize(const FHeaderSource& Source, FDiagnostics& Diagnostics);
};

// Joins type tokens the way a programmer writes them: "TMap<FName, int32>", "const FHitResult&".
std::string JoinTokens(const std::vector<std::string>& Tokens);
