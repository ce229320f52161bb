// ULevel: the collection a world's actors live in (their outer).
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectPtr.h"
#include "UObject/Object.h"
#include "Level.generated.h"

class UWorld;

UCLASS()
class ENGINE_API ULevel : public UObject
{
	GENERATED_BODY()

public:
	ULevel();

	// The world the level belongs to.
	UPROPERTY(Transient)
	TObjectPtr<UWorld> OwningWorld;

	virtual UWorld* GetWorld() const override;
};
