// ATestAbstractActor: an abstract actor class, which cannot be spawned.
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "TestAbstractActor.generated.h"

UCLASS(Abstract)
class ENGINETESTS_API ATestAbstractActor : public AActor
{
	GENERATED_BODY()
};
