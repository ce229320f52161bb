// Reference-counted pointers: TSharedRef (never null), TSharedPtr, TWeakPtr, MakeShared,
// MakeShareable and TSharedFromThis. Counting is always thread-safe; the ESPMode parameter is
// accepted for source compatibility.

#pragma once

#include "CoreTypes.h"
#include "Misc/AssertionMacros.h"
#include "Templates/TypeHash.h"
#include "Templates/UnrealTemplate.h"

#include <cstddef>
#include <memory>
#include <type_traits>

// Fast has the same value as ThreadSafe, so TSharedPtr<T, ESPMode::Fast> is the same type as
// TSharedPtr<T>. NotThreadSafe is a distinct template argument, and the converting constructors
// require the same Mode, so pointers of the two modes do not convert into each other.
enum class ESPMode : uint8
{
	NotThreadSafe = 0,
	ThreadSafe = 1,
	Fast = ThreadSafe,
};

// The default Mode is given only on these forward declarations, because a default cannot be
// repeated on the later definitions.
template<typename ObjectType, ESPMode Mode = ESPMode::ThreadSafe>
class TSharedRef;
template<typename ObjectType, ESPMode Mode = ESPMode::ThreadSafe>
class TSharedPtr;
template<typename ObjectType, ESPMode Mode = ESPMode::ThreadSafe>
class TWeakPtr;
template<typename ObjectType, ESPMode Mode = ESPMode::ThreadSafe>
class TSharedFromThis;

namespace SharedPointerInternals
{
// What MakeShareable returns: a raw pointer waiting to be owned by a shared pointer or reference.
template<typename ObjectType, typename DeleterType = std::default_delete<ObjectType>>
struct TRawPtrProxy
{
	// Object may be null. TSharedRef fails a check on null, while TSharedPtr simply becomes empty.
	ObjectType* Object;
	DeleterType Deleter;

	// The deleter is default-constructed; for std::default_delete it destroys the object with
	// delete.
	explicit TRawPtrProxy(ObjectType* InObject) : Object(InObject), Deleter() {}
	TRawPtrProxy(ObjectType* InObject, DeleterType&& InDeleter) : Object(InObject), Deleter(MoveTemp(InDeleter)) {}
};

// Converts between the engine pointer types and the standard ones they are built on.
struct FAccess
{
	// GetStd hands out a reference to the inner std::shared_ptr without changing the reference
	// count. TWeakPtr and the cast functions read through it.
	template<typename ObjectType, ESPMode Mode>
	static FORCEINLINE const std::shared_ptr<ObjectType>& GetStd(const TSharedPtr<ObjectType, Mode>& Ptr)
	{
		return Ptr.Ptr;
	}
	template<typename ObjectType, ESPMode Mode>
	static FORCEINLINE const std::shared_ptr<ObjectType>& GetStd(const TSharedRef<ObjectType, Mode>& Ref)
	{
		return Ref.Ptr;
	}
	template<typename ObjectType, ESPMode Mode>
	static FORCEINLINE TSharedPtr<ObjectType, Mode> MakePtr(std::shared_ptr<ObjectType> Ptr)
	{
		return TSharedPtr<ObjectType, Mode>(MoveTemp(Ptr));
	}
	// MakePtr and MakeRef reach the private std::shared_ptr constructors. MakeRef's target
	// constructor checks that the pointer is not null.
	template<typename ObjectType, ESPMode Mode>
	static FORCEINLINE TSharedRef<ObjectType, Mode> MakeRef(std::shared_ptr<ObjectType> Ptr)
	{
		return TSharedRef<ObjectType, Mode>(MoveTemp(Ptr));
	}
};

} // namespace SharedPointerInternals

// TSharedRef wraps a std::shared_ptr that every constructor either receives from a valid reference
// or checks to be non-null, so dereferencing needs no test.
template<typename ObjectType, ESPMode Mode>
class TSharedRef
{
	template<typename, ESPMode>
	friend class TSharedRef;
	template<typename, ESPMode>
	friend class TSharedPtr;
	template<typename, ESPMode>
	friend class TWeakPtr;
	template<typename, ESPMode>
	friend class TSharedFromThis;
	friend struct SharedPointerInternals::FAccess;

public:
	using ElementType = ObjectType;

