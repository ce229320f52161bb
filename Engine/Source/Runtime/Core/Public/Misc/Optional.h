// TOptional: a value that may be unset.

#pragma once

#include "CoreTypes.h"
#include "Misc/AssertionMacros.h"
#include "Templates/TypeHash.h"
#include "Templates/UnrealTemplate.h"

#include <optional>
#include <type_traits>

// FNullOpt's only constructor is explicit and takes an int, so empty braces cannot build one; an
// assignment like Opt = {} therefore never picks operator=(FNullOpt).
struct FNullOpt
{
	explicit constexpr FNullOpt(int) {}
};

// Being inline constexpr, NullOpt is one shared constant across every translation unit that
// includes this header.
inline constexpr FNullOpt NullOpt{0};

// All state lives in the wrapped std::optional, so set, unset, copy and move follow
// std::optional's rules.
template<typename OptionalType>
class TOptional
{
public:
	using ElementType = OptionalType;

	TOptional() = default;
	// This constructor is not explicit, so NullOpt can be passed wherever a TOptional is expected
	// and gives an unset one.
	TOptional(FNullOpt) {}
	TOptional(const OptionalType& InValue) : Value(InValue) {}
	TOptional(OptionalType&& InValue) : Value(MoveTemp(InValue)) {}
	// The EInPlace tag builds the value directly inside Value from Args, with no temporary to copy
	// or move.
	template<typename... ArgTypes>
	explicit TOptional(EInPlace, ArgTypes&&... Args) : Value(std::in_place, Forward<ArgTypes>(Args)...)
	{
	}

	// If a value is already set, it is assigned into; otherwise one is constructed, as
	// std::optional does.
	TOptional& operator=(const OptionalType& InValue)
	{
		Value = InValue;
		return *this;
	}
	TOptional& operator=(OptionalType&& InValue)
	{
		Value = MoveTemp(InValue);
		return *this;
	}
	TOptional& operator=(FNullOpt)
	{
		Reset();
		return *this;
	}

	// Any current value is destroyed before the new one is built from Args; the returned reference
	// is to the new value.
	template<typename... ArgTypes>
	OptionalType& Emplace(ArgTypes&&... Args)
	{
		return Value.emplace(Forward<ArgTypes>(Args)...);
	}

	FORCEINLINE void Reset() { Value.reset(); }
	FORCEINLINE bool IsSet() const { return Value.has_value(); }
	FORCEINLINE explicit operator bool() const { return Value.has_value(); }

	// operator-> and operator* both go through GetValue, so they share its unset check.
	FORCEINLINE OptionalType& GetValue()
	{
		checkf(IsSet(), TEXT("It is an error to call GetValue() on an unset TOptional"));
		return *Value;
	}
	FORCEINLINE const OptionalType& GetValue() const
	{
		checkf(IsSet(), TEXT("It is an error to call GetValue() on an unset TOptional"));
		return *Value;
	}
	FORCEINLINE OptionalType* operator->() { return &GetValue(); }
	FORCEINLINE const OptionalType* operator->() const { return &GetValue(); }
	FORCEINLINE OptionalType& operator*() { return GetValue(); }
	FORCEINLINE const OptionalType& operator*() const { return GetValue(); }

	// The value, or DefaultValue when unset.
	FORCEINLINE const OptionalType& Get(const OptionalType& DefaultValue) const
	{
		return IsSet() ? *Value : DefaultValue;
	}
	// Unlike GetValue, these never check: an unset optional simply yields nullptr.
	FORCEINLINE OptionalType* GetPtrOrNull() { return IsSet() ? &*Value : nullptr; }
	FORCEINLINE const OptionalType* GetPtrOrNull() const { return IsSet() ? &*Value : nullptr; }

	// Two unset optionals are equal, a set and an unset one are not, and two set ones compare
	// their values with ==.
	friend bool operator==(const TOptional& A, const TOptional& B) { return A.Value == B.Value; }
	friend bool operator!=(const TOptional& A, const TOptional& B) { return !(A == B); }

	// An unset optional hashes to 0, which can collide with a set value whose own hash is 0.
	friend uint32 GetTypeHash(const TOptional& Optional) { return Optional.IsSet() ? GetTypeHash(*Optional.Value) : 0; }

private:
	std::optional<OptionalType> Value;
};

// Because T is decayed, passing a const FString& gives TOptional<FString>, and a TCHAR array gives
// a TOptional of a pointer.
template<typename T>
FORCEINLINE TOptional<std::decay_t<T>> MakeOptional(T&& Value)
{
	return TOptional<std::decay_t<T>>(Forward<T>(Value));
}
