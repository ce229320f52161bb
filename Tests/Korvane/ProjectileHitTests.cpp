// What a bullet hits: player bullets damage enemies, enemy bullets cost the ship a life; each side's bullets
// pass through their own side.

#include <gtest/gtest.h>

#include "GameFramework/ProjectileMovementComponent.h"
#include "ProjectileTestBullets.h"
#include "STGEnemy.h"
#include "STGPawn.h"
#include "STGProjectile.h"
#include "Support/TestPrinters.h"
#include "Support/TestWorld.h"
#include "UObject/WeakObjectPtrTemplates.h"

using namespace ProjectileTestBullets;

namespace
{
constexpr float FrameTime = 1.0f / 60.0f;
// Targets stand here; bullets start 300 units short of them, flying along +X.
const FVector TargetLocation(300.0, 0.0, 0.0);
constexpr double ShotDistance = 300.0;

class ProjectileHits : public ::testing::Test
{
protected:
	ProjectileHits() { Test.BeginPlay(); }

	// An enemy that holds still, so that only the bullet moves.
	ASTGEnemy* SpawnEnemy(const int32 Health)
	{
		// Its BeginPlay fills its health from MaxHealth.
		const FString Properties =
			FString::Printf(TEXT(R"({ "VerticalSpeed": 0, "HorizontalAmplitude": 0, "MaxHealth": %d })"), Health);
		ASTGEnemy* const Enemy = Test.Spawn<ASTGEnemy>(TargetLocation, FRotator::ZeroRotator, Properties);
		EXPECT_NE(Enemy, nullptr) << *Test.GetLastError();
		return Enemy;
	}

	ASTGPawn* SpawnShip(const bool bInvincible = false)
	{
		const FString Properties =
			FString::Printf(TEXT(R"({ "bDebugInvincible": %s })"), bInvincible ? TEXT("true") : TEXT("false"));
		ASTGPawn* const Ship = Test.Spawn<ASTGPawn>(TargetLocation, FRotator::ZeroRotator, Properties);
		EXPECT_NE(Ship, nullptr) << *Test.GetLastError();
		return Ship;
	}

	ASTGProjectile* Fire(const FBulletSetup& Setup, const float Damage = 1.0f)
	{
		FBulletSetup Shot = Setup;
		Shot.Speed = 1500.0f;
		const FVector Start = TargetLocation - FVector(ShotDistance, 0.0, 0.0);
		ASTGProjectile* const Bullet = FireBullet(*Test.GetWorld(), Shot, Start, FRotator::ZeroRotator);
		EXPECT_NE(Bullet, nullptr);
		if (Bullet)
		{
			Bullet->Damage = Damage;
		}
		return Bullet;
	}

	// Long enough for a bullet to cross the target and leave it well behind.
	void LetItFly() { Test.RunFor(0.5, FrameTime); }

	FTestWorld Test;
};
} // namespace

TEST_F(ProjectileHits, APlayerBulletDamagesTheEnemyItMeetsOnceWithItsDamageAndIsGone)
{
	struct FCase
	{
		int32 Health;
		float Damage;
		int32 HealthAfter; // 0: the enemy is gone
	};
	const FCase Cases[] = {
		{3, 1.0f, 2},
		{5, 2.5f, 2},
		{1, 1.0f, 0},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(*FString::Printf(TEXT("health %d, damage %.1f"), Case.Health, Case.Damage));
		ASTGEnemy* const Enemy = SpawnEnemy(Case.Health);
		ASSERT_NE(Enemy, nullptr);
		const TWeakObjectPtr<ASTGEnemy> WeakEnemy(Enemy);
		const TWeakObjectPtr<ASTGProjectile> WeakBullet(Fire(ShipVolley, Case.Damage));
		ASSERT_TRUE(WeakBullet.IsValid());

		LetItFly();
		EXPECT_FALSE(WeakBullet.IsValid()) << "the bullet flies on after hitting an enemy";
		if (Case.HealthAfter > 0)
		{
			ASSERT_TRUE(WeakEnemy.IsValid());
			EXPECT_EQ(Enemy->CurrentHealth, Case.HealthAfter);
			Enemy->Destroy();
		}
		else
		{
			EXPECT_FALSE(WeakEnemy.IsValid()) << "the enemy survived a killing hit";
		}
		Test.Step(1, FrameTime);
	}
}

