// The HUD manager at play: the widget it creates, the texts it writes, and every silent failure.

#include <gtest/gtest.h>

#include "Blueprint/GameViewportSubsystem.h"
#include "Components/CanvasPanelSlot.h"
#include "Components/Image.h"
#include "Components/TextBlock.h"
#include "Content/ContentLoader.h"
#include "CoreMinimal.h"
#include "Kismet/GameplayStatics.h"
#include "STGHUDManager.h"
#include "Support/TestContentProject.h"
#include "Support/TestHUD.h"
#include "Support/TestPrinters.h"
#include "Support/TestWorld.h"
#include "UObject/UnrealType.h"

namespace
{
// A HUD with the four text blocks, each showing a text of the class's own until the manager writes it.
const TCHAR* const FullHUD = TEXT(R"({
	"Kind": "WidgetBlueprint",
	"Root": { "Type": "CanvasPanel", "Name": "Canvas", "Children": [
		{ "Type": "TextBlock", "Name": "txt_Score", "Text": "score?" },
		{ "Type": "TextBlock", "Name": "txt_Lives", "Text": "lives?" },
		{ "Type": "TextBlock", "Name": "txt_Timer", "Text": "timer?" },
		{ "Type": "TextBlock", "Name": "txt_Result", "Text": "result?", "Color": [1, 1, 1, 1], "Visibility": "Hidden" }
	] }
})");

// Without "txt_Lives".
const TCHAR* const HUDWithoutLives = TEXT(R"({
	"Kind": "WidgetBlueprint",
	"Root": { "Type": "CanvasPanel", "Name": "Canvas", "Children": [
		{ "Type": "TextBlock", "Name": "txt_Score", "Text": "score?" },
		{ "Type": "TextBlock", "Name": "txt_Timer", "Text": "timer?" },
		{ "Type": "TextBlock", "Name": "txt_Result", "Text": "result?", "Visibility": "Hidden" }
	] }
})");

// "txt_Score" is an image.
const TCHAR* const HUDWithImageScore = TEXT(R"({
	"Kind": "WidgetBlueprint",
	"Root": { "Type": "CanvasPanel", "Name": "Canvas", "Children": [
		{ "Type": "Image", "Name": "txt_Score", "Color": [0, 0, 1, 1] },
		{ "Type": "TextBlock", "Name": "txt_Lives", "Text": "lives?" },
		{ "Type": "TextBlock", "Name": "txt_Timer", "Text": "timer?" },
		{ "Type": "TextBlock", "Name": "txt_Result", "Text": "result?", "Visibility": "Hidden" }
	] }
})");

// This order (score, lives, timer, result) is used by Texts() and by the placement test's indices
// 0 to 3.
const TCHAR* const BlockNames[] = {TEXT("txt_Score"), TEXT("txt_Lives"), TEXT("txt_Timer"), TEXT("txt_Result")};

class FHUDManagerTest : public ::testing::Test
{
protected:
	// The three widget assets are written before any test spawns a manager or begins play.
	FHUDManagerTest()
	{
		Project.WriteContentFile(TEXT("UI/WBP_Full.json"), FullHUD);
		Project.WriteContentFile(TEXT("UI/WBP_NoLives.json"), HUDWithoutLives);
		Project.WriteContentFile(TEXT("UI/WBP_ImageScore.json"), HUDWithImageScore);
	}

	// A placed manager whose HUD widget class the level sets (none for a null asset).
	ASTGHUDManager* SpawnManager(const TCHAR* WidgetAsset = TEXT("/Game/UI/WBP_Full"))
	{
		// With a null asset the manager is spawned with no properties, so HUDWidgetClass keeps its
		// null default.
		const FString Properties =
			WidgetAsset ? FString::Printf(TEXT(R"({ "HUDWidgetClass": "%s" })"), WidgetAsset) : FString();
		ASTGHUDManager* const Manager =
			Test.Spawn<ASTGHUDManager>(FVector::ZeroVector, FRotator::ZeroRotator, Properties);
		EXPECT_NE(Manager, nullptr) << *Test.GetLastError();
		return Manager;
	}

