// TTuple: a fixed list of values of possibly different types. A two-element tuple (TPair) names its
// members Key and Value, which is what map iteration yields.

#pragma once

#include "CoreTypes.h"
#include "Templates/TypeHash.h"
#include "Templates/UnrealTemplate.h"

#include <cstddef>
#include <tuple>
#include <type_traits>
#include <utility>

template<typename... Types>
struct TTuple;

namespace UE::Core::Private::Tuple
{
// One base per element. The Index argument keeps the bases distinct when types repeat: TTuple<int,
// int> derives from TTupleElementStorage<0, int> and TTupleElementStorage<1, int>.
template<size_t Index, typename T>
struct TTupleElementStorage
{
	T Value;

	// Value-initialization means that default-constructed numeric elements start at zero.
	TTupleElementStorage() : Value() {}
	template<typename ArgType>
	explicit TTupleElementStorage(ArgType&& Arg) : Value(std::forward<ArgType>(Arg))
	{
	}
};

template<typename Indices, typename... Types>
struct TTupleStorage;

// The std::in_place_t tag stops the variadic constructor from competing with copy or move
// construction.
template<size_t... Indices, typename... Types>
struct TTupleStorage<std::index_sequence<Indices...>, Types...> : TTupleElementStorage<Indices, Types>...
{
	TTupleStorage() = default;
	template<typename... ArgTypes>
	explicit TTupleStorage(std::in_place_t, ArgTypes&&... Args)
		: TTupleElementStorage<Indices, Types>(std::forward<ArgTypes>(Args))...
	{
	}
};

// Picks the Nth type by borrowing std::tuple_element.
template<size_t Index, typename... Types>
using TTypeAt = std::tuple_element_t<Index, std::tuple<Types...>>;
} // namespace UE::Core::Private::Tuple

// This general form serves every element count except two, which has its own specialization below.
template<typename... Types>
struct TTuple : UE::Core::Private::Tuple::TTupleStorage<std::index_sequence_for<Types...>, Types...>
{
private:
	using Super = UE::Core::Private::Tuple::TTupleStorage<std::index_sequence_for<Types...>, Types...>;

	// TStorage names the base that holds element Index. A static_cast to it selects that element.
	template<size_t Index>
	using TStorage =
		UE::Core::Private::Tuple::TTupleElementStorage<Index, UE::Core::Private::Tuple::TTypeAt<Index, Types...>>;

public:
	TTuple() = default;

	// The counts must match and be nonzero, so an empty tuple uses the default constructor. Each
	// element must be constructible from its argument.
	template<typename... ArgTypes>
	requires(sizeof...(ArgTypes) == sizeof...(Types) && sizeof...(Types) > 0 &&
			 (std::is_constructible_v<Types, ArgTypes&&> && ...)) TTuple(ArgTypes&&... Args)
		: Super(std::in_place, std::forward<ArgTypes>(Args)...)
	{
	}

	// Assignment between tuples of different element types goes element by element. Same-type
	// assignment uses the implicit operator.
	template<typename... OtherTypes>
	requires(sizeof...(OtherTypes) == sizeof...(Types) && !std::is_same_v<TTuple, TTuple<OtherTypes...>>) TTuple&
	operator=(const TTuple<OtherTypes...>& Other)
	{
		AssignFrom(Other, std::index_sequence_for<Types...>());
		return *this;
	}

	template<size_t Index>
	FORCEINLINE decltype(auto) Get() &
	{
		// The parentheses make decltype(auto) yield a reference to the element instead of a copy.
		return (static_cast<TStorage<Index>&>(*this).Value);
	}
	template<size_t Index>
	FORCEINLINE decltype(auto) Get() const&
	{
		return (static_cast<const TStorage<Index>&>(*this).Value);
	}
	template<size_t Index>
	FORCEINLINE decltype(auto) Get() &&
	{
		// Forwarding as the element type moves out value elements and returns reference elements
		// as references.
		return std::forward<UE::Core::Private::Tuple::TTypeAt<Index, Types...>>(
			static_cast<TStorage<Index>&>(*this).Value);
	}

