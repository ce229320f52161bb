// Fixture: an enemy with a reflected enum and a property of that enum.
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "STGEnemy.generated.h"

// Enemy types - ordered by difficulty (easiest to hardest)
UENUM(BlueprintType)
enum class EEnemyType : uint8
{
	// Easiest: Very slow, no bullets, 1 HP
	Fodder UMETA(DisplayName = "Fodder"),
	// Fast, no bullets, 1 HP
	Runner,
	/** Stationary, aimed bullets */
	Turret = 2 UMETA(ToolTip = "Stands still and aims"),
	Tank,
};

UCLASS()
class KORVANE_API ASTGEnemy : public AActor
{
	GENERATED_BODY()

public:
	ASTGEnemy();

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Enemy")
	EEnemyType EnemyType = EEnemyType::Fodder;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Enemy")
	int32 MaxHealth = 1;

	UPROPERTY(EditAnywhere, Category = "Enemy")
	TEnumAsByte<ECollisionChannel> TraceChannel;

	UFUNCTION(BlueprintCallable, Category = "Enemy")
	void SetEnemyType(EEnemyType NewType);
};
