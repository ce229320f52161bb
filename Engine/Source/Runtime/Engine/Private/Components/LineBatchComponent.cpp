/*
 * Stores debug lines with lifetimes, ages them each tick, and gathers a world's three batchers
 * into one list. A remaining lifetime of zero means the line is removed on the next tick. A
 * positive lifetime counts down, and a negative one lasts until Flush.
 */
#include "Components/LineBatchComponent.h"

#include "Engine/World.h"

ULineBatchComponent::ULineBatchComponent(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer) {}

void ULineBatchComponent::DrawLine(const FVector& Start, const FVector& End, const FLinearColor& Color,
								   const uint8 DepthPriority, const float Thickness, const float LifeTime)
{
	BatchedLines.Emplace(Start, End, Color, LifeTime, Thickness, DepthPriority);
}

void ULineBatchComponent::DrawLines(TArrayView<const FBatchedLine> InLines)
{
	for (const FBatchedLine& Line : InLines)
	{
		BatchedLines.Add(Line);
	}
}

void ULineBatchComponent::TickComponent(const float DeltaTime, const ELevelTick TickType,
										FActorComponentTickFunction* ThisTickFunction)
{
	BatchedLines.RemoveAll(
		[DeltaTime](FBatchedLine& Line)
		{
			// Example: a lifetime of 0.5 with a DeltaTime of 0.3 leaves 0.2 and the line is kept.
			// The next such tick reaches -0.1 and the line is removed.
			if (Line.RemainingLifeTime == 0.0f)
			{
				return true;
			}
			if (Line.RemainingLifeTime > 0.0f)
			{
				Line.RemainingLifeTime -= DeltaTime;
				return Line.RemainingLifeTime <= 0.0f;
			}
			return false;
		});
}

void ULineBatchComponent::Flush()
{
	BatchedLines.Reset();
}

void GetWorldDebugLines(const UWorld* World, TArray<FBatchedLine>& OutLines)
{
	// The output is cleared even when World is null.
	OutLines.Reset();
	if (!World)
	{
		return;
	}
	for (const ULineBatchComponent* const Batcher :
		 {World->LineBatcher.Get(), World->PersistentLineBatcher.Get(), World->ForegroundLineBatcher.Get()})
	{
		if (Batcher)
		{
			OutLines.Append(Batcher->BatchedLines);
		}
	}
}
