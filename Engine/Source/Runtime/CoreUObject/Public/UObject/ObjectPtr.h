// TObjectPtr: a reference to an object, as the engine's headers declare members. Here it is a plain pointer
// in a wrapper, with the same storage as T*.
#pragma once

#include "CoreMinimal.h"
#include "UObject/UObjectGlobals.h"

#include <type_traits>

template<typename T>
class TObjectPtr
{
public:
	using ElementType = T;

	TObjectPtr() = default;
	TObjectPtr(TYPE_OF_NULLPTR) {}
	TObjectPtr(T* InObject) : Object(InObject) {}
	template<typename U>
	requires(std::is_convertible_v<U*, T*>) TObjectPtr(const TObjectPtr<U>& Other) : Object(Other.Get()) {}

	TObjectPtr& operator=(TYPE_OF_NULLPTR)
	{
		Object = nullptr;
		return *this;
	}
	TObjectPtr& operator=(T* InObject)
	{
		Object = InObject;
		return *this;
	}
	// Without this, assigning a reference to a derived class would be ambiguous between the raw-pointer
	// assignment (through the conversion) and the converting constructor.
	template<typename U>
	requires(std::is_convertible_v<U*, T*>) TObjectPtr& operator=(const TObjectPtr<U>& Other)
	{
		Object = Other.Get();
		return *this;
	}

	FORCEINLINE T* Get() const { return Object; }
	FORCEINLINE operator T*() const { return Object; }
	FORCEINLINE T* operator->() const { return Object; }
	FORCEINLINE T& operator*() const { return *Object; }

	friend uint32 GetTypeHash(const TObjectPtr& Ptr) { return GetTypeHash(Ptr.Object); }

private:
	T* Object = nullptr;
};

static_assert(sizeof(TObjectPtr<UObject>) == sizeof(UObject*), "TObjectPtr must have the storage of a raw pointer");

template<typename T>
FORCEINLINE bool IsValid(const TObjectPtr<T>& Test)
{
	return IsValid(Test.Get());
}

template<typename T>
FORCEINLINE T* ToRawPtr(const TObjectPtr<T>& Ptr)
{
	return Ptr.Get();
}

template<typename T>
FORCEINLINE T* ToRawPtr(T* Ptr)
{
	return Ptr;
}
