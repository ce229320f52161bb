// UCanvasPanelSlot: where a canvas panel places a child: its top-left corner and its size, in slate units
// from the canvas's top-left corner.
#pragma once

#include "CoreMinimal.h"
#include "Components/PanelSlot.h"
#include "CanvasPanelSlot.generated.h"

UCLASS()
class UMG_API UCanvasPanelSlot : public UPanelSlot
{
	GENERATED_BODY()

public:
	UCanvasPanelSlot();

	void SetPosition(FVector2D InPosition) { Position = InPosition; }
	FVector2D GetPosition() const { return Position; }
	void SetSize(FVector2D InSize) { Size = InSize; }
	FVector2D GetSize() const { return Size; }

protected:
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Layout|Canvas Slot")
	FVector2D Position = FVector2D(0.0, 0.0);

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Layout|Canvas Slot")
	FVector2D Size = FVector2D(100.0, 30.0);
};
