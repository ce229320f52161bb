// The enemy spawner's reflected class as the editor and visual scripts see it.

#include <gtest/gtest.h>

#include "RegistrationExpectations.h"
#include "STGEnemy.h"
#include "STGEnemySpawner.h"
#include "UObject/Class.h"
#include "UObject/UnrealType.h"
#include "UObject/UObjectGlobals.h"

namespace
{
using FEnemySpawnerRegistration = TClassRegistrationTest<ASTGEnemySpawner>;
} // namespace

// Apart from the class checks, the spawner exposes no function to reflection, and its SpawnEnemy
// is plain C++ that cannot be found by name.
TEST_F(FEnemySpawnerRegistration, IsAPlaceableActorClassFoundByItsReflectedName)
{
	UClass* const Class = ClassUnderTest();
	ExpectModuleClass(Class, {TEXT("STGEnemySpawner"), &AActor::StaticClass, TEXT("Engine")});
	// An empty native lookup table means no reflected native functions at all.
	EXPECT_TRUE(Class->NativeFunctionLookupTable.IsEmpty());
	EXPECT_EQ(Class->FindFunctionByName(TEXT("SpawnEnemy")), nullptr);
}

// All seven sit in the Spawning category. ElapsedTime and bSpawningActive are visible but
// read-only.
TEST_F(FEnemySpawnerRegistration, SevenPropertiesInDeclarationOrderInSpawning)
{
	using enum EPropertyAccess;
	const FExpectedProperty Expected[] = {
		{TEXT("EnemyClass"), TEXT("TSubclassOf<ASTGEnemy>"), EditReadWrite, TEXT("Spawning"),
		 TEXT("Enemy class to spawn (use Blueprint subclass for VFX support)")},
		{TEXT("SpawnAreaHalfWidth"), TEXT("float"), EditReadWrite, TEXT("Spawning"),
		 TEXT("Half-width for Y spawn range (should be less than play area to allow wave movement)")},
		{TEXT("GameDuration"), TEXT("float"), EditReadWrite, TEXT("Spawning"), nullptr},
		{TEXT("MaxSimultaneousEnemies"), TEXT("int32"), EditReadWrite, TEXT("Spawning"), nullptr},
		{TEXT("BaseSpawnInterval"), TEXT("float"), EditReadWrite, TEXT("Spawning"), nullptr},
		{TEXT("ElapsedTime"), TEXT("float"), VisibleReadOnly, TEXT("Spawning"), nullptr},
		{TEXT("bSpawningActive"), TEXT("bool"), VisibleReadOnly, TEXT("Spawning"), nullptr},
	};
	ExpectPropertyTable(ClassUnderTest(), TEXT("STGEnemySpawner.h"), Expected);
}

TEST_F(FEnemySpawnerRegistration, EnemyClassIsAClassReferenceRestrictedToTheEnemy)
{
	const FClassProperty* const Property =
		CastField<FClassProperty>(ClassUnderTest()->FindPropertyByName(TEXT("EnemyClass")));
	ASSERT_NE(Property, nullptr);
	// MetaClass limits what the editor offers for EnemyClass to ASTGEnemy and its subclasses.
	// CPF_UObjectWrapper marks the TSubclassOf wrapper.
	EXPECT_EQ(Property->MetaClass, ASTGEnemy::StaticClass());
	EXPECT_TRUE(Property->HasAnyPropertyFlags(CPF_UObjectWrapper));
}

TEST_F(FEnemySpawnerRegistration, SpawningActiveIsAWholeByteBool)
{
	// Passing a member pointer is only possible for a whole bool, since a bitfield member has no
	// address.
	ExpectWholeByteBool(&ASTGEnemySpawner::bSpawningActive, TEXT("bSpawningActive"));
}

TEST_F(FEnemySpawnerRegistration, DefaultObjectCarriesTheDefaults)
{
	const ASTGEnemySpawner* const Defaults = GetDefault<ASTGEnemySpawner>();
	ASSERT_NE(Defaults, nullptr);
	// Unset by default. The spawner tests show it replaced by the base enemy class at BeginPlay.
	EXPECT_EQ(*Defaults->EnemyClass, nullptr);
	EXPECT_EQ(Defaults->SpawnAreaHalfWidth, 200.0f);
	EXPECT_EQ(Defaults->GameDuration, 60.0f);
	EXPECT_EQ(Defaults->MaxSimultaneousEnemies, 200);
	EXPECT_EQ(Defaults->BaseSpawnInterval, 0.25f);
	EXPECT_EQ(Defaults->ElapsedTime, 0.0f);
	// Spawning starts active, and ticking is allowed so the spawner's clock can run.
	EXPECT_TRUE(Defaults->bSpawningActive);
	EXPECT_TRUE(Defaults->PrimaryActorTick.bCanEverTick);
}
