// UShapeComponent: a primitive component whose shape is a simple volume, for overlaps (a trigger, a hit box).
#pragma once

#include "CoreMinimal.h"
#include "Components/PrimitiveComponent.h"
#include "ShapeComponent.generated.h"

// A shape component overlaps all it meets by default ("OverlapAllDynamic", overlap events on).
UCLASS(abstract, hidecategories = (Object, LOD, Lighting, TextureStreaming), editinlinenew,
	   meta = (BlueprintSpawnableComponent))
class ENGINE_API UShapeComponent : public UPrimitiveComponent
{
	GENERATED_BODY()

public:
	UShapeComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// The colour the shape is drawn in when shown.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Shape)
	FColor ShapeColor = FColor(223, 149, 157, 255);
};
