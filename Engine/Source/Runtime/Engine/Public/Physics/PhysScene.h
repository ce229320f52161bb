// FPhysScene: the collision scene of a world, the broadphase of overlap queries.
#pragma once

#include "CoreMinimal.h"

class UPrimitiveComponent;

// The registered primitive components that take part in queries, each kept with its bounds on the world's
// X/Y plane in the cells of a uniform grid. A query visits the cells its box touches and the components in
// them, so a moving component costs what is around it, whatever the number of components in the world.
// A component whose bounds span too many cells is kept in a short list that every query reads instead.
class ENGINE_API FPhysScene
{
public:
	static constexpr double DefaultCellSize = 128.0;
	// A component spanning more cells than this is kept aside.
	static constexpr int64 MaxCellsPerComponent = 64;

	explicit FPhysScene(double InCellSize = DefaultCellSize);
	~FPhysScene();

	FPhysScene(const FPhysScene&) = delete;
	FPhysScene& operator=(const FPhysScene&) = delete;

	// Adds the component with its bounds, or moves it to its new bounds when it is in already. Returns its join
	// order: its rank among those in the scene by when they joined, the order in which things found together
	// are dealt with, the same in every run.
	uint64 AddOrUpdateComponent(UPrimitiveComponent* Component, const FVector2D& BoundsMin, const FVector2D& BoundsMax);
	void RemoveComponent(UPrimitiveComponent* Component);
	int32 GetNumComponents() const { return ComponentToEntry.Num(); }

	// Appends the components whose bounds touch the box [Min, Max] of the X/Y plane, each once.
	void QueryBox(const FVector2D& Min, const FVector2D& Max, TArray<UPrimitiveComponent*>& OutComponents) const;

private:
	struct FEntry
	{
		UPrimitiveComponent* Component = nullptr;
		FVector2D BoundsMin = FVector2D::ZeroVector;
		FVector2D BoundsMax = FVector2D::ZeroVector;
		// The cells it is in (inclusive); none when it is kept aside.
		int32 MinCellX = 0;
		int32 MinCellY = 0;
		int32 MaxCellX = -1;
		int32 MaxCellY = -1;
		bool bOversized = false;
		uint64 JoinOrder = 0;
		// The last query that found it, so a query reports it once.
		mutable uint32 QueryStamp = 0;
	};

	// The cell range of a box; false when the box is too large (or not finite) for cells.
	bool GetCellRange(const FVector2D& Min, const FVector2D& Max, int32& OutMinX, int32& OutMinY, int32& OutMaxX,
					  int32& OutMaxY) const;
	void LinkEntry(int32 EntryIndex);
	void UnlinkEntry(int32 EntryIndex);
	void VisitEntry(int32 EntryIndex, const FVector2D& Min, const FVector2D& Max,
					TArray<UPrimitiveComponent*>& OutComponents) const;
	static uint64 CellKey(int32 X, int32 Y) { return ((uint64)(uint32)X << 32) | (uint64)(uint32)Y; }

	double CellSize;
	TArray<FEntry> Entries;
	TArray<int32> FreeEntries;
	TMap<const UPrimitiveComponent*, int32> ComponentToEntry;
	TMap<uint64, TArray<int32>> Cells;
	TArray<int32> Oversized;
	uint64 NextJoinOrder = 1;
	mutable uint32 CurrentQueryStamp = 0;
};