	// Takes ownership of a new object. The engine has no default constructor: a reference is never null.
	template<typename OtherType>
	requires std::is_convertible_v<OtherType*, ObjectType*>
	explicit TSharedRef(OtherType* InObject) : Ptr(InObject) { check(InObject != nullptr); }

	// The std::shared_ptr takes ownership together with the proxy's deleter. At that point
	// std::enable_shared_from_this, when ObjectType derives from it, records the owner for
	// AsShared.
	template<typename OtherType, typename DeleterType>
	requires std::is_convertible_v<OtherType*, ObjectType*>
	TSharedRef(SharedPointerInternals::TRawPtrProxy<OtherType, DeleterType>&& Proxy)
		: Ptr(Proxy.Object, MoveTemp(Proxy.Deleter))
	{
		check(Proxy.Object != nullptr);
	}

	// A reference to a derived type converts to one of its base type and shares the same count.
	template<typename OtherType>
	requires std::is_convertible_v<OtherType*, ObjectType*> TSharedRef(const TSharedRef<OtherType, Mode>& Other)
		: Ptr(Other.Ptr)
	{
	}

	TSharedRef(const TSharedRef&) = default;
	TSharedRef& operator=(const TSharedRef&) = default;
	// Moving copies: a moved-from reference must stay valid.
	TSharedRef(TSharedRef&& Other) : Ptr(Other.Ptr) {}
	// The assignment copies rather than moves for the same reason as the move constructor: Other
	// must still point at its object afterwards.
	TSharedRef& operator=(TSharedRef&& Other)
	{
		Ptr = Other.Ptr;
		return *this;
	}

	FORCEINLINE ObjectType& Get() const { return *Ptr; }
	FORCEINLINE ObjectType& operator*() const { return *Ptr; }
	FORCEINLINE ObjectType* operator->() const { return Ptr.get(); }
	FORCEINLINE TSharedPtr<ObjectType, Mode> ToSharedPtr() const { return TSharedPtr<ObjectType, Mode>(*this); }
	FORCEINLINE TWeakPtr<ObjectType, Mode> ToWeakPtr() const { return TWeakPtr<ObjectType, Mode>(*this); }
	// Always true, because a reference is never null.
	FORCEINLINE bool IsValid() const { return true; }
	// Counts every TSharedRef and TSharedPtr sharing ownership; weak pointers are not included.
	FORCEINLINE int32 GetSharedReferenceCount() const { return (int32)Ptr.use_count(); }
	FORCEINLINE bool IsUnique() const { return Ptr.use_count() == 1; }

	// Compares object addresses, so references of different static types or modes to the same
	// object compare equal.
	template<typename OtherType, ESPMode OtherMode>
	FORCEINLINE bool operator==(const TSharedRef<OtherType, OtherMode>& Other) const
	{
		return Ptr.get() == &Other.Get();
	}

private:
	// This private constructor is reached through FAccess and the friend classes. The check runs
	// after the move, on the stored pointer.
	explicit TSharedRef(std::shared_ptr<ObjectType> InPtr) : Ptr(MoveTemp(InPtr)) { check(Ptr != nullptr); }

	std::shared_ptr<ObjectType> Ptr;
};

template<typename ObjectType, ESPMode Mode>
class TSharedPtr
{
	template<typename, ESPMode>
	friend class TSharedRef;
	template<typename, ESPMode>
	friend class TSharedPtr;
	template<typename, ESPMode>
	friend class TWeakPtr;
	friend struct SharedPointerInternals::FAccess;

public:
	using ElementType = ObjectType;

	TSharedPtr() = default;
	TSharedPtr(std::nullptr_t) {}

	// The constructor is explicit so that a raw pointer is never silently taken into ownership.
	template<typename OtherType>
	requires std::is_convertible_v<OtherType*, ObjectType*>
	explicit TSharedPtr(OtherType* InObject) : Ptr(InObject) {}

	// The proxy conversion is implicit, which allows TSharedPtr<T> P = MakeShareable(new T).
	template<typename OtherType, typename DeleterType>
	requires std::is_convertible_v<OtherType*, ObjectType*>
	TSharedPtr(SharedPointerInternals::TRawPtrProxy<OtherType, DeleterType>&& Proxy)
		: Ptr(Proxy.Object, MoveTemp(Proxy.Deleter))
	{
	}

