// Engine header stand-in read by the tests as --depends knowledge.
#pragma once

#include "Components/PrimitiveComponent.h"
#include "ShapeComponent.generated.h"

UCLASS(Abstract)
class ENGINE_API UShapeComponent : public UPrimitiveComponent
{
	GENERATED_BODY()
};
