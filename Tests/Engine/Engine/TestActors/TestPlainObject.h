// UTestPlainObject: an object that is not an actor.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "TestPlainObject.generated.h"

UCLASS()
class ENGINETESTS_API UTestPlainObject : public UObject
{
	GENERATED_BODY()

public:
	// A method for timers: counts its calls.
	void Ping() { ++Pings; }

	int32 Pings = 0;
};
