// Engine header stand-in read by the tests as --depends knowledge.
#pragma once

#include "Components/ActorComponent.h"
#include "SceneComponent.generated.h"

UCLASS()
class ENGINE_API USceneComponent : public UActorComponent
{
	GENERATED_BODY()
};
