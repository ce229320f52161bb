// Widget values: visibility, colours, fonts, the text-changed hook, and the widget classes' reflection.

#include "UMGTestFixture.h"

#include "Blueprint/WidgetTree.h"
#include "Components/CanvasPanel.h"
#include "Components/Image.h"
#include "Components/TextBlock.h"
#include "UObject/EnumProperty.h"
#include "UObject/UnrealType.h"

namespace
{
using FWidgetPropertyTest = FUMGTest;

// One call of the text-changed hook: the block that changed and its new text, turned into a string
// when the call was made.
struct FTextChange
{
	UTextBlock* Block;
	FString Text;
};
} // namespace

TEST_F(FWidgetPropertyTest, VisibilitySetterAndWhatIsDrawn)
{
	UUserWidget* const Widget = CreatePanel();
	ASSERT_NE(Widget, nullptr);
	UWidget* const Title = Widget->GetWidgetFromName(TEXT("txt_Title"));
	ASSERT_NE(Title, nullptr);

	struct FCase
	{
		ESlateVisibility Visibility;
		bool bDrawn;
	};
	// Only Collapsed and Hidden count as not drawn. Both hit-test variants are still visible.
	const FCase Cases[] = {
		{ESlateVisibility::Visible, true},
		{ESlateVisibility::Collapsed, false},
		{ESlateVisibility::Hidden, false},
		{ESlateVisibility::HitTestInvisible, true},
		{ESlateVisibility::SelfHitTestInvisible, true},
	};
	for (const FCase& Case : Cases)
	{
		// The enum's numeric value labels the failing case.
		SCOPED_TRACE((int32)Case.Visibility);
		Title->SetVisibility(Case.Visibility);
		EXPECT_EQ(Title->GetVisibility(), Case.Visibility);
		EXPECT_EQ(Title->IsVisible(), Case.bDrawn);
	}
	// Pins Visible to value 0. The reflection test below pins SelfHitTestInvisible to 4.
	EXPECT_EQ((int32)ESlateVisibility::Visible, 0);
}

TEST_F(FWidgetPropertyTest, ColoursAreSpecifiedOrFollowTheStyle)
{
	const FSlateColor Green(FLinearColor::Green);
	EXPECT_TRUE(Green.IsColorSpecified());
	EXPECT_EQ(Green.GetSpecifiedColor(), FLinearColor(0.0f, 1.0f, 0.0f, 1.0f));
	EXPECT_EQ(Green, FSlateColor(FLinearColor(0.0f, 1.0f, 0.0f, 1.0f)));
	EXPECT_NE(Green, FSlateColor(FLinearColor::Red));

	// A default-constructed FSlateColor has no specified colour and follows the foreground.
	const FSlateColor Unset;
	EXPECT_FALSE(Unset.IsColorSpecified());
	EXPECT_EQ(Unset, FSlateColor::UseForeground());
	EXPECT_NE(Unset, FSlateColor::UseSubduedForeground());
	// Wrapping the unset colour's stored value as a specified colour gives a different
	// FSlateColor. So equality compares how the colour is used, not only the stored value.
	EXPECT_NE(Unset, FSlateColor(Unset.GetSpecifiedColor()));

	UUserWidget* const Widget = CreatePanel();
	ASSERT_NE(Widget, nullptr);
	UTextBlock* const Title = Cast<UTextBlock>(Widget->GetWidgetFromName(TEXT("txt_Title")));
	UImage* const Frame = Cast<UImage>(Widget->GetWidgetFromName(TEXT("img_Frame")));
	ASSERT_NE(Title, nullptr);
	ASSERT_NE(Frame, nullptr);
	Title->SetColorAndOpacity(FLinearColor::Red);
	EXPECT_EQ(Title->GetColorAndOpacity(), FSlateColor(FLinearColor::Red));
	// Setting a follow-the-style colour drops the specified red.
	Title->SetColorAndOpacity(FSlateColor::UseForeground());
	EXPECT_FALSE(Title->GetColorAndOpacity().IsColorSpecified());
	Frame->SetColorAndOpacity(FLinearColor(0.25f, 0.5f, 0.75f, 1.0f));
	EXPECT_EQ(Frame->GetColorAndOpacity(), FLinearColor(0.25f, 0.5f, 0.75f, 1.0f));

	// Font is a local copy, so the new size only takes effect through SetFont.
	FSlateFontInfo Font = Title->GetFont();
	Font.Size = 64.0f;
	Title->SetFont(Font);
	EXPECT_EQ(Title->GetFont().Size, 64.0f);
}

