/*
 * Builds a plain scene root with a camera below it, its field of view set to 60 degrees.
 */
#include "TestCameraActor.h"

#include "Camera/CameraComponent.h"

ATestCameraActor::ATestCameraActor()
{
	SetRootComponent(CreateDefaultSubobject<USceneComponent>(TEXT("Root")));
	Camera = CreateDefaultSubobject<UCameraComponent>(TEXT("Camera"));
	Camera->SetupAttachment(GetRootComponent());
	// A pitch of -90 points the camera straight down.
	Camera->SetRelativeRotation(FRotator(-90.0, 0.0, 0.0));
	Camera->SetFieldOfView(60.0f);
}
