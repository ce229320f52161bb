/*
 * Parses one header into an FHeaderModel of its reflected classes, structs and enums. The
 * constructor lexes the whole source up front. Parse then walks the tokens with Peek and Advance,
 * skips ordinary C++ and hands UCLASS, USTRUCT and UENUM to their parsers. These read the
 * specifier list, the type head and the body, collecting UPROPERTY members, UFUNCTION declarations
 * with their parameters, constructor facts and enumerators. Errors go to the shared FDiagnostics
 * and parsing resumes after the faulty construct, so one run can report many problems. Comments
 * above markup become metadata, and each class and enum declaration is hashed into DeclarationCrc.
 */
#include "HeaderParser.h"

#include "Crc32.h"
#include "HeaderPaths.h"
#include "ReflectionFlags.h"
#include "SpecifierRules.h"
#include "TypeResolver.h"

#include <algorithm>

namespace
{
// Names that IsMarkup recognises. Any entry without its own handling is reported as unsupported
// rather than silently skipped.
constexpr std::string_view MarkupMacros[] = {"UCLASS",
											 "USTRUCT",
											 "UENUM",
											 "UPROPERTY",
											 "UFUNCTION",
											 "GENERATED_BODY",
											 "GENERATED_UCLASS_BODY",
											 "GENERATED_USTRUCT_BODY",
											 "UINTERFACE",
											 "UDELEGATE",
											 "UMETA",
											 "UPARAM"};

// Matches export macros such as ENGINE_API; the length check rejects a bare '_API'.
bool IsApiMacro(const FToken& Token)
{
	return Token.IsIdentifier() && Token.Text.size() > 4 && Token.Text.ends_with("_API");
}

// Texts of the half-open range [Begin, End).
std::vector<std::string> TextsOf(const std::vector<FToken>& Tokens, size_t Begin, size_t End)
{
	std::vector<std::string> Texts;
	for (size_t Index = Begin; Index < End; ++Index)
	{
		Texts.push_back(Tokens[Index].Text);
	}
	return Texts;
}

// Only (), [] and {} change depth; callers that must respect template arguments count angle
// brackets themselves.
int32 DepthChange(const FToken& Token)
{
	if (Token.Is("(") || Token.Is("[") || Token.Is("{"))
	{
		return 1;
	}
	if (Token.Is(")") || Token.Is("]") || Token.Is("}"))
	{
		return -1;
	}
	return 0;
}

void AddComment(const FCommentText& Comment, FMetadataMap& Metadata)
{
	if (!Comment.IsEmpty())
	{
		Metadata["Comment"] = Comment.Comment;
		Metadata["ToolTip"] = Comment.ToolTip;
	}
}
} // namespace

// Lexing happens during construction, so lexer errors reach Diagnostics before Parse is called.
FHeaderParser::FHeaderParser(const FHeaderSource& InSource, FDiagnostics& InDiagnostics)
	: Source(InSource), Diagnostics(InDiagnostics), Tokens(FHeaderLexer::Tokenize(InSource, InDiagnostics)),
	  Comments(InSource.Text)
{
}

const FToken& FHeaderParser::Peek(const size_t Ahead) const
{
	// Reads past the end stop at the last token, the EndOfFile token the lexer always appends, so
	// lookahead never goes out of range.
	return Tokens[std::min(Index + Ahead, Tokens.size() - 1)];
}

const FToken& FHeaderParser::Advance()
{
	const FToken& Token = Tokens[Index];
	// Index never moves past the last token, so at the end Advance keeps returning the EndOfFile
	// token.
	if (Index + 1 < Tokens.size())
	{
		++Index;
	}
	return Token;
}

void FHeaderParser::Error(const int32 Line, std::string Message)
{
	Diagnostics.Error(Source.Path, Line, std::move(Message));
}

bool FHeaderParser::IsMarkup(const FToken& Token) const
{
	return Token.IsIdentifier() &&
		   std::find(std::begin(MarkupMacros), std::end(MarkupMacros), Token.Text) != std::end(MarkupMacros);
}

bool FHeaderParser::IsAccessLabel(const size_t Ahead) const
{
	const FToken& Token = Peek(Ahead);
	return (Token.IsIdentifier("public") || Token.IsIdentifier("protected") || Token.IsIdentifier("private")) &&
		   Peek(Ahead + 1).Is(":");
}

bool FHeaderParser::IsDeclarationStop() const
{
	return Peek().IsEnd() || Peek().Is("}") || IsMarkup(Peek()) || IsAccessLabel(0);
}

