// A fixed top-down camera placed in the level.
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "STGFixedCamera.generated.h"

class UCameraComponent;

/**
 * Fixed camera that shows the entire play area of the game.
 * Once placed in the level it becomes the active camera by itself.
 *
 * With bAutoFitPlayArea true the camera computes the height and field of view
 * that show exactly the play area defined in STGGameDirector.
 */
UCLASS()
class KORVANE_API ASTGFixedCamera : public AActor
{
	GENERATED_BODY()

public:
	ASTGFixedCamera();

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Components")
	UCameraComponent* Camera = nullptr;

	// ===== AUTO-FIT MODE =====
	// When true, camera automatically sizes to fit the play area from Game Director
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Camera|Auto Fit")
	bool bAutoFitPlayArea = true;

	// Extra margin around play area (percentage, 0.1 = 10% extra)
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Camera|Auto Fit",
			  meta = (ClampMin = "0.0", ClampMax = "0.5", EditCondition = "bAutoFitPlayArea"))
	float PlayAreaMargin = 0.0f;

	// ===== MANUAL MODE =====
	// Height above play area (Z position) - only used if bAutoFitPlayArea is false
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Camera|Manual",
			  meta = (EditCondition = "!bAutoFitPlayArea"))
	float CameraHeight = 1500.0f;

	// Field of view (degrees) - used in both modes
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Camera")
	float FieldOfView = 60.0f;

	// Whether to use orthographic projection (better for 2D-style gameplay)
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Camera")
	bool bUseOrthographic = false;

	// Orthographic width (only used if bUseOrthographic is true)
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Camera", meta = (EditCondition = "bUseOrthographic"))
	float OrthoWidth = 2000.0f;

	virtual void BeginPlay() override;

	// The height at which a 16:9 view of the given horizontal field of view (degrees) covers the play area.
	float CalculateCameraHeightForPlayArea(const FVector2D& PlayAreaSize, float FOV) const;
};
