// UBoxComponent: a box for collision and overlaps.
#pragma once

#include "CoreMinimal.h"
#include "Components/ShapeComponent.h"
#include "BoxComponent.generated.h"

// A box of half size BoxExtent around the component's location, turned with the component and scaled by
// its world scale.
UCLASS(ClassGroup = (Collision), hidecategories = (Object, LOD, Lighting, TextureStreaming), editinlinenew,
	   meta = (DisplayName = "Box Collision", BlueprintSpawnableComponent))
class ENGINE_API UBoxComponent : public UShapeComponent
{
	GENERATED_BODY()

public:
	UBoxComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Changes the half size; with bUpdateOverlaps the overlaps are brought up to date at once.
	UFUNCTION(BlueprintCallable, Category = "Components|Box")
	void SetBoxExtent(FVector InBoxExtent, bool bUpdateOverlaps = true);

	// The half size with the world scale applied.
	UFUNCTION(BlueprintCallable, Category = "Components|Box")
	FVector GetScaledBoxExtent() const;

	UFUNCTION(BlueprintCallable, Category = "Components|Box")
	FVector GetUnscaledBoxExtent() const { return BoxExtent; }

	// Sets the half size without touching collision: for constructors.
	void InitBoxExtent(const FVector& InBoxExtent) { BoxExtent = InBoxExtent; }

	virtual FCollisionShape GetCollisionShape(float Inflation = 0.0f) const override;

protected:
	// The half size of the box, before scale.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Shape)
	FVector BoxExtent = FVector(32.0, 32.0, 32.0);
};
