/*
 * Gathers what the type resolver needs to know about types declared outside a property: a map from
 * class name to base name, and a map of enums with their module and underlying type. A module's
 * own parsed headers are added whole. Dependency headers are only tokenized and scanned loosely
 * for UENUM declarations and class heads with a base. IsComponentClass and FindEnum answer queries
 * from these maps.
 */
#include "TypeKnowledge.h"

#include "HeaderDiagnostics.h"
#include "HeaderLexer.h"
#include "HeaderPaths.h"

namespace
{
bool IsApiMacroName(const std::string& Name)
{
	// The length test excludes a bare "_API"; ENGINE_API, for example, matches.
	return Name.size() > 4 && Name.ends_with("_API");
}

// Just past the parenthesis that closes the one at Index (or at the end).
size_t SkipParentheses(const std::vector<FToken>& Tokens, size_t Index)
{
	// Index should be on an '(', and depth returns to zero at its matching ')'. If the list never
	// closes, the end position is returned.
	int32 Depth = 0;
	for (; Index < Tokens.size() && !Tokens[Index].IsEnd(); ++Index)
	{
		Depth += Tokens[Index].Is("(") ? 1 : (Tokens[Index].Is(")") ? -1 : 0);
		if (Depth == 0)
		{
			return Index + 1;
		}
	}
	return Index;
}
} // namespace

void FTypeKnowledge::AddClass(const std::string& Name, const std::string& BaseName)
{
	// emplace keeps the first registration, so a later duplicate class name does not change the
	// recorded base; AddEnum behaves the same way.
	BaseOf.emplace(Name, BaseName);
}

void FTypeKnowledge::AddEnum(const FKnownEnum& Enum)
{
	Enums.emplace(Enum.Name, Enum);
}

void FTypeKnowledge::AddModuleHeader(const FHeaderModel& Header, const std::string& ModuleName)
{
	for (const FClassModel& Class : Header.Classes)
	{
		AddClass(Class.Name, Class.BaseName);
	}
	for (const FEnumModel& Enum : Header.Enums)
	{
		AddEnum(FKnownEnum{Enum.Name, ModuleName, Enum.UnderlyingType});
	}
}

void FTypeKnowledge::AddDependencyHeader(const FHeaderSource& Header)
{
	// Problems in another module's header are that module's to report.
	FDiagnostics Ignored;
	const std::vector<FToken> Tokens = FHeaderLexer::Tokenize(Header, Ignored);
	const std::string ModuleName = FHeaderPaths::GetModuleName(Header.Path);
	size_t Index = 0;
	// At clamps positions to the last token, so lookahead past the end keeps returning that token
	// and the IsEnd test stops the scan.
	const auto At = [&Tokens](const size_t Position) -> const FToken&
	{
		return Tokens[std::min(Position, Tokens.size() - 1)];
	};
	while (!At(Index).IsEnd())
	{
		const FToken& Token = At(Index);
		if (Token.IsIdentifier("UENUM") && At(Index + 1).Is("("))
		{
			// After the UENUM(...) arguments the scan expects enum [class|struct] Name; anything
			// else resumes scanning from that token.
			Index = SkipParentheses(Tokens, Index + 1);
			if (!At(Index).IsIdentifier("enum"))
			{
				continue;
			}
			Index += (At(Index + 1).IsIdentifier("class") || At(Index + 1).IsIdentifier("struct")) ? 2 : 1;
			if (!At(Index).IsIdentifier())
			{
				continue;
			}
			FKnownEnum Enum{At(Index).Text, ModuleName, std::string()};
			++Index;
			if (At(Index).Is(":"))
			{
				std::vector<std::string> Underlying;
				// The underlying type is every token up to the body or ';', joined. For example,
				// "enum class EMode : uint8 {" records EMode with "uint8".
				for (++Index; !At(Index).IsEnd() && !At(Index).Is("{") && !At(Index).Is(";"); ++Index)
				{
					Underlying.push_back(At(Index).Text);
				}
				Enum.UnderlyingType = JoinTokens(Underlying);
			}
			AddEnum(Enum);
			continue;
		}
		if (Token.IsIdentifier("enum"))
		{
			// "enum class E : uint8" is not a class with a base.
			Index += (At(Index + 1).IsIdentifier("class") || At(Index + 1).IsIdentifier("struct")) ? 3 : 2;
			continue;
		}
		if (Token.IsIdentifier("class") || Token.IsIdentifier("struct"))
		{
			size_t Position = Index + 1;
			// API macros are skipped only when another identifier follows, so "class ENGINE_API
			// UFoo : public UBar" records UFoo.
			while (At(Position).IsIdentifier() && IsApiMacroName(At(Position).Text) && At(Position + 1).IsIdentifier())
			{
				++Position;
			}
			if (At(Position).IsIdentifier())
			{
				const std::string Name = At(Position).Text;
				++Position;
				if (At(Position).IsIdentifier("final"))
				{
					++Position;
				}
				// Only a ':' records a class, so a forward declaration like "class UFoo;"
				// registers nothing.
				if (At(Position).Is(":"))
				{
					++Position;
					while (At(Position).IsIdentifier("public") || At(Position).IsIdentifier("protected") ||
						   At(Position).IsIdentifier("private") || At(Position).IsIdentifier("virtual"))
					{
						++Position;
					}
					if (At(Position).IsIdentifier())
					{
						std::string BaseName = At(Position).Text;
						// For a qualified base such as Outer::UBar, only the last part, UBar, is
						// kept.
						while (At(Position + 1).Is("::") && At(Position + 2).IsIdentifier())
						{
							Position += 2;
							BaseName = At(Position).Text;
						}
						AddClass(Name, BaseName);
					}
				}
			}
			// Scanning resumes after the consumed tokens, which is at least one token ahead.
			Index = Position;
			continue;
		}
		++Index;
	}
}

bool FTypeKnowledge::IsComponentClass(const std::string& Name) const
{
	std::string Current = Name;
	// The bound guards against a cycle in hand-written headers.
	for (size_t Step = 0; Step <= BaseOf.size(); ++Step)
	{
		// Walks up the base chain. UMyComp with base UMeshComp, whose base is UActorComponent,
		// returns true on the third check, and UActorComponent itself also counts.
		if (Current == "UActorComponent")
		{
			return true;
		}
		const auto Found = BaseOf.find(Current);
		// An unregistered class, or one with an empty base, ends the chain without reaching
		// UActorComponent.
		if (Found == BaseOf.end() || Found->second.empty())
		{
			return false;
		}
		Current = Found->second;
	}
	return false;
}

const FKnownEnum* FTypeKnowledge::FindEnum(const std::string& Name) const
{
	const auto Found = Enums.find(Name);
	return Found != Enums.end() ? &Found->second : nullptr;
}
