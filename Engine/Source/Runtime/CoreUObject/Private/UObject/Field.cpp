/*
 * Runtime descriptions of field classes and fields. A field class keeps a name, cast flags merged
 * from its parent and a parent link. A field keeps an owner, which is either an object or another
 * field, plus an optional metadata map. Path and owner queries climb the field owners up to the
 * first object, then that object's outers.
 */
#include "UObject/Field.h"

#include "UObject/Class.h"

namespace
{
const FString& EmptyMetaDataValue()
{
	// Never destroyed, so the reference that GetMetaData returns for a missing key stays valid.
	static const FString* Empty = new FString();
	return *Empty;
}
} // namespace

// The leading F is dropped, so FField is named Field. The cast flags include every ancestor's,
// since each parent already merged its own.
FFieldClass::FFieldClass(const TCHAR* InCPPName, uint64 InCastFlags, FFieldClass* InSuperClass)
	: Name(InCPPName[0] == TEXT('F') ? InCPPName + 1 : InCPPName),
	  CastFlags(InCastFlags | (InSuperClass ? InSuperClass->GetCastFlags() : 0)), SuperClass(InSuperClass)
{
}

bool FFieldClass::IsChildOf(const FFieldClass* InClass) const
{
	// The walk starts at this class, so a class counts as a child of itself.
	for (const FFieldClass* Class = this; Class; Class = Class->SuperClass)
	{
		if (Class == InClass)
		{
			return true;
		}
	}
	return false;
}

FFieldClass* FField::StaticClass()
{
	static FFieldClass* StaticFieldClass = new FFieldClass(TEXT("FField"), 0, nullptr);
	return StaticFieldClass;
}

FField::FField(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags)
	: Owner(InOwner), NamePrivate(InName), FlagsPrivate(InObjectFlags)
{
}

FField::~FField()
{
	delete MetaDataMap;
}

FString FField::GetPathName() const
{
	FString OwnerPath;
	if (Owner.IsUObject())
	{
		OwnerPath = Owner.ToUObject()->GetPathName();
	}
	else if (Owner.ToField())
	{
		OwnerPath = Owner.ToField()->GetPathName();
	}
	// Owner and field names join with a colon, as OwnerPath:Name; with no owner path, the bare
	// name is returned.
	return OwnerPath.IsEmpty() ? GetName() : OwnerPath + TEXT(":") + GetName();
}

FString FField::GetFullName() const
{
	return GetClass()->GetName() + TEXT(" ") + GetPathName();
}

UObject* FField::GetOwnerUObject() const
{
	const FField* Field = this;
	while (!Field->Owner.IsUObject())
	{
		Field = Field->Owner.ToField();
		if (!Field)
		{
			return nullptr;
		}
	}
	return Field->Owner.ToUObject();
}

UStruct* FField::GetOwnerStruct() const
{
	for (UObject* Object = GetOwnerUObject(); Object; Object = Object->GetOuter())
	{
		if (UStruct* Struct = Object->IsA(UStruct::StaticClass()) ? static_cast<UStruct*>(Object) : nullptr)
		{
			return Struct;
		}
	}
	return nullptr;
}

UClass* FField::GetOwnerClass() const
{
	for (UObject* Object = GetOwnerUObject(); Object; Object = Object->GetOuter())
	{
		if (Object->IsA(UClass::StaticClass()))
		{
			return static_cast<UClass*>(Object);
		}
	}
	return nullptr;
}

const FString& FField::GetMetaData(const TCHAR* Key) const
{
	return GetMetaData(FName(Key));
}

const FString& FField::GetMetaData(const FName& Key) const
{
	const FString* Value = MetaDataMap ? MetaDataMap->Find(Key) : nullptr;
	return Value ? *Value : EmptyMetaDataValue();
}

bool FField::HasMetaData(const TCHAR* Key) const
{
	return HasMetaData(FName(Key));
}

bool FField::HasMetaData(const FName& Key) const
{
	return MetaDataMap && MetaDataMap->Contains(Key);
}

void FField::SetMetaData(const TCHAR* Key, const TCHAR* InValue)
{
	SetMetaData(FName(Key), FString(InValue));
}

void FField::SetMetaData(const FName& Key, FString&& InValue)
{
	if (!MetaDataMap)
	{
		// The map is made only on the first write; Add replaces any value already stored for Key.
		MetaDataMap = new TMap<FName, FString>();
	}
	MetaDataMap->Add(Key, MoveTemp(InValue));
}

void FField::RemoveMetaData(const TCHAR* Key)
{
	if (MetaDataMap)
	{
		MetaDataMap->Remove(FName(Key));
	}
}
