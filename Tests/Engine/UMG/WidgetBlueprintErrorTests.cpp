// Widget asset files that cannot be loaded: refused with one message naming the file, the place and the
// problem, and nothing of them is left behind.

#include "UMGTestFixture.h"

#include "Content/ContentAssetKinds.h"

namespace
{
using FWidgetBlueprintErrorTest = FUMGTest;

struct FBadWidgetFile
{
	const TCHAR* Name;
	const TCHAR* Text;
	// The text the error points at (its first character), or null for the file as a whole.
	const TCHAR* At;
	// The exact message expected after the file and place; null only for the case whose error
	// comes from the JSON reader, where just the prefix is checked.
	const TCHAR* Message;
};

// "Content/UI/<Name>.json:1:<column>: <message>", the column that of At in the one-line text.
FString ExpectedError(const FBadWidgetFile& Case)
{
	const FString File = FString::Printf(TEXT("Content/UI/%s.json"), Case.Name);
	if (!Case.At)
	{
		return File + TEXT(": ") + Case.Message;
	}
	// Find returns the 0-based index of the first match, so At must first occur where the error is
	// meant. For example, in WBP_ExtraField "1" first appears at index 39, just after "Parent": ,
	// giving column 40. This is also why WBP_NoName uses `{ "Type` and not `{`, which would match
	// the outer brace at column 1.
	const int32 Column = FString(Case.Text).Find(Case.At, ESearchCase::CaseSensitive) + 1;
	return FString::Printf(TEXT("%s:1:%d: %s"), *File, Column, Case.Message);
}
} // namespace

// The kind must be both listed by name and found by lookup, since files say "Kind":
// "WidgetBlueprint".
TEST_F(FWidgetBlueprintErrorTest, TheKindIsRegisteredWithTheContentLoader)
{
	EXPECT_TRUE(FContentAssetKinds::GetKindNames().Contains(TEXT("WidgetBlueprint")));
	EXPECT_NE(FContentAssetKinds::Find(TEXT("WidgetBlueprint")), nullptr);
}

