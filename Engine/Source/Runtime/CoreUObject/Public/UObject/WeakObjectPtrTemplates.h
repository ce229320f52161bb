// TWeakObjectPtr<T>: a typed FWeakObjectPtr.
#pragma once

#include "UObject/ObjectPtr.h"
#include "UObject/WeakObjectPtr.h"

#include <type_traits>

template<class T, class TWeakObjectPtrBase = FWeakObjectPtr>
class TWeakObjectPtr
{
public:
	using ElementType = T;

	TWeakObjectPtr() = default;
	TWeakObjectPtr(TYPE_OF_NULLPTR) {}
	template<class U>
	requires(std::is_convertible_v<U*, T*>) TWeakObjectPtr(U* Object) : WeakPtr((const UObject*)(T*)Object) {}
	template<class U>
	requires(std::is_convertible_v<U*, T*>) TWeakObjectPtr(const TObjectPtr<U>& Object)
		: WeakPtr((const UObject*)(T*)Object.Get())
	{
	}
	// This copies the other pointer's untyped weak reference without resolving it, so a stale
	// source gives a stale copy.
	template<class U>
	requires(std::is_convertible_v<U*, T*>) TWeakObjectPtr(const TWeakObjectPtr<U>& Other) : WeakPtr(Other.GetWeakPtr())
	{
	}

	template<class U>
	requires(std::is_convertible_v<U*, T*>) TWeakObjectPtr& operator=(U* Object)
	{
		WeakPtr = (const UObject*)(T*)Object;
		return *this;
	}
	TWeakObjectPtr& operator=(TYPE_OF_NULLPTR)
	{
		WeakPtr.Reset();
		return *this;
	}

	void Reset() { WeakPtr.Reset(); }

	// The object while it lives and is not marked as garbage; else null.
	FORCEINLINE T* Get() const { return (T*)WeakPtr.Get(); }
	// Passing true also returns an object that is still alive but marked as garbage.
	FORCEINLINE T* Get(bool bEvenIfGarbage) const { return (T*)WeakPtr.Get(bEvenIfGarbage); }
	FORCEINLINE T* operator->() const { return Get(); }
	// Get returning null is not checked here, so test IsValid before dereferencing.
	FORCEINLINE T& operator*() const { return *Get(); }
	FORCEINLINE bool IsValid() const { return WeakPtr.IsValid(); }
	FORCEINLINE bool IsStale(bool bIncludingGarbage = true) const { return WeakPtr.IsStale(bIncludingGarbage); }
	FORCEINLINE bool IsExplicitlyNull() const { return WeakPtr.IsExplicitlyNull(); }
	FORCEINLINE explicit operator bool() const { return IsValid(); }

	const FWeakObjectPtr& GetWeakPtr() const { return WeakPtr; }

	// This compares the stored weak references. The overload below resolves A through Get instead,
	// so a stale A compares equal to a null T*.
	friend bool operator==(const TWeakObjectPtr& A, const TWeakObjectPtr& B) { return A.WeakPtr == B.WeakPtr; }
	friend bool operator==(const TWeakObjectPtr& A, const T* B) { return A.Get() == B; }
	// This is true whenever IsValid fails, not only for a pointer that was explicitly set to null.
	friend bool operator==(const TWeakObjectPtr& A, TYPE_OF_NULLPTR) { return !A.IsValid(); }

	friend uint32 GetTypeHash(const TWeakObjectPtr& Ptr) { return GetTypeHash(Ptr.WeakPtr); }

private:
	FWeakObjectPtr WeakPtr;
};

template<class T>
FORCEINLINE TWeakObjectPtr<T> MakeWeakObjectPtr(T* Object)
{
	// T is deduced from the argument, so the result is typed as the pointer passed in.
	return TWeakObjectPtr<T>(Object);
}
