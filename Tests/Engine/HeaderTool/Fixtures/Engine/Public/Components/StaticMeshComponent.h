// Engine header stand-in read by the tests as --depends knowledge.
#pragma once

#include "Components/PrimitiveComponent.h"
#include "StaticMeshComponent.generated.h"

UCLASS()
class ENGINE_API UStaticMeshComponent : public UPrimitiveComponent
{
	GENERATED_BODY()
};
