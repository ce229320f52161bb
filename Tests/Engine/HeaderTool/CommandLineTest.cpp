// The HeaderTool command line and the names derived from header paths.
#include <gtest/gtest.h>

#include "HeaderPaths.h"
#include "HeaderToolCommandLine.h"

TEST(HeaderToolCommandLine, ReadsEveryOptionInEitherForm)
{
	FHeaderToolCommandLine CommandLine;
	std::string Error;
	// An option takes its value as the next argument or after '='. --depends may repeat and keeps
	// its order, and arguments that are not options are headers.
	ASSERT_TRUE(FHeaderToolCommandLine::Parse({"--module", "Engine", "--package=/Script/Engine", "--module-dir",
											   "Engine/Source/Runtime/Engine", "--output", "Build/Generated/Engine",
											   "--depends", "Engine/Source/Runtime/CoreUObject/Public",
											   "--depends=Extra.h", "Public/A.h", "Public/B.h"},
											  CommandLine, Error))
		<< Error;
	EXPECT_EQ(CommandLine.Module.Name, "Engine");
	EXPECT_EQ(CommandLine.Module.Package, "/Script/Engine");
	EXPECT_EQ(CommandLine.Module.ModuleDir, "Engine/Source/Runtime/Engine");
	// No root was given, so it defaults to ".".
	EXPECT_EQ(CommandLine.Module.RootDir, ".");
	EXPECT_EQ(CommandLine.OutputDir, "Build/Generated/Engine");
	EXPECT_EQ(CommandLine.Depends, (std::vector<std::string>{"Engine/Source/Runtime/CoreUObject/Public", "Extra.h"}));
	EXPECT_EQ(CommandLine.Headers, (std::vector<std::string>{"Public/A.h", "Public/B.h"}));
	// The API macro is the module name in upper case with _API appended.
	EXPECT_EQ(CommandLine.Module.GetApiMacro(), "ENGINE_API");
	// After the "Z_Construct_UPackage_" prefix, each '/' of "/Script/Engine" becomes '_'.
	EXPECT_EQ(CommandLine.Module.GetPackageConstructName(), "Z_Construct_UPackage__Script_Engine");
}

TEST(HeaderToolCommandLine, RejectsIncompleteOrUnknownArguments)
{
	struct FCase
	{
		std::vector<std::string> Arguments;
		const char* Error;
	};
	// Each case breaks one rule. The third ends with --output and no value. The fourth also lacks
	// --package and --output yet reports the unknown option, so unknown options are caught before
	// required ones are checked.
	const FCase Cases[] = {
		{{"--module", "M", "--package", "/Script/M", "--module-dir", "D", "--output", "O"}, "no header to read"},
		{{"--package", "/Script/M", "--module-dir", "D", "--output", "O", "A.h"}, "missing option '--module'"},
		{{"--module", "M", "--package", "/Script/M", "--module-dir", "D", "--output"},
		 "option '--output' needs a value"},
		{{"--module", "M", "--verbose", "A.h"}, "unknown option '--verbose'"},
	};
	for (const FCase& Case : Cases)
	{
		FHeaderToolCommandLine CommandLine;
		std::string Error;
		EXPECT_FALSE(FHeaderToolCommandLine::Parse(Case.Arguments, CommandLine, Error));
		EXPECT_EQ(Error, Case.Error);
	}
}

TEST(HeaderToolPaths, DerivesIdsAndIncludePathsFromTheHeaderPath)
{
	// The id is "FID_" plus the path below the root, with '/' and '.' turned into '_'.
	EXPECT_EQ(FHeaderPaths::MakeFileId("/repo/Source/Korvane/STGGameDirector.h", "/repo"),
			  "FID_Source_Korvane_STGGameDirector_h");
	// A "./" segment in the path and a trailing slash on the root change nothing.
	EXPECT_EQ(FHeaderPaths::MakeFileId("/repo/./Engine/Source/Runtime/Engine/Public/GameFramework/Actor.h", "/repo/"),
			  "FID_Engine_Source_Runtime_Engine_Public_GameFramework_Actor_h");
	// The include path drops the module dir and its Public folder, while MakeRelative below keeps
	// Public.
	EXPECT_EQ(FHeaderPaths::MakeIncludePath("/repo/Engine/Source/Runtime/Engine/Public/GameFramework/Actor.h",
											"/repo/Engine/Source/Runtime/Engine"),
			  "GameFramework/Actor.h");
	EXPECT_EQ(FHeaderPaths::MakeRelative("/repo/Engine/Source/Runtime/Engine/Public/GameFramework/Actor.h",
										 "/repo/Engine/Source/Runtime/Engine"),
			  "Public/GameFramework/Actor.h");
	EXPECT_EQ(FHeaderPaths::MakeIncludePath("/repo/Source/Korvane/STGEnemy.h", "/repo/Source/Korvane"), "STGEnemy.h");
	// The module name comes from the folder layout: engine runtime, plugin and game source each
	// give the module folder's name.
	EXPECT_EQ(FHeaderPaths::GetModuleName("/repo/Engine/Source/Runtime/Engine/Public/Components/SphereComponent.h"),
			  "Engine");
	EXPECT_EQ(FHeaderPaths::GetModuleName("/repo/Engine/Source/Plugins/EnhancedInput/Public/InputAction.h"),
			  "EnhancedInput");
	EXPECT_EQ(FHeaderPaths::GetModuleName("/repo/Source/Korvane/STGEnemy.h"), "Korvane");
	// Both the directory and the extension are dropped.
	EXPECT_EQ(FHeaderPaths::GetBaseName("Source/Korvane/STGEnemy.h"), "STGEnemy");
}
