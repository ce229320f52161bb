/*
 * Keeps a panel's children as an ordered array of slots, each owned by the panel and linking it to
 * one child widget. AddChild refuses null, the panel itself and any ancestor, detaches the child
 * from wherever it was, then makes a slot of GetSlotClass so a subclass picks the slot type.
 * Removal unlinks both sides before the slot is marked as garbage, and every lookup walks the same
 * Slots array, so a child's index is its slot's place in it.
 */
#include "Components/PanelWidget.h"

#include "Components/PanelSlot.h"

UPanelWidget::UPanelWidget() {}

UClass* UPanelWidget::GetSlotClass() const
{
	return UPanelSlot::StaticClass();
}

UPanelSlot* UPanelWidget::AddChild(UWidget* const Content)
{
	if (!Content || Content == this)
	{
		return nullptr;
	}
	// A panel cannot end up inside itself.
	for (const UPanelWidget* Ancestor = GetParent(); Ancestor; Ancestor = Ancestor->GetParent())
	{
		if (Ancestor == Content)
		{
			return nullptr;
		}
	}

	// A widget has one place: leaving the viewport or its old panel.
	Content->RemoveFromParent();

	// The slot lives with the panel, so it goes wherever the panel goes.
	UPanelSlot* const NewSlot = NewObject<UPanelSlot>(this, GetSlotClass(), NAME_None, GetMaskedFlags(RF_Transient));
	// Slot and child point at each other: GetParent reads the panel back through the child's slot.
	NewSlot->Parent = this;
	NewSlot->Content = Content;
	Content->Slot = NewSlot;
	Slots.Add(NewSlot);
	return NewSlot;
}

bool UPanelWidget::RemoveChildAt(const int32 Index)
{
	if (!Slots.IsValidIndex(Index))
	{
		return false;
	}
	UPanelSlot* const OldSlot = Slots[Index];
	// Later slots shift down one place, so the index of each child after this one drops by one.
	Slots.RemoveAt(Index);
	if (UWidget* const Content = OldSlot->Content)
	{
		Content->Slot = nullptr;
	}
	OldSlot->Parent = nullptr;
	OldSlot->Content = nullptr;
	// Marked only after both links are cleared, so no child is left pointing at a discarded slot.
	OldSlot->MarkAsGarbage();
	return true;
}

bool UPanelWidget::RemoveChild(UWidget* const Content)
{
	// A null or unknown child gives INDEX_NONE, which RemoveChildAt rejects, so the result is
	// false.
	return RemoveChildAt(GetChildIndex(Content));
}

void UPanelWidget::ClearChildren()
{
	while (Slots.Num() > 0)
	{
		// Removing from the end means no remaining slot has to shift on each step.
		RemoveChildAt(Slots.Num() - 1);
	}
}

UWidget* UPanelWidget::GetChildAt(const int32 Index) const
{
	return Slots.IsValidIndex(Index) ? Slots[Index]->Content.Get() : nullptr;
}

TArray<UWidget*> UPanelWidget::GetAllChildren() const
{
	TArray<UWidget*> Children;
	for (const UPanelSlot* const ChildSlot : Slots)
	{
		Children.Add(ChildSlot->Content);
	}
	return Children;
}

int32 UPanelWidget::GetChildIndex(const UWidget* const Content) const
{
	// A null Content ends the loop at once and gives INDEX_NONE.
	for (int32 Index = 0; Content && Index < Slots.Num(); ++Index)
	{
		if (Slots[Index]->Content == Content)
		{
			return Index;
		}
	}
	return INDEX_NONE;
}
