// The one bullet actor of both sides: the ship fires it in volleys, firing enemies in rings.
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "Engine/HitResult.h"
#include "STGGameSettings.h"
#include "STGProjectile.generated.h"

class UMaterialInstanceDynamic;
class UPrimitiveComponent;
class UProjectileMovementComponent;
class USphereComponent;
class UStaticMeshComponent;

UCLASS()
class KORVANE_API ASTGProjectile : public AActor
{
	GENERATED_BODY()

public:
	ASTGProjectile();

	// ===== COMPONENTS =====
	UPROPERTY(VisibleDefaultsOnly, Category = "Projectile")
	USphereComponent* CollisionComp = nullptr;

	UPROPERTY(VisibleDefaultsOnly, Category = "Projectile")
	UStaticMeshComponent* MeshComp = nullptr;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Movement")
	UProjectileMovementComponent* ProjectileMovement = nullptr;

	// ===== VARIABLES (defaults from STGGameSettings) =====
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay")
	bool bIsPlayerBullet = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay")
	float Damage = STGGameSettings::BulletDamage;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay")
	FLinearColor BulletColor = FLinearColor::Green;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay")
	float Lifetime = STGGameSettings::BulletLifetime;

	// Visual scale of the bullet mesh (player vs enemy have different defaults)
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay")
	float BulletScale = STGGameSettings::BulletScale;

	// Collision radius (smaller than visual = allows "grazing" bullets)
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay")
	float CollisionRadius = STGGameSettings::BulletCollisionRadius;

	// Emissive intensity multiplier (higher = brighter glow)
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay")
	float EmissiveIntensity = STGGameSettings::BulletEmissiveIntensity;

	virtual void BeginPlay() override;
	virtual void Tick(float DeltaTime) override;

	// Sets the movement's initial and maximum speed; the current velocity is left as it is.
	void SetSpeed(float NewSpeed);
	// Stores the colour, and applies it at once when the bullet already has its material.
	void SetBulletColor(FLinearColor NewColor);

	// ===== FUNCTIONS =====
	UFUNCTION()
	void OnOverlapBegin(UPrimitiveComponent* OverlappedComp, AActor* OtherActor, UPrimitiveComponent* OtherComp,
						int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult);

private:
	void ApplyColorToMaterial();

	// Made by BeginPlay on the mesh's first material slot; the mesh component holds it.
	UMaterialInstanceDynamic* DynamicMaterial = nullptr;
};
