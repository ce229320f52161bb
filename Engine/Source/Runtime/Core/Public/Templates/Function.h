// Callable wrappers: TFunction (copyable, owning), TUniqueFunction (move-only, owning) and
// TFunctionRef (non-owning, for parameters).

#pragma once

#include "CoreTypes.h"
#include "Misc/AssertionMacros.h"
#include "Templates/UniquePtr.h"
#include "Templates/UnrealTemplate.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>

// The three wrappers are declared here so that TIsFunctionWrapper can specialize on them before
// their definitions appear.
template<typename FuncType>
class TFunction;
template<typename FuncType>
class TUniqueFunction;
template<typename FuncType>
class TFunctionRef;

namespace UE::Core::Private::Function
{
// TIsFunctionWrapper is true only for TFunction, TUniqueFunction and TFunctionRef. IsBound uses it
// to ask an empty wrapper whether it holds anything, instead of counting every class object as
// bound.
template<typename T>
struct TIsFunctionWrapper : std::false_type
{
};
template<typename F>
struct TIsFunctionWrapper<TFunction<F>> : std::true_type
{
};
template<typename F>
struct TIsFunctionWrapper<TUniqueFunction<F>> : std::true_type
{
};
template<typename F>
struct TIsFunctionWrapper<TFunctionRef<F>> : std::true_type
{
};

// Null function pointers and empty wrappers make an unset function.
template<typename FunctorType>
bool IsBound(const FunctorType& Functor)
{
	// Plain function pointers and member pointers are unset exactly when they compare equal to
	// nullptr.
	if constexpr (std::is_pointer_v<FunctorType> || std::is_member_pointer_v<FunctorType>)
	{
		return Functor != nullptr;
	}
	else if constexpr (TIsFunctionWrapper<FunctorType>::value)
	{
		// Wrappers report their state through their explicit operator bool, so an empty wrapper
		// passed in counts as unbound.
		return (bool)Functor;
	}
	else
	{
		// Lambdas and other class objects have no null state, so they always count as bound.
		return true;
	}
}
} // namespace UE::Core::Private::Function

template<typename Ret, typename... ParamTypes>
class TFunction<Ret(ParamTypes...)>
{
public:
	TFunction() = default;
	TFunction(std::nullptr_t) {}

	// Excluding TFunction itself lets the defaulted copy and move constructors handle
	// wrapper-to-wrapper copies. The functor must be copy constructible because the stored
	// std::function copies it whenever the TFunction is copied.
	template<typename FunctorType>
	requires(!std::is_same_v<std::decay_t<FunctorType>, TFunction> &&
			 std::is_invocable_r_v<Ret, std::decay_t<FunctorType>&, ParamTypes...> &&
			 std::is_copy_constructible_v<std::decay_t<FunctorType>>) TFunction(FunctorType&& Functor)
	{
		// An unbound input, such as a null function pointer, leaves Callable empty, so IsSet
		// returns false and a call fails the check.
		if (UE::Core::Private::Function::IsBound(Functor))
		{
			Callable = Forward<FunctorType>(Functor);
		}
	}

	TFunction(const TFunction&) = default;
	TFunction(TFunction&&) = default;
	TFunction& operator=(const TFunction&) = default;
	TFunction& operator=(TFunction&&) = default;
	TFunction& operator=(std::nullptr_t)
	{
		Reset();
		return *this;
	}

	// Parameters are taken by value and forwarded on. Calling works on a const TFunction because
	// std::function's call operator is const.
	FORCEINLINE Ret operator()(ParamTypes... Params) const
	{
		checkf(IsSet(), TEXT("Attempting to call an unbound TFunction!"));
		return Callable(Forward<ParamTypes>(Params)...);
	}

	FORCEINLINE bool IsSet() const { return (bool)Callable; }
	FORCEINLINE explicit operator bool() const { return (bool)Callable; }
	FORCEINLINE void Reset() { Callable = nullptr; }

	FORCEINLINE friend bool operator==(const TFunction& Func, std::nullptr_t) { return !Func; }

private:
	// An empty std::function is the unset state, and copying a TFunction copies the callable
	// stored here.
	std::function<Ret(ParamTypes...)> Callable;
};

template<typename Ret, typename... ParamTypes>
class TUniqueFunction<Ret(ParamTypes...)>
{
	// ICallable is the type-erased interface. Call is not const, so functors with a non-const
	// operator() can be stored. The const operator() reaches Call through the pointer, and
	// constness does not carry through a pointer.
	struct ICallable
	{
		virtual ~ICallable() = default;
		virtual Ret Call(ParamTypes... Params) = 0;
	};

