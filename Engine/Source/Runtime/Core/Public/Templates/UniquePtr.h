// TUniquePtr: sole ownership of a heap object (or array), deleted when the pointer goes away.

#pragma once

#include "CoreTypes.h"
#include "Misc/AssertionMacros.h"
#include "Templates/TypeHash.h"
#include "Templates/UnrealTemplate.h"

#include <cstddef>
#include <type_traits>

// Default deleter for single objects. It is stateless, so as TUniquePtr's empty private base it
// need not add to the pointer's size.
template<typename T>
struct TDefaultDelete
{
	TDefaultDelete() = default;
	// Lets a deleter for a derived type convert into one for a base type. The converting move of
	// TUniquePtr needs this when it builds its own deleter from Other's.
	template<typename U>
	requires std::is_convertible_v<U*, T*> TDefaultDelete(const TDefaultDelete<U>&) {}
	void operator()(T* Ptr) const
	{
		// sizeof of an incomplete type does not compile, so deleting a type that is only
		// forward-declared fails at build time.
		static_assert(sizeof(T) > 0, "Deleting an incomplete type");
		delete Ptr;
	}
};

// Pairs with the new[] used by MakeUnique<T[]>. There is no converting constructor here, so array
// deleters do not convert between element types.
template<typename T>
struct TDefaultDelete<T[]>
{
	void operator()(T* Ptr) const
	{
		static_assert(sizeof(T) > 0, "Deleting an incomplete type");
		delete[] Ptr;
	}
};

// Deleter is a private base, so it can only be reached through GetDeleter.
template<typename T, typename Deleter = TDefaultDelete<T>>
class TUniquePtr : private Deleter
{
	// Other instantiations are friends so that the converting moves can read and clear Other.Ptr.
	template<typename OtherT, typename OtherDeleter>
	friend class TUniquePtr;

public:
	using ElementType = T;

	TUniquePtr() = default;
	TUniquePtr(std::nullptr_t) {}
	// Explicit, so a raw pointer never becomes owned by accident.
	explicit TUniquePtr(T* InPtr) : Ptr(InPtr) {}
	TUniquePtr(T* InPtr, const Deleter& InDeleter) : Deleter(InDeleter), Ptr(InPtr) {}

	// Other is left null, so its destructor deletes nothing and the object keeps exactly one
	// owner.
	TUniquePtr(TUniquePtr&& Other) noexcept : Deleter(MoveTemp(Other.GetDeleter())), Ptr(Other.Ptr)
	{
		Other.Ptr = nullptr;
	}

	// Converting move, for example from a derived type to a base type. Array owners are excluded,
	// so an array never reaches a single-object deleter.
	template<typename OtherT, typename OtherDeleter>
	requires(std::is_convertible_v<OtherT*, T*> && !std::is_array_v<OtherT>)
		TUniquePtr(TUniquePtr<OtherT, OtherDeleter>&& Other)
	noexcept : Deleter(MoveTemp(Other.GetDeleter())), Ptr(Other.Ptr) { Other.Ptr = nullptr; }

	TUniquePtr(const TUniquePtr&) = delete;
	TUniquePtr& operator=(const TUniquePtr&) = delete;

	TUniquePtr& operator=(TUniquePtr&& Other) noexcept
	{
		if (this != &Other)
		{
			// Other's pointer is taken before its deleter is moved. The object held here is
			// therefore destroyed by this pointer's current deleter, and only then is that deleter
			// replaced by Other's.
			Reset(Other.Release());
			GetDeleter() = MoveTemp(Other.GetDeleter());
		}
		return *this;
	}

	template<typename OtherT, typename OtherDeleter>
	requires(std::is_convertible_v<OtherT*, T*> && !std::is_array_v<OtherT>) TUniquePtr&
	operator=(TUniquePtr<OtherT, OtherDeleter>&& Other) noexcept
	{
		Reset(Other.Release());
		GetDeleter() = MoveTemp(Other.GetDeleter());
		return *this;
	}

	TUniquePtr& operator=(std::nullptr_t)
	{
		Reset();
		return *this;
	}

	// Destruction goes through Reset, so an empty pointer never calls its deleter.
	~TUniquePtr() { Reset(); }

	FORCEINLINE bool IsValid() const { return Ptr != nullptr; }
	FORCEINLINE explicit operator bool() const { return Ptr != nullptr; }
	FORCEINLINE bool operator!() const { return Ptr == nullptr; }
	FORCEINLINE T* operator->() const
	{
		// Dereferencing a null pointer trips check. Get and Release below do no check and return
		// null when the pointer is empty.
		check(Ptr != nullptr);
		return Ptr;
	}
	FORCEINLINE T& operator*() const
	{
		check(Ptr != nullptr);
		return *Ptr;
	}
	FORCEINLINE T* Get() const { return Ptr; }