// Consumes tokens from the current one, expected to be Open, through its matching Close; on '{ a {
// b } }' it consumes all six. If the current token is not Open, only that one token is consumed.
void FHeaderParser::SkipBalanced(const char* Open, const char* Close)
{
	int32 Depth = 0;
	while (!Peek().IsEnd())
	{
		const FToken& Token = Advance();
		Depth += Token.Is(Open) ? 1 : (Token.Is(Close) ? -1 : 0);
		if (Depth == 0)
		{
			return;
		}
	}
}

bool FHeaderParser::ReadSpecifiers(const FToken& Macro, std::vector<FSpecifier>& OutSpecifiers)
{
	// On either failure the caller decides what to skip to recover.
	if (!Peek().Is("("))
	{
		Error(Macro.Line, "expected '(' after " + Macro.Text);
		return false;
	}
	if (!FSpecifierParser::Parse(Tokens, Index, OutSpecifiers))
	{
		Error(Macro.Line, "unterminated " + Macro.Text + "(: missing ')'");
		return false;
	}
	return true;
}

FHeaderModel FHeaderParser::Parse()
{
	FHeaderModel Header;
	Header.Path = Source.Path;
	Header.BaseName = FHeaderPaths::GetBaseName(Source.Path);
	while (!Peek().IsEnd())
	{
		const FToken& Token = Peek();
		if (Token.IsIdentifier("UCLASS"))
		{
			ParseClass(Header);
		}
		else if (Token.IsIdentifier("USTRUCT"))
		{
			ParseStruct(Header);
		}
		else if (Token.IsIdentifier("UENUM"))
		{
			ParseEnum(Header);
		}
		else if (Token.IsIdentifier("UPROPERTY") || Token.IsIdentifier("UFUNCTION") ||
				 Token.IsIdentifier("GENERATED_BODY"))
		{
			Error(Token.Line, Token.Text + " outside a UCLASS or USTRUCT");
			Advance();
		}
		else if (Token.IsIdentifier("UMETA"))
		{
			Error(Token.Line, "UMETA outside a UENUM");
			Advance();
		}
		else if (Token.IsIdentifier("UPARAM"))
		{
			Error(Token.Line, "UPARAM is not supported");
			Advance();
		}
		else if (IsMarkup(Token))
		{
			Error(Token.Line, Token.Text + " is not supported");
			Advance();
		}
		else
		{
			// Tokens outside markup are skipped one at a time, so ordinary C++ between reflected
			// types is ignored.
			Advance();
		}
	}
	return Header;
}

bool FHeaderParser::ParseTypeHead(const FToken& Macro, const char* Keyword, FClassModel& OutClass)
{
	const std::string KeywordText = Keyword;
	if (!Peek().IsIdentifier(KeywordText))
	{
		Error(Macro.Line, Macro.Text + " must be followed by a " + KeywordText + " declaration");
		return false;
	}
	const FToken& KeywordToken = Advance();
	// Skips words between the keyword and the name while the next token is also a word, so 'class
	// ENGINE_API AMyActor' records ENGINE_API and reads AMyActor as the name. A 'final' after the
	// name stops the skip, so it is never taken as the name.
	while (Peek().IsIdentifier() && Peek(1).IsIdentifier() && !Peek(1).IsIdentifier("final"))
	{
		const FToken& ApiToken = Advance();
		if (IsApiMacro(ApiToken))
		{
			OutClass.ApiMacro = ApiToken.Text;
		}
	}
	if (!Peek().IsIdentifier())
	{
		Error(KeywordToken.Line, "expected a name after '" + KeywordText + "'");
		return false;
	}
	const FToken& NameToken = Advance();
	OutClass.Name = NameToken.Text;
	OutClass.Line = NameToken.Line;
	if (Peek().IsIdentifier("final"))
	{
		Advance();
	}
	if (Peek().Is(":"))
	{
		Advance();
		while (Peek().IsIdentifier("public") || Peek().IsIdentifier("protected") || Peek().IsIdentifier("private") ||
			   Peek().IsIdentifier("virtual"))
		{
			Advance();
		}
		if (!Peek().IsIdentifier())
		{
			Error(NameToken.Line, "expected a base class after ':' in the declaration of '" + OutClass.Name + "'");
			return false;
		}
		OutClass.BaseName = Advance().Text;
		// A qualified base keeps only its last part: 'public Game::AThing' gives BaseName AThing.
		while (Peek().Is("::") && Peek(1).IsIdentifier())
		{
			Advance();
			OutClass.BaseName = Advance().Text;
		}
		// Further bases (native interfaces such as INavAgentInterface) are C++ only: the first base is the
		// reflected one.
		while (Peek().Is(","))
		{
			Advance();
			while (!Peek().IsEnd() && !Peek().Is(",") && !Peek().Is("{") && !Peek().Is(";"))
			{
				Advance();
			}
		}
	}
	// A forward declaration such as 'class AFoo;' fails here. On success the opening '{' is
	// consumed and the body parser starts inside it.
	if (!Peek().Is("{"))
	{
		Error(Macro.Line, Macro.Text + " must be followed by a " + KeywordText + " declaration");
		return false;
	}
	Advance();
	return true;
}

