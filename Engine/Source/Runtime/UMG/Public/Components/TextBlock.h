// UTextBlock: a line of text, with its colour and font.
#pragma once

#include "CoreMinimal.h"
#include "Components/Widget.h"
#include "Fonts/SlateFontInfo.h"
#include "Styling/SlateColor.h"
#include "TextBlock.generated.h"

class UTextBlock;

// A text block's text changed: the block and its new text.
DECLARE_MULTICAST_DELEGATE_TwoParams(FOnTextBlockTextChanged, UTextBlock* /*TextBlock*/, const FText& /*NewText*/);

UCLASS()
class UMG_API UTextBlock : public UWidget
{
	GENERATED_BODY()

public:
	UTextBlock();

	virtual void SetText(FText InText);
	const FText& GetText() const { return Text; }

	virtual void SetColorAndOpacity(FSlateColor InColorAndOpacity);
	const FSlateColor& GetColorAndOpacity() const { return ColorAndOpacity; }

	virtual void SetFont(FSlateFontInfo InFontInfo);
	const FSlateFontInfo& GetFont() const { return Font; }

	// Broadcast whenever a text block's text changes (a text equal to the one it shows is no change), for
	// those who show or record what the screen says.
	static FOnTextBlockTextChanged& OnAnyTextChanged();

protected:
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Content")
	FText Text;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Appearance")
	FSlateColor ColorAndOpacity = FSlateColor(FLinearColor::White);

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Appearance")
	FSlateFontInfo Font;
};
