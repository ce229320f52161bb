// FSlateColor: a widget's colour, either a colour of its own or one that the widget's style supplies.
#pragma once

#include "CoreMinimal.h"

class UScriptStruct;

namespace ESlateColorStylingMode
{
enum Type
{
	// The colour given to the FSlateColor.
	UseColor_Specified,
	// The foreground colour of the widget's style.
	UseColor_Foreground,
	// The subdued foreground colour of the widget's style.
	UseColor_Foreground_Subdued,
};
} // namespace ESlateColorStylingMode

struct UMG_API FSlateColor
{
public:
	// Follows the style's foreground colour.
	FSlateColor() = default;
	FSlateColor(const FLinearColor& InColor)
		: SpecifiedColor(InColor), ColorUseRule(ESlateColorStylingMode::UseColor_Specified)
	{
	}

	// The colour given, whatever the rule (magenta when none was given).
	const FLinearColor& GetSpecifiedColor() const { return SpecifiedColor; }
	bool IsColorSpecified() const { return ColorUseRule == ESlateColorStylingMode::UseColor_Specified; }
	ESlateColorStylingMode::Type GetColorUseRule() const { return (ESlateColorStylingMode::Type)ColorUseRule; }

	static FSlateColor UseForeground() { return FSlateColor(ESlateColorStylingMode::UseColor_Foreground); }
	static FSlateColor UseSubduedForeground()
	{
		return FSlateColor(ESlateColorStylingMode::UseColor_Foreground_Subdued);
	}

	bool operator==(const FSlateColor& Other) const
	{
		return ColorUseRule == Other.ColorUseRule &&
			   (ColorUseRule != ESlateColorStylingMode::UseColor_Specified || SpecifiedColor == Other.SpecifiedColor);
	}
	bool operator!=(const FSlateColor& Other) const { return !(*this == Other); }

	static UScriptStruct* StaticStruct();

protected:
	explicit FSlateColor(const ESlateColorStylingMode::Type InColorUseRule)
		: SpecifiedColor(1.0f, 0.0f, 1.0f), ColorUseRule(InColorUseRule)
	{
	}

	FLinearColor SpecifiedColor = FLinearColor(1.0f, 0.0f, 1.0f);
	uint8 ColorUseRule = ESlateColorStylingMode::UseColor_Foreground;

	friend struct FSlateColorStatics;
};

UMG_API UScriptStruct* Z_Construct_UScriptStruct_FSlateColor();
