// Fixture: a spawner that names the enemy class and uses the enemy's enum from another header.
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
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Spawning")
	TSubclassOf<ASTGEnemy> EnemyClass;

	UPROPERTY(EditAnywhere, Category = "Spawning")
	EEnemyType FirstWaveType = EEnemyType::Fodder;
};
