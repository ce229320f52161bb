// The debug lines a test world shows for its last frame.
#pragma once

#include "CoreMinimal.h"
#include "Components/LineBatchComponent.h"

class UWorld;

// Every line the world shows now (those drawn during the last frame, and the timed and persistent ones
// still alive), in the order of its line batchers, each in the order drawn.
TArray<FBatchedLine> GetDebugLines(const UWorld* World);

// Whether two lines have the same ends, colour and thickness (within a tolerance for the ends).
bool IsSameLine(const FBatchedLine& Line, const FVector& Start, const FVector& End, const FColor& Color,
				float Thickness, double Tolerance = 1e-6);
