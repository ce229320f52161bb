// What hurts an enemy and what it does then: damage in whole points, its effects, the score for the ship, and
// ramming the ship.

#include "EnemyTestFixture.h"
#include "NiagaraComponent.h"
#include "NiagaraFunctionLibrary.h"
#include "NiagaraSystem.h"

namespace
{
class FEnemyDamageFixture : public FEnemyPlayTest
{
protected:
	FString EffectProperties(const int32 MaxHealth, const int32 ScoreValue = 10) const
	{
		return FString::Printf(TEXT(R"("MaxHealth": %d, "ScoreValue": %d, "HitEffect": "%s", "DeathEffect": "%s")"),
							   MaxHealth, ScoreValue, HitSystem, DeathSystem);
	}
};
using EnemyDamage = FEnemyDamageFixture;
} // namespace

TEST_F(EnemyDamage, DamageComesOffInWholePointsEveryHitPlaysTheHitEffectAndNoneLeftKills)
{
	struct FCase
	{
		int32 Health;
		float Damage;
		int32 HealthAfter;
		bool bKilled;
	};
	// The rows show health becoming health minus damage truncated toward zero. For example, 3 -
	// 0.5 = 2.5 gives 2, 3 - 2.9 = 0.1 gives 0, 1 - 3.5 = -2.5 gives -2, and 3 - (-1.5) = 4.5
	// gives 4. A kill happens at zero or below.
	const FCase Cases[] = {
		{3, 1.0f, 2, false},
		{3, 0.5f, 2, false},
		{5, 0.0f, 5, false},
		{3, -1.5f, 4, false},
		{1, 0.5f, 0, true},
		{2, 2.0f, 0, true},
		{3, 2.9f, 0, true},
		{1, 3.0f, -2, true},
		{1, 3.5f, -2, true},
		// Health past the int32 range stops at its nearest end; a damage that is not a number leaves none.
		{3, -1e10f, MAX_int32, false},
		{3, -INFINITY, MAX_int32, false},
		{3, 1e10f, MIN_int32, true},
		{3, NAN, 0, true},
	};
	ASTGPawn* const Ship = StartPlayWithShip();
	ASSERT_NE(Ship, nullptr);
	for (int32 Index = 0; Index < int32(UE_ARRAY_COUNT(Cases)); ++Index)
	{
		const FCase& Case = Cases[Index];
		SCOPED_TRACE(testing::Message() << Case.Health << " health, " << Case.Damage << " damage");
		// Each enemy stands 80 units from the last, so every hit location belongs to one case and
		// no two enemies overlap.
		const FVector Location(400.0, -300.0 + 80.0 * Index, 0.0);
		ASTGEnemy* const Enemy = SpawnStillEnemy(Location, EffectProperties(Case.Health, 25));
		ASSERT_NE(Enemy, nullptr);
		ASSERT_EQ(Enemy->CurrentHealth, Case.Health);
		// Effects are cleared for each case, so each case counts exactly one hit effect of its
		// own.
		Effects.Clear();
		const int32 ScoreBefore = Ship->Score;

		Enemy->HandleDamage(Case.Damage);
		EXPECT_EQ(Enemy->CurrentHealth, Case.HealthAfter);
		EXPECT_EQ(Enemy->IsActorBeingDestroyed(), Case.bKilled);
		// Score is given only on a kill, at the 25 passed through EffectProperties.
		EXPECT_EQ(Ship->Score - ScoreBefore, Case.bKilled ? 25 : 0);
		const TArray<FTestEffect> Hits = Effects.GetEffectsOf(HitSystem);
		ASSERT_EQ(Hits.Num(), 1);
		EXPECT_EQ(Hits[0].Location, Location);
		EXPECT_TRUE(Hits[0].Parameters.IsEmpty());
		EXPECT_EQ(Effects.GetEffectsOf(DeathSystem).Num(), Case.bKilled ? 1 : 0);
	}
}

TEST_F(EnemyDamage, AKillingHitPlaysTheHitEffectScoresPlaysTheDeathEffectWithItsCountThenDestroys)
{
	ASTGPawn* const Ship = StartPlayWithShip();
	ASSERT_NE(Ship, nullptr);
	const FVector Location(250.0, 120.0, 10.0);
	ASTGEnemy* const Enemy =
		SpawnStillEnemy(Location, EffectProperties(2, 35) + TEXT(R"(, "DeathParticleCount": 123)"));
	ASSERT_NE(Enemy, nullptr);

	// What had happened by each effect and each parameter.
	TArray<FString> Journal;
	// Snapshot of the score and the destruction state, taken at each effect callback to show what
	// had already happened.
	const auto State = [&]()
	{
		return FString::Printf(TEXT("score %d%s"), Ship->Score,
							   Enemy->IsActorBeingDestroyed() ? TEXT(", destroyed") : TEXT(""));
	};
	const FDelegateHandle SpawnHandle = UNiagaraFunctionLibrary::OnSystemSpawned().AddLambda(
		[&](UNiagaraComponent*, const FNiagaraSpawnRecord& Spawn)
		{ Journal.Add(Spawn.SystemTemplate->GetName() + TEXT(" at ") + State()); });
	const FDelegateHandle ParameterHandle = UNiagaraFunctionLibrary::OnUserParameterSet().AddLambda(
		[&](UNiagaraComponent*, const FNiagaraUserParameter& Parameter)
		{ Journal.Add(Parameter.ToString() + TEXT(" at ") + State()); });
	Enemy->HandleDamage(2.0f);
	UNiagaraFunctionLibrary::OnSystemSpawned().Remove(SpawnHandle);
	UNiagaraFunctionLibrary::OnUserParameterSet().Remove(ParameterHandle);

	// The hit effect plays before scoring. The death effect plays after scoring, and its
	// SpawnCount is set after it spawns, all before destruction is observed.
	EXPECT_EQ(Journal, TArray<FString>({TEXT("NS_TestHit at score 0"), TEXT("NS_TestDeath at score 35"),
										TEXT("SpawnCount (int32) = 123 at score 35")}));
	EXPECT_TRUE(Enemy->IsActorBeingDestroyed());

	// Both effects play where the enemy was, unturned and unscaled, and clean up after themselves.
	ASSERT_EQ(Effects.GetEffects().Num(), 2);
	for (const FTestEffect& Effect : Effects.GetEffects())
	{
		EXPECT_EQ(Effect.Location, Location);
		EXPECT_TRUE(Effect.HasOneShotSpawnArguments());
	}
	EXPECT_EQ(Effects.GetEffectsOf(DeathSystem)[0].GetIntParameter(TEXT("SpawnCount")).Get(0), 123);

	// The pointer is weak because the step destroys the enemy. The score check afterwards shows
	// destruction adds no second score.
	const TWeakObjectPtr<ASTGEnemy> Gone = Enemy;
	Test.Step();
	EXPECT_FALSE(Gone.IsValid());
	EXPECT_EQ(Ship->Score, 35) << "scored once";
}

