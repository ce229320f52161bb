// What the object system's own files share: the identity of the object under construction, the hash of
// live objects by outer and name, and access to the identity fields of an object.
#pragma once

#include "CoreMinimal.h"
#include "UObject/UObjectBase.h"
#include "UObject/UObjectArray.h"

DECLARE_LOG_CATEGORY_EXTERN(LogUObjectGlobals, Log, All);

namespace UE::CoreUObject::Private
{
// The identity StaticAllocateObject gives an object before any of its constructors runs.
struct FObjectUnderConstruction
{
	void* Address = nullptr;
	UClass* Class = nullptr;
	UObject* Outer = nullptr;
	FName Name;
	EObjectFlags Flags = RF_NoFlags;
	int32 Index = INDEX_NONE;
};

// Per thread: the record UObjectBase's constructors take the identity from.
FObjectUnderConstruction& GetObjectUnderConstruction();

struct FObjectIdentityAccess
{
	static void SetClass(UObjectBase* Object, UClass* Class) { Object->ClassPrivate = Class; }
	static void SetOuter(UObjectBase* Object, UObject* Outer) { Object->OuterPrivate = Outer; }
	static int32 GetIndex(const UObjectBase* Object) { return Object->InternalIndex; }
	static void ClearIndex(UObjectBase* Object) { Object->InternalIndex = INDEX_NONE; }
};

// The hash of objects by (outer, name): every allocated object with an outer or a name is in it until
// it is destroyed; lookups leave out objects marked as garbage.
// Objects are hashed by their index in the object array, as they are hashed before they are constructed.
// Hashing also records the object among the inners of its outer, which a collection follows.
void HashObject(int32 Index, const UObject* Outer, FName Name);
void UnhashObject(int32 Index, const UObject* Outer, FName Name);
// The index of every hashed object of that outer and name, in the order they were hashed.
void FindObjectsInHash(const UObject* Outer, FName Name, TArray<int32>& OutIndices);

// Forgets the unique-name counters of an outer that is being destroyed.
void ForgetUniqueNames(const UObject* Outer);

// The item of a constructed object in the object array.
FORCEINLINE FUObjectItem* GetObjectItem(const UObjectBase* Object)
{
	if (!Object)
	{
		return nullptr;
	}
	FUObjectItem* Item = GUObjectArray.IndexToObject(FObjectIdentityAccess::GetIndex(Object));
	return Item && Item->Object == Object ? Item : nullptr;
}
} // namespace UE::CoreUObject::Private
