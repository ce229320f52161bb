// Everyday questions about an object: flags, names, paths, outers, class membership, garbage state.
#pragma once

#include "UObject/UObjectBase.h"

class COREUOBJECT_API UObjectBaseUtility : public UObjectBase
{
protected:
	UObjectBaseUtility() = default;
	explicit UObjectBaseUtility(FVTableHelper& Helper) : UObjectBase(Helper) {}

public:
	// Flags.
	FORCEINLINE void SetFlags(EObjectFlags NewFlags) { SetFlagsTo(GetFlags() | NewFlags); }
	FORCEINLINE void ClearFlags(EObjectFlags FlagsToClear) { SetFlagsTo(GetFlags() & ~FlagsToClear); }
	FORCEINLINE bool HasAnyFlags(EObjectFlags FlagsToCheck) const { return (GetFlags() & FlagsToCheck) != 0; }
	FORCEINLINE bool HasAllFlags(EObjectFlags FlagsToCheck) const
	{
		return (GetFlags() & FlagsToCheck) == FlagsToCheck;
	}
	FORCEINLINE EObjectFlags GetMaskedFlags(EObjectFlags Mask) const { return GetFlags() & Mask; }

	// A class default object, or an archetype (a default subobject of one, a template).
	bool IsTemplate(EObjectFlags TemplateTypes = RF_ArchetypeObject | RF_ClassDefaultObject) const;

	// Lifetime: a marked object reads as invalid at once and is destroyed by the next CollectGarbage.
	void MarkAsGarbage();
	void ClearGarbage();
	bool IsGarbage() const;
	// Nothing is unreachable without a reachability pass; kept for code that asks.
	bool IsUnreachable() const { return false; }

	// Names.
	FString GetName() const;
	void GetName(FString& ResultString) const;
	// "/Script/Korvane.STGGameMode", "/Game/Maps/Arena.Arena:PersistentLevel.Director_1".
	FString GetPathName(const UObject* StopOuter = nullptr) const;
	// "<ClassName> <PathName>".
	FString GetFullName(const UObject* StopOuter = nullptr) const;

	// Outers.
	UPackage* GetOutermost() const;
	UPackage* GetPackage() const { return GetOutermost(); }
	UObject* GetTypedOuter(UClass* Target) const;
	template<typename T>
	T* GetTypedOuter() const
	{
		return static_cast<T*>(GetTypedOuter(T::StaticClass()));
	}
	bool IsIn(const UObject* SomeOuter) const;
	bool IsInPackage(const UPackage* SomePackage) const;

	// Class membership.
	bool IsA(const UClass* SomeBase) const;
	template<class T>
	bool IsA() const
	{
		return IsA(T::StaticClass());
	}
};
