#include "Physics/OverlapComponentList.h"

uint32 FOverlapComponentList::Hash(const UPrimitiveComponent* Component)
{
	// Objects are aligned: the low bits say nothing, the multiply spreads the rest over the high bits.
	const uint64 Address = (uint64)(UPTRINT)Component;
	return (uint32)(((Address >> 4) * 0x9E3779B97F4A7C15ull) >> 32);
}

bool FOverlapComponentList::Contains(const UPrimitiveComponent* Component) const
{
	if (Table.Num() == 0)
	{
		return IndexOf(Component) != INDEX_NONE;
	}
	const uint32 Mask = (uint32)Table.Num() - 1;
	for (uint32 Slot = Hash(Component) & Mask;; Slot = (Slot + 1) & Mask)
	{
		const UPrimitiveComponent* const InSlot = Table[(int32)Slot];
		if (InSlot == Component)
		{
			return Component != nullptr;
		}
		if (!InSlot)
		{
			return false;
		}
	}
}

int32 FOverlapComponentList::IndexOf(const UPrimitiveComponent* Component) const
{
	const int32 Count = Components.Num();
	UPrimitiveComponent* const* const Data = Components.GetData();
	for (int32 Index = 0; Index < Count; ++Index)
	{
		if (Data[Index] == Component)
		{
			return Index;
		}
	}
	return INDEX_NONE;
}

void FOverlapComponentList::Add(UPrimitiveComponent* Component)
{
	Components.Add(Component);
	if (Table.Num() > 0)
	{
		if (2 * Components.Num() > Table.Num())
		{
			RebuildTable(2 * Table.Num());
		}
		else
		{
			InsertInTable(Component);
		}
	}
	else if (Components.Num() > MaxSearchedInOrder)
	{
		RebuildTable(4 * MaxSearchedInOrder);
	}
}

void FOverlapComponentList::RemoveAt(const int32 Index)
{
	UPrimitiveComponent* const Component = Components[Index];
	Components.RemoveAt(Index);
	if (Table.Num() == 0)
	{
		return;
	}
	if (Components.Num() <= MaxSearchedInOrder / 2)
	{
		// Few again: the list alone serves, and the table's memory stays for the next crowd.
		Table.Reset();
		return;
	}
	RemoveFromTable(Component);
}

void FOverlapComponentList::InsertInTable(UPrimitiveComponent* Component)
{
	const uint32 Mask = (uint32)Table.Num() - 1;
	uint32 Slot = Hash(Component) & Mask;
	while (Table[(int32)Slot])
	{
		Slot = (Slot + 1) & Mask;
	}
	Table[(int32)Slot] = Component;
}

void FOverlapComponentList::RemoveFromTable(const UPrimitiveComponent* Component)
{
	const uint32 Mask = (uint32)Table.Num() - 1;
	uint32 Hole = Hash(Component) & Mask;
	while (Table[(int32)Hole] != Component)
	{
		Hole = (Hole + 1) & Mask;
	}
	// Linear probing without tombstones: the entries after the hole that could sit in it move back into it.
	for (uint32 Next = (Hole + 1) & Mask; Table[(int32)Next]; Next = (Next + 1) & Mask)
	{
		const uint32 Home = Hash(Table[(int32)Next]) & Mask;
		// Whether Home lies cyclically in (Hole, Next]: then the entry is fine where it is.
		const bool bStays = Hole <= Next ? (Hole < Home && Home <= Next) : (Hole < Home || Home <= Next);
		if (!bStays)
		{
			Table[(int32)Hole] = Table[(int32)Next];
			Hole = Next;
		}
	}
	Table[(int32)Hole] = nullptr;
}

void FOverlapComponentList::RebuildTable(const int32 NumSlots)
{
	Table.Reset();
	Table.SetNumZeroed(NumSlots);
	for (UPrimitiveComponent* const Component : Components)
	{
		InsertInTable(Component);
	}
}