	// Calls Func with Args followed by the tuple's elements.
	template<typename FuncType, typename... ArgTypes>
	decltype(auto) ApplyAfter(FuncType&& Func, ArgTypes&&... Args) const
	{
		return ApplyAfterImpl(std::forward<FuncType>(Func), std::index_sequence_for<Types...>(),
							  std::forward<ArgTypes>(Args)...);
	}

	// Calls Func with the tuple's elements followed by Args.
	template<typename FuncType, typename... ArgTypes>
	decltype(auto) ApplyBefore(FuncType&& Func, ArgTypes&&... Args) const
	{
		return ApplyBeforeImpl(std::forward<FuncType>(Func), std::index_sequence_for<Types...>(),
							   std::forward<ArgTypes>(Args)...);
	}

	friend bool operator==(const TTuple& A, const TTuple& B)
	{
		return EqualImpl(A, B, std::index_sequence_for<Types...>());
	}
	friend bool operator!=(const TTuple& A, const TTuple& B) { return !(A == B); }

private:
	// The comma fold assigns the elements in index order.
	template<typename OtherTuple, size_t... Indices>
	void AssignFrom(const OtherTuple& Other, std::index_sequence<Indices...>)
	{
		((Get<Indices>() = Other.template Get<Indices>()), ...);
	}

	template<typename FuncType, size_t... Indices, typename... ArgTypes>
	decltype(auto) ApplyAfterImpl(FuncType&& Func, std::index_sequence<Indices...>, ArgTypes&&... Args) const
	{
		return std::forward<FuncType>(Func)(std::forward<ArgTypes>(Args)..., Get<Indices>()...);
	}

	template<typename FuncType, size_t... Indices, typename... ArgTypes>
	decltype(auto) ApplyBeforeImpl(FuncType&& Func, std::index_sequence<Indices...>, ArgTypes&&... Args) const
	{
		return std::forward<FuncType>(Func)(Get<Indices>()..., std::forward<ArgTypes>(Args)...);
	}

	template<size_t... Indices>
	static bool EqualImpl(const TTuple& A, const TTuple& B, std::index_sequence<Indices...>)
	{
		// The && fold stops at the first unequal element.
		return ((A.template Get<Indices>() == B.template Get<Indices>()) && ...);
	}
};

// The two-element form stores named Key and Value members instead of base classes but offers the
// same Get and Apply interface.
template<typename KeyType, typename ValueType>
struct TTuple<KeyType, ValueType>
{
	KeyType Key;
	ValueType Value;

	TTuple() : Key(), Value() {}

	// Both arguments are required; this specialization has no one-argument constructor.
	template<typename KeyArgType, typename ValueArgType>
	requires(std::is_constructible_v<KeyType, KeyArgType&&>&& std::is_constructible_v<ValueType, ValueArgType&&>)
		TTuple(KeyArgType&& InKey, ValueArgType&& InValue)
		: Key(std::forward<KeyArgType>(InKey)), Value(std::forward<ValueArgType>(InValue))
	{
	}

	template<typename OtherKeyType, typename OtherValueType>
	requires(!std::is_same_v<TTuple, TTuple<OtherKeyType, OtherValueType>> &&
			 std::is_constructible_v<KeyType, const OtherKeyType&> &&
			 std::is_constructible_v<ValueType, const OtherValueType&>)
		TTuple(const TTuple<OtherKeyType, OtherValueType>& Other)
		: Key(Other.Key), Value(Other.Value)
	{
	}

	TTuple(const TTuple&) = default;
	TTuple(TTuple&&) = default;
	TTuple& operator=(const TTuple&) = default;
	TTuple& operator=(TTuple&&) = default;

	template<typename OtherKeyType, typename OtherValueType>
	requires(!std::is_same_v<TTuple, TTuple<OtherKeyType, OtherValueType>>) TTuple&
	operator=(const TTuple<OtherKeyType, OtherValueType>& Other)
	{
		Key = Other.Key;
		Value = Other.Value;
		return *this;
	}

