/*
 * Implements the global slot table of objects. Each slot holds an object pointer, a serial number,
 * internal flags, and index links for two doubly linked lists: the live objects in allocation
 * order, and each object's inners. Freed slots are reused last-in, first-out through FreeSlots,
 * and every allocation takes a new serial number. MarkAsGarbage queues slots once in MarkedSlots,
 * and TakeMarkedObjects drains that queue, handing back only objects that are still garbage and
 * fully constructed. Growth reallocates the item array, so item pointers taken before a Grow may
 * no longer be valid after it.
 */
#include "UObject/UObjectArray.h"

#include "HAL/UnrealMemory.h"
#include "UObject/UObjectBase.h"

#include <new>

FUObjectArray GUObjectArray;

void FUObjectIndexStack::Push(const int32 Index)
{
	if (Num == Max)
	{
		// Starts at 1024 entries and doubles: 1024, 2048, 4096 and so on.
		Max = Max ? Max * 2 : 1024;
		Data = (int32*)FMemory::Realloc(Data, sizeof(int32) * Max);
	}
	Data[Num++] = Index;
}

void FUObjectArray::Grow()
{
	// Starts at 4096 slots and doubles. Realloc may move the existing items, then the new tail is
	// default-constructed in place.
	const int32 NewMax = MaxSlots ? MaxSlots * 2 : 4096;
	Items = (FUObjectItem*)FMemory::Realloc(Items, sizeof(FUObjectItem) * NewMax);
	for (int32 Index = MaxSlots; Index < NewMax; ++Index)
	{
		::new (&Items[Index]) FUObjectItem();
	}
	MaxSlots = NewMax;
}

int32 FUObjectArray::AllocateUObjectIndex(UObjectBase* Object)
{
	int32 Index;
	if (FreeSlots.Num > 0)
	{
		// Reuses the most recently freed slot first.
		Index = FreeSlots.Pop();
	}
	else
	{
		if (NumSlots == MaxSlots)
		{
			Grow();
		}
		Index = NumSlots++;
	}

	FUObjectItem& Item = Items[Index];
	Item.Object = Object;
	// A reused slot still gets a new serial number, so it can be told apart from the object that
	// held it before.
	Item.SerialNumber = NextSerialNumber++;
	Item.Flags = EInternalObjectFlags::None;
	// Appends to the tail of the live list; an empty list makes this slot both first and last.
	Item.PrevLive = LastLive;
	Item.NextLive = INDEX_NONE;
	if (LastLive != INDEX_NONE)
	{
		Items[LastLive].NextLive = Index;
	}
	else
	{
		FirstLive = Index;
	}
	LastLive = Index;
	++NumLive;
	return Index;
}

void FUObjectArray::FreeUObjectIndex(int32 Index)
{
	checkf(IndexToObject(Index), TEXT("Freeing object slot %d, which is not in use"), Index);
	FUObjectItem& Item = Items[Index];
	// Unlinks from the live list, patching the neighbors or the first/last ends.
	if (Item.PrevLive != INDEX_NONE)
	{
		Items[Item.PrevLive].NextLive = Item.NextLive;
	}
	else
	{
		FirstLive = Item.NextLive;
	}
	if (Item.NextLive != INDEX_NONE)
	{
		Items[Item.NextLive].PrevLive = Item.PrevLive;
	}
	else
	{
		LastLive = Item.PrevLive;
	}
	UnlinkFromOuter(Item, Index);
	// Each UnlinkFromOuter call moves this item's FirstInner to the next sibling, so the loop
	// ends. Inners become objects without an outer; they are not freed.
	while (Item.FirstInner != INDEX_NONE)
	{
		const int32 Inner = Item.FirstInner;
		UnlinkFromOuter(Items[Inner], Inner);
	}
	// Resetting the item clears its flags, including MarkedListed, so a stale MarkedSlots entry
	// for this slot is skipped later.
	Item = FUObjectItem();
	--NumLive;
	FreeSlots.Push(Index);
}

