/*
 * Keeps the engine-wide list of widgets shown on the game screen, each with the slot it was added
 * with. Get finds or creates the one subsystem object under the engine, and its World overload
 * returns that same object. AddWidget appends entries after refusing bad ones. Readers call
 * Compact first, which drops entries whose widget is gone, so every entry they then see holds a
 * live widget. GetViewportWidgets picks one world's widgets and orders them by z-order.
 */
#include "Blueprint/GameViewportSubsystem.h"

#include "Components/Widget.h"
#include "Engine/Engine.h"
#include "Engine/World.h"
#include "EngineGlobals.h"
#include "UMGLogs.h"
#include "UObject/UObjectGlobals.h"

namespace
{
const TCHAR* const SubsystemName = TEXT("GameViewportSubsystem");
} // namespace

UGameViewportSubsystem::UGameViewportSubsystem() {}

UGameViewportSubsystem* UGameViewportSubsystem::Get()
{
	// Without a live engine there is nothing to own the subsystem, so callers get null.
	if (!GEngine || !IsValid(GEngine))
	{
		return nullptr;
	}
	// The engine owns it, so it goes with the engine.
	if (UGameViewportSubsystem* const Existing = FindObjectFast<UGameViewportSubsystem>(GEngine, SubsystemName))
	{
		return Existing;
	}
	// Only the first call reaches here; later calls find the object by this name. It is transient,
	// so it is never saved.
	return NewObject<UGameViewportSubsystem>(GEngine, UGameViewportSubsystem::StaticClass(), SubsystemName,
											 RF_Transient);
}

// The world is not used: every world shares the one list, and GetViewportWidgets separates them.
UGameViewportSubsystem* UGameViewportSubsystem::Get(UWorld* const World)
{
	return Get();
}

bool UGameViewportSubsystem::AddWidget(UWidget* const Widget, const FGameViewportWidgetSlot Slot)
{
	if (!IsValid(Widget))
	{
		return false;
	}
	if (IsWidgetAdded(Widget))
	{
		UE_LOG(LogUMG, Warning, TEXT("The widget '%s' was already added to the screen"), *Widget->GetName());
		return false;
	}
	if (Widget->GetParent())
	{
		UE_LOG(LogUMG, Warning,
			   TEXT("The widget '%s' already has a parent widget. It can't also be added to the viewport"),
			   *Widget->GetName());
		return false;
	}
	if (!Widget->GetWorld())
	{
		UE_LOG(LogUMG, Warning, TEXT("The widget '%s' belongs to no world, so it has no screen to be added to"),
			   *Widget->GetName());
		return false;
	}
	ShownWidgets.Add({Widget, Slot});
	return true;
}

void UGameViewportSubsystem::RemoveWidget(UWidget* const Widget)
{
	ShownWidgets.RemoveAll([Widget](const FShownWidget& Shown) { return Shown.Widget.Get() == Widget; });
}

bool UGameViewportSubsystem::IsWidgetAdded(const UWidget* const Widget) const
{
	Compact();
	return Widget && ShownWidgets.ContainsByPredicate([Widget](const FShownWidget& Shown)
													  { return Shown.Widget.Get() == Widget; });
}

FGameViewportWidgetSlot UGameViewportSubsystem::GetWidgetSlot(const UWidget* const Widget) const
{
	Compact();
	for (const FShownWidget& Shown : ShownWidgets)
	{
		if (Widget && Shown.Widget.Get() == Widget)
		{
			return Shown.Slot;
		}
	}
	return FGameViewportWidgetSlot();
}

TArray<UWidget*> UGameViewportSubsystem::GetViewportWidgets(const UWorld* const World) const
{
	Compact();
	TArray<FShownWidget> OnScreen;
	for (const FShownWidget& Shown : ShownWidgets)
	{
		// A null world matches nothing and yields an empty list. Example: z-orders 2, 0, 2 added
		// in that order come back as the second, then the first, then the third.
		if (World && Shown.Widget.Get()->GetWorld() == World)
		{
			OnScreen.Add(Shown);
		}
	}
	// Stable, so that widgets of one z-order keep the order they were added in.
	OnScreen.StableSort([](const FShownWidget& A, const FShownWidget& B) { return A.Slot.ZOrder < B.Slot.ZOrder; });

	TArray<UWidget*> Widgets;
	for (const FShownWidget& Shown : OnScreen)
	{
		Widgets.Add(Shown.Widget.Get());
	}
	return Widgets;
}

void UGameViewportSubsystem::Compact() const
{
	ShownWidgets.RemoveAll([](const FShownWidget& Shown) { return !Shown.Widget.IsValid(); });
}
