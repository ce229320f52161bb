// Everyday template helpers: MoveTemp, Forward, Swap, ARRAY_COUNT, alignment and guards.

#pragma once

#include "CoreTypes.h"
#include "Templates/UnrealTypeTraits.h"

#include <type_traits>
#include <utility>

// Casts to an rvalue. Refuses rvalues and const objects, where a move would silently be a copy.
template<typename T>
FORCEINLINE constexpr std::remove_reference_t<T>&& MoveTemp(T&& Obj) noexcept
{
	using CastType = std::remove_reference_t<T>;
	static_assert(std::is_lvalue_reference_v<T>, "MoveTemp called on an rvalue");
	static_assert(!std::is_const_v<CastType>, "MoveTemp called on a const object");
	return static_cast<CastType&&>(Obj);
}

// Like MoveTemp, but accepts anything (a const object is then copied).
template<typename T>
FORCEINLINE constexpr std::remove_reference_t<T>&& MoveTempIfPossible(T&& Obj) noexcept
{
	return static_cast<std::remove_reference_t<T>&&>(Obj);
}

template<typename T>
FORCEINLINE constexpr T&& Forward(std::remove_reference_t<T>& Obj) noexcept
{
	return static_cast<T&&>(Obj);
}

template<typename T>
FORCEINLINE constexpr T&& Forward(std::remove_reference_t<T>&& Obj) noexcept
{
	return static_cast<T&&>(Obj);
}

// A copy of an lvalue as an rvalue, for calling functions that take their argument by rvalue.
template<typename T>
FORCEINLINE T CopyTemp(T& Val)
{
	return const_cast<const T&>(Val);
}

template<typename T>
FORCEINLINE T CopyTemp(const T& Val)
{
	return Val;
}

template<typename T>
FORCEINLINE T&& CopyTemp(T&& Val)
{
	return MoveTemp(Val);
}

template<typename T>
FORCEINLINE constexpr void Swap(T& A, T& B)
{
	T Temp = MoveTempIfPossible(A);
	A = MoveTempIfPossible(B);
	B = MoveTempIfPossible(Temp);
}

template<typename T, typename ArgType = T>
FORCEINLINE constexpr T Exchange(T& A, ArgType&& B)
{
	T Old = MoveTempIfPossible(A);
	A = Forward<ArgType>(B);
	return Old;
}

template<typename T, uint32 N>
char (&UE_ArrayCountHelper(const T (&)[N]))[N + 1];

#define UE_ARRAY_COUNT(Array) (sizeof(UE_ArrayCountHelper(Array)) - 1)
#define ARRAY_COUNT(Array) UE_ARRAY_COUNT(Array)

#define STRUCT_OFFSET(Struct, Member) offsetof(Struct, Member)

template<typename T>
FORCEINLINE constexpr T Align(T Val, uint64 Alignment)
{
	return (T)(((uint64)Val + Alignment - 1) & ~(Alignment - 1));
}

template<typename T>
FORCEINLINE constexpr T AlignDown(T Val, uint64 Alignment)
{
	return (T)(((uint64)Val) & ~(Alignment - 1));
}

template<typename T>
FORCEINLINE constexpr bool IsAligned(T Val, uint64 Alignment)
{
	return !((uint64)Val & (Alignment - 1));
}

// Sets a variable for the lifetime of the guard and restores the old value on destruction.
template<typename RefType, typename AssignedType = RefType>
struct TGuardValue
{
	TGuardValue(RefType& ReferenceValue, const AssignedType& NewValue)
		: RefValue(ReferenceValue), OldValue(ReferenceValue)
	{
		RefValue = NewValue;
	}
	~TGuardValue() { RefValue = OldValue; }
	TGuardValue(const TGuardValue&) = delete;
	TGuardValue& operator=(const TGuardValue&) = delete;

	const AssignedType& GetOriginalValue() const { return OldValue; }

private:
	RefType& RefValue;
	AssignedType OldValue;
};

// Derive from this to forbid copying.
class FNoncopyable
{
protected:
	FNoncopyable() = default;
	~FNoncopyable() = default;

private:
	FNoncopyable(const FNoncopyable&) = delete;
	FNoncopyable& operator=(const FNoncopyable&) = delete;
};

// The address of an object even if it overloads operator&.
template<typename T>
FORCEINLINE T* AddressOf(T& Obj)
{
	return std::addressof(Obj);
}

template<typename T>
FORCEINLINE constexpr std::underlying_type_t<T> ToUnderlying(T Value)
{
	return static_cast<std::underlying_type_t<T>>(Value);
}
