// The viewport: the user widgets each world shows, back to front by z-order.

#include "UMGTestFixture.h"

#include "Blueprint/GameViewportSubsystem.h"
#include "Components/CanvasPanel.h"
#include "Engine/World.h"

namespace
{
class FViewportTest : public FUMGTest
{
protected:
	// Names of the widgets the viewport shows for World, back to front; empty when there is no
	// viewport subsystem.
	TArray<FString> ShownNames(UWorld* const World) const
	{
		TArray<FString> Names;
		if (const UGameViewportSubsystem* const Viewport = UGameViewportSubsystem::Get(World))
		{
			for (const UWidget* const Widget : Viewport->GetViewportWidgets(World))
			{
				Names.Add(Widget->GetName());
			}
		}
		return Names;
	}
};
} // namespace

TEST_F(FViewportTest, WidgetsAreDrawnBackToFrontByZOrderThenByWhenTheyWereAdded)
{
	struct FAdded
	{
		const TCHAR* Name;
		int32 ZOrder;
	};
	// A and C share z-order 5 and B and E share -1. Sorted by z-order with ties kept in the order
	// added, the result is B, E, D, A, C.
	const FAdded Added[] = {{TEXT("A"), 5}, {TEXT("B"), -1}, {TEXT("C"), 5}, {TEXT("D"), 0}, {TEXT("E"), -1}};
	for (const FAdded& Entry : Added)
	{
		UUserWidget* const Widget = CreatePanel(Entry.Name);
		ASSERT_NE(Widget, nullptr);
		EXPECT_FALSE(Widget->IsInViewport());
		Widget->AddToViewport(Entry.ZOrder);
		EXPECT_TRUE(Widget->IsInViewport());
		// The widget's slot keeps the z-order it was added with.
		EXPECT_EQ(UGameViewportSubsystem::Get()->GetWidgetSlot(Widget).ZOrder, Entry.ZOrder);
	}
	EXPECT_EQ(ShownNames(Test.GetWorld()), TArray<FString>({TEXT("B"), TEXT("E"), TEXT("D"), TEXT("A"), TEXT("C")}));

	// Creating a widget does not show it; only AddToViewport does.
	UUserWidget* const NotShown = CreatePanel(TEXT("F"));
	ASSERT_NE(NotShown, nullptr);
	EXPECT_FALSE(NotShown->IsInViewport());
}

TEST_F(FViewportTest, RemoveFromParentTakesAWidgetOffTheScreenAndItCanComeBack)
{
	UUserWidget* const First = CreatePanel(TEXT("First"));
	UUserWidget* const Second = CreatePanel(TEXT("Second"));
	ASSERT_NE(First, nullptr);
	ASSERT_NE(Second, nullptr);
	First->AddToViewport(1);
	Second->AddToViewport(0);

	First->RemoveFromParent();
	EXPECT_FALSE(First->IsInViewport());
	// The other widget stays shown.
	EXPECT_EQ(ShownNames(Test.GetWorld()), TArray<FString>({TEXT("Second")}));

	// Re-added with z-order -3, lower than Second's 0, so it is now drawn first.
	First->AddToViewport(-3);
	EXPECT_EQ(ShownNames(Test.GetWorld()), TArray<FString>({TEXT("First"), TEXT("Second")}));
}

