// Engine header stand-in read by the tests as --depends knowledge.
#pragma once

#include "Components/SceneComponent.h"
#include "PrimitiveComponent.generated.h"

UCLASS(Abstract)
class ENGINE_API UPrimitiveComponent : public USceneComponent
{
	GENERATED_BODY()
};
