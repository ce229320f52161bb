// TSubclassOf: a class reference restricted to T and the classes derived from it.
#pragma once

#include "UObject/Class.h"

#include <type_traits>

// Any class can be stored (reflection writes the raw UClass*), but one that is not T or derived from it
// reads as null, as the engine's does.
template<class T>
class TSubclassOf
{
public:
	TSubclassOf() = default;
	TSubclassOf(TYPE_OF_NULLPTR) {}
	TSubclassOf(UClass* From) : Class(From) {}
	template<class U>
	requires(std::is_base_of_v<T, U>) TSubclassOf(const TSubclassOf<U>& From) : Class(*From) {}

	TSubclassOf& operator=(UClass* From)
	{
		Class = From;
		return *this;
	}
	TSubclassOf& operator=(TYPE_OF_NULLPTR)
	{
		Class = nullptr;
		return *this;
	}
	template<class U>
	requires(std::is_base_of_v<T, U>) TSubclassOf& operator=(const TSubclassOf<U>& From)
	{
		Class = *From;
		return *this;
	}

	// The class, when it is T or derives from it; else null.
	UClass* Get() const { return Class && Class->IsChildOf(T::StaticClass()) ? Class : nullptr; }
	FORCEINLINE operator UClass*() const { return Get(); }
	FORCEINLINE UClass* operator*() const { return Get(); }
	FORCEINLINE UClass* operator->() const { return Get(); }

	// The class default object as T, or null.
	T* GetDefaultObject() const
	{
		UClass* Result = Get();
		return Result ? Result->GetDefaultObject<T>() : nullptr;
	}

	friend uint32 GetTypeHash(const TSubclassOf& Subclass) { return GetTypeHash(Subclass.Class); }

private:
	UClass* Class = nullptr;
};

static_assert(sizeof(TSubclassOf<UObject>) == sizeof(UClass*), "TSubclassOf must have the storage of a class pointer");
