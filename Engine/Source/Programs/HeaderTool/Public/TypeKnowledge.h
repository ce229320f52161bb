// What the tool knows about types declared outside the header it reads: the class hierarchy (to tell
// components apart) and the reflected enums, from the module's own headers and the --depends headers.
#pragma once

#include "HeaderSource.h"
#include "ReflectionModel.h"

#include <map>
#include <string>

struct FKnownEnum
{
	std::string Name;
	std::string Module;
	// Empty for an enum declared without a fixed underlying type.
	std::string UnderlyingType;
};

class FTypeKnowledge
{
public:
	// The first declaration of a name wins, so the module's own headers are added first.
	void AddClass(const std::string& Name, const std::string& BaseName);
	void AddEnum(const FKnownEnum& Enum);

	void AddModuleHeader(const FHeaderModel& Header, const std::string& ModuleName);
	// Reads another module's header leniently, for knowledge only: every "class/struct X : public Y"
	// line and every UENUM. Nothing in it is an error.
	void AddDependencyHeader(const FHeaderSource& Header);

	// Derives from UActorComponent (or is it). A class whose chain reaches an unknown base is not.
	bool IsComponentClass(const std::string& Name) const;
	const FKnownEnum* FindEnum(const std::string& Name) const;

private:
	std::map<std::string, std::string> BaseOf;
	std::map<std::string, FKnownEnum> Enums;
};
