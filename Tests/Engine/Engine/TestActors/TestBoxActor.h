// ATestBoxActor: an overlap-recording actor whose root is a box (half size 10).
#pragma once

#include "CoreMinimal.h"
#include "TestOverlapActor.h"
#include "TestBoxActor.generated.h"

class UBoxComponent;

UCLASS()
class ENGINETESTS_API ATestBoxActor : public ATestOverlapActor
{
	GENERATED_BODY()

public:
	ATestBoxActor();

	UPROPERTY(VisibleAnywhere, Category = Test)
	TObjectPtr<UBoxComponent> Box;
};
