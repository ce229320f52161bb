// Reads the parenthesised specifier list of a markup macro:
// UPROPERTY(EditAnywhere, Category = "Play Area", meta = (ClampMin = "0", EditCondition))
#pragma once

#include "HeaderLexer.h"
#include "HeaderToolTypes.h"

#include <string>
#include <vector>

struct FSpecifierValue
{
	std::string Key;
	std::string Value;
	bool bHasValue = false;
};

struct FSpecifier
{
	std::string Key;
	int32 Line = 0;
	// "Key = Value": the value, string literals without their quotes.
	std::string Value;
	bool bHasValue = false;
	// "Key = (A, B = C)": the entries of the list.
	bool bIsList = false;
	std::vector<FSpecifierValue> List;

	// Specifier names are matched without regard to case, as the engine does.
	bool IsNamed(std::string_view Name) const;
};

class FSpecifierParser
{
public:
	// Tokens[Index] must be the opening parenthesis. Returns false when the list is not closed before
	// a ';', a brace or the end of the file; Index is then left on that token. On success Index is
	// just past the closing parenthesis.
	static bool Parse(const std::vector<FToken>& Tokens, size_t& Index, std::vector<FSpecifier>& OutSpecifiers);
};

bool EqualsIgnoreCase(std::string_view A, std::string_view B);
