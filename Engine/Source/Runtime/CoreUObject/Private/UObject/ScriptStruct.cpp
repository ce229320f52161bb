/*
 * Implements the script struct, a UStruct that can carry C++ struct operations (CppStructOps),
 * which it owns and deletes. When those operations exist, they supply size and alignment at Link
 * time and handle construction, destruction, copying and comparison. Each operation falls back to
 * the reflected properties when the ops are missing, and for copy and compare also when the ops
 * decline. Elements of an array are reached by stepping GetStructureSize() bytes per index.
 */
#include "UObject/Class.h"

#include "UObject/UnrealType.h"

DEFINE_VTABLE_PTR_HELPER_CTOR(UScriptStruct);

UScriptStruct::~UScriptStruct()
{
	delete CppStructOps;
}

void UScriptStruct::SetCppStructOps(ICppStructOps* InStructOps)
{
	// Setting the same pointer again must not delete it, because it is still in use.
	if (CppStructOps != InStructOps)
	{
		delete CppStructOps;
		CppStructOps = InStructOps;
	}
}

void UScriptStruct::Link(bool bRelinkExistingProperties)
{
	if (CppStructOps)
	{
		// The C++ size and alignment are taken before UStruct::Link, which can raise MinAlignment
		// further but never lowers it.
		PropertiesSize = CppStructOps->GetSize();
		MinAlignment = CppStructOps->GetAlignment();
	}
	UStruct::Link(bRelinkExistingProperties);
}

void UScriptStruct::InitializeStruct(void* Dest, int32 ArrayDim) const
{
	if (!CppStructOps)
	{
		UStruct::InitializeStruct(Dest, ArrayDim);
		return;
	}
	const int32 Stride = GetStructureSize();
	for (int32 Index = 0; Index < ArrayDim; ++Index)
	{
		CppStructOps->Construct((uint8*)Dest + Index * Stride);
	}
}

void UScriptStruct::DestroyStruct(void* Dest, int32 ArrayDim) const
{
	if (!CppStructOps)
	{
		UStruct::DestroyStruct(Dest, ArrayDim);
		return;
	}
	// Without a destructor in the ops, nothing runs, and the memory is simply left for the caller.
	if (CppStructOps->HasDestructor())
	{
		const int32 Stride = GetStructureSize();
		for (int32 Index = 0; Index < ArrayDim; ++Index)
		{
			CppStructOps->Destruct((uint8*)Dest + Index * Stride);
		}
	}
}

void UScriptStruct::CopyScriptStruct(void* Dest, const void* Src, int32 ArrayDim) const
{
	// Copy returns false when the ops do not handle copying; the fallback then copies every linked
	// property, including inherited ones, element by element.
	if (CppStructOps && CppStructOps->Copy(Dest, Src, ArrayDim))
	{
		return;
	}
	const int32 Stride = GetStructureSize();
	for (int32 Index = 0; Index < ArrayDim; ++Index)
	{
		for (FProperty* Property = PropertyLink; Property; Property = Property->PropertyLinkNext)
		{
			Property->CopyCompleteValue_InContainer((uint8*)Dest + Index * Stride, (const uint8*)Src + Index * Stride);
		}
	}
}

bool UScriptStruct::CompareScriptStruct(const void* A, const void* B, uint32 PortFlags) const
{
	bool bResult = false;
	// Identical returns true only when it decided the answer; bResult then holds the result.
	// Otherwise each property element is compared, and the first difference ends the loop.
	if (CppStructOps && CppStructOps->Identical(A, B, PortFlags, bResult))
	{
		return bResult;
	}
	for (FProperty* Property = PropertyLink; Property; Property = Property->PropertyLinkNext)
	{
		for (int32 Index = 0; Index < Property->ArrayDim; ++Index)
		{
			if (!Property->Identical_InContainer(A, B, Index, PortFlags))
			{
				return false;
			}
		}
	}
	return true;
}

FString UScriptStruct::GetStructCPPName() const
{
	return FString(TEXT("F")) + GetName();
}
