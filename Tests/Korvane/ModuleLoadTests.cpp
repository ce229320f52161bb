// Loading the game module by name, as the launcher does: the library registers its package and classes,
// records the build-target name, and its initializer entry lives exactly as long as the library.
// Like the launcher, the program links the engine modules itself, so the module library is the only
// one it opens and can close again.

#include <gtest/gtest.h>

#include "CoreMinimal.h"
#include "GenericPlatform/GenericPlatformMisc.h"
#include "GameFramework/Actor.h"
#include "Modules/ModuleManager.h"
#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

namespace
{
	IModuleInterface* LoadKorvane()
	{
		FModuleManager::Get().AddModuleSearchPath(TEXT(KORVANE_BINARIES_DIR));
		return FModuleManager::Get().LoadModule(TEXT("Korvane"));
	}
} // namespace

TEST(KorvaneModuleLoad, RegistersPackageClassesAndTargetName)
{
	ASSERT_EQ(FindObject<UClass>(nullptr, TEXT("/Script/Korvane.STGGameDirector")), nullptr);

	IModuleInterface* const Module = LoadKorvane();
	ASSERT_NE(Module, nullptr);
	EXPECT_TRUE(Module->IsGameModule());

	UPackage* const Package = FindObject<UPackage>(nullptr, TEXT("/Script/Korvane"));
	ASSERT_NE(Package, nullptr);
	EXPECT_EQ(Package->GetPackageFlags(), PKG_CompiledIn);

	UClass* const Director = FindObject<UClass>(nullptr, TEXT("/Script/Korvane.STGGameDirector"));
	ASSERT_NE(Director, nullptr);
	EXPECT_EQ(Director->GetOuter(), Package);
	EXPECT_EQ(Director->GetSuperClass(), AActor::StaticClass());
	EXPECT_TRUE(Director->HasAnyClassFlags(CLASS_Constructed));
	EXPECT_NE(Director->GetDefaultObject(false), nullptr);

	EXPECT_STREQ(FGenericPlatformMisc::GetUBTTargetName(), TEXT("KorvaneEditor"));
}

TEST(KorvaneModuleLoad, UnloadingDestroysTheInitializerEntry)
{
	ASSERT_NE(LoadKorvane(), nullptr);
	EXPECT_NE(FModuleInitializerEntry::FindModule(TEXT("Korvane")), nullptr);

	FModuleManager::Get().UnloadModule(TEXT("Korvane"));

	EXPECT_FALSE(FModuleManager::Get().IsModuleLoaded(TEXT("Korvane")));
	EXPECT_EQ(FModuleInitializerEntry::FindModule(TEXT("Korvane")), nullptr);
}