	template<size_t Index>
	FORCEINLINE decltype(auto) Get() &
	{
		static_assert(Index < 2, "Tuple index out of range");
		if constexpr (Index == 0)
		{
			return (Key);
		}
		else
		{
			return (Value);
		}
	}
	template<size_t Index>
	FORCEINLINE decltype(auto) Get() const&
	{
		static_assert(Index < 2, "Tuple index out of range");
		if constexpr (Index == 0)
		{
			return (Key);
		}
		else
		{
			return (Value);
		}
	}
	template<size_t Index>
	FORCEINLINE decltype(auto) Get() &&
	{
		static_assert(Index < 2, "Tuple index out of range");
		if constexpr (Index == 0)
		{
			return std::forward<KeyType>(Key);
		}
		else
		{
			return std::forward<ValueType>(Value);
		}
	}

	template<typename FuncType, typename... ArgTypes>
	decltype(auto) ApplyAfter(FuncType&& Func, ArgTypes&&... Args) const
	{
		return std::forward<FuncType>(Func)(std::forward<ArgTypes>(Args)..., Key, Value);
	}

	template<typename FuncType, typename... ArgTypes>
	decltype(auto) ApplyBefore(FuncType&& Func, ArgTypes&&... Args) const
	{
		return std::forward<FuncType>(Func)(Key, Value, std::forward<ArgTypes>(Args)...);
	}

	friend bool operator==(const TTuple& A, const TTuple& B) { return A.Key == B.Key && A.Value == B.Value; }
	friend bool operator!=(const TTuple& A, const TTuple& B) { return !(A == B); }
	// Ordering is lexicographic using only operator<. Value decides only when neither key is less,
	// so (1, 9) < (2, 0) and (1, 3) < (1, 4).
	friend bool operator<(const TTuple& A, const TTuple& B)
	{
		return A.Key < B.Key || (!(B.Key < A.Key) && A.Value < B.Value);
	}
};

template<typename KeyType, typename ValueType>
using TPair = TTuple<KeyType, ValueType>;

// Decaying stores copies: references become values, and arrays become pointers.
template<typename... ArgTypes>
FORCEINLINE TTuple<std::decay_t<ArgTypes>...> MakeTuple(ArgTypes&&... Args)
{
	return TTuple<std::decay_t<ArgTypes>...>(std::forward<ArgTypes>(Args)...);
}

// The tuple holds references. For example, Tie(A, B) = MakeTuple(1, 2) writes 1 into A and 2 into
// B through the converting assignment.
template<typename... ArgTypes>
FORCEINLINE TTuple<ArgTypes&...> Tie(ArgTypes&... Args)
{
	return TTuple<ArgTypes&...>(Args...);
}

template<typename... Types>
uint32 GetTypeHash(const TTuple<Types...>& Tuple)
{
	// The hash starts from 0 and folds each element's hash in index order, so swapping elements
	// changes the hash.
	uint32 Hash = 0;
	// The generic lambda is invoked at once with the index sequence, expanding one HashCombineFast
	// per element.
	[&]<size_t... Indices>(std::index_sequence<Indices...>)
	{
		((Hash = HashCombineFast(Hash, GetTypeHash(Tuple.template Get<Indices>()))), ...);
	}
	(std::index_sequence_for<Types...>());
	return Hash;
}

// Structured bindings: auto [A, B, C] = MakeTuple(...).
template<size_t Index, typename... Types>
FORCEINLINE decltype(auto) get(TTuple<Types...>& Tuple)
{
	// An lvalue tuple yields a reference to its element.
	return Tuple.template Get<Index>();
}
template<size_t Index, typename... Types>
FORCEINLINE decltype(auto) get(const TTuple<Types...>& Tuple)
{
	return Tuple.template Get<Index>();
}
template<size_t Index, typename... Types>
FORCEINLINE decltype(auto) get(TTuple<Types...>&& Tuple)
{
	// An rvalue tuple forwards its elements, so value elements are moved out.
	return std::move(Tuple).template Get<Index>();
}

// The tuple_size and tuple_element specializations are what allow structured bindings to find get.
template<typename... Types>
struct std::tuple_size<TTuple<Types...>> : std::integral_constant<size_t, sizeof...(Types)>
{
};

template<size_t Index, typename... Types>
struct std::tuple_element<Index, TTuple<Types...>>
{
	using type = UE::Core::Private::Tuple::TTypeAt<Index, Types...>;
};
