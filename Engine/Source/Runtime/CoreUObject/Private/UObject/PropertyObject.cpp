/*
 * Describes how properties that hold object and class pointers read, write, compare, copy and
 * print their values. FObjectPropertyBase treats each value as a raw UObject* found at an address,
 * or at a container address plus the property's offset. FObjectProperty sizes each element as one
 * pointer and records the class it points to. FClassProperty narrows this to class objects and may
 * also carry a MetaClass, which changes the C++ type it prints. The constructors that take
 * generated parameters call ClassFunc/MetaClassFunc to resolve those classes.
 */
#include "UObject/UnrealType.h"

IMPLEMENT_FIELD(FObjectPropertyBase)
IMPLEMENT_FIELD(FObjectProperty)
IMPLEMENT_FIELD(FClassProperty)

UObject* FObjectPropertyBase::GetObjectPropertyValue(const void* PropertyValueAddress) const
{
	return *(UObject* const*)PropertyValueAddress;
}

UObject* FObjectPropertyBase::GetObjectPropertyValue_InContainer(const void* ContainerAddress, int32 ArrayIndex) const
{
	// Resolves the element address through the property's offset and ArrayIndex, then reads the
	// pointer stored there.
	return GetObjectPropertyValue(ContainerPtrToValuePtr<void>(ContainerAddress, ArrayIndex));
}

void FObjectPropertyBase::SetObjectPropertyValue(void* PropertyValueAddress, UObject* Value) const
{
	*(UObject**)PropertyValueAddress = Value;
}

void FObjectPropertyBase::SetObjectPropertyValue_InContainer(void* ContainerAddress, UObject* Value,
															 int32 ArrayIndex) const
{
	SetObjectPropertyValue(ContainerPtrToValuePtr<void>(ContainerAddress, ArrayIndex), Value);
}

bool FObjectPropertyBase::Identical(const void* A, const void* B, uint32 PortFlags) const
{
	// A null address counts as a null object, so two missing values compare equal.
	const UObject* ObjectA = A ? GetObjectPropertyValue(A) : nullptr;
	const UObject* ObjectB = B ? GetObjectPropertyValue(B) : nullptr;
	// Only pointer identity matters; two distinct objects with equal contents are not identical.
	return ObjectA == ObjectB;
}

void FObjectPropertyBase::CopyValuesInternal(void* Dest, const void* Src, int32 Count) const
{
	// Copies Count raw pointers one by one; the objects they point to are not duplicated.
	for (int32 Index = 0; Index < Count; ++Index)
	{
		((UObject**)Dest)[Index] = ((UObject* const*)Src)[Index];
	}
}

void FObjectPropertyBase::InitializeValueInternal(void* Dest) const
{
	// Zeroing the memory makes a new pointer start as null.
	FMemory::Memzero(Dest, (SIZE_T)GetSize());
}

void FObjectPropertyBase::ClearValueInternal(void* Data) const
{
	// Clears only the pointer at Data, not the other elements of a static array.
	SetObjectPropertyValue(Data, nullptr);
}

FObjectProperty::FObjectProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags)
	: FObjectPropertyBase(InOwner, InName, InObjectFlags)
{
	ElementSize = sizeof(UObject*);
}

FObjectProperty::FObjectProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags, int32 InOffset,
								 EPropertyFlags InFlags, UClass* InClass)
	: FObjectPropertyBase(InOwner, InName, InObjectFlags, InOffset, InFlags)
{
	ElementSize = sizeof(UObject*);
	PropertyClass = InClass;
}

FObjectProperty::FObjectProperty(FFieldVariant InOwner, const UECodeGen_Private::FPropertyParamsBaseWithOffset& Prop)
	: FObjectPropertyBase(InOwner, Prop)
{
	ElementSize = sizeof(UObject*);
	// ObjectPtr in the generated flags decides whether GetCPPType prints TObjectPtr<...> or a raw
	// pointer.
	bIsObjectPtr =
		(Prop.Flags & UECodeGen_Private::EPropertyGenFlags::ObjectPtr) != UECodeGen_Private::EPropertyGenFlags::None;
}

FObjectProperty::FObjectProperty(FFieldVariant InOwner, const UECodeGen_Private::FObjectPropertyParams& Prop)
	: FObjectProperty(InOwner, static_cast<const UECodeGen_Private::FPropertyParamsBaseWithOffset&>(Prop))
{
	// Without a ClassFunc, PropertyClass stays null and GetCPPType falls back to "UObject".
	PropertyClass = Prop.ClassFunc ? Prop.ClassFunc() : nullptr;
}

FString FObjectProperty::GetCPPType(FString* ExtendedTypeText, uint32 CPPExportFlags) const
{
	// The class name gets its C++ prefix; for example, a class named "Actor" with prefix "A" gives
	// "AActor". The result is "AActor*", or "TObjectPtr<AActor>" when bIsObjectPtr is set.
	const FString ClassName =
		PropertyClass ? FString(PropertyClass->GetPrefixCPP()) + PropertyClass->GetName() : FString(TEXT("UObject"));
	return bIsObjectPtr ? FString::Printf(TEXT("TObjectPtr<%s>"), *ClassName) : ClassName + TEXT("*");
}

FClassProperty::FClassProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags)
	: FObjectProperty(InOwner, InName, InObjectFlags)
{
	PropertyClass = UClass::StaticClass();
}

FClassProperty::FClassProperty(FFieldVariant InOwner, const UECodeGen_Private::FClassPropertyParams& Prop)
	: FObjectProperty(InOwner, static_cast<const UECodeGen_Private::FPropertyParamsBaseWithOffset&>(Prop))
{
	// Without a ClassFunc, the property still points at class objects, so it defaults to UClass.
	PropertyClass = Prop.ClassFunc ? Prop.ClassFunc() : UClass::StaticClass();
	MetaClass = Prop.MetaClassFunc ? Prop.MetaClassFunc() : nullptr;
}

FString FClassProperty::GetCPPType(FString* ExtendedTypeText, uint32 CPPExportFlags) const
{
	// Prints TSubclassOf<...> only when the wrapper flag is set and a MetaClass is known;
	// otherwise the plain object form is used, such as "UClass*".
	if (HasAnyPropertyFlags(CPF_UObjectWrapper) && MetaClass)
	{
		return FString::Printf(TEXT("TSubclassOf<%s%s>"), MetaClass->GetPrefixCPP(), *MetaClass->GetName());
	}
	return FObjectProperty::GetCPPType(ExtendedTypeText, CPPExportFlags);
}
