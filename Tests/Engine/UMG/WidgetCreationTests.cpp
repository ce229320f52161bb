// User widgets made from a widget asset's class: each one copies the class's widget tree.

#include "UMGTestFixture.h"

#include "Blueprint/WidgetBlueprintGeneratedClass.h"
#include "Blueprint/WidgetTree.h"
#include "Components/CanvasPanel.h"
#include "Components/CanvasPanelSlot.h"
#include "Components/Image.h"
#include "Components/TextBlock.h"
#include "GameFramework/PlayerController.h"

namespace
{
// The named widgets of WBP_Panel in the order GetAllWidgets returns them: Root holds txt_Title,
// img_Frame and Inner, and Inner holds txt_Inner.
const TCHAR* const PanelWidgetNames[] = {TEXT("Root"), TEXT("txt_Title"), TEXT("img_Frame"), TEXT("Inner"),
										 TEXT("txt_Inner")};

TArray<FString> NamesOf(const TArray<UWidget*>& Widgets)
{
	TArray<FString> Names;
	for (const UWidget* const Widget : Widgets)
	{
		// A null entry becomes "<null>" so it shows in the failure message instead of crashing on
		// GetName.
		Names.Add(Widget ? Widget->GetName() : FString(TEXT("<null>")));
	}
	return Names;
}

using FCreationTest = FUMGTest;
} // namespace

// Loading by package name, by full object path, through LoadClass and through StaticLoadClass must
// all yield the one generated class. It is a non-abstract subclass of UUserWidget made from an
// asset, not native code.
TEST_F(FCreationTest, AWidgetAssetIsAGeneratedUserWidgetClassFoundByEveryPath)
{
	UClass* const Class = LoadWidgetClass(TEXT("/Game/UI/WBP_Panel"));
	ASSERT_NE(Class, nullptr);
	EXPECT_EQ(Class->GetPathName(), TEXT("/Game/UI/WBP_Panel.WBP_Panel_C"));
	EXPECT_TRUE(Class->IsA(UWidgetBlueprintGeneratedClass::StaticClass()));
	EXPECT_EQ(Class->GetSuperClass(), UUserWidget::StaticClass());
	EXPECT_FALSE(Class->IsNative());
	EXPECT_FALSE(Class->HasAnyClassFlags(CLASS_Abstract));
	EXPECT_TRUE(Class->HasAnyClassFlags(CLASS_CompiledFromBlueprint));

	EXPECT_EQ(LoadClass<UUserWidget>(nullptr, TEXT("/Game/UI/WBP_Panel.WBP_Panel_C")), Class);
	EXPECT_EQ(StaticLoadClass(UUserWidget::StaticClass(), nullptr, TEXT("/Game/UI/WBP_Panel.WBP_Panel_C")), Class);
	EXPECT_EQ(LoadWidgetClass(TEXT("/Game/UI/WBP_Panel.WBP_Panel_C")), Class);
	// Loaded once: the class stays the same object.
	EXPECT_EQ(LoadWidgetClass(TEXT("/Game/UI/WBP_Panel")), Class);
}