int32 FUObjectArray::ObjectToIndex(const UObjectBase* Object) const
{
	return Object ? (int32)Object->GetUniqueID() : INDEX_NONE;
}

void FUObjectArray::UnlinkFromOuter(FUObjectItem& Item, const int32 Index)
{
	if (Item.OuterIndex == INDEX_NONE)
	{
		return;
	}
	if (Item.PrevSibling != INDEX_NONE)
	{
		Items[Item.PrevSibling].NextSibling = Item.NextSibling;
	}
	else
	{
		Items[Item.OuterIndex].FirstInner = Item.NextSibling;
	}
	if (Item.NextSibling != INDEX_NONE)
	{
		Items[Item.NextSibling].PrevSibling = Item.PrevSibling;
	}
	Item.OuterIndex = INDEX_NONE;
	Item.PrevSibling = INDEX_NONE;
	Item.NextSibling = INDEX_NONE;
}

void FUObjectArray::SetOuterIndex(const int32 Index, const int32 OuterIndex)
{
	checkf(IndexToObject(Index), TEXT("Setting the outer of object slot %d, which is not in use"), Index);
	checkf(OuterIndex == INDEX_NONE || IndexToObject(OuterIndex), TEXT("Object slot %d is not in use"), OuterIndex);
	FUObjectItem& Item = Items[Index];
	// Detaches from any previous outer first; passing INDEX_NONE only detaches.
	UnlinkFromOuter(Item, Index);
	if (OuterIndex == INDEX_NONE)
	{
		return;
	}
	FUObjectItem& Outer = Items[OuterIndex];
	Item.OuterIndex = OuterIndex;
	// Inserts at the head of the outer's inner list, so the newest inner comes first.
	Item.NextSibling = Outer.FirstInner;
	if (Outer.FirstInner != INDEX_NONE)
	{
		Items[Outer.FirstInner].PrevSibling = Index;
	}
	Outer.FirstInner = Index;
}

void FUObjectArray::MarkAsGarbage(const int32 Index)
{
	FUObjectItem* Item = IndexToObject(Index);
	if (!Item)
	{
		return;
	}
	Item->Flags |= EInternalObjectFlags::Garbage;
	// Queues the slot at most once; the MarkedListed flag keeps repeated marks from pushing
	// duplicates.
	RelistMarked(Index);
}

void FUObjectArray::ClearGarbage(const int32 Index)
{
	if (FUObjectItem* Item = IndexToObject(Index))
	{
		// The slot stays queued; TakeMarkedObjects drops it because it is no longer garbage.
		Item->Flags &= ~EInternalObjectFlags::Garbage;
	}
}

void FUObjectArray::RelistMarked(const int32 Index)
{
	FUObjectItem& Item = Items[Index];
	if (!Item.HasAnyFlags(EInternalObjectFlags::MarkedListed))
	{
		Item.Flags |= EInternalObjectFlags::MarkedListed;
		MarkedSlots.Push(Index);
	}
}

void FUObjectArray::TakeMarkedObjects(TArray<int32>& OutIndices)
{
	const int32 NumMarked = MarkedSlots.Num;
	// Resetting Num before the loop lets RelistMarked below write back into entries already read.
	MarkedSlots.Num = 0;
	for (int32 Entry = 0; Entry < NumMarked; ++Entry)
	{
		const int32 Index = MarkedSlots.Data[Entry];
		FUObjectItem* Item = IndexToObject(Index);
		// Entries for freed slots, or for slots whose flag was cleared, are dropped.
		if (!Item || !Item->HasAnyFlags(EInternalObjectFlags::MarkedListed))
		{
			continue;
		}
		Item->Flags &= ~EInternalObjectFlags::MarkedListed;
		if (!Item->IsGarbage())
		{
			continue;
		}
		// An object still being constructed is put back in the queue rather than handed out.
		if (Item->HasAnyFlags(EInternalObjectFlags::PendingConstruction))
		{
			// Entries before this one are consumed already, so the stack can take it back in place.
			RelistMarked(Index);
			continue;
		}
		OutIndices.Add(Index);
	}
}
