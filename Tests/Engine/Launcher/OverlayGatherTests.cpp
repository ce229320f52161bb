// What the window draws over the world: the viewport's widgets laid out on a 1920x1080 screen scaled to the
// view, and the on-screen debug messages.

#include <gtest/gtest.h>

#include "Blueprint/UserWidget.h"
#include "Components/TextBlock.h"
#include "Content/ContentLoader.h"
#include "Engine/Engine.h"
#include "OverlayGatherer.h"
#include "SceneFrame.h"
#include "Support/TestContentProject.h"
#include "Support/TestWorld.h"

namespace
{
// Each test writes a widget blueprint into a test content project, begins play in a test world,
// and gathers into a 960x540 frame. That frame is half the 1920x1080 layout, so every laid-out
// number is expected at half its asset value.
class FOverlayGatherTest : public ::testing::Test
{
protected:
	// A canvas with a text, a hidden text, an image, and a canvas holding a text.
	static constexpr const TCHAR* PanelAsset = TEXT(R"({
	"Kind": "WidgetBlueprint",
	"Root": {
		"Type": "CanvasPanel",
		"Name": "Root",
		"Children": [
			{ "Type": "TextBlock", "Name": "txt_Score", "Position": [100, 50], "Size": [400, 60], "Text": "Score: 0",
			  "FontSize": 30, "Color": [1, 0.5, 0, 1] },
			{ "Type": "TextBlock", "Name": "txt_Result", "Position": [700, 466], "Size": [520, 148], "Text": "WIN",
			  "FontSize": 96, "Visibility": "Hidden" },
			{ "Type": "Image", "Name": "img_Back", "Position": [0, 1000], "Size": [1920, 80], "Color": [0, 0, 1, 1] },
			{ "Type": "CanvasPanel", "Name": "Inner", "Position": [200, 300], "Size": [600, 200], "Children": [
				{ "Type": "TextBlock", "Name": "txt_Inner", "Position": [10, 20], "Size": [100, 40], "Text": "Inside" }
			] }
		]
	}
})");

	// The asset is written before BeginPlay, so it is already on disk when ShowPanel loads it by
	// its /Game path.
	FOverlayGatherTest()
	{
		Project.WriteContentFile(TEXT("UI/WBP_Panel.json"), PanelAsset);
		Test.BeginPlay();
	}

	UUserWidget* ShowPanel()
	{
		FString Error;
		UClass* const Class =
			FContentLoader::LoadClassByPath(TEXT("/Game/UI/WBP_Panel"), UUserWidget::StaticClass(), Error);
		// On failure, the loader's error text is printed with the expectation.
		EXPECT_NE(Class, nullptr) << *Error;
		UUserWidget* const Widget = CreateWidget<UUserWidget>(Test.GetWorld(), Class);
		Widget->AddToViewport();
		return Widget;
	}

	// Half the layout: 960x540 pixels.
	const FSceneFrame& Gather()
	{
		// Reset starts each gather from an empty frame of the given size. Tests gather again after
		// changing widgets, and expect old texts such as "Score: 0" to be gone.
		Frame.Reset(FIntPoint(960, 540));
		GatherViewportWidgets(Test.GetWorld(), Frame);
		// On-screen messages are gathered after the widgets, into the same frame.
		GatherOnScreenMessages(GEngine, Frame);
		return Frame;
	}

	const FSceneText* FindText(const FString& Text) const
	{
		// Returns the first drawn text equal to Text, or null when nothing with that text was
		// drawn.
		return Frame.Texts.FindByPredicate([&Text](const FSceneText& Drawn) { return Drawn.Text == Text; });
	}

	// Declared first: the world goes before the content it was made from.
	FTestContentProject Project;
	FTestWorld Test;
	// A member, so tests can read Rects and Texts directly after Gather.
	FSceneFrame Frame;
};
} // namespace

TEST(OverlayScale, TheLayoutScalesUniformlyToFitTheView)
{
	EXPECT_DOUBLE_EQ(GetOverlayScale(FIntPoint(1920, 1080)), 1.0);
	// 1280x720 gives 2/3 on both axes. 1080x1080 takes the smaller ratio, 1080/1920 = 0.5625, and
	// 3840x1080 is limited by its height to 1.0, so the layout always keeps its proportions.
	EXPECT_DOUBLE_EQ(GetOverlayScale(FIntPoint(1280, 720)), 2.0 / 3.0);
	EXPECT_DOUBLE_EQ(GetOverlayScale(FIntPoint(1080, 1080)), 0.5625);
	EXPECT_DOUBLE_EQ(GetOverlayScale(FIntPoint(3840, 1080)), 1.0);
}

