/*
 * Turns the tokens of a property's written type into an FPropertyType, or into an error message.
 * Elaborated keywords are dropped first. Then a single name, a Name* pointer, or a one-argument
 * TObjectPtr, TSubclassOf or TEnumAsByte template is recognized; other shapes are rejected. Basic
 * types come from a fixed table, other names are classified by their U, A, F or E prefix, and the
 * type knowledge supplies component status and enum details.
 */
#include "TypeResolver.h"

#include "HeaderLexer.h"

#include <algorithm>
#include <cctype>

namespace
{
struct FNamedKind
{
	std::string_view Name;
	EPropertyKind Kind;
};

// These names resolve before any prefix rule, so FString, FName and FText are never taken as
// structs.
constexpr FNamedKind BasicTypes[] = {
	{"bool", EPropertyKind::Bool},	   {"uint8", EPropertyKind::Byte},	  {"int8", EPropertyKind::Int8},
	{"int16", EPropertyKind::Int16},   {"int32", EPropertyKind::Int},	  {"int64", EPropertyKind::Int64},
	{"uint16", EPropertyKind::UInt16}, {"uint32", EPropertyKind::UInt32}, {"uint64", EPropertyKind::UInt64},
	{"float", EPropertyKind::Float},   {"double", EPropertyKind::Double}, {"FString", EPropertyKind::Str},
	{"FName", EPropertyKind::Name},	   {"FText", EPropertyKind::Text},
};

// The types allowed as an enum's fixed underlying type. Each one also appears in BasicTypes, which
// supplies its kind.
constexpr std::string_view UnderlyingTypes[] = {"uint8", "int8",   "int16",	 "int32",
												"int64", "uint16", "uint32", "uint64"};

// Plain C++ integer words are rejected with a hint to use sized types instead.
constexpr std::string_view PlainCppNumbers[] = {"int", "unsigned", "signed", "short", "long", "char", "size_t"};

bool HasPrefix(const std::string& Name, const char Prefix)
{
	// A prefix counts only when an uppercase letter follows it: UObject and AActor match, while
	// Uber and a lone U do not.
	return Name.size() >= 2 && Name[0] == Prefix && std::isupper(static_cast<unsigned char>(Name[1]));
}
} // namespace

bool GetUnderlyingKind(const std::string& TypeName, EPropertyKind& OutKind)
{
	// Names outside UnderlyingTypes, including an enum recorded with no underlying type, return
	// false and leave OutKind unchanged.
	if (std::find(std::begin(UnderlyingTypes), std::end(UnderlyingTypes), TypeName) == std::end(UnderlyingTypes))
	{
		return false;
	}
	for (const FNamedKind& Basic : BasicTypes)
	{
		if (Basic.Name == TypeName)
		{
			OutKind = Basic.Kind;
			return true;
		}
	}
	return false;
}

FTypeResolver::FTypeResolver(const FTypeKnowledge& InKnowledge) : Knowledge(InKnowledge) {}

bool FTypeResolver::IsObjectClassName(const std::string& Name)
{
	return HasPrefix(Name, 'U') || HasPrefix(Name, 'A');
}

