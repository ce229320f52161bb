/*
 * Query helpers over the parsed reflection model. They mask class flags to the compiled-in set,
 * list a class's functions by name, look up classes and enums in a header by name, and derive a
 * module's API macro and package construct function name.
 */
#include "ReflectionModel.h"

#include "ReflectionFlags.h"

#include <algorithm>
#include <cctype>

uint32 FClassModel::GetCompiledInFlags() const
{
	// Only the bits in CompiledInClassFlagsMask survive; any other bits set by specifiers are
	// dropped.
	return ClassFlags & CompiledInClassFlagsMask;
}

std::vector<const FFunctionModel*> FClassModel::GetSortedFunctions() const
{
	std::vector<const FFunctionModel*> Sorted;
	for (const FFunctionModel& Function : Functions)
	{
		// The pointers refer into Functions, so they stay valid only while that vector is
		// unchanged.
		Sorted.push_back(&Function);
	}
	std::sort(Sorted.begin(), Sorted.end(),
			  [](const FFunctionModel* A, const FFunctionModel* B) { return A->Name < B->Name; });
	return Sorted;
}

const FClassModel* FHeaderModel::FindClass(const std::string& Name) const
{
	const auto Found =
		std::find_if(Classes.begin(), Classes.end(), [&Name](const FClassModel& Class) { return Class.Name == Name; });
	// Linear search returning the first class with exactly that name, or nullptr; FindEnum behaves
	// the same way.
	return Found != Classes.end() ? &*Found : nullptr;
}

const FEnumModel* FHeaderModel::FindEnum(const std::string& Name) const
{
	const auto Found =
		std::find_if(Enums.begin(), Enums.end(), [&Name](const FEnumModel& Enum) { return Enum.Name == Name; });
	return Found != Enums.end() ? &*Found : nullptr;
}

std::string FModuleInfo::GetApiMacro() const
{
	std::string Macro;
	for (const char Character : Name)
	{
		// Each byte is upper-cased through unsigned char, so "Engine" gives "ENGINE_API".
		Macro += static_cast<char>(std::toupper(static_cast<unsigned char>(Character)));
	}
	return Macro + "_API";
}

std::string FModuleInfo::GetPackageConstructName() const
{
	std::string Name = "Z_Construct_UPackage_";
	for (const char Character : Package)
	{
		// Slashes become underscores, so "/Script/Engine" gives
		// "Z_Construct_UPackage__Script_Engine".
		Name += Character == '/' ? '_' : Character;
	}
	return Name;
}
