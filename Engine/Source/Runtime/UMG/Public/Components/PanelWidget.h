// UPanelWidget: a widget that holds child widgets, each through a slot of the panel's slot class.
#pragma once

#include "CoreMinimal.h"
#include "Components/Widget.h"
#include "PanelWidget.generated.h"

class UPanelSlot;

UCLASS(Abstract)
class UMG_API UPanelWidget : public UWidget
{
	GENERATED_BODY()

public:
	UPanelWidget();

	// Adds the widget as the last child (taking it out of the panel it was in), in a new slot; null for a
	// null widget, for the panel itself, and for a panel the widget holds (a child cannot hold its parent).
	UPanelSlot* AddChild(UWidget* Content);
	// Takes the child out; false when it is not a child.
	bool RemoveChild(UWidget* Content);
	bool RemoveChildAt(int32 Index);
	void ClearChildren();

	int32 GetChildrenCount() const { return Slots.Num(); }
	// The child at the index, or null out of range.
	UWidget* GetChildAt(int32 Index) const;
	TArray<UWidget*> GetAllChildren() const;
	int32 GetChildIndex(const UWidget* Content) const;
	bool HasChild(const UWidget* Content) const { return GetChildIndex(Content) != INDEX_NONE; }
	bool HasAnyChildren() const { return Slots.Num() > 0; }
	// The slots, in child order.
	const TArray<UPanelSlot*>& GetSlots() const { return Slots; }

protected:
	// The class of the slots the panel makes for its children.
	virtual UClass* GetSlotClass() const;

private:
	TArray<UPanelSlot*> Slots;
};