	template<typename FunctorType>
	struct TCallable final : ICallable
	{
		// The decayed functor is held by value, so a bound lambda and everything it captures live
		// inside the heap object.
		FunctorType Functor;
		template<typename ArgType>
		explicit TCallable(ArgType&& InFunctor) : Functor(Forward<ArgType>(InFunctor))
		{
		}
		// std::invoke also accepts member pointers, where the first parameter supplies the object.
		Ret Call(ParamTypes... Params) override { return std::invoke(Functor, Forward<ParamTypes>(Params)...); }
	};

public:
	TUniqueFunction() = default;
	TUniqueFunction(std::nullptr_t) {}

	// Unlike TFunction, there is no copy-constructible requirement, so move-only functors such as
	// lambdas that capture a TUniquePtr are accepted.
	template<typename FunctorType>
	requires(!std::is_same_v<std::decay_t<FunctorType>, TUniqueFunction> &&
			 std::is_invocable_r_v<Ret, std::decay_t<FunctorType>&, ParamTypes...>)
		TUniqueFunction(FunctorType&& Functor)
	{
		if (UE::Core::Private::Function::IsBound(Functor))
		{
			// Each bound functor costs one heap allocation, and an unbound input allocates
			// nothing.
			Callable = MakeUnique<TCallable<std::decay_t<FunctorType>>>(Forward<FunctorType>(Functor));
		}
	}

	// A move transfers the heap object and leaves the source unset. Copying is deleted because a
	// move-only functor could not be duplicated.
	TUniqueFunction(TUniqueFunction&&) = default;
	TUniqueFunction& operator=(TUniqueFunction&&) = default;
	TUniqueFunction(const TUniqueFunction&) = delete;
	TUniqueFunction& operator=(const TUniqueFunction&) = delete;
	TUniqueFunction& operator=(std::nullptr_t)
	{
		Reset();
		return *this;
	}

	FORCEINLINE Ret operator()(ParamTypes... Params) const
	{
		checkf(IsSet(), TEXT("Attempting to call an unbound TUniqueFunction!"));
		return Callable->Call(Forward<ParamTypes>(Params)...);
	}

	FORCEINLINE bool IsSet() const { return Callable.IsValid(); }
	FORCEINLINE explicit operator bool() const { return Callable.IsValid(); }
	FORCEINLINE void Reset() { Callable.Reset(); }

	FORCEINLINE friend bool operator==(const TUniqueFunction& Func, std::nullptr_t) { return !Func; }

private:
	// A null pointer is the unset state, and the pointer alone owns the erased functor.
	TUniquePtr<ICallable> Callable;
};

// Refers to a callable owned elsewhere; it must outlive the reference, so use it for parameters.
template<typename Ret, typename... ParamTypes>
class TFunctionRef<Ret(ParamTypes...)>
{
public:
	// Object stores the functor's address even when the functor is a temporary. That temporary
	// dies at the end of the full expression, so the reference must not be kept past the call it
	// was made for.
	template<typename FunctorType>
	requires(!std::is_same_v<std::decay_t<FunctorType>, TFunctionRef> &&
			 std::is_invocable_r_v<Ret, FunctorType&, ParamTypes...>) TFunctionRef(FunctorType&& Functor)
		: Object((void*)std::addressof(Functor)), Caller(&CallFunctor<std::remove_reference_t<FunctorType>>)
	{
		// The check runs after Object and Caller are already set. A null function pointer or an
		// empty wrapper is refused here, which is why operator() needs no check of its own.
		checkf(UE::Core::Private::Function::IsBound(Functor), TEXT("Cannot bind a null callable to a TFunctionRef"));
	}

	TFunctionRef(const TFunctionRef&) = default;
	// Copy assignment is deleted and there is no default constructor, so a TFunctionRef always
	// refers to the callable it was built with and cannot be rebound.
	TFunctionRef& operator=(const TFunctionRef&) = delete;

	// Every call is one indirect call through Caller, with no allocation and no null test.
	FORCEINLINE Ret operator()(ParamTypes... Params) const { return Caller(Object, Forward<ParamTypes>(Params)...); }

private:
	// CallFunctor restores the type that the (void*) cast erased, including const, and then
	// invokes the functor.
	template<typename FunctorType>
	static Ret CallFunctor(void* Object, ParamTypes... Params)
	{
		return std::invoke(*(FunctorType*)Object, Forward<ParamTypes>(Params)...);
	}

	void* Object;
	// Caller is the one instantiation of CallFunctor matching the bound functor's type.
	Ret (*Caller)(void*, ParamTypes...);
};
