// ConstructorHelpers::FObjectFinder and FClassFinder, used in a constructor as game classes use them.

#include "EngineTestFixture.h"

#include "Engine/StaticMesh.h"
#include "TestFinderObject.h"
#include "TestSphereActor.h"
#include "UObject/UObjectGlobals.h"

namespace
{
using FConstructorHelpers = FEngineTest;

// Constructs a finder object looking at these paths, and puts the paths back afterwards.
UTestFinderObject* ConstructFinder(const TCHAR* MeshPath, const TCHAR* ActorClassPath = TEXT("/Script/Engine.Actor"))
{
	// The guards set the static paths the constructor reads only for the length of this call; the
	// old values come back when the function returns, so one test's paths never leak into the
	// next.
	TGuardValue<FString> MeshGuard(UTestFinderObject::MeshPath, MeshPath);
	TGuardValue<FString> ClassGuard(UTestFinderObject::ActorClassPath, ActorClassPath);
	// The object is built while both guards are still alive, because the return expression is
	// evaluated before the guards are destroyed.
	return NewObject<UTestFinderObject>();
}
} // namespace

TEST_F(FConstructorHelpers, AnObjectFinderFindsAMeshByEachFormOfItsPath)
{
	// The cube is loaded directly so that each finder's result can be compared with it by
	// identity.
	UStaticMesh* const Cube =
		Cast<UStaticMesh>(StaticLoadObject(UStaticMesh::StaticClass(), nullptr, TEXT("/Engine/BasicShapes/Cube")));
	ASSERT_NE(Cube, nullptr);
	// Three spellings of one asset: the package path, the package with its object name, and the
	// class-quoted form.
	const TCHAR* const Paths[] = {
		TEXT("/Engine/BasicShapes/Cube"),
		TEXT("/Engine/BasicShapes/Cube.Cube"),
		TEXT("StaticMesh'/Engine/BasicShapes/Cube.Cube'"),
	};
	for (const TCHAR* const Path : Paths)
	{
		SCOPED_TRACE(TCHAR_TO_UTF8(Path));
		const UTestFinderObject* const Finder = ConstructFinder(Path);
		EXPECT_TRUE(Finder->bMeshFound);
		EXPECT_EQ(Finder->FoundMesh, Cube);
	}
	// Finding by any form must be silent: no line of the whole test's log may carry the error or
	// warning marker.
	for (const FString& Line : Test.GetEvents().GetLogLines())
	{
		EXPECT_FALSE(Line.Contains(TEXT(": Error: ")) || Line.Contains(TEXT(": Warning: "))) << TCHAR_TO_UTF8(*Line);
	}
}

TEST_F(FConstructorHelpers, AnObjectFinderThatFailsLogsAnErrorNamingThePathAndTheClassBeingConstructed)
{
	const UTestFinderObject* const Finder = ConstructFinder(TEXT("/Engine/BasicShapes/Pyramid"));

	EXPECT_FALSE(Finder->bMeshFound);
	EXPECT_EQ(Finder->FoundMesh, nullptr);
	// The whole line is checked: the log category, the severity, the class being constructed
	// inside the constructor prefix, and the path that failed.
	EXPECT_TRUE(Test.GetEvents().HasLogLine(TEXT(
		"LogUObjectGlobals: Error: CDO Constructor (TestFinderObject): Failed to find /Engine/BasicShapes/Pyramid")))
		<< Test.GetEvents().GetLogLines();
}

TEST_F(FConstructorHelpers, AClassFinderFindsAClassOfItsBaseAndRefusesAnyOther)
{
	const UTestFinderObject* const Found =
		ConstructFinder(TEXT("/Engine/BasicShapes/Cube"), TEXT("/Script/EngineTests.TestSphereActor"));
	EXPECT_TRUE(Found->bActorClassFound);
	EXPECT_EQ(Found->FoundActorClass, ATestSphereActor::StaticClass());

	// A static mesh class is not derived from Actor, so the class finder refuses it even though
	// the class exists.
	const UTestFinderObject* const NotAnActor =
		ConstructFinder(TEXT("/Engine/BasicShapes/Cube"), TEXT("/Script/Engine.StaticMesh"));
	EXPECT_FALSE(NotAnActor->bActorClassFound);
	EXPECT_EQ(NotAnActor->FoundActorClass, nullptr);
	EXPECT_TRUE(Test.GetEvents().HasLogLine(TEXT("Failed to find /Script/Engine.StaticMesh")))
		<< Test.GetEvents().GetLogLines();
}
