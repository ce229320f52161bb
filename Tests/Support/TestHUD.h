// FTestHUD: what a world's screen shows of its widgets: the user widgets on its viewport, the texts, colours and
// visibility of their text blocks and, while it lives, every change of a shown text block's text.
#pragma once

#include "CoreMinimal.h"
#include "Blueprint/UserWidget.h"
#include "Components/SlateWrapperTypes.h"
#include "Components/TextBlock.h"
#include "UObject/WeakObjectPtrTemplates.h"

class UWorld;

// One change of a text block's text while its user widget was on the world's screen.
struct FTestHUDTextChange
{
	FName BlockName;
	FString Text;
	double GameTime = 0.0;
	uint64 Frame = 0;
	TWeakObjectPtr<UUserWidget> Widget;
};

class FTestHUD
{
public:
	explicit FTestHUD(UWorld* InWorld);
	~FTestHUD();

	FTestHUD(const FTestHUD&) = delete;
	FTestHUD& operator=(const FTestHUD&) = delete;

	// The user widgets on the world's screen, back to front.
	TArray<UUserWidget*> GetWidgets() const;

	// The text block of that name: in Widget when one is given, else in the frontmost widget on the screen that
	// has one. Null when there is none.
	UTextBlock* FindTextBlock(FName BlockName, const UUserWidget* Widget = nullptr) const;
	// Its text; empty when there is no such text block.
	FString GetText(FName BlockName, const UUserWidget* Widget = nullptr) const;
	// Its colour and opacity; the unset colour when there is no such text block.
	FSlateColor GetColor(FName BlockName, const UUserWidget* Widget = nullptr) const;
	// Its visibility; Collapsed when there is no such text block.
	ESlateVisibility GetVisibility(FName BlockName, const UUserWidget* Widget = nullptr) const;

	// The text changes seen so far, in order.
	const TArray<FTestHUDTextChange>& GetTextChanges() const { return TextChanges; }
	// The texts written to the text blocks of that name, in order.
	TArray<FString> GetTextChanges(FName BlockName) const;
	void ClearTextChanges() { TextChanges.Reset(); }

private:
	void OnTextChanged(UTextBlock* TextBlock, const FText& NewText);

	TWeakObjectPtr<UWorld> World;
	TArray<FTestHUDTextChange> TextChanges;
	FDelegateHandle TextChangedHandle;
};
