// Content that no designer means but a careless or hostile file can hold: chains of assets naming each other
// without end, and bytes that are no text.

#include "ContentTestFixture.h"

#include "Content/ContentLoader.h"
#include "TestRecordingActor.h"
#include "UObject/UObjectGlobals.h"

#include <filesystem>
#include <fstream>
#include <string>

using namespace std::string_literals;

namespace
{
using FContentLimits = FContentTest;

// Editor subclasses BP_Chain0 ... BP_Chain<Links - 1>, each the parent of the one before; the last derives
// from a native class and sets a default the whole chain inherits.
void WriteClassChain(FTestContentProject& Project, const int32 Links)
{
	for (int32 Index = 0; Index < Links; ++Index)
	{
		const FString Parent =
			Index + 1 < Links
				? FString::Printf(TEXT("\"/Game/Chain/BP_Chain%d\""), Index + 1)
				: FString(TEXT("\"/Script/EngineTests.TestRecordingActor\", \"Defaults\": { \"Count\": 7 }"));
		Project.WriteContentFile(FString::Printf(TEXT("Chain/BP_Chain%d.json"), Index),
								 FString::Printf(TEXT("{ \"Kind\": \"Class\", \"Parent\": %s }"), *Parent));
	}
}

// A content file with exactly these bytes, NULs included.
void WriteContentBytes(const FTestContentProject& Project, const FString& RelativePath, const std::string& Bytes)
{
	const std::filesystem::path Path = TCHAR_TO_UTF8(*(Project.GetContentDir() + RelativePath));
	std::filesystem::create_directories(Path.parent_path());
	std::ofstream(Path, std::ios::binary) << Bytes;
}
} // namespace

TEST_F(FContentLimits, AChainOfParentsAsDeepAsTheLimitLoads)
{
	WriteClassChain(Project, FContentLoader::MaxLoadDepth);
	FString Error;
	UClass* const Class = FContentLoader::LoadClassByPath(TEXT("/Game/Chain/BP_Chain0"), nullptr, Error);
	ASSERT_NE(Class, nullptr) << *Error;
	EXPECT_STREQ(*Class->GetName(), "BP_Chain0_C");
	ASSERT_TRUE(Class->IsChildOf(ATestRecordingActor::StaticClass()));
	EXPECT_EQ(Cast<ATestRecordingActor>(Class->GetDefaultObject())->Count, 7) << "the last parent's default";
}

TEST_F(FContentLimits, ADeeperChainIsCutOffNamingTheFileAndTheDepthAndLeavesNothing)
{
	// Far longer than the limit: only the files up to it are ever read, so the stack stays bounded.
	for (const int32 Links : {FContentLoader::MaxLoadDepth + 1, 5000})
	{
		SCOPED_TRACE(Links);
		FTestContentProject ChainProject;
		WriteClassChain(ChainProject, Links);
		FString Error;
		EXPECT_EQ(FContentLoader::LoadClassByPath(TEXT("/Game/Chain/BP_Chain0"), nullptr, Error), nullptr);
		const FString Expected = FString::Printf(
			TEXT("cannot load '/Game/Chain/BP_Chain0': Content/Chain/BP_Chain%d.json: cut off at depth %d: assets "
				 "load one inside another at most %d deep (named by /Game/Chain/BP_Chain%d, in a chain from "
				 "/Game/Chain/BP_Chain0)"),
			FContentLoader::MaxLoadDepth, FContentLoader::MaxLoadDepth + 1, FContentLoader::MaxLoadDepth,
			FContentLoader::MaxLoadDepth - 1);
		EXPECT_STREQ(*Error, *Expected);
		EXPECT_EQ(StaticFindObject(UClass::StaticClass(), nullptr, TEXT("/Game/Chain/BP_Chain0.BP_Chain0_C")), nullptr);

		// The next load starts from depth 0 again.
		WriteClassChain(ChainProject, 2);
		EXPECT_NE(FContentLoader::LoadClassByPath(TEXT("/Game/Chain/BP_Chain0"), nullptr, Error), nullptr) << *Error;
	}
}

TEST_F(FContentLimits, ANulByteIsRefusedAtItsLineAndColumn)
{
	struct FCase
	{
		const char* Name;
		std::string Bytes;
		const char* Expected;
	};
	const std::string Level = "{\n\t\"Kind\": \"Level\"\n}\n";
	const FCase Cases[] = {
		{"after the level", Level + "\0 garbage"s, "Content/Maps/Nul.json:4:1: a NUL byte"},
		{"inside a string", "{\n\t\"Kind\": \"Lev\0el\"\n}\n"s, "Content/Maps/Nul.json:2:14: a NUL byte"},
		{"after a wide character", "{ \"K\xC3\xA9\0\": 1 }"s, "Content/Maps/Nul.json:1:6: a NUL byte"},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FTestContentProject NulProject;
		WriteContentBytes(NulProject, TEXT("Maps/Nul.json"), Case.Bytes);
		FString Error;
		EXPECT_FALSE(Test.OpenLevel(TEXT("/Game/Maps/Nul"), &Error));
		EXPECT_TRUE(Error.StartsWith(Case.Expected, ESearchCase::CaseSensitive)) << *Error;
	}
	EXPECT_EQ(Test.GetWorld()->GetActorCount(), 0);
}
