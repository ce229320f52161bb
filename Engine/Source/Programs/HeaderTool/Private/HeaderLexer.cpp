/*
 * Turns the text of one header into a flat list of tokens: identifiers, numbers, string and
 * character literals, and punctuation. Each token carries its source slice, its decoded value, its
 * start line and its byte offsets. FLexer scans the text once, skipping whitespace, comments and
 * preprocessor lines while counting newlines. It always ends the list with an EndOfFile token,
 * even after reporting an unterminated comment or literal and stopping early. JoinTokens works the
 * other way, rebuilding readable text from token strings for default values and underlying types.
 */
#include "HeaderLexer.h"

#include <cctype>

namespace
{
bool IsIdentifierStart(const char Character)
{
	return std::isalpha(static_cast<unsigned char>(Character)) || Character == '_';
}

bool IsIdentifierChar(const char Character)
{
	return std::isalnum(static_cast<unsigned char>(Character)) || Character == '_';
}

// Punctuation read as one token. ">>" is deliberately absent: it closes two template lists.
constexpr std::string_view TwoCharPunctuation[] = {"::", "->", "&&", "||", "==", "!=", "<=", ">=", "++", "--"};

class FLexer
{
public:
	FLexer(const FHeaderSource& InSource, FDiagnostics& InDiagnostics)
		: Source(InSource), Text(InSource.Text), Diagnostics(InDiagnostics)
	{
	}

	std::vector<FToken> Run()
	{
		// Only a '#' that comes before any token on its line starts a directive. Whitespace keeps
		// the flag set; anything else clears it until the next newline.
		bool bAtLineStart = true;
		while (Position < Text.size())
		{
			const char Character = Text[Position];
			if (Character == '\n')
			{
				++Line;
				++Position;
				bAtLineStart = true;
				continue;
			}
			if (std::isspace(static_cast<unsigned char>(Character)))
			{
				++Position;
				continue;
			}
			if (Character == '#' && bAtLineStart)
			{
				SkipPreprocessorLine();
				continue;
			}
			bAtLineStart = false;
			if (Text.compare(Position, 2, "//") == 0)
			{
				// The newline that ends a line comment is left for the loop, so Line and
				// bAtLineStart are updated in one place.
				SkipLineComment();
				continue;
			}
			if (Text.compare(Position, 2, "/*") == 0)
			{
				if (!SkipBlockComment())
				{
					// A failed skip or read has already reported its error; scanning stops and
					// only the end token is added.
					break;
				}
				continue;
			}
			if (!ReadToken())
			{
				break;
			}
		}
		FToken End;
		End.Kind = ETokenKind::EndOfFile;
		End.Line = Line;
		End.Begin = End.End = Text.size();
		Tokens.push_back(End);
		return std::move(Tokens);
	}

private:
	void SkipPreprocessorLine()
	{
		while (Position < Text.size() && Text[Position] != '\n')
		{
			// A backslash just before a newline continues the directive onto the next line, and
			// that newline still counts toward Line.
			if (Text[Position] == '\\' && Position + 1 < Text.size() && Text[Position + 1] == '\n')
			{
				++Line;
				Position += 2;
				continue;
			}
			if (Text.compare(Position, 2, "/*") == 0)
			{
				// A block comment inside a directive may span lines; a newline inside it does not
				// end the directive.
				SkipBlockComment();
				continue;
			}
			++Position;
		}
	}

	void SkipLineComment()
	{
		while (Position < Text.size() && Text[Position] != '\n')
		{
			++Position;
		}
	}

	bool SkipBlockComment()
	{
		const int32 StartLine = Line;
		const size_t End = Text.find("*/", Position + 2);
		if (End == std::string::npos)
		{
			Diagnostics.Error(Source.Path, StartLine, "unterminated block comment");
			return false;
		}
		for (size_t Index = Position; Index < End; ++Index)
		{
			Line += Text[Index] == '\n' ? 1 : 0;
		}
		Position = End + 2;
		return true;
	}

