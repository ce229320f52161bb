// Fills the play area with enemies: an opening wave, then spawns at a rising rate under a cap, with a type
// mix that grows harder as its own clock runs.
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "STGEnemy.h"
#include "STGEnemySpawner.generated.h"

UCLASS()
class KORVANE_API ASTGEnemySpawner : public AActor
{
	GENERATED_BODY()

public:
	ASTGEnemySpawner();

	// Enemy class to spawn (use Blueprint subclass for VFX support)
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Spawning")
	TSubclassOf<ASTGEnemy> EnemyClass = nullptr;

	// Half-width for Y spawn range (should be less than play area to allow wave movement)
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Spawning")
	float SpawnAreaHalfWidth = 200.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Spawning")
	float GameDuration = 60.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Spawning")
	int32 MaxSimultaneousEnemies = 200;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Spawning")
	float BaseSpawnInterval = 0.25f;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Spawning")
	float ElapsedTime = 0.0f;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Spawning")
	bool bSpawningActive = true;

	virtual void BeginPlay() override;
	virtual void Tick(float DeltaTime) override;

protected:
	float CalculateSpawnInterval() const;
	void SpawnEnemy();
	FVector GetRandomSpawnLocation() const;
	EEnemyType GetRandomEnemyType(float Progress) const;

private:
	// Spawns EnemyClass at the point with zero rotation; null when the world spawns nothing.
	ASTGEnemy* SpawnEnemyAt(const FVector& Location) const;

	// Countdown to the next spawn attempt.
	float SpawnTimer = 0.0f;
	// The interval of the latest Tick; reloads the countdown.
	float CurrentSpawnInterval = 0.25f;
};
