#include "Physics/PhysScene.h"

namespace
{
// Cell coordinates stay far from the ends of int32, so that a range never wraps.
constexpr double MaxCellCoordinate = 1 << 30;
} // namespace

FPhysScene::FPhysScene(const double InCellSize) : CellSize(InCellSize > 0.0 ? InCellSize : DefaultCellSize) {}

FPhysScene::~FPhysScene() = default;

bool FPhysScene::GetCellRange(const FVector2D& Min, const FVector2D& Max, int32& OutMinX, int32& OutMinY,
							  int32& OutMaxX, int32& OutMaxY) const
{
	const double MinX = FMath::FloorToDouble(Min.X / CellSize);
	const double MinY = FMath::FloorToDouble(Min.Y / CellSize);
	const double MaxX = FMath::FloorToDouble(Max.X / CellSize);
	const double MaxY = FMath::FloorToDouble(Max.Y / CellSize);
	// Comparisons with NaN fail, so bounds that are not finite end here too.
	if (!(MinX >= -MaxCellCoordinate && MinY >= -MaxCellCoordinate && MaxX <= MaxCellCoordinate &&
		  MaxY <= MaxCellCoordinate && MinX <= MaxX && MinY <= MaxY))
	{
		return false;
	}
	if ((MaxX - MinX + 1.0) * (MaxY - MinY + 1.0) > (double)MaxCellsPerComponent)
	{
		return false;
	}
	OutMinX = (int32)MinX;
	OutMinY = (int32)MinY;
	OutMaxX = (int32)MaxX;
	OutMaxY = (int32)MaxY;
	return true;
}

void FPhysScene::LinkEntry(const int32 EntryIndex)
{
	FEntry& Entry = Entries[EntryIndex];
	Entry.bOversized =
		!GetCellRange(Entry.BoundsMin, Entry.BoundsMax, Entry.MinCellX, Entry.MinCellY, Entry.MaxCellX, Entry.MaxCellY);
	if (Entry.bOversized)
	{
		Oversized.Add(EntryIndex);
		return;
	}
	for (int32 X = Entry.MinCellX; X <= Entry.MaxCellX; ++X)
	{
		for (int32 Y = Entry.MinCellY; Y <= Entry.MaxCellY; ++Y)
		{
			Cells.FindOrAdd(CellKey(X, Y)).Add(EntryIndex);
		}
	}
}

void FPhysScene::UnlinkEntry(const int32 EntryIndex)
{
	const FEntry& Entry = Entries[EntryIndex];
	if (Entry.bOversized)
	{
		Oversized.RemoveSingleSwap(EntryIndex);
		return;
	}
	for (int32 X = Entry.MinCellX; X <= Entry.MaxCellX; ++X)
	{
		for (int32 Y = Entry.MinCellY; Y <= Entry.MaxCellY; ++Y)
		{
			const uint64 Key = CellKey(X, Y);
			if (TArray<int32>* const Cell = Cells.Find(Key))
			{
				Cell->RemoveSingleSwap(EntryIndex);
				if (Cell->Num() == 0)
				{
					Cells.Remove(Key);
				}
			}
		}
	}
}

uint64 FPhysScene::AddOrUpdateComponent(UPrimitiveComponent* Component, const FVector2D& BoundsMin,
										const FVector2D& BoundsMax)
{
	check(Component);
	if (const int32* const Existing = ComponentToEntry.Find(Component))
	{
		const int32 EntryIndex = *Existing;
		FEntry& Entry = Entries[EntryIndex];
		int32 MinX = 0;
		int32 MinY = 0;
		int32 MaxX = -1;
		int32 MaxY = -1;
		const bool bFits = GetCellRange(BoundsMin, BoundsMax, MinX, MinY, MaxX, MaxY);
		// Most moves stay within the cells they started in (or aside, when too large): only the bounds change.
		const bool bStaysPut = bFits ? !Entry.bOversized && MinX == Entry.MinCellX && MinY == Entry.MinCellY &&
										   MaxX == Entry.MaxCellX && MaxY == Entry.MaxCellY
									 : Entry.bOversized;
		Entry.BoundsMin = BoundsMin;
		Entry.BoundsMax = BoundsMax;
		if (!bStaysPut)
		{
			UnlinkEntry(EntryIndex);
			LinkEntry(EntryIndex);
		}
		return Entry.JoinOrder;
	}

	int32 EntryIndex;
	if (FreeEntries.Num() > 0)
	{
		EntryIndex = FreeEntries.Pop(false);
		Entries[EntryIndex] = FEntry();
	}
	else
	{
		EntryIndex = Entries.Add(FEntry());
	}
	FEntry& Entry = Entries[EntryIndex];
	Entry.Component = Component;
	Entry.BoundsMin = BoundsMin;
	Entry.BoundsMax = BoundsMax;
	Entry.JoinOrder = NextJoinOrder++;
	ComponentToEntry.Add(Component, EntryIndex);
	LinkEntry(EntryIndex);
	return Entries[EntryIndex].JoinOrder;
}

void FPhysScene::RemoveComponent(UPrimitiveComponent* Component)
{
	const int32* const Existing = ComponentToEntry.Find(Component);
	if (!Existing)
	{
		return;
	}
	const int32 EntryIndex = *Existing;
	UnlinkEntry(EntryIndex);
	ComponentToEntry.Remove(Component);
	Entries[EntryIndex] = FEntry();
	FreeEntries.Add(EntryIndex);
}

void FPhysScene::VisitEntry(const int32 EntryIndex, const FVector2D& Min, const FVector2D& Max,
							TArray<UPrimitiveComponent*>& OutComponents) const
{
	const FEntry& Entry = Entries[EntryIndex];
	if (Entry.QueryStamp == CurrentQueryStamp)
	{
		return;
	}
	Entry.QueryStamp = CurrentQueryStamp;
	// A cell is coarse: only bounds that really meet the box count.
	if (Entry.BoundsMin.X <= Max.X && Entry.BoundsMax.X >= Min.X && Entry.BoundsMin.Y <= Max.Y &&
		Entry.BoundsMax.Y >= Min.Y)
	{
		OutComponents.Add(Entry.Component);
	}
}

void FPhysScene::QueryBox(const FVector2D& Min, const FVector2D& Max, TArray<UPrimitiveComponent*>& OutComponents) const
{
	if (++CurrentQueryStamp == 0)
	{
		// The stamp wrapped around: forget the old ones so none is taken for the current query.
		for (const FEntry& Entry : Entries)
		{
			Entry.QueryStamp = 0;
		}
		CurrentQueryStamp = 1;
	}

	int32 MinX = 0;
	int32 MinY = 0;
	int32 MaxX = -1;
	int32 MaxY = -1;
	const bool bFits = GetCellRange(Min, Max, MinX, MinY, MaxX, MaxY);
	if (!bFits)
	{
		// A box too large for cells (a long teleport, say) reads every component once instead.
		for (const auto& Pair : ComponentToEntry)
		{
			VisitEntry(Pair.Value, Min, Max, OutComponents);
		}
		return;
	}

	for (int32 X = MinX; X <= MaxX; ++X)
	{
		for (int32 Y = MinY; Y <= MaxY; ++Y)
		{
			if (const TArray<int32>* const Cell = Cells.Find(CellKey(X, Y)))
			{
				for (const int32 EntryIndex : *Cell)
				{
					VisitEntry(EntryIndex, Min, Max, OutComponents);
				}
			}
		}
	}
	for (const int32 EntryIndex : Oversized)
	{
		VisitEntry(EntryIndex, Min, Max, OutComponents);
	}
}
