// UWidgetBlueprintGeneratedClass: the class a widget asset makes, a user widget class that is not native and
// holds the widget tree every widget of the class starts from.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Class.h"
#include "UObject/ObjectPtr.h"
#include "WidgetBlueprintGeneratedClass.generated.h"

class UWidgetTree;

UCLASS()
class UMG_API UWidgetBlueprintGeneratedClass : public UClass
{
	GENERATED_BODY()

public:
	UWidgetBlueprintGeneratedClass();

	// The template tree; its widgets are never shown themselves.
	UPROPERTY()
	TObjectPtr<UWidgetTree> WidgetTree;

	// The widget tree of the class or, when it has none, of the nearest generated class above it.
	static UWidgetTree* FindWidgetTreeForClass(const UClass* Class);
};