	template<typename OtherType>
	requires std::is_convertible_v<OtherType*, ObjectType*> TSharedPtr(const TSharedPtr<OtherType, Mode>& Other)
		: Ptr(Other.Ptr)
	{
	}

	// Moving leaves Other null without touching the count.
	template<typename OtherType>
	requires std::is_convertible_v<OtherType*, ObjectType*> TSharedPtr(TSharedPtr<OtherType, Mode>&& Other)
		: Ptr(MoveTemp(Other.Ptr))
	{
	}

	template<typename OtherType>
	requires std::is_convertible_v<OtherType*, ObjectType*> TSharedPtr(const TSharedRef<OtherType, Mode>& Other)
		: Ptr(Other.Ptr)
	{
	}

	TSharedPtr(const TSharedPtr&) = default;
	TSharedPtr(TSharedPtr&&) = default;
	TSharedPtr& operator=(const TSharedPtr&) = default;
	TSharedPtr& operator=(TSharedPtr&&) = default;

	TSharedPtr& operator=(std::nullptr_t)
	{
		Reset();
		return *this;
	}

	template<typename OtherType, typename DeleterType>
	TSharedPtr& operator=(SharedPointerInternals::TRawPtrProxy<OtherType, DeleterType>&& Proxy)
	{
		// Any previously held object is released, and it is destroyed if this was its last owner.
		Ptr = std::shared_ptr<ObjectType>(Proxy.Object, MoveTemp(Proxy.Deleter));
		return *this;
	}

	// Fails a check when null.
	FORCEINLINE TSharedRef<ObjectType, Mode> ToSharedRef() const
	{
		// The check gives a clearer message before TSharedRef's own non-null check is reached.
		checkf(IsValid(), TEXT("ToSharedRef called on a null shared pointer"));
		return TSharedRef<ObjectType, Mode>(Ptr);
	}
	FORCEINLINE TWeakPtr<ObjectType, Mode> ToWeakPtr() const { return TWeakPtr<ObjectType, Mode>(*this); }

	// Get returns null for an empty pointer without a check, whereas operator* and operator-> fail
	// a check.
	FORCEINLINE ObjectType* Get() const { return Ptr.get(); }
	FORCEINLINE bool IsValid() const { return Ptr != nullptr; }
	FORCEINLINE explicit operator bool() const { return Ptr != nullptr; }
	FORCEINLINE ObjectType& operator*() const
	{
		check(IsValid());
		return *Ptr;
	}
	FORCEINLINE ObjectType* operator->() const
	{
		check(IsValid());
		return Ptr.get();
	}
	FORCEINLINE void Reset() { Ptr.reset(); }
	// Returns 0 for an empty pointer, because an empty std::shared_ptr reports a use count of 0.
	FORCEINLINE int32 GetSharedReferenceCount() const { return (int32)Ptr.use_count(); }
	FORCEINLINE bool IsUnique() const { return Ptr.use_count() == 1; }

	template<typename OtherType, ESPMode OtherMode>
	FORCEINLINE bool operator==(const TSharedPtr<OtherType, OtherMode>& Other) const
	{
		return Ptr.get() == Other.Get();
	}
	template<typename OtherType, ESPMode OtherMode>
	FORCEINLINE bool operator==(const TSharedRef<OtherType, OtherMode>& Other) const
	{
		return Ptr.get() == &Other.Get();
	}
	// Comparing against nullptr tests emptiness, the same as !IsValid().
	FORCEINLINE bool operator==(std::nullptr_t) const { return Ptr == nullptr; }

private:
	explicit TSharedPtr(std::shared_ptr<ObjectType> InPtr) : Ptr(MoveTemp(InPtr)) {}

	std::shared_ptr<ObjectType> Ptr;
};

// TWeakPtr observes the object without keeping it alive; Pin is the way to use it.
template<typename ObjectType, ESPMode Mode>
class TWeakPtr
{
	template<typename, ESPMode>
	friend class TWeakPtr;

public:
	using ElementType = ObjectType;

	TWeakPtr() = default;
	TWeakPtr(std::nullptr_t) {}

	template<typename OtherType>
	requires std::is_convertible_v<OtherType*, ObjectType*> TWeakPtr(const TSharedRef<OtherType, Mode>& Ref)
		: Ptr(SharedPointerInternals::FAccess::GetStd(Ref))
	{
	}