bool FTypeResolver::Resolve(const std::vector<std::string>& WrittenTokens, FPropertyType& OutType,
							std::string& OutError) const
{
	// "class UStaticMeshComponent*" names the same type as "UStaticMeshComponent*".
	std::vector<std::string> Tokens;
	for (const std::string& Token : WrittenTokens)
	{
		if (Token != "class" && Token != "struct" && Token != "enum")
		{
			Tokens.push_back(Token);
		}
	}
	const std::string Written = JoinTokens(Tokens);
	// OutType is reset so no field from an earlier call survives. CppType keeps the written text
	// without the elaborated keywords.
	OutType = FPropertyType();
	OutType.CppType = Written;

	if (Tokens.size() == 1)
	{
		return ResolveSingle(Tokens[0], OutType, OutError);
	}
	// A raw pointer to a U- or A-prefixed class, such as UStaticMeshComponent*, becomes an Object
	// whose component flag comes from the base chain.
	if (Tokens.size() == 2 && Tokens[1] == "*" && IsObjectClassName(Tokens[0]))
	{
		OutType.Kind = EPropertyKind::Object;
		OutType.TypeName = Tokens[0];
		OutType.bComponent = Knowledge.IsComponentClass(Tokens[0]);
		return true;
	}
	// Only a single-token template argument is accepted; nested or qualified arguments fall
	// through to the error.
	if (Tokens.size() == 4 && Tokens[1] == "<" && Tokens[3] == ">")
	{
		const std::string& Template = Tokens[0];
		const std::string& Argument = Tokens[2];
		if ((Template == "TObjectPtr" || Template == "TSubclassOf") && IsObjectClassName(Argument))
		{
			OutType.Kind = Template == "TObjectPtr" ? EPropertyKind::Object : EPropertyKind::Class;
			OutType.TypeName = Argument;
			OutType.bObjectPtr = Template == "TObjectPtr";
			// TSubclassOf yields a Class kind that is never marked as a component.
			OutType.bComponent = OutType.bObjectPtr && Knowledge.IsComponentClass(Argument);
			return true;
		}
		if (Template == "TEnumAsByte")
		{
			return ResolveEnum(Argument, true, OutType, OutError);
		}
	}
	OutError = "unsupported type '" + Written + "'";
	return false;
}

bool FTypeResolver::ResolveSingle(const std::string& Name, FPropertyType& OutType, std::string& OutError) const
{
	// The order matters: basic names first, then plain C++ number words, E enums, F structs, and
	// finally a bare U or A class, which is rejected with a hint to use a pointer.
	for (const FNamedKind& Basic : BasicTypes)
	{
		if (Basic.Name == Name)
		{
			OutType.Kind = Basic.Kind;
			return true;
		}
	}
	if (std::find(std::begin(PlainCppNumbers), std::end(PlainCppNumbers), Name) != std::end(PlainCppNumbers))
	{
		OutError = "unsupported type '" + Name + "' (use a sized type such as int32, uint8 or int64)";
		return false;
	}
	if (HasPrefix(Name, 'E'))
	{
		return ResolveEnum(Name, false, OutType, OutError);
	}
	if (HasPrefix(Name, 'F'))
	{
		OutType.Kind = EPropertyKind::Struct;
		OutType.TypeName = Name;
		return true;
	}
	if (IsObjectClassName(Name))
	{
		OutError = "unsupported type '" + Name + "' (objects are held by pointer: '" + Name + "*')";
		return false;
	}
	OutError = "unsupported type '" + Name + "'";
	return false;
}

bool FTypeResolver::ResolveEnum(const std::string& Name, const bool bAsByte, FPropertyType& OutType,
								std::string& OutError) const
{
	const FKnownEnum* Enum = Knowledge.FindEnum(Name);
	if (!Enum)
	{
		OutError = "unknown enum '" + Name + "' (not declared by a UENUM in this module or its --depends headers)";
		return false;
	}
	OutType.TypeName = Name;
	OutType.EnumModule = Enum->Module;
	// TEnumAsByte stores the enum as a byte kind and skips the underlying-type check, so it also
	// accepts enums with no fixed type.
	if (bAsByte)
	{
		OutType.Kind = EPropertyKind::Byte;
		OutType.bEnumAsByte = true;
		return true;
	}
	EPropertyKind UnderlyingKind = EPropertyKind::Byte;
	// For "enum class EMode : int32" the kind becomes Enum with underlying Int. An enum whose type
	// is outside the allowed list is rejected.
	if (!GetUnderlyingKind(Enum->UnderlyingType, UnderlyingKind))
	{
		OutError = "enum '" + Name + "' without a fixed underlying type (hold it as TEnumAsByte<" + Name + ">)";
		return false;
	}
	OutType.Kind = EPropertyKind::Enum;
	OutType.UnderlyingKind = UnderlyingKind;
	return true;
}
