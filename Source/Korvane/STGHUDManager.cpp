#include "STGHUDManager.h"

#include "Components/TextBlock.h"
#include "STGMath.h"
#include "Styling/SlateColor.h"

ASTGHUDManager::ASTGHUDManager()
{
	PrimaryActorTick.bCanEverTick = true;
}

void ASTGHUDManager::BeginPlay()
{
	Super::BeginPlay();

	// Unset, or not a user widget class (a class reference reads as unset then): no HUD for this play.
	if (!HUDWidgetClass)
	{
		return;
	}
	HUDWidget = CreateWidget<UUserWidget>(GetWorld(), HUDWidgetClass);
	if (UUserWidget* const Widget = HUDWidget.Get())
	{
		Widget->AddToViewport(0);
	}
}

void ASTGHUDManager::Tick(float DeltaTime)
{
	Super::Tick(DeltaTime);
}

void ASTGHUDManager::UpdateScore(int32 NewScore)
{
	WriteNumber(TEXT("txt_Score"), TEXT("Score: {0}"), NewScore);
}

void ASTGHUDManager::UpdateLives(int32 NewLives)
{
	WriteNumber(TEXT("txt_Lives"), TEXT("Lives: {0}"), NewLives);
}

void ASTGHUDManager::UpdateTimer(float TimeRemaining)
{
	// Whole seconds rounded up, in single precision: 0.3 s left still reads 1, and the cleanup phase's
	// negative times read 0, -1, -2... A time past the int32 range reads the range's nearest end, NaN reads 0.
	WriteNumber(TEXT("txt_Timer"), TEXT("Time: {0}s"), STGMath::CeilToInt32Saturated(TimeRemaining));
}

void ASTGHUDManager::ShowVictory()
{
	ShowResult(TEXT("VICTORY!"), FLinearColor::Green);
}

void ASTGHUDManager::ShowGameOver()
{
	ShowResult(TEXT("GAME OVER"), FLinearColor::Red);
}

UTextBlock* ASTGHUDManager::FindTextBlock(const TCHAR* BlockName) const
{
	const UUserWidget* const Widget = HUDWidget.Get();
	if (!Widget)
	{
		return nullptr;
	}
	return Cast<UTextBlock>(Widget->GetWidgetFromName(FName(BlockName)));
}

void ASTGHUDManager::WriteNumber(const TCHAR* BlockName, const TCHAR* Pattern, int32 Value) const
{
	UTextBlock* const Block = FindTextBlock(BlockName);
	if (!Block)
	{
		return;
	}
	// The pattern is a plain string, not a localised text; the number stays a number argument, so that the
	// engine's number formatting (digit grouping) applies.
	const FTextFormat Format(FText::FromString(Pattern));
	Block->SetText(FText::Format(Format, Value));
}

void ASTGHUDManager::ShowResult(const TCHAR* ResultText, const FLinearColor& ResultColor) const
{
	UTextBlock* const Block = FindTextBlock(TEXT("txt_Result"));
	if (!Block)
	{
		return;
	}
	Block->SetText(FText::FromString(ResultText));
	Block->SetColorAndOpacity(FSlateColor(ResultColor));
	Block->SetVisibility(ESlateVisibility::Visible);
}