void FHeaderParser::ParseClass(FHeaderModel& Header)
{
	const FToken& Macro = Advance();
	std::vector<FSpecifier> Specifiers;
	if (!ReadSpecifiers(Macro, Specifiers))
	{
		if (Peek().Is("{"))
		{
			SkipBalanced("{", "}");
		}
		return;
	}
	FClassModel Class;
	Class.MarkupLine = Macro.Line;
	if (!ParseTypeHead(Macro, "class", Class))
	{
		return;
	}
	// A missing base is reported but the body is still parsed, so errors inside it are reported
	// too.
	if (Class.BaseName.empty())
	{
		Error(Class.Line, "class '" + Class.Name + "' must derive from a reflected class");
	}
	AddComment(Comments.ReadAbove(Macro.Line), Class.Metadata);
	FSpecifierRules::ApplyToClass(Specifiers, Source.Path, Diagnostics, Class);
	ParseClassBody(Class, false);
	// The hashed span runs from the first character of UCLASS to the end of the last consumed
	// token, normally the class's closing '}'. Any edit in that text changes DeclarationCrc; a
	// trailing ';' is outside the span.
	const size_t DeclarationEnd = Tokens[Index > 0 ? Index - 1 : 0].End;
	Class.DeclarationCrc =
		FCrc32::Compute(std::string_view(Source.Text).substr(Macro.Begin, DeclarationEnd - Macro.Begin));
	if (Class.GeneratedBodyLine == 0)
	{
		Error(Class.Line, "class '" + Class.Name + "' has no GENERATED_BODY()");
	}
	// A class that declares any constructor needs one that works with no arguments or one taking
	// FObjectInitializer. A class that declares none passes.
	if (Class.bDeclaresConstructor && !Class.bHasDefaultConstructor && !Class.bHasObjectInitializerConstructor)
	{
		Error(Class.Line,
			  "class '" + Class.Name +
				  "' declares constructors but neither a default one nor one taking 'const FObjectInitializer&'");
	}
	Header.Classes.push_back(std::move(Class));
}

void FHeaderParser::ParseStruct(FHeaderModel& Header)
{
	const FToken& Macro = Advance();
	std::vector<FSpecifier> Specifiers;
	if (!ReadSpecifiers(Macro, Specifiers))
	{
		if (Peek().Is("{"))
		{
			SkipBalanced("{", "}");
		}
		return;
	}
	FClassModel Struct;
	if (!ParseTypeHead(Macro, "struct", Struct))
	{
		return;
	}
	ParseClassBody(Struct, true);
	if (Struct.GeneratedBodyLine == 0)
	{
		Error(Struct.Line, "struct '" + Struct.Name + "' has no GENERATED_BODY()");
	}
	// A struct keeps only its name, its line and its GENERATED_BODY line. Members parsed from its
	// body are not stored.
	Header.Structs.push_back(FStructModel{Struct.Name, Struct.Line, Struct.GeneratedBodyLine});
}

void FHeaderParser::ParseClassBody(FClassModel& Class, const bool bIsStruct)
{
	// Default access follows C++: public in a struct, private in a class.
	EAccessSpecifier Access = bIsStruct ? EAccessSpecifier::Public : EAccessSpecifier::Private;
	// Depth counts braces opened inside the body, such as inline function bodies or nested types.
	// Markup found at a depth above 0 is reported and not parsed.
	int32 Depth = 0;
	while (true)
	{
		const FToken& Token = Peek();
		if (Token.IsEnd())
		{
			Error(Class.Line, "'" + Class.Name + "' is not closed: missing '}'");
			return;
		}
		if (Token.Is("{"))
		{
			++Depth;
			Advance();
			continue;
		}
		if (Token.Is("}"))
		{
			Advance();
			if (Depth == 0)
			{
				return;
			}
			--Depth;
			continue;
		}
		if (Depth > 0)
		{
			if (IsMarkup(Token))
			{
				Error(Token.Line, Token.Text + " inside a nested scope of '" + Class.Name + "' cannot be reflected");
			}
			Advance();
			continue;
		}
		if (IsAccessLabel(0))
		{
			Access = Token.IsIdentifier("public")
						 ? EAccessSpecifier::Public
						 : (Token.IsIdentifier("protected") ? EAccessSpecifier::Protected : EAccessSpecifier::Private);
			Advance();
			Advance();
			continue;
		}
		if (Token.IsIdentifier("GENERATED_BODY"))
		{
			if (Class.GeneratedBodyLine != 0)
			{
				Error(Token.Line, "second GENERATED_BODY() in '" + Class.Name + "'");
			}
			else
			{
				Class.GeneratedBodyLine = Token.Line;
			}
			Advance();
			if (Peek().Is("("))
			{
				SkipBalanced("(", ")");
			}
			// The body macro ends in a private section.
			Access = bIsStruct ? Access : EAccessSpecifier::Private;
			continue;
		}
		if (Token.IsIdentifier("UPROPERTY"))
		{
			ParseProperty(Class, Access);
			continue;
		}
		if (Token.IsIdentifier("UFUNCTION"))
		{
			ParseFunction(Class, Access);
			continue;
		}
		if (IsMarkup(Token))
		{
			Error(Token.Line, Token.Text + " inside '" + Class.Name + "' is not supported");
			Advance();
			continue;
		}
		// A class-name token after '~' or '::' is a destructor or a qualified name, not a
		// constructor.
		const bool bAfterScopeOrTilde = Index > 0 && (Tokens[Index - 1].Is("~") || Tokens[Index - 1].Is("::"));
		if (Token.IsIdentifier(Class.Name) && Peek(1).Is("(") && !bAfterScopeOrTilde)
		{
			ParseConstructor(Class);
			continue;
		}
		if (Token.Is("~") && Peek(1).IsIdentifier(Class.Name))
		{
			Class.bDeclaresDestructor = true;
		}
		Advance();
	}
}

