// UWidget: the base of everything a widget tree holds: a visibility, and the slot that places it in its panel.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/ObjectPtr.h"
#include "Templates/Casts.h"
#include "Components/SlateWrapperTypes.h"
#include "Widget.generated.h"

class UPanelSlot;
class UPanelWidget;
class UWorld;

// Widgets live in the widget tree of a user widget (their outer); a widget's world is the world its user
// widget was created for. Nothing draws here: the viewport hands the widgets added to it to whoever draws.
UCLASS(Abstract, BlueprintType, Blueprintable)
class UMG_API UWidget : public UObject
{
	GENERATED_BODY()

public:
	UWidget();

	// The slot that places the widget in its parent panel; null for a root widget.
	UPROPERTY(Instanced, BlueprintReadOnly, Category = "Layout")
	TObjectPtr<UPanelSlot> Slot;

	virtual void SetVisibility(ESlateVisibility InVisibility);
	ESlateVisibility GetVisibility() const { return Visibility; }
	// Whether the widget is drawn: Visible, HitTestInvisible or SelfHitTestInvisible (its parents aside).
	bool IsVisible() const;

	// The panel holding the widget, or null.
	UPanelWidget* GetParent() const;
	// Takes the widget out of the viewport when it was added to it, else out of its parent panel.
	virtual void RemoveFromParent();

	virtual UWorld* GetWorld() const override;

protected:
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Behavior")
	ESlateVisibility Visibility = ESlateVisibility::Visible;
};
