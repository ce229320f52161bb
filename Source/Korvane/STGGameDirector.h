// The actor that runs one game: play area, game clock, cleanup phase and the two endings.
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "STGGameSettings.h"
#include "STGGameDirector.generated.h"

UCLASS()
class KORVANE_API ASTGGameDirector : public AActor
{
	GENERATED_BODY()

public:
	ASTGGameDirector();

	// ===== PLAY AREA BOUNDS =====
	// Central definition of play area - other systems read from here
	// Defaults come from STGGameSettings
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Play Area")
	FVector2D PlayAreaMin = FVector2D(STGGameSettings::PlayAreaMinX, STGGameSettings::PlayAreaMinY);

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Play Area")
	FVector2D PlayAreaMax = FVector2D(STGGameSettings::PlayAreaMaxX, STGGameSettings::PlayAreaMaxY);

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Game")
	float GameDuration = 60.0f;

	// Debug: Set to true for 10-second game (quick victory testing)
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Debug")
	bool bDebugQuickGame = false;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Game")
	float ElapsedTime = 0.0f;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Game")
	bool bGameActive = true;

	// Cleanup phase: spawning done, waiting for all enemies to clear
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Game")
	bool bInCleanupPhase = false;

	// Get the play area dimensions
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Play Area")
	FVector2D GetPlayAreaSize() const
	{
		return PlayAreaMax - PlayAreaMin;
	}

	virtual void BeginPlay() override;
	virtual void Tick(float DeltaTime) override;

	// Called by the ship when its last life is gone.
	void OnPlayerDied();

protected:
	void CheckCleanupVictory();
	void OnGameOver();
	void OnVictory();
};
