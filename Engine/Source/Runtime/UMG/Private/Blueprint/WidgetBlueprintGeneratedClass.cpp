/*
 * Walks a class and its super classes and returns the first widget blueprint class's tree, so a
 * class without one uses its nearest ancestor's.
 */
#include "Blueprint/WidgetBlueprintGeneratedClass.h"

#include "Blueprint/WidgetTree.h"

UWidgetBlueprintGeneratedClass::UWidgetBlueprintGeneratedClass() {}

UWidgetTree* UWidgetBlueprintGeneratedClass::FindWidgetTreeForClass(const UClass* Class)
{
	for (; Class; Class = Class->GetSuperClass())
	{
		if (const UWidgetBlueprintGeneratedClass* const Generated = Cast<UWidgetBlueprintGeneratedClass>(Class))
		{
			if (Generated->WidgetTree)
			{
				return Generated->WidgetTree;
			}
		}
	}
	return nullptr;
}
