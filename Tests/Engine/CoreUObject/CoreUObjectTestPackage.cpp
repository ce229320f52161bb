// Written by hand in the shape HeaderTool generates for a package unit (<Module>.init.gen.cpp).
#include "UObject/GeneratedCppIncludes.h"

PRAGMA_DISABLE_DEPRECATION_WARNINGS
void EmptyLinkFunctionForGeneratedCodeCoreUObjectTests_init() {}
static FPackageRegistrationInfo Z_Registration_Info_UPackage__Script_CoreUObjectTests;
FORCENOINLINE UPackage* Z_Construct_UPackage__Script_CoreUObjectTests()
{
	// The package is built on the first call only; every later call returns the same object,
	// including calls from the test classes, the enum and FCoreTestHit, which all use this package
	// as their outer.
	if (!Z_Registration_Info_UPackage__Script_CoreUObjectTests.OuterSingleton)
	{
		static const UECodeGen_Private::FPackageParams PackageParams = {
			"/Script/CoreUObjectTests", nullptr, 0, PKG_CompiledIn | 0x00000000, 0x1A2B3C4D, 0x5E6F7A8B,
		};
		UECodeGen_Private::ConstructUPackage(Z_Registration_Info_UPackage__Script_CoreUObjectTests.OuterSingleton,
											 PackageParams);
	}
	return Z_Registration_Info_UPackage__Script_CoreUObjectTests.OuterSingleton;
}
// This object is built during static initialization and queues the package's construct function
// under "/Script/CoreUObjectTests" for the engine's compiled-in processing.
static FRegisterCompiledInInfo Z_CompiledInDeferPackage_UPackage__Script_CoreUObjectTests(
	Z_Construct_UPackage__Script_CoreUObjectTests, TEXT("/Script/CoreUObjectTests"),
	Z_Registration_Info_UPackage__Script_CoreUObjectTests,
	CONSTRUCT_RELOAD_VERSION_INFO(FPackageReloadVersionInfo, 0x1A2B3C4D, 0x5E6F7A8B));
PRAGMA_ENABLE_DEPRECATION_WARNINGS
