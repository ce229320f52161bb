/*
 * Gives every widget a visibility, a parent found through its slot, and a way out of wherever it
 * is shown. RemoveFromParent asks the world's viewport subsystem first and falls back to the
 * parent panel only when the widget is not on screen.
 */
#include "Components/Widget.h"

#include "Blueprint/GameViewportSubsystem.h"
#include "Components/PanelSlot.h"
#include "Components/PanelWidget.h"
#include "Engine/World.h"

UWidget::UWidget() {}

void UWidget::SetVisibility(const ESlateVisibility InVisibility)
{
	Visibility = InVisibility;
}

bool UWidget::IsVisible() const
{
	// Only these three states count as visible; any other value reads as not visible.
	return Visibility == ESlateVisibility::Visible || Visibility == ESlateVisibility::HitTestInvisible ||
		   Visibility == ESlateVisibility::SelfHitTestInvisible;
}

UPanelWidget* UWidget::GetParent() const
{
	return Slot ? Slot->Parent.Get() : nullptr;
}

void UWidget::RemoveFromParent()
{
	if (UGameViewportSubsystem* const Viewport = UGameViewportSubsystem::Get(GetWorld()))
	{
		if (Viewport->IsWidgetAdded(this))
		{
			Viewport->RemoveWidget(this);
			return;
		}
	}
	if (UPanelWidget* const Parent = GetParent())
	{
		Parent->RemoveChild(this);
	}
}

UWorld* UWidget::GetWorld() const
{
	return GetTypedOuter<UWorld>();
}
