// Default ordering predicates used by the sorting functions.

#pragma once

#include "CoreTypes.h"

#include <utility>

// TLess compares two values of the same type through operator<.
template<typename T = void>
struct TLess
{
	FORCEINLINE bool operator()(const T& A, const T& B) const { return A < B; }
};

// The void specialization deduces each side separately, so mixed types, such as a string and a
// literal, compare without first converting to a common T.
template<>
struct TLess<void>
{
	template<typename T, typename U>
	FORCEINLINE bool operator()(T&& A, U&& B) const
	{
		return std::forward<T>(A) < std::forward<U>(B);
	}
};

template<typename T = void>
struct TGreater
{
	// TGreater swaps the arguments of operator<, so types only need to define <.
	FORCEINLINE bool operator()(const T& A, const T& B) const { return B < A; }
};

template<>
struct TGreater<void>
{
	template<typename T, typename U>
	FORCEINLINE bool operator()(T&& A, U&& B) const
	{
		return std::forward<U>(B) < std::forward<T>(A);
	}
};

template<typename T = void>
struct TEqualTo
{
	FORCEINLINE bool operator()(const T& A, const T& B) const { return A == B; }
};

template<>
struct TEqualTo<void>
{
	template<typename T, typename U>
	FORCEINLINE bool operator()(T&& A, U&& B) const
	{
		return std::forward<T>(A) == std::forward<U>(B);
	}
};
