// The global object array: one slot per live object, with a serial number that weak pointers check, and the
// order in which the live objects were created.
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"

class UObjectBase;

enum class EInternalObjectFlags : uint32
{
	None = 0,
	// Marked for destruction: invisible to lookups and weak pointers, destroyed by the next CollectGarbage.
	Garbage = 1u << 0,
	// Part of the object system's own set (classes, packages of compiled-in types).
	RootSet = 1u << 1,
	// Allocated, but its base constructor has not run yet: its memory is not an object.
	PendingConstruction = 1u << 2,
};
ENUM_CLASS_FLAGS(EInternalObjectFlags);

struct FUObjectItem
{
	UObjectBase* Object = nullptr;
	// Never reused: a weak pointer to a freed slot can never match the object that takes the slot next.
	int32 SerialNumber = 0;
	EInternalObjectFlags Flags = EInternalObjectFlags::None;
	// Creation order of the live objects, as a list through the slots.
	int32 PrevLive = INDEX_NONE;
	int32 NextLive = INDEX_NONE;

	FORCEINLINE bool HasAnyFlags(EInternalObjectFlags InFlags) const
	{
		return (Flags & InFlags) != EInternalObjectFlags::None;
	}
	FORCEINLINE bool IsGarbage() const { return HasAnyFlags(EInternalObjectFlags::Garbage); }
	// A constructed object that is not marked as garbage.
	FORCEINLINE bool IsLive() const
	{
		return Object && !HasAnyFlags(EInternalObjectFlags::Garbage | EInternalObjectFlags::PendingConstruction);
	}
};

// Never destroyed: its storage stays valid through the teardown of every library at exit. The constructor is
// constexpr, so the array exists before any static initializer asks for a class.
class COREUOBJECT_API FUObjectArray
{
public:
	constexpr FUObjectArray() = default;

	// Takes a free slot (the one freed last, else a new one) for a newly allocated object.
	int32 AllocateUObjectIndex(UObjectBase* Object);
	// Frees the slot of a destroyed object.
	void FreeUObjectIndex(int32 Index);

	// The item of a slot in use, or null.
	FUObjectItem* IndexToObject(int32 Index);
	const FUObjectItem* IndexToObject(int32 Index) const;
	int32 ObjectToIndex(const UObjectBase* Object) const;

	// The object at a slot, if it is still the object the serial number was taken from and not garbage.
	UObjectBase* GetObjectIfValid(int32 Index, int32 SerialNumber) const;

	// Live objects (garbage included) in creation order: first, then NextLive of each.
	int32 GetFirstLiveIndex() const { return FirstLive; }
	// Number of slots in use.
	int32 GetObjectArrayNumMinusAvailable() const { return NumLive; }
	// Number of slots ever used (the bound of every index).
	int32 GetObjectArrayNum() const { return NumSlots; }

private:
	void Grow();

	FUObjectItem* Items = nullptr;
	int32 NumSlots = 0;
	int32 MaxSlots = 0;
	int32 NumLive = 0;
	int32 FirstLive = INDEX_NONE;
	int32 LastLive = INDEX_NONE;
	// Freed slots, reused last in first out.
	int32* FreeSlots = nullptr;
	int32 NumFreeSlots = 0;
	int32 MaxFreeSlots = 0;
	int32 NextSerialNumber = 1;
};

extern COREUOBJECT_API FUObjectArray GUObjectArray;
