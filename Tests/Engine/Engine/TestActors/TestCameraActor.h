// ATestCameraActor: an actor with a camera below its root.
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "TestCameraActor.generated.h"

class UCameraComponent;

UCLASS()
class ENGINETESTS_API ATestCameraActor : public AActor
{
	GENERATED_BODY()

public:
	ATestCameraActor();

	UPROPERTY(VisibleAnywhere, Category = Test)
	TObjectPtr<UCameraComponent> Camera;
};
