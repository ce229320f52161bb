/*
 * Keeps a map from an object's outer and name to the object-array indices hashed under that pair.
 * It answers object queries either from that map or by walking the object array's live list.
 * UnhashObject finds an entry only when given the same outer and name that HashObject was given.
 * HashObject also records the outer's index in the object array. Named lookups read the map; class
 * and outer queries walk the live list instead.
 */
#include "UObject/UObjectHash.h"

#include "ObjectInternals.h"
#include "UObject/Class.h"
#include "UObject/UObjectArray.h"

namespace UE::CoreUObject::Private
{
namespace
{
struct FObjectHashKey
{
	const UObject* Outer;
	FName Name;

	bool operator==(const FObjectHashKey& Other) const { return Outer == Other.Outer && Name == Other.Name; }
	friend uint32 GetTypeHash(const FObjectHashKey& Key)
	{
		return HashCombine(GetTypeHash(Key.Outer), GetTypeHash(Key.Name));
	}
};

// Never destroyed, like the object array.
TMap<FObjectHashKey, TArray<int32>>& GetObjectHash()
{
	// A function-local static is created on its first call, so hashing works whatever the order of
	// static initialisation.
	static TMap<FObjectHashKey, TArray<int32>>* Hash = new TMap<FObjectHashKey, TArray<int32>>();
	return *Hash;
}
} // namespace

void HashObject(int32 Index, const UObject* Outer, FName Name)
{
	GetObjectHash().FindOrAdd(FObjectHashKey{Outer, Name}).Add(Index);
	GUObjectArray.SetOuterIndex(Index, Outer ? FObjectIdentityAccess::GetIndex(Outer) : INDEX_NONE);
}

void UnhashObject(int32 Index, const UObject* Outer, FName Name)
{
	TMap<FObjectHashKey, TArray<int32>>& Hash = GetObjectHash();
	const FObjectHashKey Key{Outer, Name};
	if (TArray<int32>* Objects = Hash.Find(Key))
	{
		// Only one occurrence is removed, so an index hashed twice under the same key needs two
		// unhashes.
		Objects->RemoveSingle(Index);
		if (Objects->Num() == 0)
		{
			// Dropping empty arrays keeps Find returning null for keys with no objects left.
			Hash.Remove(Key);
		}
	}
}

void FindObjectsInHash(const UObject* Outer, FName Name, TArray<int32>& OutIndices)
{
	if (const TArray<int32>* Indices = GetObjectHash().Find(FObjectHashKey{Outer, Name}))
	{
		// Appends without clearing, so indices already in OutIndices are kept.
		OutIndices.Append(*Indices);
	}
}

namespace
{
bool IsOfClass(const UObject* Object, const UClass* Class, bool bIncludeDerivedClasses)
{
	const UClass* ObjectClass = Object->GetClass();
	// The exact class is tried first; the base walk runs only when derived classes are allowed.
	return ObjectClass == Class || (bIncludeDerivedClasses && ObjectClass && ObjectClass->IsChildOf(Class));
}

// Calls Operation for every live object that is not garbage, in creation order, over a snapshot (so
// the operation may create or mark objects).
template<typename TPredicate>
void ForEachLiveObject(TPredicate&& Predicate, TFunctionRef<void(UObject*)> Operation)
{
	TArray<UObject*> Snapshot;
	for (int32 Index = GUObjectArray.GetFirstLiveIndex(); Index != INDEX_NONE;)
	{
		const FUObjectItem* Item = GUObjectArray.IndexToObject(Index);
		UObject* Object = (UObject*)Item->Object;
		// Objects still under construction, and bare classes without their class yet, are left out.
		if (Item->IsLive() && Object->GetClass() && Predicate(Object))
		{
			Snapshot.Add(Object);
		}
		// The walk follows the live list through each item and ends when it reaches INDEX_NONE.
		Index = Item->NextLive;
	}
	for (UObject* Object : Snapshot)
	{
		// An earlier Operation may have marked this object garbage after the snapshot was taken.
		if (IsValid(Object))
		{
			Operation(Object);
		}
	}
}
} // namespace
} // namespace UE::CoreUObject::Private

