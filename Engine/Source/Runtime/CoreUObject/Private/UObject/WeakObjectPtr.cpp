/*
 * Binds a weak pointer to an object's index and serial number, and answers staleness and equality
 * from those two values.
 */
#include "UObject/WeakObjectPtr.h"

#include "ObjectInternals.h"
#include "UObject/Object.h"

using namespace UE::CoreUObject::Private;

void FWeakObjectPtr::operator=(const UObject* Object)
{
	const FUObjectItem* Item = Object ? GetObjectItem(Object) : nullptr;
	if (Item)
	{
		ObjectIndex = (int32)Object->GetUniqueID();
		ObjectSerialNumber = Item->SerialNumber;
	}
	else
	{
		Reset();
	}
}

bool FWeakObjectPtr::IsStale(bool bIncludingGarbage) const
{
	if (ObjectSerialNumber == 0)
	{
		return false;
	}
	return Get(!bIncludingGarbage) == nullptr;
}

bool FWeakObjectPtr::operator==(const FWeakObjectPtr& Other) const
{
	// Two pointers whose objects are both gone compare equal, even when their slots differ.
	return HasSameIndexAndSerialNumber(Other) || (Get() == nullptr && Other.Get() == nullptr);
}
