/*
 * Implements the reflected struct base: it owns its chain of child fields, links those properties
 * into PropertyLink, and works out size and alignment. Link puts the struct's own properties first
 * and then attaches the super struct's PropertyLink. Walking PropertyLink therefore visits
 * inherited properties too, which is what initialize, destroy and the script struct's copy and
 * compare rely on. A property added with AddCppProperty joins PropertyLink only after the next
 * Link.
 */
#include "UObject/Class.h"

#include "UObject/UnrealType.h"

DEFINE_VTABLE_PTR_HELPER_CTOR(UStruct);

UStruct::~UStruct()
{
	// The struct owns its child fields and deletes each one, reading Next before the delete.
	for (FField* Field = ChildProperties; Field;)
	{
		FField* Next = Field->Next;
		delete Field;
		Field = Next;
	}
	ChildProperties = nullptr;
	PropertyLink = nullptr;
}

bool UStruct::IsChildOf(const UStruct* SomeBase) const
{
	if (!SomeBase)
	{
		return false;
	}
	// The struct itself counts, so IsChildOf(this) is true.
	for (const UStruct* Struct = this; Struct; Struct = Struct->GetSuperStruct())
	{
		if (Struct == SomeBase)
		{
			return true;
		}
	}
	return false;
}

int32 UStruct::GetStructureSize() const
{
	const int32 Alignment = FMath::Max(MinAlignment, 1);
	// Rounds the size up to the alignment: PropertiesSize 13 with MinAlignment 8 gives (13 + 7) /
	// 8 * 8 = 16. An alignment of 0 is treated as 1.
	return (PropertiesSize + Alignment - 1) / Alignment * Alignment;
}

FProperty* UStruct::FindPropertyByName(FName InName) const
{
	for (TFieldIterator<FProperty> It(this); It; ++It)
	{
		if (It->GetFName() == InName)
		{
			return *It;
		}
	}
	return nullptr;
}

void UStruct::AddCppProperty(FProperty* Property)
{
	checkf(Property, TEXT("Adding a null property to %s"), *GetName());
	FField** Tail = &ChildProperties;
	while (*Tail)
	{
		Tail = &(*Tail)->Next;
	}
	// Clearing Next cuts the property off from any chain it was on, so appending it cannot pull in
	// other fields.
	Property->Next = nullptr;
	*Tail = Property;
}

void UStruct::StaticLink(bool bRelinkExistingProperties)
{
	Link(bRelinkExistingProperties);
}

void UStruct::Link(bool bRelinkExistingProperties)
{
	const UStruct* Super = GetSuperStruct();
	FProperty** LinkTail = &PropertyLink;
	for (FField* Field = ChildProperties; Field; Field = Field->Next)
	{
		if (FProperty* Property = CastField<FProperty>(Field))
		{
			*LinkTail = Property;
			LinkTail = &Property->PropertyLinkNext;
			// MinAlignment only grows across the struct's own properties and its super, and is
			// never reset here.
			MinAlignment = FMath::Max(MinAlignment, Property->GetMinAlignment());
		}
	}
	*LinkTail = Super ? Super->PropertyLink : nullptr;
	if (Super)
	{
		MinAlignment = FMath::Max(MinAlignment, Super->GetMinAlignment());
	}
}

void UStruct::InitializeStruct(void* Dest, int32 ArrayDim) const
{
	const int32 Stride = GetStructureSize();
	// The whole block is zeroed first, so properties that do nothing on initialization still start
	// at zero.
	FMemory::Memzero(Dest, (SIZE_T)Stride * ArrayDim);
	for (int32 Index = 0; Index < ArrayDim; ++Index)
	{
		for (FProperty* Property = PropertyLink; Property; Property = Property->PropertyLinkNext)
		{
			Property->InitializeValue_InContainer((uint8*)Dest + Index * Stride);
		}
	}
}

void UStruct::DestroyStruct(void* Dest, int32 ArrayDim) const
{
	const int32 Stride = GetStructureSize();
	for (int32 Index = 0; Index < ArrayDim; ++Index)
	{
		for (FProperty* Property = PropertyLink; Property; Property = Property->PropertyLinkNext)
		{
			// Destroys only what the properties hold; the memory itself is not freed.
			Property->DestroyValue_InContainer((uint8*)Dest + Index * Stride);
		}
	}
}