// The class holds one template tree. Each created widget must hold distinct objects of the same
// classes, outered to its own WidgetTree and living in the test world.
TEST_F(FCreationTest, EachWidgetGetsItsOwnCopyOfTheTemplateTree)
{
	UUserWidget* const First = CreatePanel();
	UUserWidget* const Second = CreatePanel();
	ASSERT_NE(First, nullptr);
	ASSERT_NE(Second, nullptr);
	// The template is read from the class itself, not from any instance, so it can be compared
	// with both copies.
	const UWidgetTree* const Template =
		UWidgetBlueprintGeneratedClass::FindWidgetTreeForClass(LoadWidgetClass(TEXT("/Game/UI/WBP_Panel")));
	ASSERT_NE(Template, nullptr);

	for (const TCHAR* const Name : PanelWidgetNames)
	{
		SCOPED_TRACE(Name);
		UWidget* const InFirst = First->GetWidgetFromName(Name);
		UWidget* const InSecond = Second->GetWidgetFromName(Name);
		UWidget* const InTemplate = Template->FindWidget(Name);
		ASSERT_NE(InFirst, nullptr);
		ASSERT_NE(InSecond, nullptr);
		ASSERT_NE(InTemplate, nullptr);
		EXPECT_NE(InFirst, InSecond);
		EXPECT_NE(InFirst, InTemplate);
		EXPECT_EQ(InFirst->GetClass(), InTemplate->GetClass());
		// The ownership chain runs widget → its instance's WidgetTree → the user widget.
		// GetTypedOuter relies on this to find the owning instance.
		EXPECT_EQ(InFirst->GetOuter(), First->WidgetTree);
		EXPECT_EQ(InFirst->GetTypedOuter<UUserWidget>(), First);
		EXPECT_EQ(InFirst->GetWorld(), Test.GetWorld());
	}

	// The same structure, in the same order.
	TArray<UWidget*> FirstWidgets;
	First->WidgetTree->GetAllWidgets(FirstWidgets);
	EXPECT_EQ(NamesOf(FirstWidgets),
			  TArray<FString>({TEXT("Root"), TEXT("txt_Title"), TEXT("img_Frame"), TEXT("Inner"), TEXT("txt_Inner")}));
	EXPECT_EQ(First->WidgetTree->RootWidget, First->GetWidgetFromName(TEXT("Root")));
	EXPECT_EQ(First->GetWidgetFromName(TEXT("txt_Inner"))->GetParent(), First->GetWidgetFromName(TEXT("Inner")));

	// A change to one copy is that copy's own.
	UTextBlock* const FirstTitle = Cast<UTextBlock>(First->GetWidgetFromName(TEXT("txt_Title")));
	ASSERT_NE(FirstTitle, nullptr);
	FirstTitle->SetText(FText::FromString(TEXT("Changed")));
	// The template has txt_Title Hidden, so making the first copy Visible shows whether visibility
	// is shared.
	FirstTitle->SetVisibility(ESlateVisibility::Visible);
	const UTextBlock* const SecondTitle = Cast<UTextBlock>(Second->GetWidgetFromName(TEXT("txt_Title")));
	const UTextBlock* const TemplateTitle = Cast<UTextBlock>(Template->FindWidget(TEXT("txt_Title")));
	ASSERT_NE(SecondTitle, nullptr);
	ASSERT_NE(TemplateTitle, nullptr);
	// Both the second copy and the template still show the asset's text, so the change did not
	// reach either.
	EXPECT_EQ(SecondTitle->GetText().ToString(), TEXT("Title"));
	EXPECT_EQ(SecondTitle->GetVisibility(), ESlateVisibility::Hidden);
	EXPECT_EQ(TemplateTitle->GetText().ToString(), TEXT("Title"));
	// A third widget still starts from the asset.
	UUserWidget* const Third = CreatePanel();
	ASSERT_NE(Third, nullptr);
	EXPECT_EQ(Cast<UTextBlock>(Third->GetWidgetFromName(TEXT("txt_Title")))->GetText().ToString(), TEXT("Title"));
}

TEST_F(FCreationTest, TheCopiesCarryTheAssetsValuesAndLayout)
{
	UUserWidget* const Widget = CreatePanel();
	ASSERT_NE(Widget, nullptr);

	const UTextBlock* const Title = Cast<UTextBlock>(Widget->GetWidgetFromName(TEXT("txt_Title")));
	ASSERT_NE(Title, nullptr);
	EXPECT_EQ(Title->GetText().ToString(), TEXT("Title"));
	// These values come from the asset: a font size of 30, an orange specified colour and Hidden
	// visibility.
	EXPECT_EQ(Title->GetFont().Size, 30.0f);
	EXPECT_TRUE(Title->GetColorAndOpacity().IsColorSpecified());
	EXPECT_EQ(Title->GetColorAndOpacity().GetSpecifiedColor(), FLinearColor(1.0f, 0.5f, 0.0f, 1.0f));
	EXPECT_EQ(Title->GetVisibility(), ESlateVisibility::Hidden);
	const UCanvasPanelSlot* const TitleSlot = Cast<UCanvasPanelSlot>(Title->Slot);
	ASSERT_NE(TitleSlot, nullptr);
	// A canvas slot gives the position and size within the parent panel. Here Root places
	// txt_Title at (10, 20) with size 300×40.
	EXPECT_EQ(TitleSlot->GetPosition(), FVector2D(10.0, 20.0));
	EXPECT_EQ(TitleSlot->GetSize(), FVector2D(300.0, 40.0));
	// The slot links both ways: Content is the widget it places and Parent is the panel holding
	// it.
	EXPECT_EQ(TitleSlot->Content, Title);
	EXPECT_EQ(TitleSlot->Parent, Widget->GetWidgetFromName(TEXT("Root")));

	// What the asset leaves unset keeps the widget class's defaults.
	const UTextBlock* const Inner = Cast<UTextBlock>(Widget->GetWidgetFromName(TEXT("txt_Inner")));
	ASSERT_NE(Inner, nullptr);
	EXPECT_EQ(Inner->GetText().ToString(), TEXT("Inside"));
	EXPECT_EQ(Inner->GetFont().Size, 24.0f);
	// With no colour in the asset, the text block keeps a specified white, not a follow-the-style
	// colour.
	EXPECT_EQ(Inner->GetColorAndOpacity(), FSlateColor(FLinearColor::White));
	EXPECT_EQ(Inner->GetVisibility(), ESlateVisibility::SelfHitTestInvisible);
	const UCanvasPanelSlot* const InnerSlot = Cast<UCanvasPanelSlot>(Inner->Slot);
	ASSERT_NE(InnerSlot, nullptr);
	// txt_Inner's (0, 0) is relative to Inner, which Root places at (50, 60), as checked just
	// below.
	EXPECT_EQ(InnerSlot->GetPosition(), FVector2D(0.0, 0.0));
	EXPECT_EQ(InnerSlot->GetSize(), FVector2D(100.0, 30.0));
	EXPECT_EQ(Cast<UCanvasPanelSlot>(Widget->GetWidgetFromName(TEXT("Inner"))->Slot)->GetPosition(),
			  FVector2D(50.0, 60.0));
	// The root is placed by no panel.
	EXPECT_EQ(Widget->GetWidgetFromName(TEXT("Root"))->Slot, nullptr);
}

