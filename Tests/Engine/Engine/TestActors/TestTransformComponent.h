// UTestTransformComponent: a scene component that remembers each transform update it was told about.
#pragma once

#include "CoreMinimal.h"
#include "Components/SceneComponent.h"
#include "TestTransformComponent.generated.h"

struct FTestTransformUpdate
{
	FVector PreviousLocation;
	FVector NewLocation;
	bool bFromParent = false;
	ETeleportType Teleport = ETeleportType::None;
};

UCLASS()
class ENGINETESTS_API UTestTransformComponent : public USceneComponent
{
	GENERATED_BODY()

public:
	TArray<FTestTransformUpdate> Updates;

protected:
	virtual void OnUpdateTransform(EUpdateTransformFlags UpdateTransformFlags, ETeleportType Teleport) override;
};
