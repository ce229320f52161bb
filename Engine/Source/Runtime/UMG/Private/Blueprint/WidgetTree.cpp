/*
 * Holds a user widget's widgets as a tree rooted at RootWidget, in which panels hold children.
 * ForEachWidget visits the root, then each panel's children in index order, depth first.
 * GetAllWidgets and FindWidget are built on that walk. ConstructWidgetOfClass makes new widgets
 * inside the tree after checking the class and the name.
 */
#include "Blueprint/WidgetTree.h"

#include "Blueprint/UserWidget.h"
#include "Components/PanelWidget.h"
#include "UMGLogs.h"
#include "UObject/UObjectGlobals.h"

namespace
{
void ForWidgetAndDescendants(UWidget* const Widget, const TFunctionRef<void(UWidget*)>& Predicate)
{
	// Null children and an empty tree are skipped, so the callback never receives null.
	if (!Widget)
	{
		return;
	}
	Predicate(Widget);
	if (const UPanelWidget* const Panel = Cast<UPanelWidget>(Widget))
	{
		for (int32 Index = 0; Index < Panel->GetChildrenCount(); ++Index)
		{
			ForWidgetAndDescendants(Panel->GetChildAt(Index), Predicate);
		}
	}
}
} // namespace

UWidgetTree::UWidgetTree() {}

void UWidgetTree::ForEachWidget(TFunctionRef<void(UWidget*)> Predicate) const
{
	ForWidgetAndDescendants(RootWidget, Predicate);
}

void UWidgetTree::GetAllWidgets(TArray<UWidget*>& Widgets) const
{
	ForEachWidget([&Widgets](UWidget* const Widget) { Widgets.Add(Widget); });
}

UWidget* UWidgetTree::FindWidget(const FName& Name) const
{
	UWidget* Found = nullptr;
	ForEachWidget(
		[&Found, &Name](UWidget* const Widget)
		{
			// The walk does not stop early; this check keeps the first match in visiting order.
			if (!Found && Widget->GetFName() == Name)
			{
				Found = Widget;
			}
		});
	return Found;
}

UWidget* UWidgetTree::ConstructWidgetOfClass(UClass* const WidgetClass, const FName WidgetName)
{
	if (!WidgetClass || !WidgetClass->IsChildOf(UWidget::StaticClass()) ||
		WidgetClass->HasAnyClassFlags(CLASS_Abstract))
	{
		UE_LOG(LogUMG, Error, TEXT("ConstructWidget: %s is not a widget class that can be created"),
			   WidgetClass ? *WidgetClass->GetName() : TEXT("None"));
		return nullptr;
	}
	// The name is checked against objects already inside this tree, since the tree is the new
	// widget's outer.
	if (!WidgetName.IsNone() && StaticFindObjectFast(nullptr, this, WidgetName))
	{
		UE_LOG(LogUMG, Error, TEXT("ConstructWidget: the widget tree %s already holds a widget named %s"),
			   *GetPathName(), *WidgetName.ToString());
		return nullptr;
	}
	UWidget* const Widget =
		NewObject<UWidget>(this, WidgetClass, WidgetName, GetMaskedFlags(RF_Transient) | RF_Transactional);
	// A user widget inside another one gets its own tree at once, as a created one does.
	if (UUserWidget* const UserWidget = Cast<UUserWidget>(Widget))
	{
		UserWidget->Initialize();
	}
	return Widget;
}
