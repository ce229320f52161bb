// The engine's type traits, as thin names over the standard library's.

#pragma once

#include "CoreTypes.h"

#include <type_traits>

// The primary template has no Type member. Naming TEnableIf<false, X>::Type is therefore a
// substitution failure, which removes the overload that uses it.
template<bool Predicate, typename Result = void>
struct TEnableIf
{
};

// Type exists only when Predicate is true, and it defaults to void.
template<typename Result>
struct TEnableIf<true, Result>
{
	using Type = Result;
};

template<typename T>
struct TRemoveReference
{
	using Type = std::remove_reference_t<T>;
};

template<typename T>
struct TRemoveCV
{
	using Type = std::remove_cv_t<T>;
};

template<typename T>
struct TRemovePointer
{
	using Type = std::remove_pointer_t<T>;
};

template<typename T>
struct TDecay
{
	using Type = std::decay_t<T>;
};

// Result is TrueClass when bCondition holds and FalseClass otherwise. Both types must be named,
// but only one is chosen.
template<bool bCondition, typename TrueClass, typename FalseClass>
struct TChooseClass
{
	using Result = std::conditional_t<bCondition, TrueClass, FalseClass>;
};

template<typename A, typename B>
struct TIsSame
{
	static constexpr bool Value = std::is_same_v<A, B>;
};

// Another name for TIsSame, whose Value it inherits.
template<typename A, typename B>
struct TAreTypesEqual : TIsSame<A, B>
{
};

// The same-type test makes Value true for non-class types as well. For example,
// TIsDerivedFrom<int, int>::Value is true even though int has no base. IsDerived always equals
// Value.
template<typename DerivedType, typename BaseType>
struct TIsDerivedFrom
{
	static constexpr bool Value = std::is_base_of_v<BaseType, DerivedType> || std::is_same_v<BaseType, DerivedType>;
	static constexpr bool IsDerived = Value;
};

// A derived-to-base conversion counts only when the base is public and unambiguous, because it is
// tested as a pointer conversion.
template<typename From, typename To>
struct TPointerIsConvertibleFromTo
{
	static constexpr bool Value = std::is_convertible_v<From*, To*>;
};

// POD here means both trivial and standard-layout. A trivial class whose members have mixed access
// control gives false.
template<typename T>
struct TIsPODType
{
	static constexpr bool Value = std::is_trivial_v<T> && std::is_standard_layout_v<T>;
};

template<typename T>
struct TIsArithmetic
{
	static constexpr bool Value = std::is_arithmetic_v<T>;
};

template<typename T>
struct TIsIntegral
{
	static constexpr bool Value = std::is_integral_v<T>;
};

template<typename T>
struct TIsFloatingPoint
{
	static constexpr bool Value = std::is_floating_point_v<T>;
};

template<typename T>
struct TIsSigned
{
	static constexpr bool Value = std::is_signed_v<T>;
};

// cv-qualifiers are stripped first, so a const pointer such as int* const still counts as a
// pointer.
template<typename T>
struct TIsPointer
{
	static constexpr bool Value = std::is_pointer_v<std::remove_cv_t<T>>;
};

template<typename T>
struct TIsEnum
{
	static constexpr bool Value = std::is_enum_v<T>;
};

template<typename T>
struct TIsClass
{
	static constexpr bool Value = std::is_class_v<T>;
};

template<typename T>
struct TIsConst
{
	static constexpr bool Value = std::is_const_v<T>;
};

template<typename T>
struct TIsFunction
{
	static constexpr bool Value = std::is_function_v<T>;
};

template<typename T>
struct TIsLValueReferenceType
{
	static constexpr bool Value = std::is_lvalue_reference_v<T>;
};

template<typename T>
struct TIsRValueReferenceType
{
	static constexpr bool Value = std::is_rvalue_reference_v<T>;
};

template<typename T>
struct TIsTriviallyDestructible
{
	static constexpr bool Value = std::is_trivially_destructible_v<T>;
};

template<typename T>
struct TIsTriviallyCopyConstructible
{
	static constexpr bool Value = std::is_trivially_copy_constructible_v<T>;
};

template<typename T>
struct TIsTrivial
{
	static constexpr bool Value = std::is_trivial_v<T>;
};

// Types whose all-zero bit pattern is a valid default value.
template<typename T>
struct TIsZeroConstructType
{
	// Only arithmetic, enum and pointer types qualify. Any class type gives false, even one whose
	// members would all qualify.
	static constexpr bool Value = std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_pointer_v<T>;
};

// A fold over each type's Value. With no types at all, TAnd is true and TOr is false.
template<typename... Types>
struct TAnd
{
	static constexpr bool Value = (Types::Value && ...);
};

template<typename... Types>
struct TOr
{
	static constexpr bool Value = (Types::Value || ...);
};

// Negating Value lets traits compose, for example TAnd<TIsPointer<T>, TNot<TIsConst<T>>>.
template<typename Type>
struct TNot
{
	static constexpr bool Value = !Type::Value;
};

// Exact type match, so cv-qualified character types do not count: TIsCharType<const
// ANSICHAR>::Value is false.
template<typename T>
struct TIsCharType
{
	static constexpr bool Value = std::is_same_v<T, ANSICHAR> || std::is_same_v<T, WIDECHAR> ||
								  std::is_same_v<T, UTF16CHAR> || std::is_same_v<T, UTF32CHAR>;
};

// How a type is best passed as a parameter: by value for small trivial types, by reference otherwise.
template<typename T>
struct TCallTraits
{
	using ValueType = T;
	using Reference = T&;
	using ConstReference = const T&;
	using ParamType =
		std::conditional_t<std::is_arithmetic_v<T> || std::is_pointer_v<T> || std::is_enum_v<T>, const T, const T&>;
	using ConstPointerType = ParamType;
};

// For pointers, ParamType passes the pointer itself by value as T* const, and ConstPointerType
// points to const T. In the primary template, ConstPointerType is simply ParamType.
template<typename T>
struct TCallTraits<T*>
{
	using ValueType = T*;
	using Reference = T*&;
	using ConstReference = T* const&;
	using ParamType = T* const;
	using ConstPointerType = const T*;
};

// Both aliases are read from TCallTraits. For example, ConstInitType is const int for int but
// const FString& for FString.
template<typename T>
struct TTypeTraits
{
	using ConstInitType = typename TCallTraits<T>::ParamType;
	using ConstPointerType = typename TCallTraits<T>::ConstPointerType;
};
