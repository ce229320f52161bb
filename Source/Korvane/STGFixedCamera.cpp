#include "STGFixedCamera.h"

#include <math.h>

#include "Camera/CameraComponent.h"
#include "Components/SceneComponent.h"
#include "Engine/Engine.h"
#include "GameFramework/PlayerController.h"
#include "Kismet/GameplayStatics.h"
#include "STGGameDirector.h"

namespace
{
// Single-precision constants on purpose: the fitted heights are meant to match the float arithmetic exactly.
constexpr float DegreesToRadians = 0.017453292f;
// The view is fitted as if it were always 16:9, whatever the viewport's real shape.
constexpr float AssumedAspectRatio = 1.7777778f;
constexpr float AutoFitMessageSeconds = 5.0f;
} // namespace

ASTGFixedCamera::ASTGFixedCamera()
{
	// The camera only places itself once at play start.
	PrimaryActorTick.bCanEverTick = false;

	RootComponent = CreateDefaultSubobject<USceneComponent>(TEXT("Root"));

	Camera = CreateDefaultSubobject<UCameraComponent>(TEXT("Camera"));
	Camera->SetupAttachment(RootComponent);
	// Looking straight down: for an unrotated actor the top of the view is world +X and its right side +Y.
	Camera->SetRelativeRotation(FRotator(-90.0f, 0.0f, 0.0f));
	Camera->SetFieldOfView(FieldOfView);
}

void ASTGFixedCamera::BeginPlay()
{
	Super::BeginPlay();

	Camera->SetFieldOfView(FieldOfView);
	if (bUseOrthographic)
	{
		Camera->SetProjectionMode(ECameraProjectionMode::Orthographic);
		Camera->SetOrthoWidth(OrthoWidth);
	}
	else
	{
		Camera->SetProjectionMode(ECameraProjectionMode::Perspective);
	}

	const FVector ManualLocation(0.0, 0.0, CameraHeight);
	// Stays at the origin when the lookup hands back something that is not a director.
	FVector TargetLocation = FVector::ZeroVector;
	if (bAutoFitPlayArea)
	{
		TArray<AActor*> Directors;
		UGameplayStatics::GetAllActorsOfClass(this, ASTGGameDirector::StaticClass(), Directors);
		if (Directors.Num() == 0)
		{
			UE_LOG(LogTemp, Warning, TEXT("STGFixedCamera: No STGGameDirector found, using manual CameraHeight"));
			TargetLocation = ManualLocation;
		}
		else if (Directors[0] && Directors[0]->GetClass()->IsChildOf(ASTGGameDirector::StaticClass()))
		{
			const ASTGGameDirector* const Director = static_cast<const ASTGGameDirector*>(Directors[0]);
			const float EffectiveFOV = (1.0f - PlayAreaMargin) * FieldOfView;
			const FVector2D Center = (Director->PlayAreaMin + Director->PlayAreaMax) * 0.5;
			const FVector2D Size = Director->PlayAreaMax - Director->PlayAreaMin;
			const float Height = CalculateCameraHeightForPlayArea(Size, EffectiveFOV);
			TargetLocation = FVector(Center.X, Center.Y, Height);

			if (GEngine)
			{
				GEngine->AddOnScreenDebugMessage(
					-1, AutoFitMessageSeconds, FColor::Cyan,
					FString::Printf(TEXT("Camera auto-fit: Height=%.0f, FOV=%.0f (effective=%.0f) for area %.0fx%.0f"),
									Height, FieldOfView, EffectiveFOV, Size.X, Size.Y),
					true, FVector2D::UnitVector);
			}
		}
	}
	else
	{
		TargetLocation = ManualLocation;
	}

	// Only the location: a rotation given to the placed actor keeps turning the view.
	SetActorLocation(TargetLocation);

	if (APlayerController* const PlayerController = UGameplayStatics::GetPlayerController(this, 0))
	{
		PlayerController->SetViewTargetWithBlend(this, 0.0f, VTBlend_Linear, 0.0f, false);
	}
}

float ASTGFixedCamera::CalculateCameraHeightForPlayArea(const FVector2D& PlayAreaSize, float FOV) const
{
	const float HalfAngle = FOV * 0.5f * DegreesToRadians;
	const float HorizontalTangent = tanf(HalfAngle);
	// Through the angle rather than the plain quotient, so the rounding matches the angle-based fit.
	const float VerticalHalfAngle = atanf(HorizontalTangent / AssumedAspectRatio);
	const float VerticalTangent = tanf(VerticalHalfAngle);

	const FVector2D HalfExtent = PlayAreaSize * 0.5;
	const float HalfX = (float)HalfExtent.X;
	const float HalfY = (float)HalfExtent.Y;

	const float XTerm = HalfX / HorizontalTangent;
	const float YTerm = HalfY / VerticalTangent;
	return XTerm > YTerm ? XTerm : YTerm;
}
