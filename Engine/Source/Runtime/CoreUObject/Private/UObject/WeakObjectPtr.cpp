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

UObject* FWeakObjectPtr::Get() const
{
	return (UObject*)GUObjectArray.GetObjectIfValid(ObjectIndex, ObjectSerialNumber);
}

UObject* FWeakObjectPtr::Get(bool bEvenIfGarbage) const
{
	if (!bEvenIfGarbage)
	{
		return Get();
	}
	const FUObjectItem* Item = GUObjectArray.IndexToObject(ObjectIndex);
	return Item && Item->SerialNumber == ObjectSerialNumber ? (UObject*)Item->Object : nullptr;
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
	return HasSameIndexAndSerialNumber(Other) || (Get() == nullptr && Other.Get() == nullptr);
}
