// USphereComponent: a sphere for collision and overlaps.
#pragma once

#include "CoreMinimal.h"
#include "Components/ShapeComponent.h"
#include "SphereComponent.generated.h"

// A sphere of SphereRadius around the component's location; the smallest of the world scale's components
// scales it.
UCLASS(ClassGroup = (Collision), editinlinenew, hidecategories = (Object, LOD, Lighting, TextureStreaming),
	   meta = (DisplayName = "Sphere Collision", BlueprintSpawnableComponent))
class ENGINE_API USphereComponent : public UShapeComponent
{
	GENERATED_BODY()

public:
	USphereComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// The radius of the sphere, before scale. Set it directly before the component is registered; later,
	// use SetSphereRadius so that collision follows.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Shape)
	float SphereRadius = 32.0f;

	// Changes the radius; with bUpdateOverlaps the overlaps are brought up to date at once.
	UFUNCTION(BlueprintCallable, Category = "Components|Sphere")
	void SetSphereRadius(float InSphereRadius, bool bUpdateOverlaps = true);

	// The radius with the world scale applied.
	UFUNCTION(BlueprintCallable, Category = "Components|Sphere")
	float GetScaledSphereRadius() const;

	UFUNCTION(BlueprintCallable, Category = "Components|Sphere")
	float GetUnscaledSphereRadius() const { return SphereRadius; }

	// The scale the radius takes: the smallest of the world scale's components (in absolute value).
	float GetShapeScale() const;

	// Sets the radius without touching collision: for constructors.
	void InitSphereRadius(const float InSphereRadius) { SphereRadius = InSphereRadius; }

	virtual FCollisionShape GetCollisionShape(float Inflation = 0.0f) const override;
};