TEST_F(EnemyDamage, WithoutAShipOrEffectsAKillStillDestroysTheEnemy)
{
	Test.BeginPlay();
	ASTGEnemy* const Plain = SpawnStillEnemy(FVector(0.0, 0.0, 0.0));
	ASTGEnemy* const WithEffects = SpawnStillEnemy(FVector(0.0, 200.0, 0.0), EffectProperties(1));
	ASSERT_NE(Plain, nullptr);
	ASSERT_NE(WithEffects, nullptr);

	Plain->HandleDamage(1.0f);
	EXPECT_TRUE(Plain->IsActorBeingDestroyed());
	// With no effect systems set, a kill plays nothing, and without a ship it still destroys the
	// enemy.
	EXPECT_TRUE(Effects.GetEffects().IsEmpty());

	WithEffects->HandleDamage(1.0f);
	EXPECT_TRUE(WithEffects->IsActorBeingDestroyed());
	EXPECT_EQ(Effects.GetEffectsOf(HitSystem).Num(), 1);
	EXPECT_EQ(Effects.GetEffectsOf(DeathSystem).Num(), 1);
}

TEST_F(EnemyDamage, RammingTheShipCostsItOneLifeAndTheEnemyItselfWithNoScoreEvenUnderTheCheat)
{
	ASTGPawn* const Ship = StartPlayWithShip(FVector(-700.0, 0.0, 0.0));
	ASSERT_NE(Ship, nullptr);
	const int32 Lives = Ship->CurrentLives;
	ASSERT_GE(Lives, 2);

	for (const bool bInvincible : {false, true})
	{
		SCOPED_TRACE(bInvincible ? "invincible" : "vulnerable");
		Ship->bDebugInvincible = bInvincible;
		const int32 LivesBefore = Ship->CurrentLives;
		// Full health and a score of its own: neither matters when it rams.
		const TWeakObjectPtr<ASTGEnemy> Enemy = SpawnEnemy(
			FVector(-550.0, 0.0, 0.0),
			TEXT(R"({ "VerticalSpeed": 300, "HorizontalAmplitude": 0, "MaxHealth": 5, "ScoreValue": 50, )") +
				FString::Printf(TEXT(R"("HitEffect": "%s", "DeathEffect": "%s" })"), HitSystem, DeathSystem));
		ASSERT_TRUE(Enemy.IsValid());

		EXPECT_TRUE(Test.RunUntil([&]() { return !Enemy.IsValid(); }, 1.0));
		// Invincibility only protects the lives. Ramming still removes the enemy without score or
		// effects.
		EXPECT_EQ(Ship->CurrentLives, bInvincible ? LivesBefore : LivesBefore - 1);
		EXPECT_EQ(Ship->Score, 0);
		EXPECT_TRUE(Effects.GetEffects().IsEmpty());
		EXPECT_GT(Ship->GetActorLocation().X, -1000.0) << "the ship is where it was";
	}
}

TEST_F(EnemyDamage, APlayerBulletThatReachesAnEnemyDamagesItOnceAndIsGone)
{
	Test.BeginPlay();
	ASTGEnemy* const Enemy = SpawnStillEnemy(FVector(300.0, 0.0, 0.0), EffectProperties(3));
	ASSERT_NE(Enemy, nullptr);

	// The spawn is deferred so that the bullet's side and speed are set before FinishSpawning
	// completes it.
	ASTGProjectile* const Bullet = Test.SpawnDeferred<ASTGProjectile>(FVector(0.0, 0.0, 0.0));
	ASSERT_NE(Bullet, nullptr);
	Bullet->bIsPlayerBullet = true;
	Bullet->SetSpeed(1200.0f);
	Bullet->FinishSpawning(FTransform(FRotator::ZeroRotator, FVector(0.0, 0.0, 0.0)));
	const TWeakObjectPtr<ASTGProjectile> WeakBullet = Bullet;

	EXPECT_TRUE(Test.RunUntil([&]() { return !WeakBullet.IsValid(); }, 1.0))
		<< (WeakBullet.IsValid() ? TCHAR_TO_UTF8(*WeakBullet->GetActorLocation().ToString()) : "");
	// One hit takes the enemy's health from 3 to 2, so it survives, and exactly one hit effect
	// plays.
	EXPECT_EQ(Enemy->CurrentHealth, 2);
	EXPECT_EQ(Effects.GetEffectsOf(HitSystem).Num(), 1);
	EXPECT_FALSE(Enemy->IsActorBeingDestroyed());
}