using namespace UE::CoreUObject::Private;

UObject* StaticFindObjectFastInternal(const UClass* Class, const UObject* InOuter, FName InName, bool bExactClass,
									  EObjectFlags ExclusiveFlags)
{
	TArray<int32> Candidates;
	// Only objects hashed under this exact outer and name are examined, not the whole object
	// array.
	FindObjectsInHash(InOuter, InName, Candidates);
	for (const int32 Index : Candidates)
	{
		const FUObjectItem* Item = GUObjectArray.IndexToObject(Index);
		// Entries that are empty or not live are skipped.
		if (!Item || !Item->IsLive())
		{
			continue;
		}
		UObject* Object = (UObject*)Item->Object;
		if (Object->HasAnyFlags(ExclusiveFlags))
		{
			continue;
		}
		if (Class == nullptr || IsOfClass(Object, Class, !bExactClass))
		{
			// The first match in the order the indices were hashed wins; a null Class accepts any
			// class.
			return Object;
		}
	}
	return nullptr;
}

void GetObjectsOfClass(const UClass* ClassToLookFor, TArray<UObject*>& Results, bool bIncludeDerivedClasses,
					   EObjectFlags ExcludeFlags)
{
	ForEachObjectOfClass(
		ClassToLookFor, [&Results](UObject* Object) { Results.Add(Object); }, bIncludeDerivedClasses, ExcludeFlags);
}

void ForEachObjectOfClass(const UClass* ClassToLookFor, TFunctionRef<void(UObject*)> Operation,
						  bool bIncludeDerivedClasses, EObjectFlags ExcludeFlags)
{
	ForEachLiveObject(
		[ClassToLookFor, bIncludeDerivedClasses, ExcludeFlags](UObject* Object)
		{ return !Object->HasAnyFlags(ExcludeFlags) && IsOfClass(Object, ClassToLookFor, bIncludeDerivedClasses); },
		Operation);
}

void GetObjectsWithOuter(const UObject* Outer, TArray<UObject*>& Results, bool bIncludeNestedObjects,
						 EObjectFlags ExclusionFlags)
{
	ForEachObjectWithOuter(
		Outer, [&Results](UObject* Object) { Results.Add(Object); }, bIncludeNestedObjects, ExclusionFlags);
}

void ForEachObjectWithOuter(const UObject* Outer, TFunctionRef<void(UObject*)> Operation, bool bIncludeNestedObjects,
							EObjectFlags ExclusionFlags)
{
	ForEachLiveObject(
		[Outer, bIncludeNestedObjects, ExclusionFlags](UObject* Object)
		{
			if (Object->HasAnyFlags(ExclusionFlags))
			{
				return false;
			}
			// With nesting, Outer itself is left out; without it, only objects whose outer is
			// exactly Outer match.
			return bIncludeNestedObjects ? (Object != Outer && Object->IsIn(Outer)) : Object->GetOuter() == Outer;
		},
		Operation);
}

UObject* FindObjectWithOuter(const UObject* Outer, const UClass* ClassToLookFor, FName NameToLookFor)
{
	if (!NameToLookFor.IsNone())
	{
		// A named search goes through the hash instead of walking every live object.
		return StaticFindObjectFastInternal(ClassToLookFor, Outer, NameToLookFor);
	}
	UObject* Result = nullptr;
	ForEachObjectWithOuter(
		Outer,
		[&Result, ClassToLookFor](UObject* Object)
		{
			// The walk does not stop early, so this guard keeps the first match in creation order.
			if (!Result && (!ClassToLookFor || Object->IsA(ClassToLookFor)))
			{
				Result = Object;
			}
		},
		false);
	return Result;
}