TEST_F(FWidgetPropertyTest, TheTextChangedHookSeesEveryChangeAndNothingElse)
{
	UUserWidget* const Widget = CreatePanel();
	ASSERT_NE(Widget, nullptr);
	UTextBlock* const Title = Cast<UTextBlock>(Widget->GetWidgetFromName(TEXT("txt_Title")));
	UTextBlock* const Inner = Cast<UTextBlock>(Widget->GetWidgetFromName(TEXT("txt_Inner")));
	ASSERT_NE(Title, nullptr);
	ASSERT_NE(Inner, nullptr);

	TArray<FTextChange> Changes;
	// OnAnyTextChanged is reached through the class, so it hears every text block. The lambda
	// holds Changes by reference, so it is removed before Changes goes out of scope.
	const FDelegateHandle Handle = UTextBlock::OnAnyTextChanged().AddLambda(
		[&Changes](UTextBlock* const Block, const FText& NewText) {
			Changes.Add({Block, NewText.ToString()});
		});
	// Setting the text a block already shows fires nothing. The repeated "Score: 10" below fires
	// once for the same reason.
	Title->SetText(FText::FromString(TEXT("Title"))); // what it shows already
	Title->SetText(FText::FromString(TEXT("Score: 10")));
	Title->SetText(FText::FromString(TEXT("Score: 10")));
	Inner->SetText(FText::FromString(TEXT("inside")));
	Title->SetText(FText::GetEmpty());
	// Colour and visibility setters do not count as text changes.
	Title->SetColorAndOpacity(FLinearColor::Green);
	Title->SetVisibility(ESlateVisibility::Visible);
	UTextBlock::OnAnyTextChanged().Remove(Handle);
	// After removal, SetText still applies the text but nothing is recorded.
	Title->SetText(FText::FromString(TEXT("unheard")));

	// The three recorded changes: "Score: 10" on Title, "inside" on Inner, then the empty text on
	// Title. An empty text counts as a change.
	ASSERT_EQ(Changes.Num(), 3);
	EXPECT_EQ(Changes[0].Block, Title);
	EXPECT_EQ(Changes[0].Text, TEXT("Score: 10"));
	EXPECT_EQ(Changes[1].Block, Inner);
	EXPECT_EQ(Changes[1].Text, TEXT("inside"));
	EXPECT_EQ(Changes[2].Block, Title);
	EXPECT_EQ(Changes[2].Text, TEXT(""));
	EXPECT_EQ(Title->GetText().ToString(), TEXT("unheard"));
}

