#include "Physics/PhysScene.h"

namespace
{
// Cell coordinates stay far from the ends of int32, so that a range never wraps.
constexpr double MaxCellCoordinate = 1 << 30;
} // namespace

FPhysScene::FPhysScene(const double InCellSize)
	: CellSize(InCellSize > 0.0 ? InCellSize : DefaultCellSize), InvCellSize(1.0 / CellSize)
{
	Grid.SetNum(4 * GridHalfCells * GridHalfCells);
}

FPhysScene::~FPhysScene() = default;

FPhysScene::FCellRange FPhysScene::GetCellRange(const FVector2D& Min, const FVector2D& Max) const
{
	FCellRange Range;
	// Every range comes from here, so which cell a point on a border falls in only has to be the same each time.
	const double MinX = FMath::FloorToDouble(Min.X * InvCellSize);
	const double MinY = FMath::FloorToDouble(Min.Y * InvCellSize);
	const double MaxX = FMath::FloorToDouble(Max.X * InvCellSize);
	const double MaxY = FMath::FloorToDouble(Max.Y * InvCellSize);
	// Comparisons with NaN fail, so bounds that are not finite end here too.
	if (!(MinX >= -MaxCellCoordinate && MinY >= -MaxCellCoordinate && MaxX <= MaxCellCoordinate &&
		  MaxY <= MaxCellCoordinate && MinX <= MaxX && MinY <= MaxY) ||
		(MaxX - MinX + 1.0) * (MaxY - MinY + 1.0) > (double)MaxCellsPerComponent)
	{
		Range.bOversized = true;
		return Range;
	}
	Range.MinX = (int32)MinX;
	Range.MinY = (int32)MinY;
	Range.MaxX = (int32)MaxX;
	Range.MaxY = (int32)MaxY;
	return Range;
}

TArray<int32>* FPhysScene::FindCell(const int32 X, const int32 Y)
{
	return IsInGrid(X, Y) ? &Grid[GridIndex(X, Y)] : OuterCells.Find(CellKey(X, Y));
}

TArray<int32>& FPhysScene::FindOrAddCell(const int32 X, const int32 Y)
{
	return IsInGrid(X, Y) ? Grid[GridIndex(X, Y)] : OuterCells.FindOrAdd(CellKey(X, Y));
}

void FPhysScene::LinkEntry(const int32 EntryIndex, const FCellRange* const Except)
{
	const FCellRange& Range = CellRanges[EntryIndex];
	if (Range.bOversized)
	{
		Oversized.Add(EntryIndex);
		return;
	}
	for (int32 X = Range.MinX; X <= Range.MaxX; ++X)
	{
		for (int32 Y = Range.MinY; Y <= Range.MaxY; ++Y)
		{
			if (!Except || !Except->Contains(X, Y))
			{
				FindOrAddCell(X, Y).Add(EntryIndex);
			}
		}
	}
}

void FPhysScene::UnlinkEntry(const int32 EntryIndex, const FCellRange* const Except)
{
	const FCellRange& Range = CellRanges[EntryIndex];
	if (Range.bOversized)
	{
		Oversized.RemoveSingleSwap(EntryIndex);
		return;
	}
	for (int32 X = Range.MinX; X <= Range.MaxX; ++X)
	{
		for (int32 Y = Range.MinY; Y <= Range.MaxY; ++Y)
		{
			if (Except && Except->Contains(X, Y))
			{
				continue;
			}
			TArray<int32>* const Cell = FindCell(X, Y);
			if (!Cell)
			{
				continue;
			}
			Cell->RemoveSingleSwap(EntryIndex);
			// A grid cell keeps its memory for the next to come; a far one goes.
			if (Cell->Num() == 0 && !IsInGrid(X, Y))
			{
				OuterCells.Remove(CellKey(X, Y));
			}
		}
	}
}

int32 FPhysScene::AddComponent(UPrimitiveComponent* Component, const FVector2D& BoundsMin, const FVector2D& BoundsMax,
							   uint64& OutJoinOrder)
{
	check(Component);
	int32 EntryIndex;
	if (FreeEntries.Num() > 0)
	{
		EntryIndex = FreeEntries.Pop(false);
	}
	else
	{
		EntryIndex = Components.Add(nullptr);
		QueryEntries.AddDefaulted();
		CellRanges.AddDefaulted();
	}
	Components[EntryIndex] = Component;
	QueryEntries[EntryIndex] = FQueryEntry{FBounds{BoundsMin.X, BoundsMin.Y, BoundsMax.X, BoundsMax.Y}, 0};
	CellRanges[EntryIndex] = GetCellRange(BoundsMin, BoundsMax);
	OutJoinOrder = NextJoinOrder++;
	LinkEntry(EntryIndex);
	return EntryIndex;
}

