// Engine header stand-in read by the tests as --depends knowledge: a component four levels below
// UActorComponent, declared through a folder the tool scans.
#pragma once

#include "Components/ShapeComponent.h"
#include "SphereComponent.generated.h"

UCLASS(ClassGroup = (Collision), meta = (BlueprintSpawnableComponent))
class ENGINE_API USphereComponent final : public UShapeComponent
{
	GENERATED_BODY()
};
