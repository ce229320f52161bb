// ATestSphereActor: an overlap-recording actor whose root is a sphere (radius 10).
#pragma once

#include "CoreMinimal.h"
#include "TestOverlapActor.h"
#include "TestSphereActor.generated.h"

class USphereComponent;

UCLASS()
class ENGINETESTS_API ATestSphereActor : public ATestOverlapActor
{
	GENERATED_BODY()

public:
	ATestSphereActor();

	UPROPERTY(VisibleAnywhere, Category = Test)
	TObjectPtr<USphereComponent> Sphere;
};