TEST_F(FCreationTest, AnImageIsFoundByNameButIsNoTextBlock)
{
	UUserWidget* const Widget = CreatePanel();
	ASSERT_NE(Widget, nullptr);
	UWidget* const Frame = Widget->GetWidgetFromName(TEXT("img_Frame"));
	ASSERT_NE(Frame, nullptr);
	// Casting to the wrong widget type returns null rather than failing, which is how a caller
	// tells an image from a text block.
	EXPECT_EQ(Cast<UTextBlock>(Frame), nullptr);
	const UImage* const Image = Cast<UImage>(Frame);
	ASSERT_NE(Image, nullptr);
	// An image's colour is compared as a plain FLinearColor; here it is blue at half opacity.
	EXPECT_EQ(Image->GetColorAndOpacity(), FLinearColor(0.0f, 0.0f, 1.0f, 0.5f));
	EXPECT_EQ(Image->GetVisibility(), ESlateVisibility::Visible);

	// An unknown name returns null.
	EXPECT_EQ(Widget->GetWidgetFromName(TEXT("txt_Missing")), nullptr);
	// Names are compared as names are: without regard to case.
	EXPECT_EQ(Widget->GetWidgetFromName(TEXT("TXT_TITLE")), Widget->GetWidgetFromName(TEXT("txt_Title")));
}

TEST_F(FCreationTest, CreateWidgetRefusesWhatCannotMakeAWidget)
{
	UClass* const PanelClass = LoadWidgetClass(TEXT("/Game/UI/WBP_Panel"));
	// Takes the name "TakenName" in the world first, so the last case collides with it.
	ASSERT_NE(CreatePanel(TEXT("TakenName")), nullptr);
	UWorld* const World = Test.GetWorld();
	// A typed null keeps the world-owner overload of CreateWidget chosen for the "no owner" case.
	UWorld* const NoWorld = nullptr;

	struct FCase
	{
		const char* What;
		TFunction<UUserWidget*()> Create;
		const TCHAR* LogFragment; // null: nothing is logged
	};
	// Each case records a label, a call that must return null, and a fragment its log must
	// contain. Both the null class and a non-user-widget class are logged as "null class". Only a
	// missing owner is refused without any log line.
	const FCase Cases[] = {
		{"no owner", [&] { return CreateWidget<UUserWidget>(NoWorld, PanelClass); }, nullptr},
		{"no class", [&] { return CreateWidget<UUserWidget>(World, nullptr); }, TEXT("null class")},
		{"a class that is no user widget class",
		 [&] { return CreateWidget<UUserWidget>(World, UTextBlock::StaticClass()); }, TEXT("null class")},
		{"the abstract user widget class", [&] { return CreateWidget(World); }, TEXT("UserWidget is abstract")},
		{"a name the world uses", [&] { return CreateWidget<UUserWidget>(World, PanelClass, TEXT("TakenName")); },
		 TEXT("already holds an object named TakenName")},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.What);
		// Clearing the events first makes each check see only the lines logged by its own call.
		Test.GetEvents().Clear();
		EXPECT_EQ(Case.Create(), nullptr);
		if (Case.LogFragment)
		{
			EXPECT_TRUE(Test.GetEvents().HasLogLine(Case.LogFragment)) << Test.GetEvents().GetLogLines();
		}
		else
		{
			EXPECT_TRUE(Test.GetEvents().GetLogLines().IsEmpty()) << Test.GetEvents().GetLogLines();
		}
	}
}

// With a world as owner, the widget is outered to that world and has no owning player. With a
// player controller as owner, the owning player is that controller and the world is still the test
// world.
TEST_F(FCreationTest, AWidgetIsMadeInItsOwnersWorldUnderTheNameGiven)
{
	UUserWidget* const Named = CreatePanel(TEXT("MyPanel"));
	ASSERT_NE(Named, nullptr);
	EXPECT_EQ(Named->GetFName(), FName(TEXT("MyPanel")));
	EXPECT_EQ(Named->GetOuter(), Test.GetWorld());
	EXPECT_EQ(Named->GetOwningPlayer(), nullptr);

	APlayerController* const Player = Test.Spawn<APlayerController>();
	ASSERT_NE(Player, nullptr);
	UUserWidget* const ForPlayer =
		CreateWidget<UUserWidget>(Player, LoadWidgetClass(TEXT("/Game/UI/WBP_Panel")), TEXT("PlayerPanel"));
	ASSERT_NE(ForPlayer, nullptr);
	EXPECT_EQ(ForPlayer->GetOwningPlayer(), Player);
	EXPECT_EQ(ForPlayer->GetWorld(), Test.GetWorld());
	EXPECT_NE(ForPlayer->GetWidgetFromName(TEXT("txt_Title")), nullptr);
}
