// The lowest layer of every object: its identity (class, name, outer, flags, index in the object array).
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "UObject/UObjectGlobals.h"

#include <utility>

namespace UE::CoreUObject::Private
{
struct FObjectIdentityAccess;
}

class COREUOBJECT_API UObjectBase
{
	friend struct UE::CoreUObject::Private::FObjectIdentityAccess;

protected:
	// Both take the identity that StaticAllocateObject recorded for this address; an object created any
	// other way fails a check.
	UObjectBase();
	explicit UObjectBase(FVTableHelper& Helper);

public:
	virtual ~UObjectBase();

	UObjectBase(const UObjectBase&) = delete;
	UObjectBase& operator=(const UObjectBase&) = delete;

	FORCEINLINE UClass* GetClass() const { return ClassPrivate; }
	FORCEINLINE UObject* GetOuter() const { return OuterPrivate; }
	FORCEINLINE FName GetFName() const { return NamePrivate; }
	FORCEINLINE EObjectFlags GetFlags() const { return ObjectFlags; }
	// The object's index in the object array, unique among live objects.
	FORCEINLINE uint32 GetUniqueID() const { return (uint32)InternalIndex; }

	// True when the pointer is a live entry of the object array with a class.
	bool IsValidLowLevel() const;
	bool IsValidLowLevelFast(bool bRecursive = true) const { return IsValidLowLevel(); }

protected:
	FORCEINLINE void SetFlagsTo(EObjectFlags NewFlags) { ObjectFlags = NewFlags; }

private:
	void TakeIdentityUnderConstruction();

	EObjectFlags ObjectFlags;
	int32 InternalIndex;
	UClass* ClassPrivate;
	FName NamePrivate;
	UObject* OuterPrivate;
};

// Builds the version record a generated unit registers a type with.
#define CONSTRUCT_RELOAD_VERSION_INFO(VersionInfo, ...)                                                                \
	VersionInfo                                                                                                        \
	{                                                                                                                  \
		__VA_ARGS__                                                                                                    \
	}

// The static initializer of a generated unit: records its types (or its package) for ProcessNewlyLoadedUObjects.
struct FRegisterCompiledInInfo
{
	FRegisterCompiledInInfo(const TCHAR* PackageName, const FClassRegisterCompiledInInfo* ClassInfo,
							size_t NumClassInfo, const FStructRegisterCompiledInInfo* StructInfo, size_t NumStructInfo,
							const FEnumRegisterCompiledInInfo* EnumInfo, size_t NumEnumInfo)
	{
		RegisterCompiledInInfo(PackageName, ClassInfo, NumClassInfo, StructInfo, NumStructInfo, EnumInfo, NumEnumInfo);
	}

	FRegisterCompiledInInfo(UPackage* (*InOuterRegister)(), const TCHAR* InPackageName,
							FPackageRegistrationInfo& InInfo, const FPackageReloadVersionInfo& InVersionInfo)
	{
		RegisterCompiledInInfo(InOuterRegister, InPackageName, InInfo, InVersionInfo);
	}
};