void FHeaderParser::ParseConstructor(FClassModel& Class)
{
	Advance();
	// Open is the index of '(', and after SkipBalanced, Close is the index of its matching ')'.
	const size_t Open = Index;
	SkipBalanced("(", ")");
	const size_t Close = Index - 1;
	bool bFirstHasDefault = false;
	bool bObjectInitializer = false;
	int32 Depth = 0;
	// Looks for a depth-0 '=' in the first parameter only, so 'AFoo(int32 X = 0)' counts as a
	// default constructor.
	for (size_t Position = Open + 1; Position < Close; ++Position)
	{
		const FToken& Token = Tokens[Position];
		if (Depth == 0 && Token.Is(","))
		{
			break;
		}
		bFirstHasDefault |= Depth == 0 && Token.Is("=");
		Depth += DepthChange(Token);
	}
	// FObjectInitializer anywhere in the list marks this as a constructor that takes it.
	for (size_t Position = Open + 1; Position < Close; ++Position)
	{
		bObjectInitializer |= Tokens[Position].IsIdentifier("FObjectInitializer");
	}
	// Both '()' and '(void)' count as no parameters.
	const bool bNoParameters = Close == Open + 1 || (Close == Open + 2 && Tokens[Open + 1].IsIdentifier("void"));
	Class.bDeclaresConstructor = true;
	// The flags are OR-ed because a class may declare several constructors, and each is parsed
	// separately.
	Class.bHasObjectInitializerConstructor |= bObjectInitializer;
	Class.bHasDefaultConstructor |= bNoParameters || bFirstHasDefault;
}

bool FHeaderParser::CollectMemberDeclaration(const FToken& Macro, const char* What, const bool bAllowBody,
											 std::vector<FToken>& OutTokens)
{
	const std::string NotFollowed = Macro.Text + " is not followed by " + What;
	// Fails without consuming anything when the macro is followed at once by the end, '}', other
	// markup or an access label.
	if (IsDeclarationStop())
	{
		Error(Macro.Line, NotFollowed);
		return false;
	}
	int32 Depth = 0;
	bool bSawParameters = false;
	while (true)
	{
		const FToken& Token = Peek();
		if (Token.IsEnd())
		{
			Error(Macro.Line, NotFollowed);
			return false;
		}
		if (Depth == 0)
		{
			if (Token.Is(";"))
			{
				Advance();
				return true;
			}
			// At depth 0 a '}', markup or access label is left unconsumed, so the body parser
			// still sees the closing brace or the next macro.
			if (Token.Is("}"))
			{
				Error(Macro.Line, "missing ';' after the declaration that follows " + Macro.Text);
				return false;
			}
			if (IsMarkup(Token) || IsAccessLabel(0))
			{
				Error(Macro.Line, NotFollowed);
				return false;
			}
			// A '{' only ends a function after a depth-0 ')'. An initialiser such as 'int32 X{5};'
			// therefore stays part of the declaration, while 'void F() { ... }' stops after the
			// body and an optional ';'. The body tokens are not collected.
			if (bAllowBody && bSawParameters && Token.Is("{"))
			{
				SkipBalanced("{", "}");
				if (Peek().Is(";"))
				{
					Advance();
				}
				return true;
			}
		}
		// Depth is kept at zero or above, so a stray closing bracket cannot throw off the later
		// depth-0 checks.
		Depth = std::max(0, Depth + DepthChange(Token));
		bSawParameters |= Depth == 0 && Token.Is(")");
		OutTokens.push_back(Token);
		Advance();
	}
}

