/*
 * Gives a canvas panel canvas slots; AddChildToCanvas returns the new slot, or null when AddChild
 * refuses the child.
 */
#include "Components/CanvasPanel.h"

#include "Components/CanvasPanelSlot.h"

UCanvasPanel::UCanvasPanel() {}

UClass* UCanvasPanel::GetSlotClass() const
{
	return UCanvasPanelSlot::StaticClass();
}

UCanvasPanelSlot* UCanvasPanel::AddChildToCanvas(UWidget* const Content)
{
	return Cast<UCanvasPanelSlot>(AddChild(Content));
}
