// ATestProjectileActor: a small sphere (radius 5) flown by projectile movement, recording its overlaps.
#pragma once

#include "CoreMinimal.h"
#include "TestOverlapActor.h"
#include "TestProjectileActor.generated.h"

class UProjectileMovementComponent;
class USphereComponent;

UCLASS()
class ENGINETESTS_API ATestProjectileActor : public ATestOverlapActor
{
	GENERATED_BODY()

public:
	ATestProjectileActor();

	UPROPERTY(VisibleAnywhere, Category = Test)
	TObjectPtr<USphereComponent> Collision;

	UPROPERTY(VisibleAnywhere, Category = Test)
	TObjectPtr<UProjectileMovementComponent> Movement;
};
