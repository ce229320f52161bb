/*
 * Resolves object and class paths for constructor-time finders, strips a class prefix from quoted
 * paths, and logs failures under the name of the class being constructed.
 */
#include "UObject/ConstructorHelpers.h"

DEFINE_LOG_CATEGORY_STATIC(LogUObjectGlobals, Log, All);

UObject* ConstructorHelpersInternal::FindOrLoadObject(FString& PathName, UClass* Class, const uint32 LoadFlags)
{
	return StaticLoadObject(Class, nullptr, *PathName, nullptr, LoadFlags);
}

UClass* ConstructorHelpersInternal::FindOrLoadClass(FString& PathName, UClass* BaseClass)
{
	// "/Game/Blueprints/BP_Ship" names the class its package makes, "/Game/Blueprints/BP_Ship.BP_Ship_C".
	int32 DotAt = INDEX_NONE;
	if (!PathName.FindChar(TEXT('.'), DotAt))
	{
		int32 SlashAt = INDEX_NONE;
		if (PathName.FindLastChar(TEXT('/'), SlashAt))
		{
			// Only paths without a dot are extended, and a path with no slash goes to
			// StaticLoadClass unchanged.
			PathName += TEXT(".") + PathName.Mid(SlashAt + 1) + TEXT("_C");
		}
	}
	return StaticLoadClass(BaseClass, nullptr, *PathName);
}

void ConstructorHelpers::StripObjectClass(FString& PathName, const bool bAssertOnBadPath)
{
	int32 NameStart = INDEX_NONE;
	// Text with no quote is left as it is. Otherwise only what lies between the first and last
	// quote is kept.
	if (!PathName.FindChar(TEXT('\''), NameStart))
	{
		return;
	}
	int32 NameEnd = INDEX_NONE;
	PathName.FindLastChar(TEXT('\''), NameEnd);
	// A single quote gives both searches the same position, so nothing is stripped and an error is
	// logged only when asked.
	if (NameEnd > NameStart)
	{
		PathName = PathName.Mid(NameStart + 1, NameEnd - NameStart - 1);
	}
	else if (bAssertOnBadPath)
	{
		UE_LOG(LogUObjectGlobals, Error, TEXT("Bad path name: %s, missing ' or an incorrect format"), *PathName);
	}
}

void ConstructorHelpers::ValidateObject(UObject* Object, const FString& PathName, const TCHAR* ObjectToFind)
{
	if (!Object)
	{
		FailedToFind(ObjectToFind);
	}
}

void ConstructorHelpers::FailedToFind(const TCHAR* ObjectToFind)
{
	const FObjectInitializer* const Current = FObjectInitializer::GetCurrent();
	// Outside any object construction, the class is reported as Unknown.
	const UClass* const Class = Current ? Current->GetClass() : nullptr;
	UE_LOG(LogUObjectGlobals, Error, TEXT("CDO Constructor (%s): Failed to find %s"),
		   Class ? *Class->GetName() : TEXT("Unknown"), ObjectToFind);
}

void ConstructorHelpers::CheckIfIsInConstructor(const TCHAR* ObjectToFind)
{
	checkf(FObjectInitializer::GetCurrent() != nullptr,
		   TEXT("FObjectFinders can't be used outside of constructors to find %s"), ObjectToFind);
}
