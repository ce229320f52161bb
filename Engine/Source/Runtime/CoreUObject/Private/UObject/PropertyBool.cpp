/*
 * Implements bool properties stored either as a native bool or as one bit of a byte. Every
 * constructor ends in SetBoolSize, which sets the byte and field masks used by the value
 * accessors. The generated-record constructor finds the byte offset and bit by running the
 * generated setter on a zeroed scratch block. The copy, initialize and clear helpers go element by
 * element through the bool accessors.
 */
#include "UObject/UnrealType.h"

IMPLEMENT_FIELD(FBoolProperty)

FBoolProperty::FBoolProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags)
	: FProperty(InOwner, InName, InObjectFlags)
{
	SetBoolSize(sizeof(bool), true);
}

FBoolProperty::FBoolProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags, int32 InOffset,
							 EPropertyFlags InFlags, uint32 InBitMask, uint32 InElementSize, bool bIsNativeBool)
	: FProperty(InOwner, InName, InObjectFlags, InOffset, InFlags)
{
	SetBoolSize(InElementSize, bIsNativeBool, InBitMask);
}

FBoolProperty::FBoolProperty(FFieldVariant InOwner, const UECodeGen_Private::FBoolPropertyParams& Prop)
	: FProperty(InOwner, Prop)
{
	// The generated setter writes the value into a zeroed block laid out as the outer: the one byte it
	// changes is the storage, and what it wrote is the mask.
	checkf(Prop.SetBitFunc && Prop.SizeOfOuter > 0, TEXT("Bool property %s has no bit setter"), *GetName());
	// The block is as large as the outer, so any byte the setter writes falls inside it. If the
	// bit is mask 0x04 in byte 12, only Block[12] is nonzero, which gives offset 12 and mask 0x04.
	uint8* Block = (uint8*)FMemory::MallocZeroed(Prop.SizeOfOuter);
	Prop.SetBitFunc(Block);
	int32 Offset = INDEX_NONE;
	uint8 Mask = 0;
	for (SIZE_T Index = 0; Index < Prop.SizeOfOuter; ++Index)
	{
		if (Block[Index] != 0)
		{
			checkf(Offset == INDEX_NONE, TEXT("The bit setter of bool property %s writes more than one byte"),
				   *GetName());
			Offset = (int32)Index;
			Mask = Block[Index];
		}
	}
	FMemory::Free(Block);
	checkf(Offset != INDEX_NONE, TEXT("The bit setter of bool property %s writes nothing"), *GetName());

	// The byte found above becomes the offset, and ByteOffset is reset to 0 in SetBoolSize.
	SetOffset_Internal(Offset);
	const bool bIsNativeBool =
		(Prop.Flags & UECodeGen_Private::EPropertyGenFlags::NativeBool) != UECodeGen_Private::EPropertyGenFlags::None;
	SetBoolSize(Prop.ElementSize, bIsNativeBool, Mask);
}

void FBoolProperty::SetBoolSize(uint32 InSize, bool bIsNativeBool, uint32 InBitMask)
{
	checkf(InSize > 0 && InSize <= 8, TEXT("Bool property %s has an invalid size %u"), *GetName(), InSize);
	ElementSize = (int32)InSize;
	FieldSize = (uint8)InSize;
	ByteOffset = 0;
	// A native bool uses its whole byte for FieldMask (0xFF) and bit 1 for ByteMask. A bitfield
	// uses its one bit for both masks, and a zero mask falls back to bit 1.
	if (bIsNativeBool)
	{
		ByteMask = 1;
		FieldMask = 0xFF;
	}
	else
	{
		ByteMask = (uint8)(InBitMask ? InBitMask : 1);
		FieldMask = ByteMask;
	}
}

bool FBoolProperty::Identical(const void* A, const void* B, uint32 PortFlags) const
{
	// A null side reads as false, so null compared with a false value is identical.
	const bool ValueA = A ? GetPropertyValue(A) : false;
	const bool ValueB = B ? GetPropertyValue(B) : false;
	return ValueA == ValueB;
}

FString FBoolProperty::GetCPPType(FString* ExtendedTypeText, uint32 CPPExportFlags) const
{
	return IsNativeBool() ? FString(TEXT("bool")) : FString(TEXT("uint8"));
}

void FBoolProperty::CopyValuesInternal(void* Dest, const void* Src, int32 Count) const
{
	for (int32 Index = 0; Index < Count; ++Index)
	{
		// Each element is read and written through the bool accessors at its element stride, not
		// copied as raw bytes.
		SetPropertyValue((uint8*)Dest + Index * ElementSize, GetPropertyValue((const uint8*)Src + Index * ElementSize));
	}
}

void FBoolProperty::InitializeValueInternal(void* Dest) const
{
	for (int32 Index = 0; Index < ArrayDim; ++Index)
	{
		SetPropertyValue((uint8*)Dest + Index * ElementSize, false);
	}
}

void FBoolProperty::ClearValueInternal(void* Data) const
{
	SetPropertyValue(Data, false);
}