	// Every call a caller can make, each with a value that would show.
	static void CallAll(ASTGHUDManager& Manager)
	{
		// Every value here would change its block's text if the call reached a widget. Empty
		// change lists therefore prove no call did.
		Manager.UpdateScore(120);
		Manager.UpdateLives(2);
		Manager.UpdateTimer(12.5f);
		Manager.ShowGameOver();
		Manager.ShowVictory();
	}

	// A null Widget leaves the choice of widget to FTestHUD. Tests with two widgets pass one
	// explicitly.
	TArray<FString> Texts(const UUserWidget* const Widget = nullptr) const
	{
		TArray<FString> Result;
		for (const TCHAR* const Name : BlockNames)
		{
			Result.Add(HUD.GetText(Name, Widget));
		}
		return Result;
	}

	// Declared first: the world goes before the content it was made from.
	FTestContentProject Project;
	FTestWorld Test;
	// HUD is built from the world, so it must come after Test.
	FTestHUD HUD{Test.GetWorld()};
};
} // namespace

TEST_F(FHUDManagerTest, BeginPlayShowsAWidgetOfTheClassAtZOrderZeroAndWritesNothing)
{
	ASTGHUDManager* const Manager = SpawnManager();
	ASSERT_NE(Manager, nullptr);
	EXPECT_TRUE(Manager->CanEverTick());
	// No widget exists before play starts.
	EXPECT_TRUE(HUD.GetWidgets().IsEmpty());

	Test.BeginPlay();
	const TArray<UUserWidget*> Widgets = HUD.GetWidgets();
	ASSERT_EQ(Widgets.Num(), 1);
	EXPECT_EQ(Widgets[0]->GetClass()->GetPathName(), TEXT("/Game/UI/WBP_Full.WBP_Full_C"));
	EXPECT_EQ(Widgets[0]->GetWorld(), Test.GetWorld());
	// Z order 0 in the viewport subsystem's slot for this widget.
	EXPECT_EQ(UGameViewportSubsystem::Get()->GetWidgetSlot(Widgets[0]).ZOrder, 0);
	// Each block still shows its asset text, so BeginPlay writes nothing.
	EXPECT_EQ(Texts(), TArray<FString>({TEXT("score?"), TEXT("lives?"), TEXT("timer?"), TEXT("result?")}));
	EXPECT_EQ(HUD.GetVisibility(TEXT("txt_Result")), ESlateVisibility::Hidden);

	// Frames change nothing by themselves.
	Test.Step(10);
	// The manager can tick, but ten frames must not change any text.
	EXPECT_TRUE(HUD.GetTextChanges().IsEmpty());
	EXPECT_EQ(HUD.GetWidgets().Num(), 1);
}

TEST_F(FHUDManagerTest, TheTimerShowsTheRemainingTimeRoundedUpInWholeSeconds)
{
	ASTGHUDManager* const Manager = SpawnManager();
	ASSERT_NE(Manager, nullptr);
	Test.BeginPlay();

	struct FCase
	{
		float TimeRemaining;
		const TCHAR* Shown;
	};
	// Values round up to whole seconds: 59.2 shows 60, 0.3 shows 1, -0.4 shows 0 and -1.2 shows
	// -1. Numbers get thousands separators. Values beyond the int32 range show its nearest limit,
	// and NaN shows 0.
	const FCase Cases[] = {
		{59.2f, TEXT("Time: 60s")},
		{3.0f, TEXT("Time: 3s")},
		{0.3f, TEXT("Time: 1s")},
		{0.0f, TEXT("Time: 0s")},
		{-0.4f, TEXT("Time: 0s")},
		{-1.2f, TEXT("Time: -1s")},
		{60.0f, TEXT("Time: 60s")},
		{-59.9f, TEXT("Time: -59s")},
		{1234.5f, TEXT("Time: 1,235s")},
		// Past the int32 range the nearest end of it shows; a time that is not a number shows 0.
		{2147483520.0f, TEXT("Time: 2,147,483,520s")},
		{2147483648.0f, TEXT("Time: 2,147,483,647s")},
		{1e10f, TEXT("Time: 2,147,483,647s")},
		{INFINITY, TEXT("Time: 2,147,483,647s")},
		{-2147483648.0f, TEXT("Time: -2,147,483,648s")},
		{-1e10f, TEXT("Time: -2,147,483,648s")},
		{NAN, TEXT("Time: 0s")},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.TimeRemaining);
		// The same manager and widget serve every case, so each expectation also shows the
		// previous text was replaced.
		Manager->UpdateTimer(Case.TimeRemaining);
		EXPECT_EQ(HUD.GetText(TEXT("txt_Timer")), Case.Shown);
	}
	// Only the timer was written.
	EXPECT_EQ(HUD.GetText(TEXT("txt_Score")), TEXT("score?"));
	EXPECT_EQ(HUD.GetText(TEXT("txt_Lives")), TEXT("lives?"));
}

