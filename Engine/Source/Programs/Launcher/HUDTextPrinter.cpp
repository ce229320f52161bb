/*
 * Prints the HUD text changes of the game's screen: from construction to destruction OnTextChanged
 * is bound to the event that every UTextBlock raises on a text change. It keeps only blocks inside
 * a user widget of the game's world that is in the viewport, and prints them through
 * Game.PrintLine, so the game must outlive the printer.
 */
#include "HUDTextPrinter.h"

#include "Blueprint/UserWidget.h"
#include "Components/TextBlock.h"
#include "Engine/World.h"
#include "HeadlessGame.h"

FHUDTextPrinter::FHUDTextPrinter(const FHeadlessGame& InGame) : Game(InGame)
{
	TextChangedHandle = UTextBlock::OnAnyTextChanged().AddRaw(this, &FHUDTextPrinter::OnTextChanged);
}

FHUDTextPrinter::~FHUDTextPrinter()
{
	UTextBlock::OnAnyTextChanged().Remove(TextChangedHandle);
}

void FHUDTextPrinter::OnTextChanged(UTextBlock* const TextBlock, const FText& NewText) const
{
	// Only what the game's screen shows: not widget templates, nor widgets kept off the screen.
	const UUserWidget* const Widget = TextBlock->GetTypedOuter<UUserWidget>();
	if (!Widget || !Game.GetWorld() || Widget->GetWorld() != Game.GetWorld() || !Widget->IsInViewport())
	{
		return;
	}
	Game.PrintLine(FString::Printf(TEXT("HUD: %s: %s"), *TextBlock->GetName(), *NewText.ToString()));
}
