// The module library's own unit: its initializer entry, module objects and allocation operators.

#include <gtest/gtest.h>

#include <dlfcn.h>

#include "CoreMinimal.h"
#include "Modules/ModuleManager.h"

namespace
{
	// The module library as this process already holds it (the test program links it).
	void* KorvaneLibrary()
	{
		Dl_info Info{};
		void* const AnyModuleSymbol = dlsym(RTLD_DEFAULT, "ThisIsAnUnrealEngineModule");
		if (AnyModuleSymbol == nullptr || dladdr(AnyModuleSymbol, &Info) == 0)
		{
			return nullptr;
		}
		return dlopen(Info.dli_fname, RTLD_NOW | RTLD_NOLOAD);
	}
} // namespace

TEST(KorvaneModuleUnit, InitializerEntryIsRegisteredUnderTheModuleName)
{
	const FInitializeModuleFunctionPtr Initializer = FModuleInitializerEntry::FindModule(TEXT("Korvane"));
	ASSERT_NE(Initializer, nullptr);

	// Each call creates a new default game-module object, which the caller owns.
	IModuleInterface* const First = Initializer();
	IModuleInterface* const Second = Initializer();
	ASSERT_NE(First, nullptr);
	ASSERT_NE(Second, nullptr);
	EXPECT_NE(First, Second);
	EXPECT_TRUE(First->IsGameModule());
	delete First;
	delete Second;
}

TEST(KorvaneModuleUnit, AllocationOperatorsServeZeroBytesAsOne)
{
	void* const Library = KorvaneLibrary();
	ASSERT_NE(Library, nullptr);

	using FNew = void* (*)(size_t);
	using FDelete = void (*)(void*);
	const FNew ModuleNew = reinterpret_cast<FNew>(dlsym(Library, "_Znwm"));
	const FDelete ModuleDelete = reinterpret_cast<FDelete>(dlsym(Library, "_ZdlPv"));
	ASSERT_NE(ModuleNew, nullptr);
	ASSERT_NE(ModuleDelete, nullptr);

	void* const Block = ModuleNew(0);
	ASSERT_NE(Block, nullptr);
	EXPECT_EQ(reinterpret_cast<uintptr_t>(Block) % 16, 0u);
	*static_cast<uint8*>(Block) = 0x5A; // one usable byte
	ModuleDelete(Block);
	dlclose(Library);
}
