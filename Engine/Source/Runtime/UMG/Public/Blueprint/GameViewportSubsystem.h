// UGameViewportSubsystem: the widgets shown on the screen of each world, with their z-order.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/WeakObjectPtrTemplates.h"
#include "GameViewportSubsystem.generated.h"

class UWidget;
class UWorld;

// Where a widget is shown: a widget of a higher z-order is drawn above those of lower ones.
struct FGameViewportWidgetSlot
{
	int32 ZOrder = 0;
};

// One for each engine (GEngine), which owns it; without an engine there is no screen to show widgets on. A
// widget is shown on the screen of its own world; a widget that is destroyed (with its world) leaves the
// screen by itself.
UCLASS()
class UMG_API UGameViewportSubsystem : public UObject
{
	GENERATED_BODY()

public:
	UGameViewportSubsystem();

	// GEngine's viewport subsystem, created on first use; null without GEngine. Every world of the engine shares
	// it; the world is the one the caller asks about.
	static UGameViewportSubsystem* Get(UWorld* World);
	static UGameViewportSubsystem* Get();

	// Adds the widget to the screen of its world; false (with a warning) when it has no world or is shown.
	bool AddWidget(UWidget* Widget, FGameViewportWidgetSlot Slot);
	void RemoveWidget(UWidget* Widget);
	bool IsWidgetAdded(const UWidget* Widget) const;
	// The widget's slot; a default slot for a widget that is not shown.
	FGameViewportWidgetSlot GetWidgetSlot(const UWidget* Widget) const;

	// The live widgets shown on the world's screen, back to front: by z-order, and in the order they were added
	// within one z-order (a later one is drawn above).
	TArray<UWidget*> GetViewportWidgets(const UWorld* World) const;

private:
	struct FShownWidget
	{
		TWeakObjectPtr<UWidget> Widget;
		FGameViewportWidgetSlot Slot;
	};

	// Forgets the widgets that are gone.
	void Compact() const;

	// In the order they were added.
	mutable TArray<FShownWidget> ShownWidgets;
};