	void Push(const ETokenKind Kind, const size_t Begin, std::string Value)
	{
		FToken Token;
		Token.Kind = Kind;
		// Text keeps the exact source slice, including any prefix and quotes, while Value holds
		// the decoded content: for L"a", Text is the whole literal and Value is a.
		Token.Text = Text.substr(Begin, Position - Begin);
		Token.Value = std::move(Value);
		// TokenLine is the line where the token started. A raw string has already moved Line past
		// its newlines by the time it is pushed.
		Token.Line = TokenLine;
		Token.Begin = Begin;
		Token.End = Position;
		Tokens.push_back(std::move(Token));
	}

	bool ReadToken()
	{
		const size_t Begin = Position;
		TokenLine = Line;
		const char Character = Text[Position];
		if (IsIdentifierStart(Character))
		{
			while (Position < Text.size() && IsIdentifierChar(Text[Position]))
			{
				++Position;
			}
			const std::string_view Word(Text.data() + Begin, Position - Begin);
			// A prefix only counts when a quote follows at once. R"x(...)x" is a raw string, but
			// an identifier named R with no quote after it stays an ordinary identifier.
			const bool bRawPrefix = Word == "R" || Word == "u8R" || Word == "uR" || Word == "UR" || Word == "LR";
			if (bRawPrefix && Position < Text.size() && Text[Position] == '"')
			{
				return ReadRawString(Begin);
			}
			const bool bStringPrefix = Word == "u8" || Word == "u" || Word == "U" || Word == "L";
			if (bStringPrefix && Position < Text.size() && (Text[Position] == '"' || Text[Position] == '\''))
			{
				return ReadQuoted(Begin, Text[Position]);
			}
			Push(ETokenKind::Identifier, Begin, std::string(Word));
			return true;
		}
		// A number starts with a digit, or with '.' followed by a digit, so '.5' is a number while
		// '.' alone is punctuation.
		if (std::isdigit(static_cast<unsigned char>(Character)) ||
			(Character == '.' && Position + 1 < Text.size() &&
			 std::isdigit(static_cast<unsigned char>(Text[Position + 1]))))
		{
			ReadNumber();
			Push(ETokenKind::Number, Begin, Text.substr(Begin, Position - Begin));
			return true;
		}
		if (Character == '"' || Character == '\'')
		{
			return ReadQuoted(Begin, Character);
		}
		// Two-character operators are tried first, so '::' becomes one token; otherwise a single
		// character becomes the token.
		for (const std::string_view Punctuation : TwoCharPunctuation)
		{
			if (Text.compare(Position, 2, Punctuation) == 0)
			{
				Position += 2;
				Push(ETokenKind::Punctuation, Begin, std::string(Punctuation));
				return true;
			}
		}
		++Position;
		Push(ETokenKind::Punctuation, Begin, std::string(1, Character));
		return true;
	}

	void ReadNumber()
	{
		while (Position < Text.size())
		{
			const char Character = Text[Position];
			// A sign belongs to the number only right after an exponent letter, so '1.5e-3f' is
			// one token, while in '1-2' the minus ends the number. Suffix letters and digit
			// separators are consumed too, as in 1'000u.
			const bool bExponentSign = (Character == '+' || Character == '-') && Position > 0 &&
									   (Text[Position - 1] == 'e' || Text[Position - 1] == 'E' ||
										Text[Position - 1] == 'p' || Text[Position - 1] == 'P');
			if (IsIdentifierChar(Character) || Character == '.' || Character == '\'' || bExponentSign)
			{
				++Position;
				continue;
			}
			break;
		}
	}

