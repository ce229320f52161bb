// UMG header stand-in read by the tests as --depends knowledge.
#pragma once

#include "CoreMinimal.h"
#include "UserWidget.generated.h"

UCLASS(Abstract)
class UMG_API UUserWidget : public UObject
{
	GENERATED_BODY()
};