void FHeaderParser::ParseProperty(FClassModel& Class, const EAccessSpecifier Access)
{
	const FToken& Macro = Advance();
	std::vector<FSpecifier> Specifiers;
	if (!ReadSpecifiers(Macro, Specifiers))
	{
		// On a bad specifier list only an immediately following ';' is consumed.
		if (Peek().Is(";"))
		{
			Advance();
		}
		return;
	}
	std::vector<FToken> Declaration;
	if (!CollectMemberDeclaration(Macro, "a member declaration", false, Declaration))
	{
		return;
	}

	// The declarator ends where an initialiser starts.
	size_t DeclaratorEnd = Declaration.size();
	int32 Depth = 0;
	int32 AngleDepth = 0;
	// Depth counts brackets and AngleDepth counts template arguments. 'TMap<FName, int32> Scores =
	// {};' ends the declarator at '=', and its comma inside the angle brackets is not taken as a
	// second member.
	for (size_t Position = 0; Position < Declaration.size(); ++Position)
	{
		const FToken& Token = Declaration[Position];
		if (Depth == 0 && (Token.Is("=") || Token.Is("{")))
		{
			DeclaratorEnd = Position;
			break;
		}
		if (Depth == 0 && Token.Is("("))
		{
			Error(Token.Line, "UPROPERTY must be followed by a member variable, not a function");
			return;
		}
		if (Depth == 0 && Token.Is(":"))
		{
			const std::string Name = Position > 0 ? Declaration[Position - 1].Text : std::string();
			Error(Token.Line,
				  "bit-field '" + Name + "' cannot be a UPROPERTY: declare it as a plain 'bool " + Name + "'");
			return;
		}
		if (Depth == 0 && Token.Is("["))
		{
			Error(Token.Line, "fixed-size array members cannot be a UPROPERTY");
			return;
		}
		if (Depth == 0 && AngleDepth == 0 && Token.Is(","))
		{
			Error(Token.Line, "a UPROPERTY declares exactly one member");
			return;
		}
		AngleDepth += Token.Is("<") ? 1 : (Token.Is(">") ? -1 : 0);
		Depth += DepthChange(Token);
	}
	// Needs at least one type token plus a name. For 'TArray<int32> Values' the name is Values and
	// the type tokens are TArray, <, int32 and >.
	if (DeclaratorEnd < 2 || !Declaration[DeclaratorEnd - 1].IsIdentifier())
	{
		Error(Macro.Line, "UPROPERTY is not followed by a member declaration");
		return;
	}

	FPropertyModel Property;
	const FToken& NameToken = Declaration[DeclaratorEnd - 1];
	Property.Name = NameToken.Text;
	Property.Line = NameToken.Line;
	Property.MarkupLine = Macro.Line;
	Property.Access = Access;
	for (size_t Position = 0; Position + 1 < DeclaratorEnd; ++Position)
	{
		const FToken& Token = Declaration[Position];
		if (Token.IsIdentifier("static"))
		{
			Error(Token.Line, "static member '" + Property.Name + "' cannot be a UPROPERTY");
			return;
		}
		// 'mutable' is dropped from the type tokens.
		if (!Token.IsIdentifier("mutable"))
		{
			Property.TypeTokens.push_back(Token.Text);
		}
	}
	AddComment(Comments.ReadAbove(Macro.Line), Property.Metadata);
	FSpecifierRules::ApplyToProperty(Specifiers, Source.Path, Diagnostics, Property);

	const auto Existing =
		std::find_if(Class.Properties.begin(), Class.Properties.end(),
					 [&Property](const FPropertyModel& Other) { return Other.Name == Property.Name; });
	// A duplicate is reported and the later declaration is dropped, so the first one is kept.
	if (Existing != Class.Properties.end())
	{
		Error(Property.Line, "duplicate property '" + Property.Name + "' in '" + Class.Name +
								 "' (first declared on line " + std::to_string(Existing->Line) + ")");
		return;
	}
	Class.Properties.push_back(std::move(Property));
}

