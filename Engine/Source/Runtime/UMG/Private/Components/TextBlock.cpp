#include "Components/TextBlock.h"

UTextBlock::UTextBlock()
{
	// Text is looked at, not clicked: the pointer passes through to what lies below.
	Visibility = ESlateVisibility::SelfHitTestInvisible;
}

FOnTextBlockTextChanged& UTextBlock::OnAnyTextChanged()
{
	// Leaked: observers may remove themselves during static destruction in any order.
	static FOnTextBlockTextChanged* const Event = new FOnTextBlockTextChanged();
	return *Event;
}

void UTextBlock::SetText(FText InText)
{
	const bool bChanged = !Text.ToString().Equals(InText.ToString(), ESearchCase::CaseSensitive);
	Text = MoveTemp(InText);
	if (bChanged)
	{
		OnAnyTextChanged().Broadcast(this, Text);
	}
}

void UTextBlock::SetColorAndOpacity(FSlateColor InColorAndOpacity)
{
	ColorAndOpacity = InColorAndOpacity;
}

void UTextBlock::SetFont(FSlateFontInfo InFontInfo)
{
	Font = InFontInfo;
}
