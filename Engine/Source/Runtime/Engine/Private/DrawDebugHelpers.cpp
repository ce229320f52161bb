/*
 * Sends debug lines to one of the world's line batchers. Foreground depth priority uses the
 * foreground batcher, persistent or timed lines use the persistent one, and all others use the
 * per-frame one. FlushPersistentDebugLines empties only the persistent batcher.
 */
#include "DrawDebugHelpers.h"

#include "Components/LineBatchComponent.h"
#include "Engine/World.h"

namespace
{
ULineBatchComponent* GetDebugLineBatcher(const UWorld* InWorld, const bool bPersistentLines, const float LifeTime,
										 const bool bDepthIsForeground)
{
	if (!InWorld)
	{
		return nullptr;
	}
	if (bDepthIsForeground)
	{
		return InWorld->ForegroundLineBatcher;
	}
	// A LifeTime of 2 sends the line to the persistent batcher even when bPersistentLines is
	// false.
	return (bPersistentLines || LifeTime > 0.0f) ? InWorld->PersistentLineBatcher.Get() : InWorld->LineBatcher.Get();
}

// Persistent lines get -1. Otherwise a positive LifeTime is used as given, and zero or a negative
// value falls back to the batcher's DefaultLifeTime.
float GetDebugLineLifeTime(const ULineBatchComponent* LineBatcher, const float LifeTime, const bool bPersistentLines)
{
	if (bPersistentLines)
	{
		return -1.0f;
	}
	return LifeTime > 0.0f ? LifeTime : LineBatcher->DefaultLifeTime;
}
} // namespace

void DrawDebugLine(const UWorld* InWorld, FVector const& LineStart, FVector const& LineEnd, FColor const& Color,
				   const bool bPersistentLines, const float LifeTime, const uint8 DepthPriority, const float Thickness)
{
	ULineBatchComponent* const LineBatcher =
		GetDebugLineBatcher(InWorld, bPersistentLines, LifeTime, DepthPriority == SDPG_Foreground);
	// A null world yields no batcher, and the call does nothing.
	if (!LineBatcher)
	{
		return;
	}
	const float LineLifeTime = GetDebugLineLifeTime(LineBatcher, LifeTime, bPersistentLines);
	LineBatcher->DrawLine(LineStart, LineEnd, FLinearColor(Color), DepthPriority, Thickness, LineLifeTime);
}

void FlushPersistentDebugLines(const UWorld* InWorld)
{
	if (InWorld && InWorld->PersistentLineBatcher)
	{
		InWorld->PersistentLineBatcher->Flush();
	}
}