TEST_F(FWidgetBlueprintErrorTest, MalformedWidgetFilesAreRefusedNamingTheFileAndThePlace)
{
	// Widgets are numbered #0 for the root, then in the order they appear. In WBP_Duplicate,
	// 'TXT_score' is #2 and clashes with #1 'txt_Score' even though the case differs. A widget's
	// name appears in its message only when its Name was read without error.
	const FBadWidgetFile Cases[] = {
		{TEXT("WBP_NoRoot"), TEXT(R"({ "Kind": "WidgetBlueprint" })"), TEXT("{"),
		 TEXT("widget blueprint: missing field 'Root'")},
		{TEXT("WBP_ExtraField"), TEXT(R"({ "Kind": "WidgetBlueprint", "Parent": 1, "Root": {} })"), TEXT("1"),
		 TEXT("widget blueprint: unknown field 'Parent' (expected Kind, Root)")},
		{TEXT("WBP_RootNotObject"), TEXT(R"({ "Kind": "WidgetBlueprint", "Root": [] })"), TEXT("[]"),
		 TEXT("widget #0: expected an object, got an array")},
		{TEXT("WBP_NoName"), TEXT(R"({ "Kind": "WidgetBlueprint", "Root": { "Type": "TextBlock" } })"),
		 TEXT("{ \"Type"), TEXT("widget #0: missing field 'Name'")},
		{TEXT("WBP_BadName"),
		 TEXT(R"({ "Kind": "WidgetBlueprint", "Root": { "Type": "TextBlock", "Name": "txt Score" } })"),
		 TEXT("\"txt Score"),
		 TEXT("widget #0, 'Name': 'txt Score' is not a valid widget name (letters, digits and '_' only)")},
		{TEXT("WBP_UnknownType"),
		 TEXT(R"({ "Kind": "WidgetBlueprint", "Root": { "Type": "Button", "Name": "btn_Go" } })"), TEXT("\"Button"),
		 TEXT("widget 'btn_Go' (#0), 'Type': unknown widget type 'Button' (known types: CanvasPanel, Image, "
			  "TextBlock)")},
		{TEXT("WBP_TypeNotString"),
		 TEXT(R"({ "Kind": "WidgetBlueprint", "Root": { "Type": 3, "Name": "txt_Score" } })"), TEXT("3"),
		 TEXT("widget 'txt_Score' (#0), 'Type': expected a string, got a number")},
		{TEXT("WBP_Duplicate"),
		 TEXT(
			 R"({ "Kind": "WidgetBlueprint", "Root": { "Type": "CanvasPanel", "Name": "Root", "Children": [ { "Type": "TextBlock", "Name": "txt_Score" }, { "Type": "Image", "Name": "TXT_score" } ] } })"),
		 TEXT("\"TXT_score"), TEXT("widget 'TXT_score' (#2): the name is already used by widget #1")},
		{TEXT("WBP_WrongValueType"),
		 TEXT(
			 R"({ "Kind": "WidgetBlueprint", "Root": { "Type": "TextBlock", "Name": "txt_Score", "FontSize": "big" } })"),
		 TEXT("\"big"), TEXT("widget 'txt_Score' (#0), 'FontSize': expected a number, got a string")},
		{TEXT("WBP_TextNotString"),
		 TEXT(R"({ "Kind": "WidgetBlueprint", "Root": { "Type": "TextBlock", "Name": "txt_Score", "Text": 12 } })"),
		 TEXT("12"), TEXT("widget 'txt_Score' (#0), 'Text': expected a string, got a number")},
		{TEXT("WBP_ShortColor"),
		 TEXT(R"({ "Kind": "WidgetBlueprint", "Root": { "Type": "Image", "Name": "img_Back", "Color": [1, 0, 0] } })"),
		 TEXT("[1, 0, 0]"),
		 TEXT("widget 'img_Back' (#0), 'Color' [r, g, b, a]: expected an array of 4 numbers, got an array of 3 "
			  "values")},
		{TEXT("WBP_UnknownVisibility"),
		 TEXT(
			 R"({ "Kind": "WidgetBlueprint", "Root": { "Type": "TextBlock", "Name": "txt_Result", "Visibility": "Shown" } })"),
		 TEXT("\"Shown"),
		 TEXT("widget 'txt_Result' (#0), 'Visibility': unknown visibility 'Shown' (expected one of Visible, "
			  "Collapsed, Hidden, HitTestInvisible, SelfHitTestInvisible)")},
		{TEXT("WBP_FieldOfAnotherType"),
		 TEXT(R"({ "Kind": "WidgetBlueprint", "Root": { "Type": "Image", "Name": "img_Back", "Text": "x" } })"),
		 TEXT("\"x"),
		 TEXT("widget 'img_Back' (#0): unknown field 'Text' (expected Type, Name, Visibility, Position, Size, "
			  "Color)")},
		{TEXT("WBP_PlacedRoot"),
		 TEXT(
			 R"({ "Kind": "WidgetBlueprint", "Root": { "Type": "TextBlock", "Name": "txt_Score", "Position": [0, 0] } })"),
		 TEXT("[0, 0]"),
		 TEXT("widget 'txt_Score' (#0), 'Position' [x, y]: only a widget inside a CanvasPanel is placed")},
		{TEXT("WBP_NegativeSize"),
		 TEXT(
			 R"({ "Kind": "WidgetBlueprint", "Root": { "Type": "CanvasPanel", "Name": "Root", "Children": [ { "Type": "Image", "Name": "img_Bar", "Size": [-5, 10] } ] } })"),
		 TEXT("[-5"), TEXT("widget 'img_Bar' (#1), 'Size' [width, height]: a size cannot be negative")},
		{TEXT("WBP_ZeroFont"),
		 TEXT(R"({ "Kind": "WidgetBlueprint", "Root": { "Type": "TextBlock", "Name": "txt_Score", "FontSize": 0 } })"),
		 TEXT("0 }"), TEXT("widget 'txt_Score' (#0), 'FontSize': 0 is not a font size (from 1 to 1000)")},
		{TEXT("WBP_ChildNotObject"),
		 TEXT(
			 R"({ "Kind": "WidgetBlueprint", "Root": { "Type": "CanvasPanel", "Name": "Root", "Children": [ "txt_Score" ] } })"),
		 TEXT("\"txt_Score"), TEXT("widget #1: expected an object, got a string")},
		{TEXT("WBP_NotJson"), TEXT(R"({ "Kind": "WidgetBlueprint", "Root": { "Type": "TextBlock", })"), nullptr,
		 nullptr},
	};
	// Each case uses its own file and package name, so one refused file cannot hide or cause
	// another case's failure.
	for (const FBadWidgetFile& Case : Cases)
	{
		// Labels any failure below with the case's file name.
		SCOPED_TRACE(Case.Name);
		Project.WriteContentFile(FString(TEXT("UI/")) + Case.Name + TEXT(".json"), Case.Text);
		const FString PackageName = FString(TEXT("/Game/UI/")) + Case.Name;
		FString Error;
		// The loader reports failure by returning null and filling Error, not by throwing.
		EXPECT_EQ(FContentLoader::LoadAsset(PackageName, Error), nullptr);
		if (Case.Message)
		{
			EXPECT_EQ(Error, ExpectedError(Case));
		}
		else
		{
			// The JSON reader's own message, at its line and column.
			EXPECT_TRUE(Error.StartsWith(FString::Printf(TEXT("Content/UI/%s.json:1:"), Case.Name))) << *Error;
		}
		// Nothing of a refused file can be found or used.
		const FString ClassPath = FString::Printf(TEXT("%s.%s_C"), *PackageName, Case.Name);
		// The class path follows the <package>.<Name>_C form used for loaded widget classes. No
		// class may stay in memory after a refusal.
		EXPECT_EQ(FindObject<UClass>(nullptr, *ClassPath), nullptr);
		// A second load through the usual class path must fail too. LOAD_NoWarn keeps that
		// expected failure from being logged as a warning.
		EXPECT_EQ(LoadClass<UUserWidget>(nullptr, *ClassPath, nullptr, LOAD_NoWarn), nullptr);
	}
}