TEST_F(FHUDManagerTest, ScoreAndLivesShowTheirNumbersAsTheEngineFormatsThem)
{
	ASTGHUDManager* const Manager = SpawnManager();
	ASSERT_NE(Manager, nullptr);
	Test.BeginPlay();

	struct FCase
	{
		int32 Value;
		const TCHAR* Score;
		const TCHAR* Lives;
	};
	// Score and lives use the same engine number formatting, with group separators and a leading
	// minus.
	const FCase Cases[] = {
		{0, TEXT("Score: 0"), TEXT("Lives: 0")},
		{3, TEXT("Score: 3"), TEXT("Lives: 3")},
		{1250, TEXT("Score: 1,250"), TEXT("Lives: 1,250")},
		{-30, TEXT("Score: -30"), TEXT("Lives: -30")},
		{-1250, TEXT("Score: -1,250"), TEXT("Lives: -1,250")},
		{2147483647, TEXT("Score: 2,147,483,647"), TEXT("Lives: 2,147,483,647")},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Value);
		Manager->UpdateScore(Case.Value);
		Manager->UpdateLives(Case.Value);
		EXPECT_EQ(HUD.GetText(TEXT("txt_Score")), Case.Score);
		EXPECT_EQ(HUD.GetText(TEXT("txt_Lives")), Case.Lives);
	}
	EXPECT_EQ(HUD.GetText(TEXT("txt_Timer")), TEXT("timer?"));
	EXPECT_EQ(HUD.GetText(TEXT("txt_Result")), TEXT("result?"));
}

TEST_F(FHUDManagerTest, CallsBeforeBeginPlayOrWithoutAUsableClassChangeNothingAndReportNothing)
{
	// Before BeginPlay: no widget yet, and the calls leave nothing for later either.
	ASTGHUDManager* const Early = SpawnManager();
	ASSERT_NE(Early, nullptr);
	// Events logged while spawning are cleared, so only the calls' own output is checked later.
	Test.GetEvents().Clear();
	CallAll(*Early);

	// Unset, and set to a class that is no user widget class (as a visual script could).
	ASTGHUDManager* const Unset = SpawnManager(nullptr);
	ASTGHUDManager* const NotAWidget = SpawnManager(nullptr);
	ASSERT_NE(Unset, nullptr);
	ASSERT_NE(NotAWidget, nullptr);
	const FClassProperty* const ClassProperty =
		CastField<FClassProperty>(ASTGHUDManager::StaticClass()->FindPropertyByName(TEXT("HUDWidgetClass")));
	ASSERT_NE(ClassProperty, nullptr);
	// The property is set through reflection, which skips the editor's MetaClass filter. This
	// stores AActor, which is no user widget class.
	ClassProperty->SetObjectPropertyValue_InContainer(NotAWidget, AActor::StaticClass());

	Test.BeginPlay();
	for (ASTGHUDManager* const Manager : {Unset, NotAWidget})
	{
		// Both managers began play without a usable class and made no widget, so each call must do
		// nothing.
		CallAll(*Manager);
	}
	// Only the early manager's widget exists, untouched.
	ASSERT_EQ(HUD.GetWidgets().Num(), 1);
	EXPECT_EQ(Texts(), TArray<FString>({TEXT("score?"), TEXT("lives?"), TEXT("timer?"), TEXT("result?")}));
	EXPECT_EQ(HUD.GetVisibility(TEXT("txt_Result")), ESlateVisibility::Hidden);
	EXPECT_TRUE(HUD.GetTextChanges().IsEmpty());
	// Both failures stay silent, with no warning and no on-screen message.
	EXPECT_EQ(Test.GetEvents().GetWarningLines(), TArray<FString>());
	EXPECT_TRUE(Test.GetEvents().GetMessageTexts().IsEmpty());

	// A class set after BeginPlay is never used.
	Unset->HUDWidgetClass = LoadClass<UUserWidget>(nullptr, TEXT("/Game/UI/WBP_Full.WBP_Full_C"));
	ASSERT_NE(*Unset->HUDWidgetClass, nullptr);
	CallAll(*Unset);
	EXPECT_EQ(HUD.GetWidgets().Num(), 1);
	EXPECT_TRUE(HUD.GetTextChanges().IsEmpty());
}

