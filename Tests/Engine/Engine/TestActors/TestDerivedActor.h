// ATestDerivedActor: a subclass, for lookups by class.
#pragma once

#include "CoreMinimal.h"
#include "TestRecordingActor.h"
#include "TestDerivedActor.generated.h"

UCLASS()
class ENGINETESTS_API ATestDerivedActor : public ATestRecordingActor
{
	GENERATED_BODY()
};
