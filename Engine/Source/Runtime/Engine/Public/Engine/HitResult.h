// FHitResult: what a trace or a sweep hit, and where.
#pragma once

#include "CoreMinimal.h"
#include "UObject/WeakObjectPtrTemplates.h"

class AActor;
class UPrimitiveComponent;
class UScriptStruct;

struct ENGINE_API FHitResult
{
	// Index of the face hit, for meshes that report one.
	int32 FaceIndex = INDEX_NONE;
	// How far along the trace the hit is, from 0 (start) to 1 (end: no hit).
	float Time = 1.0f;
	// Distance from the trace start to the location.
	float Distance = 0.0f;
	// Where the moving shape was at the hit.
	FVector Location = FVector::ZeroVector;
	// Where the shapes touched.
	FVector ImpactPoint = FVector::ZeroVector;
	FVector Normal = FVector::ZeroVector;
	FVector ImpactNormal = FVector::ZeroVector;
	FVector TraceStart = FVector::ZeroVector;
	FVector TraceEnd = FVector::ZeroVector;
	float PenetrationDepth = 0.0f;
	int32 Item = INDEX_NONE;
	FName BoneName;
	// Whether the hit blocked the move.
	bool bBlockingHit = false;
	// Whether the trace started inside what it hit.
	bool bStartPenetrating = false;
	// The actor hit.
	TWeakObjectPtr<AActor> Actor;
	// The component hit.
	TWeakObjectPtr<UPrimitiveComponent> Component;

	FHitResult() = default;
	explicit FHitResult(float InTime) : Time(InTime) {}
	explicit FHitResult(EForceInit) {}
	FHitResult(const FVector& Start, const FVector& End) : TraceStart(Start), TraceEnd(End) {}

	// Clears the result to "no hit at Time", keeping the trace ends when asked.
	void Reset(float InTime = 1.0f, bool bPreserveTraceData = true);

	AActor* GetActor() const;
	UPrimitiveComponent* GetComponent() const;

	// The same hit seen from the other side: its normals reversed.
	static FHitResult GetReversedHit(const FHitResult& Hit);

	// Its reflected struct, "/Script/Engine.HitResult".
	static UScriptStruct* StaticStruct();
};

ENGINE_API UScriptStruct* Z_Construct_UScriptStruct_FHitResult();
