// UPanelSlot: the link between a panel and one of its children, with the layout the panel gives the child.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/ObjectPtr.h"
#include "PanelSlot.generated.h"

class UPanelWidget;
class UWidget;

UCLASS(BlueprintType)
class UMG_API UPanelSlot : public UObject
{
	GENERATED_BODY()

public:
	UPanelSlot();

	UPROPERTY(Transient, BlueprintReadOnly, Category = "Slot")
	TObjectPtr<UPanelWidget> Parent;

	UPROPERTY(Transient, BlueprintReadOnly, Category = "Slot")
	TObjectPtr<UWidget> Content;
};
