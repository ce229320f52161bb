/*
 * Fills a view description from the component's world location and rotation plus its stored
 * projection settings. The frame time is not used.
 */
#include "Camera/CameraComponent.h"

UCameraComponent::UCameraComponent(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer) {}

void UCameraComponent::GetCameraView(float DeltaTime, FMinimalViewInfo& DesiredView)
{
	DesiredView.Location = GetComponentLocation();
	DesiredView.Rotation = GetComponentRotation();
	DesiredView.FOV = FieldOfView;
	DesiredView.OrthoWidth = OrthoWidth;
	DesiredView.AspectRatio = AspectRatio;
	DesiredView.ProjectionMode = ProjectionMode;
}