void FHeaderParser::ParseFunction(FClassModel& Class, const EAccessSpecifier Access)
{
	const FToken& Macro = Advance();
	std::vector<FSpecifier> Specifiers;
	if (!ReadSpecifiers(Macro, Specifiers))
	{
		// On a bad specifier list a following body or ';' is skipped.
		if (Peek().Is("{"))
		{
			SkipBalanced("{", "}");
		}
		else if (Peek().Is(";"))
		{
			Advance();
		}
		return;
	}
	std::vector<FToken> Declaration;
	if (!CollectMemberDeclaration(Macro, "a function declaration", true, Declaration))
	{
		return;
	}
	const auto OpenIt =
		std::find_if(Declaration.begin(), Declaration.end(), [](const FToken& Token) { return Token.Is("("); });
	// Open is the first '(' in the declaration, and the function name must be the identifier just
	// before it.
	const size_t Open = static_cast<size_t>(OpenIt - Declaration.begin());
	if (Open == Declaration.size() || Open == 0 || !Declaration[Open - 1].IsIdentifier())
	{
		Error(Macro.Line, "UFUNCTION is not followed by a function declaration");
		return;
	}
	size_t Close = Open;
	// Close is the ')' that matches Open, found by bracket depth.
	for (int32 Depth = 0; Close < Declaration.size(); ++Close)
	{
		Depth += DepthChange(Declaration[Close]);
		if (Depth == 0)
		{
			break;
		}
	}

	FFunctionModel Function;
	const FToken& NameToken = Declaration[Open - 1];
	Function.Name = NameToken.Text;
	Function.Line = NameToken.Line;
	Function.MarkupLine = Macro.Line;
	Function.Access = Access;

	std::vector<std::string> ReturnTokens;
	for (size_t Position = 0; Position + 1 < Open; ++Position)
	{
		const FToken& Token = Declaration[Position];
		if (Token.IsIdentifier("static"))
		{
			Error(Function.Line, "static function '" + Function.Name + "' cannot be a UFUNCTION");
			return;
		}
		// 'virtual', inline, FORCEINLINE, FORCENOINLINE and an API macro are kept out of the
		// return type, so 'virtual ENGINE_API int32 GetCount' leaves just {int32}.
		if (Token.IsIdentifier("virtual"))
		{
			Function.bVirtual = true;
		}
		else if (!Token.IsIdentifier("inline") && !Token.IsIdentifier("FORCEINLINE") &&
				 !Token.IsIdentifier("FORCENOINLINE") && !IsApiMacro(Token))
		{
			ReturnTokens.push_back(Token.Text);
		}
	}
	if (ReturnTokens.empty())
	{
		Error(Function.Line, "'" + Function.Name + "' has no return type: only member functions can be a UFUNCTION");
		return;
	}
	// After the parameter list, 'const' marks a const method, and 'override', 'final' or any '='
	// (as in '= 0') mark it virtual.
	for (size_t Position = Close + 1; Position < Declaration.size(); ++Position)
	{
		const FToken& Token = Declaration[Position];
		Function.bConst |= Token.IsIdentifier("const");
		Function.bVirtual |= Token.IsIdentifier("override") || Token.IsIdentifier("final") || Token.Is("=");
	}
	if (!ParseParameters(Declaration, Open + 1, Close, Function))
	{
		return;
	}
	// A non-void return becomes a pseudo-parameter named ReturnValue, pushed after the real
	// parameters, so it is last. 'const' and '&' are stripped, so 'const FString&' gives the type
	// FString.
	if (!(ReturnTokens.size() == 1 && ReturnTokens.front() == "void"))
	{
		FPropertyModel ReturnValue;
		ReturnValue.Name = "ReturnValue";
		ReturnValue.Line = Function.Line;
		ReturnValue.bReturnValue = true;
		for (const std::string& Token : ReturnTokens)
		{
			if (Token != "const" && Token != "&")
			{
				ReturnValue.TypeTokens.push_back(Token);
			}
		}
		Function.Parameters.push_back(std::move(ReturnValue));
	}
	AddComment(Comments.ReadAbove(Macro.Line), Function.Metadata);
	FSpecifierRules::ApplyToFunction(Specifiers, Source.Path, Diagnostics, Function);

	const auto Existing =
		std::find_if(Class.Functions.begin(), Class.Functions.end(),
					 [&Function](const FFunctionModel& Other) { return Other.Name == Function.Name; });
	// Overloads share a name, so the second declaration is reported and dropped.
	if (Existing != Class.Functions.end())
	{
		Error(Function.Line, "function '" + Function.Name + "' is declared twice in '" + Class.Name +
								 "' (first on line " + std::to_string(Existing->Line) +
								 "): overloads cannot be reflected");
		return;
	}
	Class.Functions.push_back(std::move(Function));
}

