// The names the generated code derives from a header's path.
#pragma once

#include <string>

struct FHeaderPaths
{
	// Path relative to Base, with forward slashes ("Public/GameFramework/Actor.h").
	static std::string MakeRelative(const std::string& Path, const std::string& Base);
	// "Source/Korvane/STGGameDirector.h" from Root becomes "FID_Source_Korvane_STGGameDirector_h".
	static std::string MakeFileId(const std::string& Path, const std::string& Root);
	// Relative to the module's Public/, Classes/ or Private/ folder when the header is in one, else to
	// the module folder: the path an #include names the header by.
	static std::string MakeIncludePath(const std::string& Path, const std::string& ModuleDir);
	// "STGGameDirector" for ".../STGGameDirector.h".
	static std::string GetBaseName(const std::string& Path);
	// The module a header of another module belongs to: the folder above its Public/, Classes/ or
	// Private/ folder, or else the folder that holds it.
	static std::string GetModuleName(const std::string& Path);
	// Every character that is not a letter or a digit becomes '_'.
	static std::string MakeIdentifier(const std::string& Text);
};
