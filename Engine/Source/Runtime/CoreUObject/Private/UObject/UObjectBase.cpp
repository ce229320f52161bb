/*
 * Lets an object's constructor take its identity (flags, slot index, class, name and outer) from
 * the thread's record that StaticAllocateObject filled in. That is why objects must be made
 * through the object system's allocation.
 */
#include "UObject/UObjectBase.h"

#include "ObjectInternals.h"

using namespace UE::CoreUObject::Private;

UObjectBase::UObjectBase()
{
	TakeIdentityUnderConstruction();
}

UObjectBase::UObjectBase(FVTableHelper& Helper)
{
	TakeIdentityUnderConstruction();
}

UObjectBase::~UObjectBase() = default;

void UObjectBase::TakeIdentityUnderConstruction()
{
	FObjectUnderConstruction& Record = GetObjectUnderConstruction();
	// Only the memory that the last allocation on this thread returned may be constructed as an
	// object.
	checkf(
		Record.Address == this,
		TEXT("An object was constructed in memory the object system did not allocate; create objects with NewObject"));
	ObjectFlags = Record.Flags;
	InternalIndex = Record.Index;
	ClassPrivate = Record.Class;
	NamePrivate = Record.Name;
	OuterPrivate = Record.Outer;
	// Emptying the record allows the next allocation on this thread, and clearing
	// PendingConstruction lets a garbage mark on this object be collected.
	Record = FObjectUnderConstruction();
	GUObjectArray.IndexToObject(InternalIndex)->Flags &= ~EInternalObjectFlags::PendingConstruction;
}

bool UObjectBase::IsValidLowLevel() const
{
	const FUObjectItem* Item = GUObjectArray.IndexToObject(InternalIndex);
	return Item && Item->Object == this && ClassPrivate != nullptr;
}
