#include "UObject/UObjectArray.h"

#include "HAL/UnrealMemory.h"
#include "UObject/UObjectBase.h"

#include <new>

FUObjectArray GUObjectArray;

void FUObjectArray::Grow()
{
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
	if (NumFreeSlots > 0)
	{
		Index = FreeSlots[--NumFreeSlots];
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
	Item.SerialNumber = NextSerialNumber++;
	Item.Flags = EInternalObjectFlags::None;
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
	Item = FUObjectItem();
	--NumLive;

	if (NumFreeSlots == MaxFreeSlots)
	{
		MaxFreeSlots = MaxFreeSlots ? MaxFreeSlots * 2 : 1024;
		FreeSlots = (int32*)FMemory::Realloc(FreeSlots, sizeof(int32) * MaxFreeSlots);
	}
	FreeSlots[NumFreeSlots++] = Index;
}

FUObjectItem* FUObjectArray::IndexToObject(int32 Index)
{
	return (Index >= 0 && Index < NumSlots && Items[Index].Object) ? &Items[Index] : nullptr;
}

const FUObjectItem* FUObjectArray::IndexToObject(int32 Index) const
{
	return const_cast<FUObjectArray*>(this)->IndexToObject(Index);
}

int32 FUObjectArray::ObjectToIndex(const UObjectBase* Object) const
{
	return Object ? (int32)Object->GetUniqueID() : INDEX_NONE;
}

UObjectBase* FUObjectArray::GetObjectIfValid(int32 Index, int32 SerialNumber) const
{
	const FUObjectItem* Item = IndexToObject(Index);
	if (!Item || Item->SerialNumber != SerialNumber || Item->IsGarbage())
	{
		return nullptr;
	}
	return Item->Object;
}