TEST_F(FOverlayGatherTest, TextBlocksAreDrawnInTheirBoxesWithTheirSizeAndColour)
{
	ShowPanel();
	Gather();
	const FSceneText* const Score = FindText(TEXT("Score: 0"));
	ASSERT_NE(Score, nullptr);
	// Position (100, 50) and size (400, 60) halve to (50, 25) and (200, 30) at the 0.5 scale.
	EXPECT_EQ(Score->Position, FVector2D(50.0, 25.0));
	EXPECT_EQ(Score->BoxSize, FVector2D(200.0, 30.0));
	// 30 points at 96 DPI are 40 pixels at full size.
	EXPECT_FLOAT_EQ(Score->PixelSize, 20.0f);
	EXPECT_EQ(Score->Color, FLinearColor(1.0f, 0.5f, 0.0f, 1.0f).ToFColor(true));

	// A canvas inside a canvas places its children from its own corner.
	const FSceneText* const Inner = FindText(TEXT("Inside"));
	ASSERT_NE(Inner, nullptr);
	// Inner at (200, 300) plus its child at (10, 20) gives (210, 320), which halves to (105, 160).
	EXPECT_EQ(Inner->Position, FVector2D(105.0, 160.0));

	// The image is the only rect expected. The two canvas panels add none of their own.
	ASSERT_EQ(Frame.Rects.Num(), 1);
	EXPECT_EQ(Frame.Rects[0].Position, FVector2D(0.0, 500.0));
	EXPECT_EQ(Frame.Rects[0].Size, FVector2D(960.0, 40.0));
	// The image's colour [0, 0, 1, 1] becomes opaque blue, (0, 0, 255, 255).
	EXPECT_EQ(Frame.Rects[0].Color, FColor(0, 0, 255, 255));
}

TEST_F(FOverlayGatherTest, TextsShowTheirCurrentTextColourAndVisibility)
{
	UUserWidget* const Widget = ShowPanel();
	Gather();
	EXPECT_EQ(FindText(TEXT("WIN")), nullptr) << "a hidden text block is not drawn";

	UTextBlock* const Result = Cast<UTextBlock>(Widget->GetWidgetFromName(TEXT("txt_Result")));
	Result->SetText(FText::FromString(TEXT("VICTORY!")));
	Result->SetColorAndOpacity(FSlateColor(FLinearColor::Green));
	// The hidden text is made visible and given new text and colour, and the next Gather must pick
	// up all three changes.
	Result->SetVisibility(ESlateVisibility::Visible);
	Cast<UTextBlock>(Widget->GetWidgetFromName(TEXT("txt_Score")))->SetText(FText::FromString(TEXT("Score: 10")));
	Widget->GetWidgetFromName(TEXT("Inner"))->SetVisibility(ESlateVisibility::Collapsed);
	Gather();

	EXPECT_EQ(FindText(TEXT("Score: 0")), nullptr);
	EXPECT_NE(FindText(TEXT("Score: 10")), nullptr);
	const FSceneText* const Shown = FindText(TEXT("VICTORY!"));
	ASSERT_NE(Shown, nullptr);
	EXPECT_EQ(Shown->Color, FColor::Green);
	EXPECT_EQ(FindText(TEXT("Inside")), nullptr) << "a collapsed panel hides what it holds";
}

TEST_F(FOverlayGatherTest, OnlyWidgetsOnTheScreenAreDrawn)
{
	UUserWidget* const Widget = ShowPanel();
	// Removing the widget from its parent takes it off the viewport, so nothing of it is gathered.
	Widget->RemoveFromParent();
	Gather();
	EXPECT_EQ(Frame.Texts.Num(), 0);
	EXPECT_EQ(Frame.Rects.Num(), 0);
}

TEST_F(FOverlayGatherTest, OnScreenMessagesShowNewerOnTopForTheirDisplayTime)
{
	// Key -1 adds a new message each time. The older one shows for 5 seconds and the newer one for
	// 1 second.
	GEngine->AddOnScreenDebugMessage(-1, 5.0f, FColor::Red, TEXT("older"));
	GEngine->AddOnScreenDebugMessage(-1, 1.0f, FColor::Yellow, TEXT("newer"));
	Gather();
	const FSceneText* const Older = FindText(TEXT("older"));
	const FSceneText* const Newer = FindText(TEXT("newer"));
	ASSERT_NE(Older, nullptr);
	ASSERT_NE(Newer, nullptr);
	EXPECT_LT(Newer->Position.Y, Older->Position.Y);
	// The lines are at least one text height apart, so the two messages do not overlap.
	EXPECT_GE(Older->Position.Y - Newer->Position.Y, Newer->PixelSize);
	EXPECT_EQ(Older->Color, FColor::Red);
	EXPECT_EQ(Newer->Color, FColor::Yellow);

	// After 2 seconds only the 1-second message has expired. After 4 more, 6 seconds in all, the
	// 5-second one has expired too.
	Test.RunFor(2.0);
	Gather();
	EXPECT_EQ(FindText(TEXT("newer")), nullptr);
	EXPECT_NE(FindText(TEXT("older")), nullptr);
	Test.RunFor(4.0);
	Gather();
	EXPECT_EQ(Frame.Texts.Num(), 0);
}

TEST(OverlayStatusLine, IsCentredAcrossTheBottomOfTheView)
{
	FSceneFrame Frame;
	// The status line must span the full 1280-pixel width, centred, and lie wholly within the
	// bottom tenth of the 720-pixel view, below 648.
	Frame.Reset(FIntPoint(1280, 720));
	AddStatusLine(TEXT("Paused"), FColor::White, Frame);
	ASSERT_EQ(Frame.Texts.Num(), 1);
	EXPECT_TRUE(Frame.Texts[0].bCentred);
	EXPECT_EQ(Frame.Texts[0].Position.X, 0.0);
	EXPECT_EQ(Frame.Texts[0].BoxSize.X, 1280.0);
	EXPECT_GT(Frame.Texts[0].Position.Y, 720.0 * 0.9);
	EXPECT_LT(Frame.Texts[0].Position.Y + Frame.Texts[0].BoxSize.Y, 720.0);
}
