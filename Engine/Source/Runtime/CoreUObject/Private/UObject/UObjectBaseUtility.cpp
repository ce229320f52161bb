/*
 * Implements object helpers that walk the outer chain: template checks, path and full names, the
 * outermost package, typed outers and containment. It also implements garbage marking, which
 * forwards to the global slot table by the object's unique ID. An object with no slot is skipped
 * by MarkAsGarbage and ClearGarbage and reports IsGarbage as true.
 */
#include "UObject/UObjectBaseUtility.h"

#include "ObjectInternals.h"
#include "UObject/Class.h"
#include "UObject/Package.h"

using namespace UE::CoreUObject::Private;

bool UObjectBaseUtility::IsTemplate(EObjectFlags TemplateTypes) const
{
	// Checks the object itself and then every outer.
	for (const UObjectBaseUtility* Object = this; Object; Object = Object->GetOuter())
	{
		if (Object->HasAnyFlags(TemplateTypes))
		{
			return true;
		}
	}
	return false;
}

void UObjectBaseUtility::MarkAsGarbage()
{
	if (GetObjectItem(this))
	{
		GUObjectArray.MarkAsGarbage((int32)GetUniqueID());
	}
}

void UObjectBaseUtility::ClearGarbage()
{
	if (GetObjectItem(this))
	{
		GUObjectArray.ClearGarbage((int32)GetUniqueID());
	}
}

bool UObjectBaseUtility::IsGarbage() const
{
	const FUObjectItem* Item = GetObjectItem(this);
	// An object with no slot counts as garbage.
	return !Item || Item->IsGarbage();
}

FString UObjectBaseUtility::GetName() const
{
	return GetFName().ToString();
}

void UObjectBaseUtility::GetName(FString& ResultString) const
{
	ResultString = GetFName().ToString();
}

FString UObjectBaseUtility::GetPathName(const UObject* StopOuter) const
{
	// Naming the stop outer itself gives "None"; otherwise the path stops just below StopOuter.
	if (this == StopOuter)
	{
		return TEXT("None");
	}
	FString Result;
	const UObject* ObjOuter = GetOuter();
	if (ObjOuter && ObjOuter != StopOuter)
	{
		// Example: package "/Game/Map" holds "Level", which holds "Actor". Level gets
		// "/Game/Map.Level" because its outer is the package. Actor's outer's outer is the
		// package, so it gets "/Game/Map.Level:Actor".
		Result = ObjOuter->GetPathName(StopOuter);
		// An object directly inside a top-level asset (an object whose outer is a package) is a subobject: ':'.
		const UObject* OuterOuter = ObjOuter->GetOuter();
		const bool bOuterIsPackage = ObjOuter->IsA(UPackage::StaticClass());
		const bool bSubobjectDelimiter = !bOuterIsPackage && OuterOuter && OuterOuter->IsA(UPackage::StaticClass());
		Result += bSubobjectDelimiter ? TEXT(":") : TEXT(".");
	}
	Result += GetName();
	return Result;
}

FString UObjectBaseUtility::GetFullName(const UObject* StopOuter) const
{
	return FString::Printf(TEXT("%s %s"), GetClass() ? *GetClass()->GetName() : TEXT("None"), *GetPathName(StopOuter));
}

UPackage* UObjectBaseUtility::GetOutermost() const
{
	UObject* Top = const_cast<UObject*>(static_cast<const UObject*>(this));
	// Walks to the top of the outer chain, which ends at an object with no outer.
	while (Top->GetOuter())
	{
		Top = Top->GetOuter();
	}
	// Only packages are outermost, except for a class object in the moment before it is given its package.
	return Top->IsA(UPackage::StaticClass()) ? static_cast<UPackage*>(Top) : nullptr;
}

UObject* UObjectBaseUtility::GetTypedOuter(UClass* Target) const
{
	for (UObject* Outer = GetOuter(); Outer; Outer = Outer->GetOuter())
	{
		if (Outer->IsA(Target))
		{
			return Outer;
		}
	}
	return nullptr;
}

bool UObjectBaseUtility::IsIn(const UObject* SomeOuter) const
{
	// Starts at the outer, so an object is never "in" itself.
	for (const UObject* Outer = GetOuter(); Outer; Outer = Outer->GetOuter())
	{
		if (Outer == SomeOuter)
		{
			return true;
		}
	}
	return false;
}

bool UObjectBaseUtility::IsInPackage(const UPackage* SomePackage) const
{
	// A package is not counted as being in itself.
	return this != SomePackage && GetOutermost() == SomePackage;
}

bool UObjectBaseUtility::IsA(const UClass* SomeBase) const
{
	const UClass* ThisClass = GetClass();
	// Null-safe on both sides; a class counts as a child of itself.
	return SomeBase && ThisClass && ThisClass->IsChildOf(SomeBase);
}
