// Bullets set up as the two firing sides set them up, for the bullet's tests.
#pragma once

#include "CoreMinimal.h"
#include "Engine/World.h"
#include "STGProjectile.h"

namespace ProjectileTestBullets
{
// What a firing side writes into a new bullet before it finishes spawning.
struct FBulletSetup
{
	const TCHAR* Side;
	bool bIsPlayerBullet;
	float BulletScale;
	float CollisionRadius; // below zero: not written, the class default stays
	float EmissiveIntensity;
	float Speed;
	FLinearColor Color;
};

// The ship's volley and an enemy's ring, as each side sets its bullets up.
inline const FBulletSetup ShipVolley = {
	TEXT("ship"), true, 0.06f, -1.0f, 2.0f, 2200.0f, FLinearColor(0.2f, 0.8f, 0.3f, 1.0f)};
inline const FBulletSetup EnemyRing = {
	TEXT("enemy"), false, 0.25f, 3.0f, 8.0f, 350.0f, FLinearColor(1.0f, 0.3f, 0.1f, 1.0f)};

// Spawns with the finishing deferred, writes the fields, the speed and the colour, then finishes the spawn.
inline ASTGProjectile* FireBullet(UWorld& World, const FBulletSetup& Setup, const FVector& Location,
								  const FRotator& Rotation)
{
	const FTransform Transform(Rotation, Location);
	ASTGProjectile* const Bullet = World.SpawnActorDeferred<ASTGProjectile>(ASTGProjectile::StaticClass(), Transform);
	if (!Bullet)
	{
		return nullptr;
	}
	Bullet->bIsPlayerBullet = Setup.bIsPlayerBullet;
	Bullet->BulletScale = Setup.BulletScale;
	if (Setup.CollisionRadius >= 0.0f)
	{
		Bullet->CollisionRadius = Setup.CollisionRadius;
	}
	Bullet->EmissiveIntensity = Setup.EmissiveIntensity;
	Bullet->SetSpeed(Setup.Speed);
	Bullet->SetBulletColor(Setup.Color);
	Bullet->FinishSpawning(Transform);
	return Bullet;
}

} // namespace ProjectileTestBullets
