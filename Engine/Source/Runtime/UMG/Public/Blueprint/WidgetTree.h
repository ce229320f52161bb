// UWidgetTree: the widgets of a user widget, under one root widget.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/ObjectPtr.h"
#include "Templates/Casts.h"
#include "Templates/Function.h"
#include "Templates/SubclassOf.h"
#include "Components/Widget.h"
#include "WidgetTree.generated.h"

// The tree's widgets are its inner objects, named as the designer named them; only the widgets reached from
// the root count as in the tree.
UCLASS()
class UMG_API UWidgetTree : public UObject
{
	GENERATED_BODY()

public:
	UWidgetTree();

	UPROPERTY()
	TObjectPtr<UWidget> RootWidget;

	// The widget of that name reached from the root, or null.
	UWidget* FindWidget(const FName& Name) const;
	template<typename WidgetT>
	WidgetT* FindWidget(const FName& Name) const
	{
		return Cast<WidgetT>(FindWidget(Name));
	}

	// Calls the predicate on every widget reached from the root: each panel before its children, children in
	// their order.
	void ForEachWidget(TFunctionRef<void(UWidget*)> Predicate) const;
	void GetAllWidgets(TArray<UWidget*>& Widgets) const;

	// Makes a widget of the tree (not yet placed in it: set it as the root or add it to a panel). A name that
	// the tree already uses makes nothing.
	template<typename WidgetT>
	WidgetT* ConstructWidget(TSubclassOf<UWidget> WidgetClass = WidgetT::StaticClass(), FName WidgetName = NAME_None)
	{
		return Cast<WidgetT>(ConstructWidgetOfClass(WidgetClass, WidgetName));
	}

private:
	UWidget* ConstructWidgetOfClass(UClass* WidgetClass, FName WidgetName);
};
