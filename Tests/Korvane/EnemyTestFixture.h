// A world for enemy tests: content of its own (effects and enemy subclasses), the player ship on demand, and a
// record of the rings of bullets the enemies fire.
#pragma once

#include <gtest/gtest.h>

#include "CoreMinimal.h"
#include "GameFramework/PlayerStart.h"
#include "STGEnemy.h"
#include "STGGameMode.h"
#include "STGPawn.h"
#include "STGProjectile.h"
#include "Support/TestContentProject.h"
#include "Support/TestEffects.h"
#include "Support/TestPlayer.h"
#include "Support/TestPrinters.h"
#include "Support/TestWorld.h"
#include "TimerManager.h"
#include "UObject/UObjectGlobals.h"

// One ring: the bullets that appeared in one frame, in the order they were spawned, with where they were and
// where they faced in that frame.
struct FEnemyRing
{
	double GameTime = 0.0;
	TArray<ASTGProjectile*> Bullets;
	TArray<FVector> Locations;
	TArray<FRotator> Rotations;
};

class FEnemyPlayTest : public ::testing::Test
{
protected:
	static constexpr const TCHAR* HitSystem = TEXT("/Game/Effects/NS_TestHit");
	static constexpr const TCHAR* DeathSystem = TEXT("/Game/Effects/NS_TestDeath");
	// Fires 4 bullets every 0.25 s by default, and changes every value the type table leaves alone.
	static constexpr const TCHAR* FiringEnemyClass = TEXT("/Game/Blueprints/BP_FiringEnemy.BP_FiringEnemy_C");

	FEnemyPlayTest()
	{
		Project.WriteContentFile(TEXT("Effects/NS_TestHit.json"),
								 TEXT(R"({ "Kind": "NiagaraSystem", "Count": 3, "Speed": [10, 20],
			"Lifetime": [0.1, 0.2], "Color": [1, 1, 1, 1], "Size": 2 })"));
		Project.WriteContentFile(TEXT("Effects/NS_TestDeath.json"),
								 TEXT(R"({ "Kind": "NiagaraSystem", "Count": 5, "CountParameter": "SpawnCount",
			"Speed": [10, 20], "Lifetime": [0.1, 0.2], "Color": [1, 0.5, 0, 1], "Size": 3 })"));
		Project.WriteContentFile(TEXT("Blueprints/BP_FiringEnemy.json"), TEXT(R"({
			"Kind": "Class",
			"Parent": "/Script/Korvane.STGEnemy",
			"Defaults": {
				"MaxHealth": 7, "ScoreValue": 70, "VerticalSpeed": 11, "HorizontalAmplitude": 12,
				"HorizontalFrequency": 1.5, "FireInterval": 0.25, "BulletsPerBurst": 4, "BurstSpread": 180,
				"EnemyBulletSpeed": 150, "EnemyBulletLifetime": 3, "DespawnY": -600, "BoundsMinY": -200,
				"BoundsMaxY": 300, "DeathParticleCount": 42,
				"HitEffect": "/Game/Effects/NS_TestHit", "DeathEffect": "/Game/Effects/NS_TestDeath"
			}
		})"));
		Effects.Attach(Test.GetWorld());
	}

	// An enemy of the class (the native one by default), with property values as on a placed actor.
	ASTGEnemy* SpawnEnemy(const FVector& Location, const FString& Properties = FString(), UClass* Class = nullptr)
	{
		ASTGEnemy* const Enemy = Cast<ASTGEnemy>(
			Test.Spawn(Class ? Class : ASTGEnemy::StaticClass(), Location, FRotator::ZeroRotator, Properties));
		EXPECT_NE(Enemy, nullptr) << *Test.GetLastError();
		return Enemy;
	}

	// An enemy that stays where it is put: no drift, no sway, never despawned.
	ASTGEnemy* SpawnStillEnemy(const FVector& Location, const FString& MoreProperties = FString())
	{
		FString Properties = TEXT(R"({ "VerticalSpeed": 0, "HorizontalAmplitude": 0)");
		if (!MoreProperties.IsEmpty())
		{
			Properties += TEXT(", ") + MoreProperties;
		}
		Properties += TEXT(" }");
		return SpawnEnemy(Location, Properties);
	}

	static UClass* LoadEnemyClass(const TCHAR* Path)
	{
		UClass* const Class = LoadClass<ASTGEnemy>(nullptr, Path);
		EXPECT_NE(Class, nullptr) << "cannot load " << TCHAR_TO_UTF8(Path);
		return Class;
	}

	// Starts play with the game mode's ship at a player start far below the enemies.
	ASTGPawn* StartPlayWithShip(const FVector& ShipLocation = FVector(-700.0, 0.0, 0.0))
	{
		Test.Spawn<APlayerStart>(ShipLocation);
		Test.GetWorld()->SetDefaultGameMode(ASTGGameMode::StaticClass());
		Test.BeginPlay();
		ASTGPawn* const Ship = FTestPlayer(Test.GetWorld()).GetPawn<ASTGPawn>();
		EXPECT_NE(Ship, nullptr);
		return Ship;
	}

	TArray<ASTGProjectile*> LiveBullets() const
	{
		TArray<AActor*> Actors;
		Test.GetWorld()->GetActorsOfClass(ASTGProjectile::StaticClass(), Actors);
		TArray<ASTGProjectile*> Bullets;
		for (AActor* const Actor : Actors)
		{
			Bullets.Add(CastChecked<ASTGProjectile>(Actor));
		}
		return Bullets;
	}

	// Steps frames for that long and returns each frame's new bullets as a ring.
	TArray<FEnemyRing> RecordRings(const double Seconds, const float DeltaTime)
	{
		TArray<FEnemyRing> Rings;
		const int32 NumFrames = FMath::CeilToInt(Seconds / (double)DeltaTime - 1e-9);
		for (int32 Frame = 0; Frame < NumFrames; ++Frame)
		{
			Test.Step(1, DeltaTime);
			FEnemyRing Ring;
			Ring.GameTime = Test.GetTimeSeconds();
			for (ASTGProjectile* const Bullet : LiveBullets())
			{
				if (!SeenBullets.Contains(Bullet->GetFName()))
				{
					SeenBullets.Add(Bullet->GetFName());
					Ring.Bullets.Add(Bullet);
					Ring.Locations.Add(Bullet->GetActorLocation());
					Ring.Rotations.Add(Bullet->GetActorRotation());
				}
			}
			if (!Ring.Bullets.IsEmpty())
			{
				Rings.Add(MoveTemp(Ring));
			}
		}
		return Rings;
	}

	// The game times at which a looping timer set now, with this first delay and rate, goes off. An enemy's fire
	// timer armed at the same moment must go off in the same frames.
	TArray<double>& StartReferenceTimer(const float Rate, const float FirstDelay)
	{
		ReferenceCalls.Reset();
		Test.GetWorld()->GetTimerManager().SetTimer(
			ReferenceHandle, [this]() { ReferenceCalls.Add(Test.GetTimeSeconds()); }, Rate, true, FirstDelay);
		return ReferenceCalls;
	}

	static TArray<double> TimesOf(const TArray<FEnemyRing>& Rings)
	{
		TArray<double> Times;
		for (const FEnemyRing& Ring : Rings)
		{
			Times.Add(Ring.GameTime);
		}
		return Times;
	}

	// Declared first: the world goes before the content it was made from, and before what its timers write to.
	FTestContentProject Project;
	TSet<FName> SeenBullets;
	FTimerHandle ReferenceHandle;
	TArray<double> ReferenceCalls;
	FTestWorld Test;
	FTestEffectRecorder Effects;
};
