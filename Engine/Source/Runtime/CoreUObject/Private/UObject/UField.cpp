/*
 * Provides the reflection metadata map of a UField, plus lookups that walk outward to its owning
 * class or struct. The TCHAR overloads convert to FName and forward to the FName versions.
 */
#include "UObject/Class.h"

namespace
{
const FString& EmptyFieldMetaDataValue()
{
	// Allocated once and never freed, so the reference returned for a missing key stays valid even
	// during static shutdown.
	static const FString* Empty = new FString();
	return *Empty;
}
} // namespace

DEFINE_VTABLE_PTR_HELPER_CTOR(UField);

UField::~UField() = default;

UClass* UField::GetOwnerClass() const
{
	// The walk starts at the field itself, so a UClass returns itself.
	for (UObject* Object = const_cast<UField*>(this); Object; Object = Object->GetOuter())
	{
		if (Object->IsA(UClass::StaticClass()))
		{
			return static_cast<UClass*>(Object);
		}
	}
	return nullptr;
}

UStruct* UField::GetOwnerStruct() const
{
	for (UObject* Object = const_cast<UField*>(this); Object; Object = Object->GetOuter())
	{
		if (Object->IsA(UStruct::StaticClass()))
		{
			return static_cast<UStruct*>(Object);
		}
	}
	return nullptr;
}

const FString& UField::GetMetaData(const TCHAR* Key) const
{
	return GetMetaData(FName(Key));
}

const FString& UField::GetMetaData(const FName& Key) const
{
	const FString* Value = MetaData.Find(Key);
	return Value ? *Value : EmptyFieldMetaDataValue();
}

bool UField::HasMetaData(const TCHAR* Key) const
{
	return HasMetaData(FName(Key));
}

bool UField::HasMetaData(const FName& Key) const
{
	return MetaData.Contains(Key);
}

void UField::SetMetaData(const TCHAR* Key, const TCHAR* InValue)
{
	SetMetaData(FName(Key), InValue);
}

void UField::SetMetaData(const FName& Key, const TCHAR* InValue)
{
	// Add replaces any value already stored under Key.
	MetaData.Add(Key, FString(InValue));
}

void UField::RemoveMetaData(const TCHAR* Key)
{
	RemoveMetaData(FName(Key));
}

void UField::RemoveMetaData(const FName& Key)
{
	MetaData.Remove(Key);
}