	template<typename OtherType>
	requires std::is_convertible_v<OtherType*, ObjectType*> TWeakPtr(const TSharedPtr<OtherType, Mode>& Shared)
		: Ptr(SharedPointerInternals::FAccess::GetStd(Shared))
	{
	}

	template<typename OtherType>
	requires std::is_convertible_v<OtherType*, ObjectType*> TWeakPtr(const TWeakPtr<OtherType, Mode>& Other)
		: Ptr(Other.Ptr)
	{
	}

	TWeakPtr(const TWeakPtr&) = default;
	TWeakPtr(TWeakPtr&&) = default;
	TWeakPtr& operator=(const TWeakPtr&) = default;
	TWeakPtr& operator=(TWeakPtr&&) = default;
	TWeakPtr& operator=(std::nullptr_t)
	{
		Reset();
		return *this;
	}

	// A strong pointer to the object, null once it is gone.
	FORCEINLINE TSharedPtr<ObjectType, Mode> Pin() const { return TSharedPtr<ObjectType, Mode>(Ptr.lock()); }
	// On another thread the object can die right after IsValid returns true, so only a non-null
	// result from Pin guarantees that the object is usable.
	FORCEINLINE bool IsValid() const { return !Ptr.expired(); }
	FORCEINLINE void Reset() { Ptr.reset(); }
	// Pins first, so an expired pointer compares equal only to nullptr.
	FORCEINLINE bool HasSameObject(const void* InOtherPtr) const { return Pin().Get() == InOtherPtr; }

	template<typename OtherType, ESPMode OtherMode>
	FORCEINLINE bool operator==(const TWeakPtr<OtherType, OtherMode>& Other) const
	{
		// Owner-based comparison treats two weak pointers as equal when they share a control
		// block, even after the object has died. Two empty weak pointers are also equal.
		return !Ptr.owner_before(Other.Ptr) && !Other.Ptr.owner_before(Ptr);
	}

	// Hashes the pinned address. Once the object is gone, the hash equals that of a null pointer.
	friend uint32 GetTypeHash(const TWeakPtr& WeakPtr) { return GetTypeHash(WeakPtr.Pin().Get()); }

private:
	template<typename, ESPMode>
	friend class TSharedPtr;

	std::weak_ptr<ObjectType> Ptr;
};

// Lets an object owned by shared pointers hand out more references to itself.
template<typename ObjectType, ESPMode Mode>
class TSharedFromThis : public std::enable_shared_from_this<ObjectType>
{
public:
	// The lock returns null when no shared pointer owns the object, for example inside its
	// constructor or after the last owner has released it.
	TSharedRef<ObjectType, Mode> AsShared()
	{
		std::shared_ptr<ObjectType> Shared = this->weak_from_this().lock();
		checkf(Shared != nullptr, TEXT("AsShared called on an object that no shared pointer owns"));
		return TSharedRef<ObjectType, Mode>(MoveTemp(Shared));
	}

	TSharedRef<const ObjectType, Mode> AsShared() const
	{
		std::shared_ptr<const ObjectType> Shared = this->weak_from_this().lock();
		checkf(Shared != nullptr, TEXT("AsShared called on an object that no shared pointer owns"));
		return TSharedRef<const ObjectType, Mode>(MoveTemp(Shared));
	}

	// AsWeak has no check and returns an empty weak pointer when no owner exists.
	TWeakPtr<ObjectType, Mode> AsWeak()
	{
		return TWeakPtr<ObjectType, Mode>(
			SharedPointerInternals::FAccess::MakePtr<ObjectType, Mode>(AsSharedIfAlive()));
	}

	bool DoesSharedInstanceExist() const { return !this->weak_from_this().expired(); }

protected:
	TSharedFromThis() = default;
	// Copying builds a fresh base, so a copied object does not inherit the original's owner link.
	// Assignment likewise keeps this object's own link.
	TSharedFromThis(const TSharedFromThis&) : std::enable_shared_from_this<ObjectType>() {}
	TSharedFromThis& operator=(const TSharedFromThis&) { return *this; }

	// SharedThis casts the base AsShared result down to the caller's type. For example, inside
	// FDerived deriving from TSharedFromThis<FBase>, SharedThis(this) yields TSharedRef<FDerived>.
	template<typename OtherType>
	static TSharedRef<OtherType, Mode> SharedThis(OtherType* ThisPtr)
	{
		return StaticCastSharedRef<OtherType>(ThisPtr->AsShared());
	}

private:
	std::shared_ptr<ObjectType> AsSharedIfAlive() { return this->weak_from_this().lock(); }
};

