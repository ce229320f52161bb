// Destruction of marked objects. There is no reachability analysis: an object dies when it, or an object
// in its outer chain, has been marked as garbage. A collection starts from the objects marked since the last
// one, so its cost follows what was marked, not how many objects live.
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

// Every object marked since the last collection, and every object inside one, found through the lists of
// inner objects (an object under construction has no inners yet and is left for a later collection).
TArray<int32> GatherMarkedObjectsAndInners()
{
	TArray<int32> Pending;
	GUObjectArray.TakeMarkedObjects(Pending);
	TArray<int32> Gathered;
	while (Pending.Num() > 0)
	{
		const int32 Index = Pending.Pop(EAllowShrinking::No);
		FUObjectItem& Item = *GUObjectArray.IndexToObject(Index);
		if (Item.HasAnyFlags(EInternalObjectFlags::Gathered))
		{
			continue;
		}
		Item.Flags |= EInternalObjectFlags::Gathered;
		Gathered.Add(Index);
		for (int32 Inner = Item.FirstInner; Inner != INDEX_NONE;
			 Inner = GUObjectArray.IndexToObject(Inner)->NextSibling)
		{
			if (!GUObjectArray.IndexToObject(Inner)->HasAnyFlags(EInternalObjectFlags::PendingConstruction))
			{
				Pending.Add(Inner);
			}
		}
	}
	return Gathered;
}

// Leaves out of the gathered objects those kept by KeepFlags, and their outers (an object kept by its flags
// keeps its outers, so it never outlives them). A kept object that is marked waits for a later collection.
void ReleaseKeptObjects(TArray<int32>& Gathered, EObjectFlags KeepFlags)
{
	if (KeepFlags == RF_NoFlags)
	{
		return;
	}
	TSet<const UObject*> Kept;
	for (const int32 Index : Gathered)
	{
		const UObject* Object = ObjectAt(*GUObjectArray.IndexToObject(Index));
		if (Object->HasAnyFlags(KeepFlags))
		{
			for (const UObject* KeptObject = Object; KeptObject; KeptObject = KeptObject->GetOuter())
			{
				Kept.Add(KeptObject);
			}
		}
	}
	Gathered.RemoveAll(
		[&Kept](const int32 Index)
		{
			FUObjectItem& Item = *GUObjectArray.IndexToObject(Index);
			if (!Kept.Contains(ObjectAt(Item)))
			{
				return false;
			}
			Item.Flags &= ~EInternalObjectFlags::Gathered;
			if (Item.IsGarbage())
			{
				GUObjectArray.RelistMarked(Index);
			}
			return true;
		});
}

// The live objects to destroy now, in creation order: the marked ones and everything inside them.
TArray<UObject*> GatherDoomedObjects(EObjectFlags KeepFlags)
{
	TArray<int32> Gathered = GatherMarkedObjectsAndInners();
	ReleaseKeptObjects(Gathered, KeepFlags);
	// Serial numbers are handed out in creation order.
	Gathered.Sort(
		[](const int32 A, const int32 B)
		{ return GUObjectArray.IndexToObject(A)->SerialNumber < GUObjectArray.IndexToObject(B)->SerialNumber; });
	TArray<UObject*> Doomed;
	Doomed.Reserve(Gathered.Num());
	for (const int32 Index : Gathered)
	{
		Doomed.Add(ObjectAt(*GUObjectArray.IndexToObject(Index)));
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
