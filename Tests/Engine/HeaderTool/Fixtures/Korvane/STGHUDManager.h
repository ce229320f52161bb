// Fixture: a HUD manager whose reflected functions are declared out of alphabetical order.
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "STGHUDManager.generated.h"

class UUserWidget;

UCLASS()
class KORVANE_API ASTGHUDManager : public AActor
{
	GENERATED_BODY()

public:
	ASTGHUDManager();

	// Widget class created at play start
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "HUD")
	TSubclassOf<UUserWidget> HUDWidgetClass;

	UFUNCTION(BlueprintCallable, Category = "HUD")
	void UpdateScore(int32 NewScore);

	UFUNCTION(BlueprintCallable, Category = "HUD")
	void UpdateLives(int32 Lives);

	UFUNCTION(BlueprintCallable, Category = "HUD")
	void UpdateTimer(float TimeRemaining);

	UFUNCTION(BlueprintCallable, Category = "HUD")
	void ShowVictory();

	UFUNCTION(BlueprintCallable, Category = "HUD")
	void ShowGameOver();

protected:
	virtual void BeginPlay() override;

private:
	UPROPERTY(Transient)
	TObjectPtr<UUserWidget> HUDWidget;
};
