// ETestMood: an enum for property import tests.
#pragma once

#include "CoreMinimal.h"
#include "TestMood.generated.h"

UENUM(BlueprintType)
enum class ETestMood : uint8
{
	Calm,
	Eager,
	Grumpy = 7,
};