TEST_F(FHUDManagerTest, AMissingLivesBlockSilencesOnlyTheLivesUpdates)
{
	ASTGHUDManager* const Manager = SpawnManager(TEXT("/Game/UI/WBP_NoLives"));
	ASSERT_NE(Manager, nullptr);
	Test.BeginPlay();
	Test.GetEvents().Clear();

	// Calls on a missing block do nothing. No text change is recorded anywhere.
	Manager->UpdateLives(2);
	EXPECT_TRUE(HUD.GetTextChanges().IsEmpty());
	Manager->UpdateScore(40);
	Manager->UpdateLives(1);
	Manager->UpdateTimer(7.5f);
	Manager->ShowVictory();
	EXPECT_EQ(HUD.GetText(TEXT("txt_Score")), TEXT("Score: 40"));
	// 7.5 seconds rounds up to 8.
	EXPECT_EQ(HUD.GetText(TEXT("txt_Timer")), TEXT("Time: 8s"));
	EXPECT_EQ(HUD.GetText(TEXT("txt_Result")), TEXT("VICTORY!"));
	// The lives block really is absent from this widget, so the lives calls had nothing to write
	// to.
	EXPECT_EQ(HUD.FindTextBlock(TEXT("txt_Lives")), nullptr);
	EXPECT_EQ(Test.GetEvents().GetWarningLines(), TArray<FString>());
}

TEST_F(FHUDManagerTest, AScoreBlockThatIsAnImageIsLeftAlone)
{
	ASTGHUDManager* const Manager = SpawnManager(TEXT("/Game/UI/WBP_ImageScore"));
	ASSERT_NE(Manager, nullptr);
	Test.BeginPlay();
	ASSERT_EQ(HUD.GetWidgets().Num(), 1);
	const UImage* const Image = Cast<UImage>(HUD.GetWidgets()[0]->GetWidgetFromName(TEXT("txt_Score")));
	ASSERT_NE(Image, nullptr);

	Manager->UpdateScore(500);
	Manager->UpdateLives(3);
	// The image keeps its asset colour and visibility, so the score call did not change it.
	EXPECT_EQ(Image->GetColorAndOpacity(), FLinearColor(0.0f, 0.0f, 1.0f, 1.0f));
	EXPECT_EQ(Image->GetVisibility(), ESlateVisibility::Visible);
	EXPECT_EQ(HUD.GetTextChanges(TEXT("txt_Score")), TArray<FString>());
	// The lives block is still a text block and takes the update.
	EXPECT_EQ(HUD.GetText(TEXT("txt_Lives")), TEXT("Lives: 3"));
}

