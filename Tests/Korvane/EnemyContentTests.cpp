// The enemy subclass the game ships for its spawner: the native enemy with its particle effects.

#include <gtest/gtest.h>

#include "CoreMinimal.h"
#include "NiagaraSystem.h"
#include "STGEnemy.h"
#include "Support/TestPrinters.h"
#include "Support/TestWorld.h"
#include "UObject/UObjectGlobals.h"

namespace
{
FString PathOf(const UObject* Object)
{
	return Object ? Object->GetPathName() : FString(TEXT("none"));
}
} // namespace

TEST(EnemyContent, TheShippedEnemyCarriesTheHitEffectAndADeathEffectThatReadsItsCount)
{
	FTestWorld Test;
	UClass* const Class = LoadClass<ASTGEnemy>(nullptr, TEXT("/Game/Blueprints/BP_Enemy.BP_Enemy_C"));
	ASSERT_NE(Class, nullptr);
	EXPECT_EQ(Class->GetSuperClass(), ASTGEnemy::StaticClass());

	const ASTGEnemy* const Defaults = Class->GetDefaultObject<ASTGEnemy>();
	ASSERT_NE(Defaults->HitEffect, nullptr);
	ASSERT_NE(Defaults->DeathEffect, nullptr);
	EXPECT_EQ(PathOf(Defaults->HitEffect), TEXT("/Game/Effects/NS_EnemyHit.NS_EnemyHit"));
	EXPECT_EQ(PathOf(Defaults->DeathEffect), TEXT("/Game/Effects/NS_EnemyDeath.NS_EnemyDeath"));
	EXPECT_TRUE(Defaults->DeathEffect->HasCountParameter(TEXT("SpawnCount")));

	// Everything else is the native enemy's, so the spawner's types apply to it as to the base class.
	const ASTGEnemy* const Native = GetDefault<ASTGEnemy>();
	EXPECT_EQ(Defaults->MaxHealth, Native->MaxHealth);
	EXPECT_EQ(Defaults->ScoreValue, Native->ScoreValue);
	EXPECT_EQ(Defaults->BulletsPerBurst, Native->BulletsPerBurst);
	EXPECT_EQ(Defaults->DeathParticleCount, Native->DeathParticleCount);
}
