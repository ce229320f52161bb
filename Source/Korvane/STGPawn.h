// The player ship: Enhanced Input, movement inside its bounds, volleys, lives, score, upgrades, the
// one-time special attack and the invincibility cheat.
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Pawn.h"
#include "InputActionValue.h"
#include "STGGameSettings.h"
#include "STGPawn.generated.h"

class AController;
class UBoxComponent;
class UInputAction;
class UInputComponent;
class UInputMappingContext;
class UNiagaraSystem;
class UStaticMeshComponent;

UCLASS()
class KORVANE_API ASTGPawn : public APawn
{
	GENERATED_BODY()

public:
	ASTGPawn();

	// ===== COMPONENTS =====
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Components")
	UStaticMeshComponent* ShipMesh = nullptr;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Components")
	UBoxComponent* Hitbox = nullptr;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Components")
	UStaticMeshComponent* HitboxIndicator = nullptr;

	// ===== ENHANCED INPUT =====
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Input")
	UInputMappingContext* DefaultMappingContext = nullptr;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Input")
	UInputAction* MoveAction = nullptr;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Input")
	UInputAction* FireAction = nullptr;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Input")
	UInputAction* SpecialAction = nullptr;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Input")
	UInputAction* CheatInvincibleAction = nullptr;

	// ===== MOVEMENT & BOUNDARIES =====
	// Defaults from STGGameSettings - can be overridden in Blueprint
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Stats")
	float MoveSpeed = STGGameSettings::PlayerMoveSpeed;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Stats")
	FVector2D BoundsMin = FVector2D(STGGameSettings::PlayAreaMinX, STGGameSettings::PlayAreaMinY);

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Stats")
	FVector2D BoundsMax = FVector2D(STGGameSettings::PlayAreaMaxX, STGGameSettings::PlayAreaMaxY);

	// ===== DEBUG =====
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Debug")
	bool bShowDebugBounds = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Debug")
	bool bDebugInvincible = false;

	// ===== VFX =====
	// Niagara effect when player gets hit
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VFX")
	UNiagaraSystem* HitEffect = nullptr;

	// ===== FIRING =====
	// Defaults from STGGameSettings (starts weak, upgrades with score)
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Stats")
	float FireInterval = STGGameSettings::PlayerFireInterval;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Stats")
	float BulletSpeed = STGGameSettings::PlayerBulletSpeed;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Stats")
	int32 VolleySize = STGGameSettings::PlayerVolleySize;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Stats")
	float VolleySpread = STGGameSettings::PlayerVolleySpread;

	// Current upgrade level (0-4)
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Stats")
	int32 UpgradeLevel = 0;

	// ===== LIVES & SCORE =====
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Stats")
	int32 MaxLives = STGGameSettings::PlayerMaxLives;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Stats")
	int32 CurrentLives = STGGameSettings::PlayerMaxLives;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Stats")
	int32 Score = 0;

	// ===== SPECIAL ABILITY =====
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Stats")
	bool bSpecialUsed = false;

	virtual void BeginPlay() override;
	virtual void Tick(float DeltaTime) override;
	virtual void PossessedBy(AController* NewController) override;
	virtual void SetupPlayerInputComponent(UInputComponent* PlayerInputComponent) override;

	// Takes lives off the ship, unless the invincibility cheat is on; at no lives left the ship dies.
	void TakeHit(int32 DamageAmount);
	// Adds the points, raises the weapon when a threshold is crossed and refreshes the HUD.
	void AddScore(int32 Points);

	void Move(const FInputActionValue& Value);
	void StartFire(const FInputActionValue& Value);
	void StopFire(const FInputActionValue& Value);
	void UseSpecial(const FInputActionValue& Value);
	void ToggleInvincibility(const FInputActionValue& Value);

	void SetupInputMappingContext();
	void UpdateHUD();
	void FireShot();
	void HandleDeath();
	void CheckUpgrades();

private:
	void DrawDebugBounds() const;
	void MoveByInput(float DeltaTime);

	// The fire action is held.
	bool bIsFiring = false;
	// The last value of the move action: X steers world Y, Y steers world X.
	FVector2D MoveInput = FVector2D::ZeroVector;
	// Countdown to the next volley while firing.
	float FireCooldown = 0.0f;
};