TEST_F(FWidgetPropertyTest, APanelKeepsItsChildrenInOrderAndAChildInOnePanel)
{
	UUserWidget* const Widget = CreatePanel();
	ASSERT_NE(Widget, nullptr);
	UCanvasPanel* const Root = Cast<UCanvasPanel>(Widget->GetWidgetFromName(TEXT("Root")));
	UCanvasPanel* const Inner = Cast<UCanvasPanel>(Widget->GetWidgetFromName(TEXT("Inner")));
	UWidget* const Title = Widget->GetWidgetFromName(TEXT("txt_Title"));
	ASSERT_NE(Root, nullptr);
	ASSERT_NE(Inner, nullptr);
	ASSERT_NE(Title, nullptr);
	// Root holds txt_Title, img_Frame and Inner, with Inner last at index 2.
	EXPECT_EQ(Root->GetChildrenCount(), 3);
	EXPECT_EQ(Root->GetChildIndex(Inner), 2);

	// Moving a child takes it out of its old panel.
	ASSERT_NE(Inner->AddChildToCanvas(Title), nullptr);
	EXPECT_FALSE(Root->HasChild(Title));
	// txt_Inner keeps index 0 in Inner, so the moved Title is appended at 1.
	EXPECT_EQ(Inner->GetChildAt(1), Title);
	EXPECT_EQ(Title->GetParent(), Inner);

	// A panel cannot hold itself or the panel holding it.
	EXPECT_EQ(Inner->AddChild(Inner), nullptr);
	EXPECT_EQ(Inner->AddChild(Root), nullptr);
	EXPECT_EQ(Root->GetParent(), nullptr);

	Title->RemoveFromParent();
	EXPECT_EQ(Title->GetParent(), nullptr);
	// Removal clears both the parent and the slot, leaving Inner with only txt_Inner.
	EXPECT_EQ(Title->Slot, nullptr);
	EXPECT_EQ(Inner->GetChildrenCount(), 1);
	// Out of the tree, the widget is not found in it.
	EXPECT_EQ(Widget->GetWidgetFromName(TEXT("txt_Title")), nullptr);
}

TEST_F(FWidgetPropertyTest, TheWidgetClassesAreReflectedInScriptUMG)
{
	struct FCase
	{
		const TCHAR* Path;
		UClass* Class;
		bool bAbstract;
	};
	// The base Widget and UserWidget classes are abstract. The concrete widgets and WidgetTree can
	// be instantiated.
	const FCase Cases[] = {
		{TEXT("/Script/UMG.Widget"), UWidget::StaticClass(), true},
		{TEXT("/Script/UMG.UserWidget"), UUserWidget::StaticClass(), true},
		{TEXT("/Script/UMG.TextBlock"), UTextBlock::StaticClass(), false},
		{TEXT("/Script/UMG.Image"), UImage::StaticClass(), false},
		{TEXT("/Script/UMG.CanvasPanel"), UCanvasPanel::StaticClass(), false},
		{TEXT("/Script/UMG.WidgetTree"), UWidgetTree::StaticClass(), false},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Path);
		EXPECT_EQ(FindObject<UClass>(nullptr, Case.Path), Case.Class);
		EXPECT_EQ(Case.Class->HasAnyClassFlags(CLASS_Abstract), Case.bAbstract);
	}

	const UClass* const TextBlock = UTextBlock::StaticClass();
	// Text is reflected as a text property, while ColorAndOpacity is a struct property of
	// FSlateColor, whose reflected name drops the F.
	EXPECT_NE(CastField<FTextProperty>(TextBlock->FindPropertyByName(TEXT("Text"))), nullptr);
	const FStructProperty* const Colour =
		CastField<FStructProperty>(TextBlock->FindPropertyByName(TEXT("ColorAndOpacity")));
	ASSERT_NE(Colour, nullptr);
	EXPECT_EQ(Colour->Struct, FSlateColor::StaticStruct());
	EXPECT_EQ(Colour->Struct->GetName(), TEXT("SlateColor"));
	const FEnumProperty* const Visibility = CastField<FEnumProperty>(TextBlock->FindPropertyByName(TEXT("Visibility")));
	ASSERT_NE(Visibility, nullptr);
	EXPECT_EQ(Visibility->GetEnum(), StaticEnum<ESlateVisibility>());
	// SelfHitTestInvisible is the fifth entry and has value 4; Visible is 0.
	EXPECT_EQ(StaticEnum<ESlateVisibility>()->GetValueByNameString(TEXT("SelfHitTestInvisible")), 4);
}