TEST_F(FHUDManagerTest, TheLastResultShownWinsAndTheTextComesBeforeTheBlockShows)
{
	ASTGHUDManager* const Manager = SpawnManager();
	ASSERT_NE(Manager, nullptr);
	Test.BeginPlay();

	// What the block looked like when each text arrived.
	TArray<ESlateVisibility> VisibilityAtText;
	TArray<FSlateColor> ColorAtText;
	// The handler runs at each text change and records the block's visibility and colour at that
	// moment.
	const FDelegateHandle Handle = UTextBlock::OnAnyTextChanged().AddLambda(
		[&](UTextBlock* const Block, const FText&)
		{
			VisibilityAtText.Add(Block->GetVisibility());
			ColorAtText.Add(Block->GetColorAndOpacity());
		});

	Manager->ShowGameOver();
	EXPECT_EQ(HUD.GetText(TEXT("txt_Result")), TEXT("GAME OVER"));
	// GAME OVER is shown in red.
	EXPECT_EQ(HUD.GetColor(TEXT("txt_Result")), FSlateColor(FLinearColor(1.0f, 0.0f, 0.0f, 1.0f)));
	EXPECT_EQ(HUD.GetVisibility(TEXT("txt_Result")), ESlateVisibility::Visible);

	Manager->ShowVictory();
	// The handler is removed before the checks, so later text writes are not recorded.
	UTextBlock::OnAnyTextChanged().Remove(Handle);
	EXPECT_EQ(HUD.GetText(TEXT("txt_Result")), TEXT("VICTORY!"));
	EXPECT_TRUE(HUD.GetColor(TEXT("txt_Result")).IsColorSpecified());
	// VICTORY! replaces both the text and the colour, turning it green.
	EXPECT_EQ(HUD.GetColor(TEXT("txt_Result")), FSlateColor(FLinearColor(0.0f, 1.0f, 0.0f, 1.0f)));
	EXPECT_EQ(HUD.GetVisibility(TEXT("txt_Result")), ESlateVisibility::Visible);
	EXPECT_EQ(HUD.GetTextChanges(TEXT("txt_Result")), TArray<FString>({TEXT("GAME OVER"), TEXT("VICTORY!")}));

	ASSERT_EQ(VisibilityAtText.Num(), 2);
	// The block was still hidden when GAME OVER arrived, so the text is set before the block is
	// shown.
	EXPECT_EQ(VisibilityAtText[0], ESlateVisibility::Hidden);
	// The colours seen at each text were the asset's white and then the red left by GAME OVER. So
	// the colour is also set only after the text.
	EXPECT_EQ(ColorAtText[0], FSlateColor(FLinearColor::White));
	EXPECT_EQ(ColorAtText[1], FSlateColor(FLinearColor::Red));
	// The other blocks are not touched.
	EXPECT_EQ(HUD.GetText(TEXT("txt_Score")), TEXT("score?"));
}

TEST_F(FHUDManagerTest, WithTwoManagersBothShowAWidgetButOnlyTheFirstListedIsFoundAndUpdated)
{
	ASSERT_NE(SpawnManager(), nullptr);
	ASSERT_NE(SpawnManager(), nullptr);
	Test.BeginPlay();
	const TArray<UUserWidget*> Widgets = HUD.GetWidgets();
	ASSERT_EQ(Widgets.Num(), 2);

	// The callers' lookup: the first actor of the class that the engine lists.
	TArray<AActor*> Found;
	// The same lookup callers use; the manager they reach is whichever the engine lists first.
	UGameplayStatics::GetAllActorsOfClass(Test.GetWorld(), ASTGHUDManager::StaticClass(), Found);
	ASSERT_EQ(Found.Num(), 2);
	ASTGHUDManager* const First = Cast<ASTGHUDManager>(Found[0]);
	ASSERT_NE(First, nullptr);
	First->UpdateScore(75);
	First->UpdateLives(1);
	First->UpdateTimer(42.1f);
	First->ShowGameOver();

	// The first listed began play first, so its widget was added first.
	EXPECT_EQ(Texts(Widgets[0]),
			  TArray<FString>({TEXT("Score: 75"), TEXT("Lives: 1"), TEXT("Time: 43s"), TEXT("GAME OVER")}));
	// The second widget is still untouched, and its result block stays hidden.
	EXPECT_EQ(Texts(Widgets[1]), TArray<FString>({TEXT("score?"), TEXT("lives?"), TEXT("timer?"), TEXT("result?")}));
	EXPECT_EQ(HUD.GetVisibility(TEXT("txt_Result"), Widgets[1]), ESlateVisibility::Hidden);
}