bool FHeaderParser::ParseParameters(const std::vector<FToken>& Declaration, const size_t Begin, const size_t End,
									FFunctionModel& Function)
{
	std::vector<std::pair<size_t, size_t>> Ranges;
	size_t Start = Begin;
	int32 Depth = 0;
	// Splits at depth-0 commas, counting both brackets and angle brackets, so 'TMap<int32,
	// FString> M, int32 N' gives two ranges.
	for (size_t Position = Begin; Position < End; ++Position)
	{
		const FToken& Token = Declaration[Position];
		if (Depth == 0 && Token.Is(","))
		{
			Ranges.emplace_back(Start, Position);
			Start = Position + 1;
			continue;
		}
		Depth += DepthChange(Token) + (Token.Is("<") ? 1 : (Token.Is(">") ? -1 : 0));
	}
	// An empty list '()' gives no ranges and so no parameters; '(void)' is caught just below.
	if (End > Begin)
	{
		Ranges.emplace_back(Start, End);
	}
	if (Ranges.size() == 1 && Ranges.front().second == Ranges.front().first + 1 &&
		Declaration[Ranges.front().first].IsIdentifier("void"))
	{
		return true;
	}

	for (size_t Number = 0; Number < Ranges.size(); ++Number)
	{
		auto [First, Last] = Ranges[Number];
		const std::string Which = "parameter " + std::to_string(Number + 1) + " of '" + Function.Name + "'";
		// A trailing or doubled comma leaves an empty range, e.g. '(int32 A,)'.
		if (First == Last)
		{
			Error(Function.Line, Which + " is empty");
			return false;
		}
		if (Declaration[First].IsIdentifier("UPARAM"))
		{
			Error(Declaration[First].Line, "UPARAM is not supported (" + Which + ")");
			return false;
		}
		FPropertyModel Parameter;
		for (size_t Position = First; Position < Last; ++Position)
		{
			// Everything after the first '=' becomes the default value text. 'int32 Count = 3'
			// gives DefaultValue '3' and moves Last to the '='.
			if (Declaration[Position].Is("="))
			{
				Parameter.DefaultValue = JoinTokens(TextsOf(Declaration, Position + 1, Last));
				Last = Position;
				break;
			}
		}
		if (Last - First < 2 || !Declaration[Last - 1].IsIdentifier())
		{
			Error(Declaration[First].Line, Which + " has no name");
			return false;
		}
		const FToken& NameToken = Declaration[Last - 1];
		Parameter.Name = NameToken.Text;
		Parameter.Line = NameToken.Line;
		for (size_t Position = First; Position + 1 < Last; ++Position)
		{
			const FToken& Token = Declaration[Position];
			// 'const' anywhere in the type sets bConst and is dropped from the type tokens.
			if (Token.IsIdentifier("const"))
			{
				Parameter.bConst = true;
			}
			else
			{
				Parameter.TypeTokens.push_back(Token.Text);
			}
		}
		if (!Parameter.TypeTokens.empty() && Parameter.TypeTokens.back() == "&&")
		{
			Error(Parameter.Line, "parameter '" + Parameter.Name + "' of '" + Function.Name +
									  "' is an rvalue reference, which cannot be reflected");
			return false;
		}
		// A trailing '&' marks a reference and is removed, so 'const FString& Name' gives the type
		// tokens {FString} with bConst and bReference set.
		if (!Parameter.TypeTokens.empty() && Parameter.TypeTokens.back() == "&")
		{
			Parameter.bReference = true;
			Parameter.TypeTokens.pop_back();
		}
		// A default is stored as metadata CPP_Default_<name> and sets FUNC_HasDefaults on the
		// function.
		if (!Parameter.DefaultValue.empty())
		{
			Function.Metadata["CPP_Default_" + Parameter.Name] = Parameter.DefaultValue;
			Function.Flags |= FUNC_HasDefaults;
		}
		Function.Parameters.push_back(std::move(Parameter));
	}
	return true;
}

