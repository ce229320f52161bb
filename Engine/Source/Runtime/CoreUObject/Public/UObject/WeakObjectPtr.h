// FWeakObjectPtr: a reference that reads null once its object is marked as garbage or destroyed.
#pragma once

#include "CoreMinimal.h"
#include "UObject/UObjectArray.h"
#include "UObject/UObjectGlobals.h"

struct COREUOBJECT_API FWeakObjectPtr
{
	FWeakObjectPtr() = default;
	FWeakObjectPtr(TYPE_OF_NULLPTR) {}
	FWeakObjectPtr(const UObject* Object) { operator=(Object); }

	void operator=(const UObject* Object);

	void Reset()
	{
		ObjectIndex = INDEX_NONE;
		ObjectSerialNumber = 0;
	}

	// The object, while it lives and is not marked as garbage; else null. Hot: an index and a serial compare.
	FORCEINLINE UObject* Get() const
	{
		return (UObject*)GUObjectArray.GetObjectIfValid(ObjectIndex, ObjectSerialNumber);
	}
	// With bEvenIfGarbage, also an object that is marked but not yet destroyed.
	FORCEINLINE UObject* Get(bool bEvenIfGarbage) const
	{
		return (UObject*)GUObjectArray.GetObjectIfValid(ObjectIndex, ObjectSerialNumber, bEvenIfGarbage);
	}
	FORCEINLINE bool IsValid() const { return Get() != nullptr; }
	// True when it was set to an object that is now gone (or marked).
	bool IsStale(bool bIncludingGarbage = true) const;
	// True when it was never set (or was reset).
	bool IsExplicitlyNull() const { return ObjectIndex == INDEX_NONE; }

	bool HasSameIndexAndSerialNumber(const FWeakObjectPtr& Other) const
	{
		return ObjectIndex == Other.ObjectIndex && ObjectSerialNumber == Other.ObjectSerialNumber;
	}
	// Two pointers are equal when they were set to the same object, or both read null.
	bool operator==(const FWeakObjectPtr& Other) const;
	bool operator!=(const FWeakObjectPtr& Other) const { return !(*this == Other); }

	friend uint32 GetTypeHash(const FWeakObjectPtr& WeakObjectPtr)
	{
		return uint32(WeakObjectPtr.ObjectIndex) ^ uint32(WeakObjectPtr.ObjectSerialNumber);
	}

private:
	int32 ObjectIndex = INDEX_NONE;
	int32 ObjectSerialNumber = 0;
};
