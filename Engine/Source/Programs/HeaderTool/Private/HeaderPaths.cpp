/*
 * Turns header paths into the strings the generator needs: paths relative to a base folder, file
 * ids, include paths, base names, module names and identifiers. Both sides of each comparison are
 * made absolute and lexically normalized first, and relative results use forward slashes so the
 * text does not depend on the platform's separator.
 */
#include "HeaderPaths.h"

#include <cctype>
#include <filesystem>
#include <vector>

namespace
{
std::filesystem::path Normalize(const std::string& Path)
{
	return std::filesystem::absolute(std::filesystem::path(Path)).lexically_normal();
}

bool IsModuleSubfolder(const std::string& Name)
{
	return Name == "Public" || Name == "Classes" || Name == "Private";
}
} // namespace

std::string FHeaderPaths::MakeRelative(const std::string& Path, const std::string& Base)
{
	const std::filesystem::path Relative = Normalize(Path).lexically_relative(Normalize(Base));
	// lexically_relative gives an empty path when no relative path can be formed, for example
	// across different roots; then only the file name is kept.
	if (Relative.empty())
	{
		return std::filesystem::path(Path).filename().generic_string();
	}
	return Relative.generic_string();
}

std::string FHeaderPaths::MakeFileId(const std::string& Path, const std::string& Root)
{
	return "FID_" + MakeIdentifier(MakeRelative(Path, Root));
}

std::string FHeaderPaths::MakeIncludePath(const std::string& Path, const std::string& ModuleDir)
{
	const std::string Relative = MakeRelative(Path, ModuleDir);
	// Only the first folder is tested: "Public/Widgets/Button.h" becomes "Widgets/Button.h", while
	// "Button.h" has no slash and stays as is.
	const size_t Slash = Relative.find('/');
	if (Slash != std::string::npos && IsModuleSubfolder(Relative.substr(0, Slash)))
	{
		return Relative.substr(Slash + 1);
	}
	return Relative;
}

std::string FHeaderPaths::GetBaseName(const std::string& Path)
{
	return std::filesystem::path(Path).stem().string();
}

std::string FHeaderPaths::GetModuleName(const std::string& Path)
{
	std::vector<std::string> Parts;
	for (const std::filesystem::path& Part : Normalize(Path).parent_path())
	{
		Parts.push_back(Part.string());
	}
	// Scans folders from the innermost outward and never tests the root part, so Parts[Index - 1]
	// is always valid; "/Src/Core/Public/Math/Vec.h" gives "Core".
	for (size_t Index = Parts.size(); Index-- > 1;)
	{
		if (IsModuleSubfolder(Parts[Index]))
		{
			return Parts[Index - 1];
		}
	}
	return Parts.empty() ? std::string() : Parts.back();
}

std::string FHeaderPaths::MakeIdentifier(const std::string& Text)
{
	std::string Identifier;
	for (const char Character : Text)
	{
		// The cast keeps chars above 127 from reaching isalnum as negative values;
		// "Public/My-File.h" becomes "Public_My_File_h".
		Identifier += std::isalnum(static_cast<unsigned char>(Character)) ? Character : '_';
	}
	return Identifier;
}