TEST_F(ProjectileHits, ABulletWhoseLargerRadiusAlreadyTouchesAnEnemyHitsItAsItBeginsPlay)
{
	ASTGEnemy* const Enemy = SpawnEnemy(3);
	ASSERT_NE(Enemy, nullptr);
	const TWeakObjectPtr<ASTGEnemy> WeakEnemy(Enemy);

	// 40 units short of the enemy's 30-unit box, flying away from it: only a radius of 50 reaches the box, and
	// only where the bullet starts.
	FBulletSetup Setup = ShipVolley;
	Setup.CollisionRadius = 50.0f;
	const FVector Start = TargetLocation - FVector(70.0, 0.0, 0.0);
	const TWeakObjectPtr<ASTGProjectile> Bullet = FireBullet(*Test.GetWorld(), Setup, Start, FRotator(0.0, 180.0, 0.0));
	EXPECT_FALSE(Bullet.IsValid() && !Bullet->IsActorBeingDestroyed()) << "the bullet is spent on the enemy at once";
	ASSERT_TRUE(WeakEnemy.IsValid());
	EXPECT_EQ(Enemy->CurrentHealth, 2);

	LetItFly();
	EXPECT_EQ(Enemy->CurrentHealth, 2);
}

TEST_F(ProjectileHits, AnEnemyBulletCostsTheShipOneLifeAndIsGoneAlsoWhenTheHitIsIgnored)
{
	struct FCase
	{
		bool bInvincible;
		float Damage; // never counts: an enemy bullet always takes one life
		int32 LivesAfter;
	};
	const FCase Cases[] = {
		{false, 1.0f, 2},
		{false, 3.0f, 2},
		{true, 1.0f, 3},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(*FString::Printf(TEXT("invincible %d, damage %.1f"), Case.bInvincible, Case.Damage));
		ASTGPawn* const Ship = SpawnShip(Case.bInvincible);
		ASSERT_NE(Ship, nullptr);
		ASSERT_EQ(Ship->CurrentLives, 3);
		const TWeakObjectPtr<ASTGProjectile> WeakBullet(Fire(EnemyRing, Case.Damage));
		ASSERT_TRUE(WeakBullet.IsValid());

		LetItFly();
		EXPECT_FALSE(WeakBullet.IsValid()) << "the bullet flies on after hitting the ship";
		EXPECT_EQ(Ship->CurrentLives, Case.LivesAfter);
		Ship->Destroy();
		Test.Step(1, FrameTime);
	}
}

TEST_F(ProjectileHits, EachSidesBulletsPassThroughTheirOwnSide)
{
	ASTGEnemy* const Enemy = SpawnEnemy(3);
	ASSERT_NE(Enemy, nullptr);
	ASTGProjectile* const EnemyBullet = Fire(EnemyRing);
	ASSERT_NE(EnemyBullet, nullptr);
	const TWeakObjectPtr<ASTGProjectile> WeakEnemyBullet(EnemyBullet);
	LetItFly();
	ASSERT_TRUE(WeakEnemyBullet.IsValid()) << "an enemy bullet stopped at an enemy";
	EXPECT_GT(EnemyBullet->GetActorLocation().X, TargetLocation.X + 100.0);
	EXPECT_EQ(Enemy->CurrentHealth, 3);
	Enemy->Destroy();

	ASTGPawn* const Ship = SpawnShip();
	ASSERT_NE(Ship, nullptr);
	ASTGProjectile* const PlayerBullet = Fire(ShipVolley);
	ASSERT_NE(PlayerBullet, nullptr);
	const TWeakObjectPtr<ASTGProjectile> WeakPlayerBullet(PlayerBullet);
	LetItFly();
	ASSERT_TRUE(WeakPlayerBullet.IsValid()) << "a player bullet stopped at the ship";
	EXPECT_GT(PlayerBullet->GetActorLocation().X, TargetLocation.X + 100.0);
	EXPECT_NEAR(PlayerBullet->ProjectileMovement->Velocity.X, 1500.0, 1e-2);
	EXPECT_EQ(Ship->CurrentLives, 3);
}
