// UCameraComponent: a point of view an actor carries; a player viewing the actor sees through its first one.
#pragma once

#include "CoreMinimal.h"
#include "Camera/CameraTypes.h"
#include "Components/SceneComponent.h"
#include "CameraComponent.generated.h"

UCLASS(HideCategories = (Mobility, Rendering, LOD), Blueprintable, meta = (BlueprintSpawnableComponent))
class ENGINE_API UCameraComponent : public USceneComponent
{
	GENERATED_BODY()

public:
	UCameraComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// The horizontal field of view (degrees) in perspective mode.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = CameraSettings,
			  meta = (UIMin = "5.0", UIMax = "170", ClampMin = "0.001", ClampMax = "360.0", Units = deg))
	float FieldOfView = 90.0f;

	// The width (world units) of the view in orthographic mode.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = CameraSettings)
	float OrthoWidth = 512.0f;

	// Width over height.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = CameraSettings,
			  meta = (ClampMin = "0.1", ClampMax = "100.0"))
	float AspectRatio = 1.777778f;

	// Perspective or orthographic.
	ECameraProjectionMode::Type ProjectionMode = ECameraProjectionMode::Perspective;

	virtual void SetFieldOfView(float InFieldOfView) { FieldOfView = InFieldOfView; }
	virtual void SetOrthoWidth(float InOrthoWidth) { OrthoWidth = InOrthoWidth; }
	virtual void SetAspectRatio(float InAspectRatio) { AspectRatio = InAspectRatio; }
	virtual void SetProjectionMode(ECameraProjectionMode::Type InProjectionMode) { ProjectionMode = InProjectionMode; }

	// The view from the component's place in the world, with its projection.
	virtual void GetCameraView(float DeltaTime, FMinimalViewInfo& DesiredView);
};
