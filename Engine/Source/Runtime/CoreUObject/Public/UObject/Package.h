// UPackage: the outermost object of a set of objects ("/Script/Korvane", "/Game/Maps/Arena").
#pragma once

#include "UObject/Object.h"

class COREUOBJECT_API UPackage : public UObject
{
	DECLARE_CASTED_CLASS_INTRINSIC_WITH_API(UPackage, UObject, CLASS_None, TEXT("/Script/CoreUObject"),
											CASTCLASS_UPackage, COREUOBJECT_API)

public:
	UPackage() = default;

	EPackageFlags GetPackageFlags() const { return PackageFlagsPrivate; }
	// Adds the flags.
	void SetPackageFlags(EPackageFlags NewFlags) { PackageFlagsPrivate |= NewFlags; }
	void ClearPackageFlags(EPackageFlags NewFlags) { PackageFlagsPrivate &= ~NewFlags; }
	// Replaces all flags.
	void SetPackageFlagsTo(EPackageFlags NewFlags) { PackageFlagsPrivate = NewFlags; }
	bool HasAnyPackageFlags(EPackageFlags FlagsToCheck) const { return (PackageFlagsPrivate & FlagsToCheck) != 0; }
	bool HasAllPackageFlags(EPackageFlags FlagsToCheck) const
	{
		return (PackageFlagsPrivate & FlagsToCheck) == FlagsToCheck;
	}

	// The hashes a compiled-in script package is registered with (to tell a changed reload).
	uint32 GetBodyHash() const { return BodyHash; }
	uint32 GetDeclarationsHash() const { return DeclarationsHash; }
	void SetReloadHashes(uint32 InBodyHash, uint32 InDeclarationsHash)
	{
		BodyHash = InBodyHash;
		DeclarationsHash = InDeclarationsHash;
	}

private:
	EPackageFlags PackageFlagsPrivate = PKG_None;
	uint32 BodyHash = 0;
	uint32 DeclarationsHash = 0;
};