// The result shares the source's count. A static cast performs no runtime type check.
template<typename CastToType, typename CastFromType, ESPMode Mode>
FORCEINLINE TSharedRef<CastToType, Mode> StaticCastSharedRef(const TSharedRef<CastFromType, Mode>& InSharedRef)
{
	using SharedPointerInternals::FAccess;
	return FAccess::MakeRef<CastToType, Mode>(std::static_pointer_cast<CastToType>(FAccess::GetStd(InSharedRef)));
}

template<typename CastToType, typename CastFromType, ESPMode Mode>
FORCEINLINE TSharedPtr<CastToType, Mode> StaticCastSharedPtr(const TSharedPtr<CastFromType, Mode>& InSharedPtr)
{
	using SharedPointerInternals::FAccess;
	return FAccess::MakePtr<CastToType, Mode>(std::static_pointer_cast<CastToType>(FAccess::GetStd(InSharedPtr)));
}

// Adds or removes const while still sharing ownership with the source.
template<typename CastToType, typename CastFromType, ESPMode Mode>
FORCEINLINE TSharedRef<CastToType, Mode> ConstCastSharedRef(const TSharedRef<CastFromType, Mode>& InSharedRef)
{
	using SharedPointerInternals::FAccess;
	return FAccess::MakeRef<CastToType, Mode>(std::const_pointer_cast<CastToType>(FAccess::GetStd(InSharedRef)));
}

template<typename CastToType, typename CastFromType, ESPMode Mode>
FORCEINLINE TSharedPtr<CastToType, Mode> ConstCastSharedPtr(const TSharedPtr<CastFromType, Mode>& InSharedPtr)
{
	using SharedPointerInternals::FAccess;
	return FAccess::MakePtr<CastToType, Mode>(std::const_pointer_cast<CastToType>(FAccess::GetStd(InSharedPtr)));
}

// Pins the source first, so an expired input yields an empty weak pointer.
template<typename CastToType, typename CastFromType, ESPMode Mode>
FORCEINLINE TWeakPtr<CastToType, Mode> StaticCastWeakPtr(const TWeakPtr<CastFromType, Mode>& InWeakPtr)
{
	return TWeakPtr<CastToType, Mode>(StaticCastSharedPtr<CastToType>(InWeakPtr.Pin()));
}

// Hashes by object address, the same as a TSharedPtr to that object, so both forms hash alike.
template<typename ObjectType, ESPMode Mode>
FORCEINLINE uint32 GetTypeHash(const TSharedRef<ObjectType, Mode>& Ref)
{
	return GetTypeHash(&Ref.Get());
}

template<typename ObjectType, ESPMode Mode>
FORCEINLINE uint32 GetTypeHash(const TSharedPtr<ObjectType, Mode>& Ptr)
{
	return GetTypeHash(Ptr.Get());
}

// The object is created with new and handed over through a proxy, so the count block is allocated
// separately from the object. The mode is always ThreadSafe.
template<typename ObjectType, typename... ArgTypes>
FORCEINLINE TSharedRef<ObjectType, ESPMode::ThreadSafe> MakeShared(ArgTypes&&... Args)
{
	return TSharedRef<ObjectType, ESPMode::ThreadSafe>(
		SharedPointerInternals::TRawPtrProxy<ObjectType>(new ObjectType(Forward<ArgTypes>(Args)...)));
}

// Ownership begins only when the returned proxy is converted into a TSharedPtr or TSharedRef.
template<typename ObjectType>
FORCEINLINE SharedPointerInternals::TRawPtrProxy<ObjectType> MakeShareable(ObjectType* InObject)
{
	return SharedPointerInternals::TRawPtrProxy<ObjectType>(InObject);
}

// The deleter is decayed and stored by value in the proxy, and then moved into the shared pointer.
template<typename ObjectType, typename DeleterType>
FORCEINLINE SharedPointerInternals::TRawPtrProxy<ObjectType, std::decay_t<DeleterType>>
MakeShareable(ObjectType* InObject, DeleterType&& InDeleter)
{
	return SharedPointerInternals::TRawPtrProxy<ObjectType, std::decay_t<DeleterType>>(InObject,
																					   Forward<DeleterType>(InDeleter));
}
