// The global object array: one slot per live object, with a serial number that weak pointers check, the
// order in which the live objects were created, the inner objects of each object, and the objects marked
// as garbage since the last collection.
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
	// In the list of marked objects the next collection starts from.
	MarkedListed = 1u << 3,
	// Taken up by the collection running now.
	Gathered = 1u << 4,
};
ENUM_CLASS_FLAGS(EInternalObjectFlags);

struct FUObjectItem
{
	UObjectBase* Object = nullptr;
	// Never reused: a weak pointer to a freed slot can never match the object that takes the slot next.
	// Allocation order, too: a larger serial number is a younger object.
	int32 SerialNumber = 0;
	EInternalObjectFlags Flags = EInternalObjectFlags::None;
	// Creation order of the live objects, as a list through the slots.
	int32 PrevLive = INDEX_NONE;
	int32 NextLive = INDEX_NONE;
	// The objects this one is the outer of, as a list through the slots (in no particular order).
	int32 OuterIndex = INDEX_NONE;
	int32 FirstInner = INDEX_NONE;
	int32 PrevSibling = INDEX_NONE;
	int32 NextSibling = INDEX_NONE;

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

// A stack of slot indices that grows and never shrinks, usable before any static initializer has run.
struct FUObjectIndexStack
{
	int32* Data = nullptr;
	int32 Num = 0;
	int32 Max = 0;

	void Push(int32 Index);
	int32 Pop() { return Data[--Num]; }
};

// Never destroyed: its storage stays valid through the teardown of every library at exit. The constructor is
// constexpr, so the array exists before any static initializer asks for a class.
class COREUOBJECT_API FUObjectArray
{
public:
	constexpr FUObjectArray() = default;

	// Takes a free slot (the one freed last, else a new one) for a newly allocated object.
	int32 AllocateUObjectIndex(UObjectBase* Object);
	// Frees the slot of a destroyed object; objects still inside it lose their outer link.
	void FreeUObjectIndex(int32 Index);

	// The item of a slot in use, or null.
	FORCEINLINE FUObjectItem* IndexToObject(int32 Index)
	{
		return (uint32)Index < (uint32)NumSlots && Items[Index].Object ? &Items[Index] : nullptr;
	}
	FORCEINLINE const FUObjectItem* IndexToObject(int32 Index) const
	{
		return const_cast<FUObjectArray*>(this)->IndexToObject(Index);
	}
	int32 ObjectToIndex(const UObjectBase* Object) const;

	// The object at a slot, if it is still the object the serial number was taken from and not garbage.
	// A freed slot has serial number 0, which no object ever has.
	// With bEvenIfGarbage, also an object that is marked but not yet destroyed.
	FORCEINLINE UObjectBase* GetObjectIfValid(int32 Index, int32 SerialNumber, bool bEvenIfGarbage = false) const
	{
		if ((uint32)Index >= (uint32)NumSlots)
		{
			return nullptr;
		}
		const FUObjectItem& Item = Items[Index];
		return Item.SerialNumber == SerialNumber && (bEvenIfGarbage || !Item.IsGarbage()) ? Item.Object : nullptr;
	}

	// Live objects (garbage included) in creation order: first, then NextLive of each.
	int32 GetFirstLiveIndex() const { return FirstLive; }
	// Number of slots in use.
	int32 GetObjectArrayNumMinusAvailable() const { return NumLive; }
	// Number of slots ever used (the bound of every index).
	int32 GetObjectArrayNum() const { return NumSlots; }

	// Records the object at Index as an inner of the object at OuterIndex (INDEX_NONE: of none).
	void SetOuterIndex(int32 Index, int32 OuterIndex);

	// Marks the object at Index as garbage and lists it for the next collection.
	void MarkAsGarbage(int32 Index);
	void ClearGarbage(int32 Index);
	// Hands out the objects listed as marked that are still marked; those still under construction stay
	// listed for a later collection.
	void TakeMarkedObjects(TArray<int32>& OutIndices);
	// Lists a marked object again, for a later collection.
	void RelistMarked(int32 Index);

private:
	void Grow();
	void UnlinkFromOuter(FUObjectItem& Item, int32 Index);

	FUObjectItem* Items = nullptr;
	int32 NumSlots = 0;
	int32 MaxSlots = 0;
	int32 NumLive = 0;
	int32 FirstLive = INDEX_NONE;
	int32 LastLive = INDEX_NONE;
	// Freed slots, reused last in first out.
	FUObjectIndexStack FreeSlots;
	// Slots marked as garbage since the last collection. An entry whose slot has lost its MarkedListed flag
	// since (cleared, freed, reused) is passed over.
	FUObjectIndexStack MarkedSlots;
	int32 NextSerialNumber = 1;
};

extern COREUOBJECT_API FUObjectArray GUObjectArray;
