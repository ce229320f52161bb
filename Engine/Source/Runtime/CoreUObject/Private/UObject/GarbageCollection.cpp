// Destruction of marked objects. There is no reachability analysis: an object dies when it, or an object
// in its outer chain, has been marked as garbage.
#include "ObjectInternals.h"
#include "UObject/Class.h"
#include "UObject/UObjectGlobals.h"

using namespace UE::CoreUObject::Private;

namespace
{
UObject* ObjectAt(const FUObjectItem& Item)
{
	return (UObject*)Item.Object;
}

bool IsKeptByFlags(const UObject* Object, EObjectFlags KeepFlags, const TSet<const UObject*>& KeptOuters)
{
	return (KeepFlags != RF_NoFlags && Object->HasAnyFlags(KeepFlags)) || KeptOuters.Contains(Object);
}

// The live objects to destroy now, in creation order.
TArray<UObject*> GatherDoomedObjects(EObjectFlags KeepFlags)
{
	// An object kept by its flags keeps its outers, so it never outlives them.
	TSet<const UObject*> KeptOuters;
	if (KeepFlags != RF_NoFlags)
	{
		for (int32 Index = GUObjectArray.GetFirstLiveIndex(); Index != INDEX_NONE;
			 Index = GUObjectArray.IndexToObject(Index)->NextLive)
		{
			const FUObjectItem& Item = *GUObjectArray.IndexToObject(Index);
			if (Item.HasAnyFlags(EInternalObjectFlags::PendingConstruction) || !ObjectAt(Item)->HasAnyFlags(KeepFlags))
			{
				continue;
			}
			for (const UObject* Outer = ObjectAt(Item)->GetOuter(); Outer; Outer = Outer->GetOuter())
			{
				KeptOuters.Add(Outer);
			}
		}
	}

	TArray<UObject*> Doomed;
	for (int32 Index = GUObjectArray.GetFirstLiveIndex(); Index != INDEX_NONE;
		 Index = GUObjectArray.IndexToObject(Index)->NextLive)
	{
		const FUObjectItem& Item = *GUObjectArray.IndexToObject(Index);
		if (Item.HasAnyFlags(EInternalObjectFlags::PendingConstruction))
		{
			continue;
		}
		bool bDoomed = false;
		for (const UObject* Object = ObjectAt(Item); Object && !bDoomed; Object = Object->GetOuter())
		{
			if (IsKeptByFlags(Object, KeepFlags, KeptOuters) && Object == ObjectAt(Item))
			{
				break;
			}
			const FUObjectItem* ChainItem = GetObjectItem(Object);
			bDoomed = ChainItem && ChainItem->IsGarbage();
		}
		if (bDoomed)
		{
			Doomed.Add(ObjectAt(Item));
		}
	}
	return Doomed;
}

void DestroyObject(UObject* Object)
{
	const int32 Index = (int32)Object->GetUniqueID();
	UnhashObject(Index, Object->GetOuter(), Object->GetFName());
	ForgetUniqueNames(Object);
	if (Object->HasAnyFlags(RF_ClassDefaultObject) && Object->GetClass() &&
		Object->GetClass()->ClassDefaultObject == Object)
	{
		Object->GetClass()->ClassDefaultObject = nullptr;
	}
	Object->~UObject();
	GUObjectArray.FreeUObjectIndex(Index);
	FMemory::Free(Object);
}
} // namespace

void CollectGarbage(EObjectFlags KeepFlags, bool bPerformFullPurge)
{
	static bool bCollecting = false;
	checkf(!bCollecting, TEXT("CollectGarbage was called while collecting garbage"));
	bCollecting = true;

	// Destroying objects may mark more (an owner marking what it owns): repeat until nothing is left.
	for (TArray<UObject*> Doomed = GatherDoomedObjects(KeepFlags); Doomed.Num() > 0;
		 Doomed = GatherDoomedObjects(KeepFlags))
	{
		// Inner objects were created after their outers: reverse creation order destroys them first.
		for (int32 Index = Doomed.Num() - 1; Index >= 0; --Index)
		{
			Doomed[Index]->ConditionalBeginDestroy();
		}
		for (int32 Index = Doomed.Num() - 1; Index >= 0; --Index)
		{
			Doomed[Index]->ConditionalFinishDestroy();
		}
		for (int32 Index = Doomed.Num() - 1; Index >= 0; --Index)
		{
			DestroyObject(Doomed[Index]);
		}
	}

	bCollecting = false;
}
