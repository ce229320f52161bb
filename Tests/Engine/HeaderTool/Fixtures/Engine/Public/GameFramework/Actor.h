// Engine header stand-in read by the tests as --depends knowledge: an actor is not a component.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Actor.generated.h"

UCLASS(config = Engine)
class ENGINE_API AActor : public UObject
{
	GENERATED_BODY()

public:
	AActor();
};
