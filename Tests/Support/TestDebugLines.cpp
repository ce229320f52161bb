/*
 * Collects a world's current debug lines and compares one line against an expected line.
 */
#include "Support/TestDebugLines.h"

TArray<FBatchedLine> GetDebugLines(const UWorld* World)
{
	TArray<FBatchedLine> Lines;
	GetWorldDebugLines(World, Lines);
	return Lines;
}

bool IsSameLine(const FBatchedLine& Line, const FVector& Start, const FVector& End, const FColor& Color,
				const float Thickness, const double Tolerance)
{
	// Thickness must match exactly, while the ends only need to be within Tolerance; the colour is
	// converted to linear before comparing.
	return Line.Start.Equals(Start, Tolerance) && Line.End.Equals(End, Tolerance) &&
		   Line.Color == FLinearColor(Color) && Line.Thickness == Thickness;
}
