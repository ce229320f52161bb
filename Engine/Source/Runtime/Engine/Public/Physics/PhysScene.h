// FPhysScene: the collision scene of a world, the broadphase of overlap queries.
#pragma once

#include "CoreMinimal.h"

class UPrimitiveComponent;

// The registered primitive components that take part in queries, each kept with its bounds on the world's
// X/Y plane in the cells of a uniform grid. A query visits the cells its box touches and the components in
// them, so a moving component costs what is around it, whatever the number of components in the world.
// A component whose bounds span too many cells is kept in a short list that every query reads instead.
//
// A component in the scene is named by its entry, a slot of flat arrays that a query reads without touching
// the components themselves; a slot freed by a component leaving is taken by the next to join. The cells
// around the origin are a flat array; those farther out are found by key.
class ENGINE_API FPhysScene
{
public:
	static constexpr double DefaultCellSize = 32.0;
	// A component spanning more cells than this is kept aside.
	static constexpr int64 MaxCellsPerComponent = 64;
	// The flat grid holds the cells from -GridHalfCells to GridHalfCells - 1 on each axis.
	static constexpr int32 GridHalfCells = 64;

	explicit FPhysScene(double InCellSize = DefaultCellSize);
	~FPhysScene();

	FPhysScene(const FPhysScene&) = delete;
	FPhysScene& operator=(const FPhysScene&) = delete;

	// Adds the component with its bounds and returns its entry, which names it to the scene until it leaves.
	// OutJoinOrder is its rank among the components in the scene by when they joined: the order in which things
	// found together are dealt with, the same in every run.
	int32 AddComponent(UPrimitiveComponent* Component, const FVector2D& BoundsMin, const FVector2D& BoundsMax,
					   uint64& OutJoinOrder);
	// Moves the component of an entry to its new bounds.
	void UpdateComponent(int32 EntryIndex, const FVector2D& BoundsMin, const FVector2D& BoundsMax);
	void RemoveComponent(int32 EntryIndex);
	int32 GetNumComponents() const { return Components.Num() - FreeEntries.Num(); }
	// The entry slots there are, in use or free: they never outnumber the most components ever in at once.
	int32 GetNumEntrySlots() const { return Components.Num(); }

	// Appends the components whose bounds touch the box [Min, Max] of the X/Y plane, each once.
	void QueryBox(const FVector2D& Min, const FVector2D& Max, TArray<UPrimitiveComponent*>& OutComponents) const;

private:
	struct FBounds
	{
		double MinX;
		double MinY;
		double MaxX;
		double MaxY;
	};
	// What a query reads of an entry, together: its bounds and the last query that found it (so that a query
	// reports it once).
	struct FQueryEntry
	{
		FBounds Bounds;
		uint32 QueryStamp = 0;
	};
	// The cells an entry is in (inclusive), or none when it is kept aside.
	struct FCellRange
	{
		int32 MinX = 0;
		int32 MinY = 0;
		int32 MaxX = -1;
		int32 MaxY = -1;
		bool bOversized = false;

		bool operator==(const FCellRange& Other) const
		{
			return MinX == Other.MinX && MinY == Other.MinY && MaxX == Other.MaxX && MaxY == Other.MaxY &&
				   bOversized == Other.bOversized;
		}
		bool Contains(const int32 X, const int32 Y) const
		{
			return !bOversized && X >= MinX && X <= MaxX && Y >= MinY && Y <= MaxY;
		}
	};

	// The cell range of a box; oversized when the box is too large (or not finite) for cells.
	FCellRange GetCellRange(const FVector2D& Min, const FVector2D& Max) const;
	// The entries of a cell: found in the flat grid or, beyond it, by key (null when it has none there).
	TArray<int32>* FindCell(int32 X, int32 Y);
	TArray<int32>& FindOrAddCell(int32 X, int32 Y);
	// Adds the entry to the cells of its range that are not in Except (or to all), or removes it likewise.
	void LinkEntry(int32 EntryIndex, const FCellRange* Except = nullptr);
	void UnlinkEntry(int32 EntryIndex, const FCellRange* Except = nullptr);
	void VisitCell(const TArray<int32>& Cell, const FBounds& Box, TArray<UPrimitiveComponent*>& OutComponents) const;
	void VisitEntry(int32 EntryIndex, const FBounds& Box, TArray<UPrimitiveComponent*>& OutComponents) const;
	static bool IsInGrid(const int32 X, const int32 Y)
	{
		return X >= -GridHalfCells && X < GridHalfCells && Y >= -GridHalfCells && Y < GridHalfCells;
	}
	static int32 GridIndex(const int32 X, const int32 Y)
	{
		return (X + GridHalfCells) * (2 * GridHalfCells) + (Y + GridHalfCells);
	}
	static uint64 CellKey(int32 X, int32 Y) { return ((uint64)(uint32)X << 32) | (uint64)(uint32)Y; }

	double CellSize;
	double InvCellSize;
	// The entries, slot by slot (a free slot has no component).
	TArray<UPrimitiveComponent*> Components;
	mutable TArray<FQueryEntry> QueryEntries;
	TArray<FCellRange> CellRanges;
	TArray<int32> FreeEntries;
	TArray<TArray<int32>> Grid;
	TMap<uint64, TArray<int32>> OuterCells;
	TArray<int32> Oversized;
	uint64 NextJoinOrder = 1;
	mutable uint32 CurrentQueryStamp = 0;
};
