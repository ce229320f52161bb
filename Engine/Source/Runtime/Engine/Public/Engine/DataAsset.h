// UDataAsset: the base of assets that only hold data (input actions, mapping contexts...).
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "DataAsset.generated.h"

UCLASS(Abstract, Blueprintable)
class ENGINE_API UDataAsset : public UObject
{
	GENERATED_BODY()

public:
	UDataAsset();
};
