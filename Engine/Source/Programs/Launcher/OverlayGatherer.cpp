#include "OverlayGatherer.h"

#include "Blueprint/GameViewportSubsystem.h"
#include "Blueprint/UserWidget.h"
#include "Blueprint/WidgetTree.h"
#include "Components/CanvasPanelSlot.h"
#include "Components/Image.h"
#include "Components/PanelWidget.h"
#include "Components/TextBlock.h"
#include "Engine/Engine.h"
#include "SceneFrame.h"

namespace
{
// Slate sizes are points at 96 DPI.
constexpr double PixelsPerPoint = 96.0 / 72.0;
// The message column, in layout units: its left edge, its top, the font size and the line spacing.
constexpr double MessageLeft = 40.0;
constexpr double MessageTop = 150.0;
constexpr double MessageFontSize = 14.0;
constexpr double MessageLineSpacing = 1.3;
constexpr double StatusFontSize = 14.0;
constexpr double StatusBottomMargin = 16.0;

// A box on the screen, in layout units.
struct FLayoutBox
{
	FVector2D Position;
	FVector2D Size;
};

FColor ToScreenColor(const FLinearColor& Color)
{
	return Color.ToFColor(/*bSRGB*/ true);
}

FColor GetTextColor(const UTextBlock* Text)
{
	const FSlateColor& SlateColor = Text->GetColorAndOpacity();
	// A colour that follows the style takes the default style's foreground, white.
	return SlateColor.IsColorSpecified() ? ToScreenColor(SlateColor.GetSpecifiedColor()) : FColor::White;
}

void AddWidget(const UWidget* Widget, const FLayoutBox& Box, const double Scale, FSceneFrame& Frame)
{
	if (!Widget || !Widget->IsVisible())
	{
		return;
	}
	if (const UUserWidget* const UserWidget = Cast<UUserWidget>(Widget))
	{
		AddWidget(UserWidget->WidgetTree ? UserWidget->WidgetTree->RootWidget.Get() : nullptr, Box, Scale, Frame);
	}
	else if (const UTextBlock* const Text = Cast<UTextBlock>(Widget))
	{
		const FString String = Text->GetText().ToString();
		const FColor Color = GetTextColor(Text);
		if (!String.IsEmpty() && Color.A > 0)
		{
			Frame.Texts.Add(FSceneText{String, Box.Position * Scale, Box.Size * Scale,
									   (float)(Text->GetFont().Size * PixelsPerPoint * Scale), Color});
		}
	}
	else if (const UImage* const Image = Cast<UImage>(Widget))
	{
		Frame.Rects.Add(FSceneRect{Box.Position * Scale, Box.Size * Scale, ToScreenColor(Image->GetColorAndOpacity())});
	}
	else if (const UPanelWidget* const Panel = Cast<UPanelWidget>(Widget))
	{
		for (const UPanelSlot* const Slot : Panel->GetSlots())
		{
			// A canvas places a child at its slot; other panels give their children their own room.
			FLayoutBox ChildBox = Box;
			if (const UCanvasPanelSlot* const CanvasSlot = Cast<UCanvasPanelSlot>(Slot))
			{
				ChildBox = FLayoutBox{Box.Position + CanvasSlot->GetPosition(), CanvasSlot->GetSize()};
			}
			AddWidget(Slot ? Slot->Content.Get() : nullptr, ChildBox, Scale, Frame);
		}
	}
}
} // namespace

double GetOverlayScale(const FIntPoint ViewSize)
{
	return FMath::Min(ViewSize.X / OverlayLayoutWidth, ViewSize.Y / OverlayLayoutHeight);
}

void GatherViewportWidgets(const UWorld* World, FSceneFrame& OutFrame)
{
	const UGameViewportSubsystem* const Viewport = UGameViewportSubsystem::Get();
	if (!World || !Viewport)
	{
		return;
	}
	const double Scale = GetOverlayScale(OutFrame.ViewSize);
	const FLayoutBox Screen{FVector2D::ZeroVector, FVector2D(OverlayLayoutWidth, OverlayLayoutHeight)};
	for (const UWidget* const Widget : Viewport->GetViewportWidgets(World))
	{
		AddWidget(Widget, Screen, Scale, OutFrame);
	}
}

void GatherOnScreenMessages(const UEngine* Engine, FSceneFrame& OutFrame)
{
	if (!Engine)
	{
		return;
	}
	const double Scale = GetOverlayScale(OutFrame.ViewSize);
	double Top = MessageTop;
	for (const FScreenMessageString& Message : Engine->GetOnScreenDebugMessages())
	{
		const double FontSize = MessageFontSize * FMath::Max(0.1, (double)Message.TextScale.Y);
		const double LineHeight = FontSize * PixelsPerPoint * MessageLineSpacing;
		OutFrame.Texts.Add(FSceneText{Message.ScreenMessage, FVector2D(MessageLeft, Top) * Scale,
									  FVector2D(OverlayLayoutWidth - MessageLeft, LineHeight) * Scale,
									  (float)(FontSize * PixelsPerPoint * Scale), Message.DisplayColor});
		Top += LineHeight;
	}
}

void AddStatusLine(const FString& Text, const FColor Color, FSceneFrame& OutFrame)
{
	const double Scale = GetOverlayScale(OutFrame.ViewSize);
	const double PixelSize = StatusFontSize * PixelsPerPoint * Scale;
	const double LineHeight = PixelSize * MessageLineSpacing;
	// Only the rasteriser knows the text's width: the box spans the screen and the text is centred in it.
	OutFrame.Texts.Add(FSceneText{Text, FVector2D(0.0, OutFrame.ViewSize.Y - LineHeight - StatusBottomMargin * Scale),
								  FVector2D(OutFrame.ViewSize.X, LineHeight), (float)PixelSize, Color,
								  /*bCentred*/ true});
}
