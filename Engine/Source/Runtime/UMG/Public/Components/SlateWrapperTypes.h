// ESlateVisibility: whether a widget is shown, takes space and can be hit by the pointer.
#pragma once

#include "CoreMinimal.h"
#include "SlateWrapperTypes.generated.h"

UENUM(BlueprintType)
enum class ESlateVisibility : uint8
{
	// Shown, and hit-testable.
	Visible,
	// Not shown, and takes no space in its panel.
	Collapsed,
	// Not shown, but keeps its space.
	Hidden,
	// Shown; neither it nor its children can be hit.
	HitTestInvisible UMETA(DisplayName = "Not Hit-Testable (Self & All Children)"),
	// Shown; it cannot be hit, its children can.
	SelfHitTestInvisible UMETA(DisplayName = "Not Hit-Testable (Self Only)"),
};
