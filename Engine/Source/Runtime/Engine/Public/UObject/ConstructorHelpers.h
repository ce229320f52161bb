// ConstructorHelpers: finding the assets and classes a class needs, from its constructor.
#pragma once

#include "CoreMinimal.h"
#include "Templates/SubclassOf.h"
#include "UObject/Class.h"
#include "UObject/UObjectGlobals.h"

namespace ConstructorHelpersInternal
{
// The object at the path (loading its package when needed), or null.
ENGINE_API UObject* FindOrLoadObject(FString& PathName, UClass* Class, uint32 LoadFlags);

template<typename T>
T* FindOrLoadObject(FString& PathName, const uint32 LoadFlags)
{
	return static_cast<T*>(FindOrLoadObject(PathName, T::StaticClass(), LoadFlags));
}

// The class at the path, "<package>.<name>_C" when the path names only a package; null unless it is
// BaseClass or derives from it.
ENGINE_API UClass* FindOrLoadClass(FString& PathName, UClass* BaseClass);
} // namespace ConstructorHelpersInternal

// The finders are made in a constructor (holding them in a function-local static makes the lookup once per
// process): elsewhere they stop the program. A path may name the class too ("StaticMesh'/Engine/...'"). What
// cannot be found is an Error naming the path and the class being constructed.
struct ENGINE_API ConstructorHelpers
{
	template<class T>
	struct FObjectFinder
	{
		T* Object = nullptr;

		FObjectFinder(const TCHAR* ObjectToFind, const uint32 InLoadFlags = LOAD_None)
		{
			CheckIfIsInConstructor(ObjectToFind);
			FString PathName(ObjectToFind);
			StripObjectClass(PathName, true);
			Object = ConstructorHelpersInternal::FindOrLoadObject<T>(PathName, InLoadFlags);
			ValidateObject(Object, PathName, ObjectToFind);
		}

		bool Succeeded() const { return Object != nullptr; }
	};

	template<class T>
	struct FClassFinder
	{
		TSubclassOf<T> Class;

		FClassFinder(const TCHAR* ClassToFind)
		{
			CheckIfIsInConstructor(ClassToFind);
			FString PathName(ClassToFind);
			StripObjectClass(PathName, true);
			Class = ConstructorHelpersInternal::FindOrLoadClass(PathName, T::StaticClass());
			ValidateObject(*Class, PathName, *PathName);
		}

		bool Succeeded() const { return *Class != nullptr; }
	};

	// "Class'/Path/Name.Name'" becomes "/Path/Name.Name"; a quote without its partner is an Error when asked.
	static void StripObjectClass(FString& PathName, bool bAssertOnBadPath = false);

private:
	static void ValidateObject(UObject* Object, const FString& PathName, const TCHAR* ObjectToFind);
	static void FailedToFind(const TCHAR* ObjectToFind);
	static void CheckIfIsInConstructor(const TCHAR* ObjectToFind);
};