TEST_F(FHUDManagerTest, AVisualScriptCallReachesTheFunctionsWithTheirValues)
{
	ASTGHUDManager* const Manager = SpawnManager();
	ASSERT_NE(Manager, nullptr);
	Test.BeginPlay();

	UFunction* const UpdateScore = Manager->FindFunction(TEXT("UpdateScore"));
	ASSERT_NE(UpdateScore, nullptr);
	struct FScoreParms
	{
		int32 NewScore;
	};
	// The struct must match the function's parameter block size, because ProcessEvent reads the
	// parameters from that memory.
	ASSERT_EQ(UpdateScore->ParmsSize, sizeof(FScoreParms));
	FScoreParms ScoreParms{4321};
	Manager->ProcessEvent(UpdateScore, &ScoreParms);
	EXPECT_EQ(HUD.GetText(TEXT("txt_Score")), TEXT("Score: 4,321"));

	UFunction* const UpdateTimer = Manager->FindFunction(TEXT("UpdateTimer"));
	ASSERT_NE(UpdateTimer, nullptr);
	struct FTimerParms
	{
		float TimeRemaining;
	};
	FTimerParms TimerParms{-2.5f};
	Manager->ProcessEvent(UpdateTimer, &TimerParms);
	// -2.5 rounds up to -2.
	EXPECT_EQ(HUD.GetText(TEXT("txt_Timer")), TEXT("Time: -2s"));

	UFunction* const ShowVictory = Manager->FindFunction(TEXT("ShowVictory"));
	ASSERT_NE(ShowVictory, nullptr);
	// ShowVictory takes no parameters, so a null parameter block is passed.
	Manager->ProcessEvent(ShowVictory, nullptr);
	EXPECT_EQ(HUD.GetText(TEXT("txt_Result")), TEXT("VICTORY!"));
	EXPECT_EQ(HUD.GetVisibility(TEXT("txt_Result")), ESlateVisibility::Visible);
}

TEST_F(FHUDManagerTest, AWidgetTakenOffTheScreenIsStillTheOneWrittenTo)
{
	ASTGHUDManager* const Manager = SpawnManager();
	ASSERT_NE(Manager, nullptr);
	Test.BeginPlay();
	ASSERT_EQ(HUD.GetWidgets().Num(), 1);
	UUserWidget* const Widget = HUD.GetWidgets()[0];

	// Taking the widget off the screen leaves the manager pointing to it, so the next write still
	// goes to it.
	Widget->RemoveFromParent();
	Manager->UpdateScore(9);
	EXPECT_EQ(HUD.GetText(TEXT("txt_Score"), Widget), TEXT("Score: 9"));
	// Nothing puts it back, and no second widget is made.
	EXPECT_TRUE(HUD.GetWidgets().IsEmpty());
	EXPECT_FALSE(Widget->IsInViewport());
}

