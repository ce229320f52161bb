// Turns the type of a property or parameter, as written, into a property kind.
#pragma once

#include "ReflectionModel.h"
#include "TypeKnowledge.h"

#include <string>
#include <vector>

class FTypeResolver
{
public:
	explicit FTypeResolver(const FTypeKnowledge& InKnowledge);

	// TypeTokens hold no const and no trailing '&'. On failure OutError says what is wrong with the type.
	bool Resolve(const std::vector<std::string>& TypeTokens, FPropertyType& OutType, std::string& OutError) const;

	static bool IsObjectClassName(const std::string& Name);

private:
	bool ResolveSingle(const std::string& Name, FPropertyType& OutType, std::string& OutError) const;
	bool ResolveEnum(const std::string& Name, bool bAsByte, FPropertyType& OutType, std::string& OutError) const;

	const FTypeKnowledge& Knowledge;
};

// The numeric kind of an enum's underlying type name ("uint8" is Byte); false for other names.
bool GetUnderlyingKind(const std::string& TypeName, EPropertyKind& OutKind);