	bool ReadQuoted(const size_t Begin, const char Quote)
	{
		++Position;
		std::string Value;
		while (Position < Text.size() && Text[Position] != Quote)
		{
			char Character = Text[Position];
			// A raw newline ends the loop early. The closing-quote check below then fails, and the
			// literal is reported as unterminated.
			if (Character == '\n')
			{
				break;
			}
			if (Character == '\\' && Position + 1 < Text.size())
			{
				++Position;
				Character = Text[Position];
				// Only backslash-n, -t, -r and -0 are translated. Any other escaped character is
				// kept as itself, so an escaped quote or backslash is stored as that plain
				// character and does not end the literal.
				switch (Character)
				{
					case 'n':
						Character = '\n';
						break;
					case 't':
						Character = '\t';
						break;
					case 'r':
						Character = '\r';
						break;
					case '0':
						Character = '\0';
						break;
					default:
						break;
				}
			}
			Value.push_back(Character);
			++Position;
		}
		if (Position >= Text.size() || Text[Position] != Quote)
		{
			Diagnostics.Error(Source.Path, TokenLine,
							  Quote == '"' ? "unterminated string literal" : "unterminated character literal");
			return false;
		}
		++Position;
		Push(Quote == '"' ? ETokenKind::String : ETokenKind::Character, Begin, std::move(Value));
		return true;
	}

	bool ReadRawString(const size_t Begin)
	{
		// On entry Position is at the opening quote. The delimiter is the text between that quote
		// and the first '(', and the literal ends only at ')' followed by the delimiter and a
		// quote.
		const size_t OpenParen = Text.find('(', Position);
		if (OpenParen == std::string::npos)
		{
			Diagnostics.Error(Source.Path, TokenLine, "malformed raw string literal");
			return false;
		}
		const std::string Delimiter = Text.substr(Position + 1, OpenParen - Position - 1);
		const std::string Terminator = ")" + Delimiter + "\"";
		const size_t Close = Text.find(Terminator, OpenParen + 1);
		if (Close == std::string::npos)
		{
			Diagnostics.Error(Source.Path, TokenLine, "unterminated raw string literal");
			return false;
		}
		std::string Value = Text.substr(OpenParen + 1, Close - OpenParen - 1);
		for (const char Character : Value)
		{
			// The literal's own newlines are added to Line, so the tokens after it keep correct
			// line numbers.
			Line += Character == '\n' ? 1 : 0;
		}
		Position = Close + Terminator.size();
		Push(ETokenKind::String, Begin, std::move(Value));
		return true;
	}

	const FHeaderSource& Source;
	// Reference into the source text, which must outlive the lexer.
	const std::string& Text;
	FDiagnostics& Diagnostics;
	std::vector<FToken> Tokens;
	size_t Position = 0;
	int32 Line = 1;
	// Line on which the token being read started; it is used for the token and for literal errors.
	int32 TokenLine = 1;
};

bool IsWordToken(const std::string& Token)
{
	// Word-like tokens begin with a letter, digit, underscore or '.', so JoinTokens keeps a number
	// such as '.5' apart from a word before it.
	return !Token.empty() && (IsIdentifierChar(Token.front()) || Token.front() == '.');
}
} // namespace

std::vector<FToken> FHeaderLexer::Tokenize(const FHeaderSource& Source, FDiagnostics& Diagnostics)
{
	return FLexer(Source, Diagnostics).Run();
}

std::string JoinTokens(const std::vector<std::string>& Tokens)
{
	std::string Joined;
	for (size_t Index = 0; Index < Tokens.size(); ++Index)
	{
		const std::string& Token = Tokens[Index];
		if (Index > 0)
		{
			const std::string& Previous = Tokens[Index - 1];
			// A space goes only between two word-like tokens and after a comma: {unsigned, int}
			// gives 'unsigned int', {TArray, <, int32, >} gives 'TArray<int32>', and {1, ",", 2}
			// gives '1, 2'.
			if ((IsWordToken(Previous) && IsWordToken(Token)) || Previous == ",")
			{
				Joined += ' ';
			}
		}
		Joined += Token;
	}
	return Joined;
}