	// Gives up ownership without deleting.
	FORCEINLINE T* Release()
	{
		T* Result = Ptr;
		Ptr = nullptr;
		return Result;
	}

	// The new pointer is stored before the old one is deleted. Passing the pointer already held
	// does nothing, so Reset(Get()) leaves the object alive instead of deleting an object that is
	// still referenced.
	void Reset(T* InPtr = nullptr)
	{
		if (Ptr != InPtr)
		{
			T* Old = Ptr;
			Ptr = InPtr;
			if (Old)
			{
				GetDeleter()(Old);
			}
		}
	}

	FORCEINLINE Deleter& GetDeleter() { return static_cast<Deleter&>(*this); }
	FORCEINLINE const Deleter& GetDeleter() const { return static_cast<const Deleter&>(*this); }

	// Compares addresses only, across element and deleter types. The deleters take no part in the
	// comparison.
	template<typename OtherT, typename OtherDeleter>
	FORCEINLINE bool operator==(const TUniquePtr<OtherT, OtherDeleter>& Rhs) const
	{
		return Ptr == Rhs.Get();
	}
	FORCEINLINE bool operator==(std::nullptr_t) const { return Ptr == nullptr; }

private:
	T* Ptr = nullptr;
};

template<typename T, typename Deleter>
class TUniquePtr<T[], Deleter> : private Deleter
{
public:
	using ElementType = T;

	TUniquePtr() = default;
	TUniquePtr(std::nullptr_t) {}
	explicit TUniquePtr(T* InPtr) : Ptr(InPtr) {}
	TUniquePtr(TUniquePtr&& Other) noexcept : Ptr(Other.Ptr) { Other.Ptr = nullptr; }
	TUniquePtr(const TUniquePtr&) = delete;
	TUniquePtr& operator=(const TUniquePtr&) = delete;
	TUniquePtr& operator=(TUniquePtr&& Other) noexcept
	{
		if (this != &Other)
		{
			Reset(Other.Release());
		}
		return *this;
	}
	~TUniquePtr() { Reset(); }

	FORCEINLINE bool IsValid() const { return Ptr != nullptr; }
	FORCEINLINE explicit operator bool() const { return Ptr != nullptr; }
	// There is no bounds check, because the owner does not know the array's length.
	FORCEINLINE T& operator[](SIZE_T Index) const { return Ptr[Index]; }
	FORCEINLINE T* Get() const { return Ptr; }
	FORCEINLINE T* Release()
	{
		T* Result = Ptr;
		Ptr = nullptr;
		return Result;
	}
	void Reset(T* InPtr = nullptr)
	{
		if (Ptr != InPtr)
		{
			T* Old = Ptr;
			Ptr = InPtr;
			if (Old)
			{
				static_cast<Deleter&> (*this)(Old);
			}
		}
	}
	FORCEINLINE bool operator==(std::nullptr_t) const { return Ptr == nullptr; }

private:
	T* Ptr = nullptr;
};

// Hashes the held address, so two owners hash alike exactly when operator== says they are equal.
template<typename T, typename Deleter>
FORCEINLINE uint32 GetTypeHash(const TUniquePtr<T, Deleter>& Ptr)
{
	return GetTypeHash(Ptr.Get());
}

template<typename T, typename... ArgTypes>
requires(!std::is_array_v<T>) FORCEINLINE TUniquePtr<T> MakeUnique(ArgTypes&&... Args)
{
	// Arguments keep their value category on the way to T's constructor, and an empty argument
	// list value-initializes T.
	return TUniquePtr<T>(new T(Forward<ArgTypes>(Args)...));
}

// An array of value-initialized elements.
template<typename T>
requires std::is_unbounded_array_v<T> FORCEINLINE TUniquePtr<T> MakeUnique(SIZE_T Size)
{
	using ElementType = std::remove_extent_t<T>;
	// A Size of 0 is allowed. new[] still returns a non-null pointer, which is later released
	// through delete[].
	return TUniquePtr<T>(new ElementType[Size]());
}

template<typename T>
requires(!std::is_array_v<T>) FORCEINLINE TUniquePtr<T> MakeUniqueForOverwrite()
{
	// There are no parentheses, so T is default-initialized. MakeUniqueForOverwrite<int>() holds
	// an indeterminate int, while MakeUnique<int>() holds 0.
	return TUniquePtr<T>(new T);
}
