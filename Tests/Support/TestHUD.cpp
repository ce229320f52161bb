/*
 * Reads the text blocks of the user widgets shown on one world's viewport. From construction to
 * destruction it also logs every text change reported by UTextBlock's global delegate, keeping
 * only changes in a shown widget of that world. Every reading goes through FindTextBlock. The
 * world is held weakly, so once it is gone no changes are recorded.
 */
#include "Support/TestHUD.h"

#include "Blueprint/GameViewportSubsystem.h"
#include "Engine/World.h"

FTestHUD::FTestHUD(UWorld* const InWorld) : World(InWorld)
{
	TextChangedHandle = UTextBlock::OnAnyTextChanged().AddRaw(this, &FTestHUD::OnTextChanged);
}

FTestHUD::~FTestHUD()
{
	UTextBlock::OnAnyTextChanged().Remove(TextChangedHandle);
}

TArray<UUserWidget*> FTestHUD::GetWidgets() const
{
	TArray<UUserWidget*> Widgets;
	UWorld* const ShownWorld = World.Get();
	if (const UGameViewportSubsystem* const Viewport = UGameViewportSubsystem::Get(ShownWorld))
	{
		for (UWidget* const Widget : Viewport->GetViewportWidgets(ShownWorld))
		{
			// Only user widgets are kept; other widget types on the viewport are skipped.
			if (UUserWidget* const UserWidget = Cast<UUserWidget>(Widget))
			{
				Widgets.Add(UserWidget);
			}
		}
	}
	return Widgets;
}

UTextBlock* FTestHUD::FindTextBlock(const FName BlockName, const UUserWidget* const Widget) const
{
	if (Widget)
	{
		// With an explicit widget there is no fallback to other widgets, and a name that is not a
		// text block gives null.
		return Cast<UTextBlock>(Widget->GetWidgetFromName(BlockName));
	}
	const TArray<UUserWidget*> Widgets = GetWidgets();
	// GetWidgets lists back to front, so walking from the end prefers the frontmost widget; if two
	// widgets both have "Score", the later one wins.
	for (int32 Index = Widgets.Num() - 1; Index >= 0; --Index)
	{
		if (UTextBlock* const Block = Cast<UTextBlock>(Widgets[Index]->GetWidgetFromName(BlockName)))
		{
			return Block;
		}
	}
	return nullptr;
}

FString FTestHUD::GetText(const FName BlockName, const UUserWidget* const Widget) const
{
	const UTextBlock* const Block = FindTextBlock(BlockName, Widget);
	return Block ? Block->GetText().ToString() : FString();
}

FSlateColor FTestHUD::GetColor(const FName BlockName, const UUserWidget* const Widget) const
{
	const UTextBlock* const Block = FindTextBlock(BlockName, Widget);
	return Block ? Block->GetColorAndOpacity() : FSlateColor();
}

ESlateVisibility FTestHUD::GetVisibility(const FName BlockName, const UUserWidget* const Widget) const
{
	const UTextBlock* const Block = FindTextBlock(BlockName, Widget);
	return Block ? Block->GetVisibility() : ESlateVisibility::Collapsed;
}

TArray<FString> FTestHUD::GetTextChanges(const FName BlockName) const
{
	TArray<FString> Texts;
	for (const FTestHUDTextChange& Change : TextChanges)
	{
		if (Change.BlockName == BlockName)
		{
			Texts.Add(Change.Text);
		}
	}
	return Texts;
}

void FTestHUD::OnTextChanged(UTextBlock* const TextBlock, const FText& NewText)
{
	// The owning user widget is found through the block's outer chain, and blocks outside any user
	// widget are ignored.
	UUserWidget* const Widget = TextBlock->GetTypedOuter<UUserWidget>();
	const UWorld* const ShownWorld = World.Get();
	// Changes in another world, or in a widget that is not on the viewport, are dropped.
	if (!Widget || !ShownWorld || Widget->GetWorld() != ShownWorld || !Widget->IsInViewport())
	{
		return;
	}
	FTestHUDTextChange& Change = TextChanges.AddDefaulted_GetRef();
	Change.BlockName = TextBlock->GetFName();
	Change.Text = NewText.ToString();
	Change.GameTime = ShownWorld->GetTimeSeconds();
	Change.Frame = ShownWorld->GetFrameNumber();
	Change.Widget = Widget;
}
