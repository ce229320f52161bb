// ULineBatchComponent: the debug lines of a world (DrawDebugLine), with how long each one lasts.
#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "LineBatchComponent.generated.h"

class UWorld;

// One line to draw.
struct FBatchedLine
{
	FVector Start = FVector::ZeroVector;
	FVector End = FVector::ZeroVector;
	FLinearColor Color = FLinearColor::White;
	float Thickness = 0.0f;
	// Seconds left: above 0 the line counts down and goes at 0; 0 lasts the frame it was drawn in; below 0
	// (persistent) lasts until flushed.
	float RemainingLifeTime = 0.0f;
	uint8 DepthPriority = 0;

	FBatchedLine() = default;
	FBatchedLine(const FVector& InStart, const FVector& InEnd, const FLinearColor& InColor, float InLifeTime,
				 float InThickness, uint8 InDepthPriority)
		: Start(InStart), End(InEnd), Color(InColor), Thickness(InThickness), RemainingLifeTime(InLifeTime),
		  DepthPriority(InDepthPriority)
	{
	}
};

// A world holds three: the lines of the current frame, the persistent and timed ones, and the ones drawn in
// front of everything. The world's frame advances them at its start (UWorld::Tick), so the lines drawn during
// a frame are the ones shown for it.
UCLASS()
class ENGINE_API ULineBatchComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	ULineBatchComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// The lines held now, in the order they were drawn.
	TArray<FBatchedLine> BatchedLines;

	// The life a line drawn here without a life time of its own gets (0: this frame only).
	float DefaultLifeTime = 0.0f;

	void DrawLine(const FVector& Start, const FVector& End, const FLinearColor& Color, uint8 DepthPriority,
				  float Thickness = 0.0f, float LifeTime = 0.0f);
	void DrawLines(TArrayView<const FBatchedLine> InLines);

	// A new frame begins: the lines of the last frame go and the timed ones count down by the frame's time.
	virtual void TickComponent(float DeltaTime, ELevelTick TickType,
							   FActorComponentTickFunction* ThisTickFunction) override;

	// Removes every line.
	virtual void Flush();
};

// The lines a world shows for its current frame: every line of its three line batchers (the world's, the
// persistent and the foreground one, in that order).
ENGINE_API void GetWorldDebugLines(const UWorld* World, TArray<FBatchedLine>& OutLines);