// The project's own HUD widget, as a designer made it.
TEST(HUDWidgetContent, HoldsTheFourTextBlocksPlacedForA16By9Screen)
{
	// A plain world without the fixture, because this test uses the project's own widget asset.
	FTestWorld Test;
	FTestHUD HUD(Test.GetWorld());
	UClass* const Class = LoadClass<UUserWidget>(nullptr, TEXT("/Game/UI/WBP_HUD.WBP_HUD_C"));
	ASSERT_NE(Class, nullptr);
	ASTGHUDManager* const Manager = Test.Spawn<ASTGHUDManager>(FVector::ZeroVector, FRotator::ZeroRotator,
															   TEXT(R"({ "HUDWidgetClass": "/Game/UI/WBP_HUD" })"));
	ASSERT_NE(Manager, nullptr) << *Test.GetLastError();
	// Naming the asset in the properties resolves to its generated class.
	EXPECT_EQ(*Manager->HUDWidgetClass, Class);
	Test.BeginPlay();
	ASSERT_EQ(HUD.GetWidgets().Num(), 1);

	struct FPlace
	{
		const TCHAR* Name;
		FVector2D Centre;
	};
	TArray<FPlace> Places;
	for (const TCHAR* const Name : BlockNames)
	{
		SCOPED_TRACE(Name);
		const UTextBlock* const Block = HUD.FindTextBlock(Name);
		ASSERT_NE(Block, nullptr);
		const UCanvasPanelSlot* const Slot = Cast<UCanvasPanelSlot>(Block->Slot);
		ASSERT_NE(Slot, nullptr);
		// Inside a 1920 x 1080 screen.
		EXPECT_GE(Slot->GetPosition().X, 0.0);
		EXPECT_GE(Slot->GetPosition().Y, 0.0);
		EXPECT_LE(Slot->GetPosition().X + Slot->GetSize().X, 1920.0);
		EXPECT_LE(Slot->GetPosition().Y + Slot->GetSize().Y, 1080.0);
		// Each block is placed by the centre of its slot.
		Places.Add({Name, Slot->GetPosition() + Slot->GetSize() * 0.5});
	}
	ASSERT_EQ(Places.Num(), 4);
	// Score and lives top left, the timer top right, the result in the middle, larger than the rest.
	EXPECT_LT(Places[0].Centre.X, 960.0);
	EXPECT_LT(Places[0].Centre.Y, 270.0);
	EXPECT_LT(Places[1].Centre.X, 960.0);
	EXPECT_LT(Places[1].Centre.Y, 270.0);
	EXPECT_GT(Places[2].Centre.X, 960.0);
	EXPECT_LT(Places[2].Centre.Y, 270.0);
	// The tolerances are 5% of the screen: 96 of 1920 and 54 of 1080.
	EXPECT_NEAR(Places[3].Centre.X, 960.0, 96.0);
	EXPECT_NEAR(Places[3].Centre.Y, 540.0, 54.0);
	EXPECT_GT(HUD.FindTextBlock(TEXT("txt_Result"))->GetFont().Size,
			  HUD.FindTextBlock(TEXT("txt_Score"))->GetFont().Size);

	// The result is hidden until the game ends.
	EXPECT_EQ(HUD.GetVisibility(TEXT("txt_Result")), ESlateVisibility::Hidden);
	for (const TCHAR* const Name : {TEXT("txt_Score"), TEXT("txt_Lives"), TEXT("txt_Timer")})
	{
		EXPECT_TRUE(HUD.FindTextBlock(Name)->IsVisible()) << Name;
	}
	// The project's widget must respond to the manager's call just like the test assets do.
	Manager->ShowGameOver();
	EXPECT_EQ(HUD.GetVisibility(TEXT("txt_Result")), ESlateVisibility::Visible);
}

TEST_F(FHUDManagerTest, AManagerWithoutAWorldMakesNoWidget)
{
	// The object is created outside any world, so its BeginPlay has no world to make a widget in.
	ASTGHUDManager* const Manager = NewObject<ASTGHUDManager>();
	ASSERT_EQ(Manager->GetWorld(), nullptr);
	Manager->HUDWidgetClass = LoadClass<UUserWidget>(nullptr, TEXT("/Game/UI/WBP_Full.WBP_Full_C"));
	ASSERT_NE(*Manager->HUDWidgetClass, nullptr);
	Test.GetEvents().Clear();

	// BeginPlay is called directly, since no world will call it.
	Manager->BeginPlay();
	CallAll(*Manager);
	EXPECT_TRUE(HUD.GetWidgets().IsEmpty());
	EXPECT_TRUE(HUD.GetTextChanges().IsEmpty());
	EXPECT_EQ(Test.GetEvents().GetWarningLines(), TArray<FString>());
	// Marking it as garbage lets the engine reclaim an object that no world owns.
	Manager->MarkAsGarbage();
}