void FPhysScene::UpdateComponent(const int32 EntryIndex, const FVector2D& BoundsMin, const FVector2D& BoundsMax)
{
	QueryEntries[EntryIndex].Bounds = FBounds{BoundsMin.X, BoundsMin.Y, BoundsMax.X, BoundsMax.Y};
	// Most moves stay within the cells they started in (or aside, when too large): only the bounds change.
	// Most of the others step into a neighbouring cell: only the cells left and entered change.
	const FCellRange Range = GetCellRange(BoundsMin, BoundsMax);
	const FCellRange Previous = CellRanges[EntryIndex];
	if (Range == Previous)
	{
		return;
	}
	UnlinkEntry(EntryIndex, &Range);
	CellRanges[EntryIndex] = Range;
	LinkEntry(EntryIndex, &Previous);
}

void FPhysScene::RemoveComponent(const int32 EntryIndex)
{
	UnlinkEntry(EntryIndex);
	Components[EntryIndex] = nullptr;
	FreeEntries.Add(EntryIndex);
}

void FPhysScene::VisitEntry(const int32 EntryIndex, const FBounds& Box,
							TArray<UPrimitiveComponent*>& OutComponents) const
{
	FQueryEntry& QueryEntry = QueryEntries[EntryIndex];
	if (QueryEntry.QueryStamp == CurrentQueryStamp)
	{
		return;
	}
	QueryEntry.QueryStamp = CurrentQueryStamp;
	// A cell is coarse: only bounds that really meet the box count.
	const FBounds& Entry = QueryEntry.Bounds;
	if (Entry.MinX <= Box.MaxX && Entry.MaxX >= Box.MinX && Entry.MinY <= Box.MaxY && Entry.MaxY >= Box.MinY)
	{
		OutComponents.Add(Components[EntryIndex]);
	}
}

void FPhysScene::VisitCell(const TArray<int32>& Cell, const FBounds& Box,
						   TArray<UPrimitiveComponent*>& OutComponents) const
{
	for (const int32 EntryIndex : Cell)
	{
		VisitEntry(EntryIndex, Box, OutComponents);
	}
}

void FPhysScene::QueryBox(const FVector2D& Min, const FVector2D& Max, TArray<UPrimitiveComponent*>& OutComponents) const
{
	if (++CurrentQueryStamp == 0)
	{
		// The stamp wrapped around: forget the old ones so none is taken for the current query.
		for (FQueryEntry& QueryEntry : QueryEntries)
		{
			QueryEntry.QueryStamp = 0;
		}
		CurrentQueryStamp = 1;
	}

	const FBounds Box{Min.X, Min.Y, Max.X, Max.Y};
	const FCellRange Range = GetCellRange(Min, Max);
	if (Range.bOversized)
	{
		// A box too large for cells (a long teleport, say) reads every component once instead.
		for (int32 EntryIndex = 0; EntryIndex < Components.Num(); ++EntryIndex)
		{
			if (Components[EntryIndex])
			{
				VisitEntry(EntryIndex, Box, OutComponents);
			}
		}
		return;
	}

	for (int32 X = Range.MinX; X <= Range.MaxX; ++X)
	{
		const bool bColumnInGrid = X >= -GridHalfCells && X < GridHalfCells;
		for (int32 Y = Range.MinY; Y <= Range.MaxY; ++Y)
		{
			if (bColumnInGrid && Y >= -GridHalfCells && Y < GridHalfCells)
			{
				VisitCell(Grid[GridIndex(X, Y)], Box, OutComponents);
			}
			else if (const TArray<int32>* const Cell = OuterCells.Find(CellKey(X, Y)))
			{
				VisitCell(*Cell, Box, OutComponents);
			}
		}
	}
	for (const int32 EntryIndex : Oversized)
	{
		VisitEntry(EntryIndex, Box, OutComponents);
	}
}