TEST_F(FViewportTest, AWidgetShownOrInsideAPanelIsNotAddedAgain)
{
	UUserWidget* const Shown = CreatePanel(TEXT("Shown"));
	ASSERT_NE(Shown, nullptr);
	Shown->AddToViewport(0);
	// The second add is ignored: the widget is listed once, keeps z-order 0 and a log line is
	// written.
	Shown->AddToViewport(7);
	EXPECT_EQ(ShownNames(Test.GetWorld()), TArray<FString>({TEXT("Shown")}));
	EXPECT_EQ(UGameViewportSubsystem::Get()->GetWidgetSlot(Shown).ZOrder, 0);
	EXPECT_TRUE(Test.GetEvents().HasLogLine(TEXT("'Shown' was already added to the screen")))
		<< Test.GetEvents().GetLogLines();

	// Placed inside another widget's panel, a widget is drawn there, not on the screen by itself.
	UUserWidget* const Nested = CreatePanel(TEXT("Nested"));
	ASSERT_NE(Nested, nullptr);
	UCanvasPanel* const Root = Cast<UCanvasPanel>(Shown->GetWidgetFromName(TEXT("Root")));
	ASSERT_NE(Root, nullptr);
	// AddChild returns the new slot; a null result would mean Nested was not placed.
	ASSERT_NE(Root->AddChild(Nested), nullptr);
	// Refused because Nested already has a parent, so it is not shown on the screen by itself.
	Nested->AddToViewport(0);
	EXPECT_FALSE(Nested->IsInViewport());
	EXPECT_TRUE(Test.GetEvents().HasLogLine(TEXT("'Nested' already has a parent widget")));
}

TEST_F(FViewportTest, EachWorldShowsItsOwnWidgetsAndAWorldsWidgetsGoWithIt)
{
	UWorld* const Other = UWorld::CreateWorld(EWorldType::Game, /*bInformEngineOfWorld*/ false);
	ASSERT_NE(Other, nullptr);
	UUserWidget* const Here = CreatePanel(TEXT("Here"));
	// Created for Other, so it is shown in Other's list, not in the test world's.
	UUserWidget* const There =
		CreateWidget<UUserWidget>(Other, LoadWidgetClass(TEXT("/Game/UI/WBP_Panel")), TEXT("There"));
	ASSERT_NE(Here, nullptr);
	ASSERT_NE(There, nullptr);
	Here->AddToViewport(0);
	There->AddToViewport(0);
	EXPECT_EQ(ShownNames(Test.GetWorld()), TArray<FString>({TEXT("Here")}));
	EXPECT_EQ(ShownNames(Other), TArray<FString>({TEXT("There")}));

	const TWeakObjectPtr<UUserWidget> WeakThere = There;
	// Destroying the world also destroys its widgets, which the invalid weak pointer shows.
	Other->DestroyWorld(/*bInformEngineOfWorld*/ false);
	EXPECT_FALSE(WeakThere.IsValid());
	EXPECT_EQ(ShownNames(Test.GetWorld()), TArray<FString>({TEXT("Here")}));
	// With Other gone, asking with no world gives no widgets.
	EXPECT_EQ(UGameViewportSubsystem::Get()->GetViewportWidgets(nullptr).Num(), 0);
}

TEST_F(FViewportTest, WithoutAnEngineThereIsNoScreenToShowWidgetsOn)
{
	FTestWorldOptions Options;
	Options.bCreateEngine = false;
	// A world built without an engine has no viewport subsystem at all.
	FTestWorld Headless(Options);
	EXPECT_EQ(UGameViewportSubsystem::Get(), nullptr);

	UUserWidget* const Widget =
		CreateWidget<UUserWidget>(Headless.GetWorld(), LoadWidgetClass(TEXT("/Game/UI/WBP_Panel")));
	ASSERT_NE(Widget, nullptr);
	// Adding fails and is logged on this world's own event log.
	Widget->AddToViewport(0);
	EXPECT_FALSE(Widget->IsInViewport());
	EXPECT_TRUE(Headless.GetEvents().HasLogLine(TEXT("there is no engine, so no viewport")))
		<< Headless.GetEvents().GetLogLines();
}

TEST_F(FViewportTest, TheViewportBelongsToTheEngine)
{
	UGameViewportSubsystem* const Viewport = UGameViewportSubsystem::Get();
	ASSERT_NE(Viewport, nullptr);
	// The subsystem's outer is the test's engine, and looking it up through the world gives the
	// same object.
	EXPECT_EQ(Viewport->GetOuter(), Test.GetEngine());
	EXPECT_EQ(UGameViewportSubsystem::Get(Test.GetWorld()), Viewport);
}
