// UCanvasPanel: a panel that places each child at a position and size of its own.
#pragma once

#include "CoreMinimal.h"
#include "Components/PanelWidget.h"
#include "CanvasPanel.generated.h"

class UCanvasPanelSlot;

UCLASS()
class UMG_API UCanvasPanel : public UPanelWidget
{
	GENERATED_BODY()

public:
	UCanvasPanel();

	UCanvasPanelSlot* AddChildToCanvas(UWidget* Content);

protected:
	virtual UClass* GetSlotClass() const override;
};
