// The enemy: drifts down the play area on a swaying path, fires rings of bullets, takes damage, scores.
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "Engine/HitResult.h"
#include "Engine/TimerHandle.h"
#include "STGGameSettings.h"
#include "STGEnemy.generated.h"

class UBoxComponent;
class UNiagaraSystem;
class UPrimitiveComponent;
class UStaticMeshComponent;

// Enemy types - ordered by difficulty (easiest to hardest)
UENUM(BlueprintType)
enum class EEnemyType : uint8
{
	// Easiest: Very slow, no bullets, 1 HP
	Fodder,
	// Fast but harmless: Quick, no bullets, low HP
	Runner,
	// Slow shooter: Slow, shoots lots, medium tanky
	Turret,
	Tank
};

UCLASS()
class KORVANE_API ASTGEnemy : public AActor
{
	GENERATED_BODY()

public:
	ASTGEnemy();

	// ===== COMPONENTS =====
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Components")
	UStaticMeshComponent* MeshComp = nullptr;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Components")
	UBoxComponent* CollisionComp = nullptr;

	// ===== ENEMY TYPE =====
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Stats")
	EEnemyType EnemyType = EEnemyType::Fodder;

	// ===== HEALTH & SCORE =====
	// Defaults from STGGameSettings (Fodder enemy type - easiest)
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Stats")
	int32 MaxHealth = STGGameSettings::EnemyMaxHealth;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Stats")
	int32 CurrentHealth = STGGameSettings::EnemyMaxHealth;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Stats")
	int32 ScoreValue = STGGameSettings::EnemyScoreValue;

	// ===== MOVEMENT =====
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Stats")
	float VerticalSpeed = 80.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Stats")
	float HorizontalAmplitude = 100.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Stats")
	float HorizontalFrequency = 0.5f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Stats")
	float DespawnY = -950.0f;

	// ===== BOUNDARIES =====
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Stats")
	float BoundsMinY = -450.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Stats")
	float BoundsMaxY = 450.0f;

	// ===== FIRING =====
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Stats")
	float FireInterval = 0.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Stats")
	int32 BulletsPerBurst = 0;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Stats")
	float BurstSpread = 0.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Stats")
	float EnemyBulletSpeed = 0.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Stats")
	float EnemyBulletLifetime = 10.0f;

	// ===== VFX =====
	// Niagara effect for when enemy takes damage
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VFX")
	UNiagaraSystem* HitEffect = nullptr;

	// Niagara effect for when enemy dies (GPU-heavy explosion)
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VFX")
	UNiagaraSystem* DeathEffect = nullptr;

	// Number of particles for death explosion (higher = more GPU load)
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VFX")
	int32 DeathParticleCount = 500;

	virtual void BeginPlay() override;
	virtual void Tick(float DeltaTime) override;

	// Lowers the health by the damage (truncated to whole points); at none left the enemy scores and dies.
	void HandleDamage(float DamageAmount);
	// Gives the enemy the health, score, movement, firing and looks of its type.
	void InitializeFromType(EEnemyType Type);

	UFUNCTION()
	void OnOverlapBegin(UPrimitiveComponent* OverlappedComp, AActor* OtherActor, UPrimitiveComponent* OtherComp,
						int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult);

	void Fire();
	void SpawnHitEffect();
	void SpawnDeathEffect();

private:
	// Arms the looping fire timer when the current values fire at all.
	void StartFireTimer();

	FTimerHandle FireTimerHandle;
	// World Y where the enemy began play: the centre of its sway.
	float StartY = 0.0f;
	// Random time offset of the sway, so that enemies spawned together sway out of step.
	float WavePhaseOffset = 0.0f;
	float TimeAlive = 0.0f;
};
