// Reads the reflection markup of one header into a FHeaderModel. Types are kept as tokens here; the
// FModelCompleter resolves them once every header of the module has been read.
#pragma once

#include "CommentReader.h"
#include "HeaderDiagnostics.h"
#include "HeaderLexer.h"
#include "HeaderSource.h"
#include "ReflectionModel.h"
#include "SpecifierParser.h"

#include <vector>

class FHeaderParser
{
public:
	FHeaderParser(const FHeaderSource& InSource, FDiagnostics& InDiagnostics);

	FHeaderModel Parse();

private:
	const FToken& Peek(size_t Ahead = 0) const;
	const FToken& Advance();
	void Error(int32 Line, std::string Message);

	bool IsMarkup(const FToken& Token) const;
	bool IsAccessLabel(size_t Ahead) const;
	// A declaration cannot start here: the class ends, another macro or an access label follows.
	bool IsDeclarationStop() const;
	bool ReadSpecifiers(const FToken& Macro, std::vector<FSpecifier>& OutSpecifiers);
	// Collects the tokens of one member declaration up to its ';' (or the end of an inline body).
	bool CollectMemberDeclaration(const FToken& Macro, const char* What, bool bAllowBody,
								  std::vector<FToken>& OutTokens);
	void SkipBalanced(const char* Open, const char* Close);

	void ParseClass(FHeaderModel& Header);
	void ParseStruct(FHeaderModel& Header);
	void ParseEnum(FHeaderModel& Header);
	bool ParseTypeHead(const FToken& Macro, const char* Keyword, FClassModel& OutClass);
	void ParseClassBody(FClassModel& Class, bool bIsStruct);
	void ParseConstructor(FClassModel& Class);
	void ParseProperty(FClassModel& Class, EAccessSpecifier Access);
	void ParseFunction(FClassModel& Class, EAccessSpecifier Access);
	bool ParseParameters(const std::vector<FToken>& Tokens, size_t Begin, size_t End, FFunctionModel& Function);
	void ParseEnumerators(FEnumModel& Enum);

	const FHeaderSource& Source;
	FDiagnostics& Diagnostics;
	std::vector<FToken> Tokens;
	size_t Index = 0;
	FCommentReader Comments;
};
