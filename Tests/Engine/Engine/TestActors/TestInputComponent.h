// UTestInputComponent: an input component class a test configures as the project's default.
#pragma once

#include "CoreMinimal.h"
#include "Components/InputComponent.h"
#include "TestInputComponent.generated.h"

UCLASS()
class ENGINETESTS_API UTestInputComponent : public UInputComponent
{
	GENERATED_BODY()
};
