// The HUD manager: creates the HUD widget at play start and writes score, lives, remaining time and the
// result into the widget's named text blocks.
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "Blueprint/UserWidget.h"
#include "UObject/WeakObjectPtrTemplates.h"
#include "STGHUDManager.generated.h"

class UTextBlock;

UCLASS()
class KORVANE_API ASTGHUDManager : public AActor
{
	GENERATED_BODY()

public:
	ASTGHUDManager();

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "UI")
	TSubclassOf<UUserWidget> HUDWidgetClass = nullptr;

	UFUNCTION(BlueprintCallable, Category = "UI")
	void UpdateScore(int32 NewScore);

	UFUNCTION(BlueprintCallable, Category = "UI")
	void UpdateLives(int32 NewLives);

	UFUNCTION(BlueprintCallable, Category = "UI")
	void UpdateTimer(float TimeRemaining);

	UFUNCTION(BlueprintCallable, Category = "UI")
	void ShowVictory();

	UFUNCTION(BlueprintCallable, Category = "UI")
	void ShowGameOver();

	virtual void BeginPlay() override;
	virtual void Tick(float DeltaTime) override;

private:
	// The text block of that name in the HUD widget, looked up anew on every call; null without a widget, or
	// when the widget has no text block of that name.
	UTextBlock* FindTextBlock(const TCHAR* BlockName) const;
	// Writes the pattern with its {0} replaced by the number, formatted as the engine formats numbers.
	void WriteNumber(const TCHAR* BlockName, const TCHAR* Pattern, int32 Value) const;
	void ShowResult(const TCHAR* ResultText, const FLinearColor& ResultColor) const;

	// The widget made by BeginPlay; unset when none was made. Held weakly: the viewport keeps the widget alive,
	// and a widget that something else takes off the viewport may be collected while this actor lives.
	TWeakObjectPtr<UUserWidget> HUDWidget;
};
