// Shared compile-time defaults: the director's play area, the ship's movement and firing, the
// projectile and the easiest enemy start from these values.
#pragma once

#include "CoreMinimal.h"

namespace STGGameSettings
{
// Play area on the world X/Y plane (X up the screen, Y to the right).
constexpr double PlayAreaMinX = -850.0;
constexpr double PlayAreaMinY = -450.0;
constexpr double PlayAreaMaxX = 850.0;
constexpr double PlayAreaMaxY = 450.0;

// Ship movement and firing (the weapon starts weak and upgrades with score).
constexpr float PlayerMoveSpeed = 750.0f;
constexpr float PlayerFireInterval = 0.5f;
constexpr float PlayerBulletSpeed = 2200.0f;
constexpr int32 PlayerVolleySize = 1;
constexpr float PlayerVolleySpread = 0.0f;
constexpr int32 PlayerMaxLives = 3;

// Projectile.
constexpr float BulletDamage = 1.0f;
constexpr float BulletLifetime = 4.0f;
constexpr float BulletScale = 0.06f;
constexpr float BulletCollisionRadius = 5.0f;
constexpr float BulletEmissiveIntensity = 2.0f;

// Health and score of the easiest enemy.
constexpr int32 EnemyMaxHealth = 1;
constexpr int32 EnemyScoreValue = 10;
} // namespace STGGameSettings
