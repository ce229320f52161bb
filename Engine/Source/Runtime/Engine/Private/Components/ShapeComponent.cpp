/*
 * New shape components start on the OverlapAllDynamic profile with overlap events on.
 */
#include "Components/ShapeComponent.h"

UShapeComponent::UShapeComponent(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
	SetCollisionProfileName(FName(TEXT("OverlapAllDynamic")), /*bUpdateOverlaps*/ false);
	bGenerateOverlapEvents = true;
}
