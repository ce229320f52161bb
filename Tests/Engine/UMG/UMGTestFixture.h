// The fixture of the UMG tests: a project of the test's own holding a widget asset, and a world (with an engine,
// so with a viewport) to create its widgets for.
#pragma once

#include <gtest/gtest.h>

#include "CoreMinimal.h"
#include "Blueprint/UserWidget.h"
#include "Content/ContentLoader.h"
#include "Support/TestContentProject.h"
#include "Support/TestPrinters.h"
#include "Support/TestWorld.h"

class FUMGTest : public ::testing::Test
{
protected:
	// A canvas with a text block, an image and a canvas holding another text block.
	static constexpr const TCHAR* PanelAsset = TEXT(R"({
	"Kind": "WidgetBlueprint",
	"Root": {
		"Type": "CanvasPanel",
		"Name": "Root",
		"Children": [
			{ "Type": "TextBlock", "Name": "txt_Title", "Position": [10, 20], "Size": [300, 40], "Text": "Title",
			  "FontSize": 30, "Color": [1, 0.5, 0, 1], "Visibility": "Hidden" },
			{ "Type": "Image", "Name": "img_Frame", "Position": [5, 6], "Size": [400, 100], "Color": [0, 0, 1, 0.5] },
			{ "Type": "CanvasPanel", "Name": "Inner", "Position": [50, 60], "Children": [
				{ "Type": "TextBlock", "Name": "txt_Inner", "Text": "Inside" }
			] }
		]
	}
})");

	FUMGTest() { Project.WriteContentFile(TEXT("UI/WBP_Panel.json"), PanelAsset); }

	// The class of a widget asset, checked to be a user widget class.
	static UClass* LoadWidgetClass(const TCHAR* PackageName)
	{
		FString Error;
		UClass* const Class = FContentLoader::LoadClassByPath(PackageName, UUserWidget::StaticClass(), Error);
		EXPECT_NE(Class, nullptr) << *Error;
		return Class;
	}

	UUserWidget* CreatePanel(const FName Name = NAME_None)
	{
		return CreateWidget<UUserWidget>(Test.GetWorld(), LoadWidgetClass(TEXT("/Game/UI/WBP_Panel")), Name);
	}

	// Declared first: the world goes before the content it was made from.
	FTestContentProject Project;
	FTestWorld Test;
};
