// The "WidgetBlueprint" kind: a user widget class made from a tree of named widgets.
//
//   { "Kind": "WidgetBlueprint",
//     "Root": { "Type": "CanvasPanel", "Name": "Root", "Children": [
//         { "Type": "TextBlock", "Name": "txt_Score", "Position": [40, 24], "Size": [480, 56], "Text": "Score: 0",
//           "FontSize": 36, "Color": [1, 1, 1, 1], "Visibility": "Visible" } ] } }
//
// The class is "<AssetName>_C" in the asset's package, a UWidgetBlueprintGeneratedClass deriving from
// UUserWidget whose widget tree every widget created of it copies.

#include "Blueprint/UserWidget.h"
#include "Blueprint/WidgetBlueprintGeneratedClass.h"
#include "Blueprint/WidgetTree.h"
#include "Components/CanvasPanel.h"
#include "Components/CanvasPanelSlot.h"
#include "Components/Image.h"
#include "Components/TextBlock.h"
#include "Content/ContentAssetContext.h"
#include "Content/ContentAssetKinds.h"
#include "UObject/Package.h"
#include "WidgetBlueprintReader.h"

namespace
{
using UE::UMG::Private::FWidgetDescription;

const TCHAR* const WidgetBlueprintKind = TEXT("WidgetBlueprint");

UWidget* BuildWidget(const FWidgetDescription& Description, UWidgetTree& Tree)
{
	UWidget* const Widget = Tree.ConstructWidget<UWidget>(Description.Class, Description.Name);
	check(Widget);
	if (Description.Visibility.IsSet())
	{
		Widget->SetVisibility(Description.Visibility.GetValue());
	}

	if (UTextBlock* const TextBlock = Cast<UTextBlock>(Widget))
	{
		if (Description.Text.IsSet())
		{
			TextBlock->SetText(FText::FromString(Description.Text.GetValue()));
		}
		if (Description.FontSize.IsSet())
		{
			FSlateFontInfo Font = TextBlock->GetFont();
			Font.Size = Description.FontSize.GetValue();
			TextBlock->SetFont(Font);
		}
		if (Description.Color.IsSet())
		{
			TextBlock->SetColorAndOpacity(FSlateColor(Description.Color.GetValue()));
		}
	}
	else if (UImage* const Image = Cast<UImage>(Widget))
	{
		if (Description.Color.IsSet())
		{
			Image->SetColorAndOpacity(Description.Color.GetValue());
		}
	}
	else if (UCanvasPanel* const Canvas = Cast<UCanvasPanel>(Widget))
	{
		for (const FWidgetDescription& ChildDescription : Description.Children)
		{
			UCanvasPanelSlot* const ChildSlot = Canvas->AddChildToCanvas(BuildWidget(ChildDescription, Tree));
			check(ChildSlot);
			if (ChildDescription.Position.IsSet())
			{
				ChildSlot->SetPosition(ChildDescription.Position.GetValue());
			}
			if (ChildDescription.Size.IsSet())
			{
				ChildSlot->SetSize(ChildDescription.Size.GetValue());
			}
		}
	}
	return Widget;
}

UObject* LoadWidgetBlueprintAsset(FContentAssetContext& Context)
{
	FWidgetDescription RootWidget;
	if (!UE::UMG::Private::ReadWidgetBlueprint(Context, *Context.GetRoot(), RootWidget))
	{
		return nullptr;
	}

	const FName ClassName(*(Context.GetAssetName() + TEXT("_C")));
	UWidgetBlueprintGeneratedClass* const NewClass = NewObject<UWidgetBlueprintGeneratedClass>(
		Context.GetPackage(), UWidgetBlueprintGeneratedClass::StaticClass(), ClassName, RF_Public | RF_Standalone);
	NewClass->SetSuperStruct(UUserWidget::StaticClass());
	NewClass->ClassFlags |= CLASS_CompiledFromBlueprint;
	NewClass->Bind();
	NewClass->StaticLink(true);

	// The template tree lives with the class: it goes when the asset's package is discarded.
	UWidgetTree* const Tree = NewObject<UWidgetTree>(NewClass, UWidgetTree::StaticClass(), TEXT("WidgetTree"),
													 RF_Public | RF_ArchetypeObject);
	Tree->RootWidget = BuildWidget(RootWidget, *Tree);
	NewClass->WidgetTree = Tree;

	NewClass->GetDefaultObject();
	return NewClass;
}

// Registered while the UMG library is loaded.
struct FWidgetBlueprintAssetKindRegistration
{
	FWidgetBlueprintAssetKindRegistration()
	{
		FContentAssetKinds::Register(WidgetBlueprintKind, &LoadWidgetBlueprintAsset);
	}
	~FWidgetBlueprintAssetKindRegistration() { FContentAssetKinds::Unregister(WidgetBlueprintKind); }
};
FWidgetBlueprintAssetKindRegistration GWidgetBlueprintAssetKindRegistration;
} // namespace