void FHeaderParser::ParseEnum(FHeaderModel& Header)
{
	const FToken& Macro = Advance();
	std::vector<FSpecifier> Specifiers;
	if (!ReadSpecifiers(Macro, Specifiers))
	{
		if (Peek().Is("{"))
		{
			SkipBalanced("{", "}");
		}
		return;
	}
	if (!Peek().IsIdentifier("enum"))
	{
		Error(Macro.Line, "UENUM must be followed by an enum declaration");
		return;
	}
	const FToken& EnumToken = Advance();
	// Only 'enum class' and 'enum struct' are scoped; unscoped enums are rejected below.
	const bool bScoped = Peek().IsIdentifier("class") || Peek().IsIdentifier("struct");
	if (bScoped)
	{
		Advance();
	}
	if (!Peek().IsIdentifier())
	{
		Error(EnumToken.Line, "expected a name after 'enum'");
		return;
	}
	FEnumModel Enum;
	const FToken& NameToken = Advance();
	Enum.Name = NameToken.Text;
	Enum.Line = NameToken.Line;
	Enum.MarkupLine = Macro.Line;
	std::vector<std::string> Underlying;
	if (Peek().Is(":"))
	{
		Advance();
		// The underlying type's tokens run up to '{' or ';' and are joined with JoinTokens, so
		// 'uint8' stays 'uint8'.
		while (!Peek().IsEnd() && !Peek().Is("{") && !Peek().Is(";"))
		{
			Underlying.push_back(Advance().Text);
		}
	}
	// Recovery for a rejected enum: skip its brace block and a trailing ';' if present.
	const auto SkipDefinition = [this]()
	{
		if (Peek().Is("{"))
		{
			SkipBalanced("{", "}");
		}
		if (Peek().Is(";"))
		{
			Advance();
		}
	};
	if (!bScoped || Underlying.empty())
	{
		Error(Enum.Line, "enum '" + Enum.Name + "' must be an enum class with an underlying type, like 'enum class " +
							 Enum.Name + " : uint8'");
		SkipDefinition();
		return;
	}
	Enum.UnderlyingType = JoinTokens(Underlying);
	EPropertyKind UnderlyingKind = EPropertyKind::Byte;
	// The joined underlying type must be accepted by GetUnderlyingKind; otherwise the enum is
	// reported and skipped.
	if (!GetUnderlyingKind(Enum.UnderlyingType, UnderlyingKind))
	{
		Error(Enum.Line, "enum '" + Enum.Name + "' has the underlying type '" + Enum.UnderlyingType +
							 "'; a reflected enum uses uint8, int8, int16, int32, int64, uint16, uint32 or uint64");
		SkipDefinition();
		return;
	}
	if (!Peek().Is("{"))
	{
		Error(Macro.Line, "UENUM must be followed by an enum definition");
		SkipDefinition();
		return;
	}
	Advance();
	ParseEnumerators(Enum);
	// Computed right after the closing '}' and before the trailing ';' is consumed, so the hash
	// covers UENUM through '}'.
	const size_t DeclarationEnd = Tokens[Index > 0 ? Index - 1 : 0].End;
	Enum.DeclarationCrc =
		FCrc32::Compute(std::string_view(Source.Text).substr(Macro.Begin, DeclarationEnd - Macro.Begin));
	if (Peek().Is(";"))
	{
		Advance();
	}
	// An enum with no enumerators is reported but still added to the header.
	if (Enum.Enumerators.empty())
	{
		Error(Enum.Line, "enum '" + Enum.Name + "' has no enumerators");
	}
	AddComment(Comments.ReadAbove(Macro.Line), Enum.Metadata);
	FSpecifierRules::ApplyToEnum(Specifiers, Source.Path, Diagnostics, Enum);
	Header.Enums.push_back(std::move(Enum));
}

void FHeaderParser::ParseEnumerators(FEnumModel& Enum)
{
	while (true)
	{
		const FToken& Token = Peek();
		if (Token.IsEnd())
		{
			Error(Enum.Line, "enum '" + Enum.Name + "' is not closed: missing '}'");
			return;
		}
		if (Token.Is("}"))
		{
			Advance();
			return;
		}
		if (Token.Is(","))
		{
			Advance();
			continue;
		}
		if (!Token.IsIdentifier() || IsMarkup(Token))
		{
			Error(Token.Line, "unexpected '" + Token.Text + "' in enum '" + Enum.Name + "'");
			Advance();
			continue;
		}
		FEnumeratorModel Enumerator;
		Enumerator.Name = Token.Text;
		Enumerator.Line = Token.Line;
		Advance();
		// The comment is looked up above the enumerator's own line, as enumerators have no markup
		// line.
		AddComment(Comments.ReadAbove(Enumerator.Line), Enumerator.Metadata);
		if (Peek().Is("="))
		{
			Advance();
			// The value expression is skipped, not stored. Tokens are consumed up to a depth-0
			// ',', '}' or UMETA, so 'A = (1 << 2) UMETA(...)' stops at UMETA.
			int32 Depth = 0;
			while (!Peek().IsEnd())
			{
				const FToken& Value = Peek();
				if (Depth == 0 && (Value.Is(",") || Value.Is("}") || Value.IsIdentifier("UMETA")))
				{
					break;
				}
				Depth = std::max(0, Depth + DepthChange(Value));
				Advance();
			}
		}
		if (Peek().IsIdentifier("UMETA"))
		{
			const FToken& Meta = Advance();
			std::vector<FSpecifier> Specifiers;
			// If UMETA's specifiers fail to parse, the enumerator is still added, without them.
			if (ReadSpecifiers(Meta, Specifiers))
			{
				FSpecifierRules::ApplyToEnumerator(Specifiers, Source.Path, Diagnostics, Enumerator);
			}
		}
		Enum.Enumerators.push_back(std::move(Enumerator));
	}
}
