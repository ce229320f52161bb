// ATestOtherActor: an actor of an unrelated class, for lookups by class.
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "TestOtherActor.generated.h"

UCLASS()
class ENGINETESTS_API ATestOtherActor : public AActor
{
	GENERATED_BODY()
};
