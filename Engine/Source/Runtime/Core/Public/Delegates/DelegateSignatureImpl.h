// TDelegate: a single-cast delegate, bound to at most one function, lambda or object method.
//
// A delegate bound to a shared pointer (BindSP) or a weakly held engine object (BindUObject)
// does nothing once the object is gone: IsBound() turns false and ExecuteIfBound skips the call.
// Payload values given at bind time are stored and passed after the call's own parameters.

#pragma once

#include "CoreTypes.h"
#include "Delegates/IDelegateInstance.h"
#include "Delegates/WeakObjectMethodBinding.h"
#include "Misc/AssertionMacros.h"
#include "Templates/Function.h"
#include "Templates/SharedPointer.h"
#include "Templates/UnrealTemplate.h"

#include <cstddef>
#include <type_traits>

// Keeps a delegate's target as one shared, const record that holds a type-erased call, an optional
// liveness test, the bound object's address and a handle. Each Bind* form wraps its target and
// payload into a call that takes only the signature's parameters, then hands it to the private
// Bind, which builds a fresh record and swaps it in. Each Create* is the matching Bind* on a new
// delegate. Execution copies the shared pointer before checking liveness, so a call that rebinds
// or unbinds its own delegate keeps running on the old record.
template<typename DelegateSignature, typename UserPolicy = FDefaultDelegateUserPolicy>
class TDelegate;

template<typename DelegateSignature, typename UserPolicy = FDefaultDelegateUserPolicy>
class TMulticastDelegate;

namespace UE::Delegates::Private
{
// One bound target, shared by every copy of the delegate that holds it.
template<typename RetValType, typename... ParamTypes>
struct TDelegateBinding
{
	// Already carries the payload and the object access, so callers pass only the signature's own
	// parameters.
	TFunction<RetValType(ParamTypes...)> Call;
	// Unset for bindings that cannot expire (functions, lambdas, raw pointers).
	TFunction<bool()> IsAlive;
	// The bound object, for IsBoundToObject and RemoveAll; null for functions and lambdas.
	const void* Object = nullptr;
	// Gets a new handle as each record is built, so every bind gets a fresh handle while copies of
	// one delegate report the same one.
	FDelegateHandle Handle{FDelegateHandle::GenerateNewHandle};

	bool IsSafeToExecute() const { return !IsAlive || IsAlive(); }
};
} // namespace UE::Delegates::Private

// Copying a TDelegate copies only the shared pointer, so copies share one binding until one of
// them is rebound or unbound.
template<typename InRetValType, typename... ParamTypes, typename UserPolicy>
class TDelegate<InRetValType(ParamTypes...), UserPolicy>
{
	using FBinding = UE::Delegates::Private::TDelegateBinding<InRetValType, ParamTypes...>;

public:
	using RetValType = InRetValType;
	using TFuncType = InRetValType(ParamTypes...);

	TDelegate() = default;
	TDelegate(std::nullptr_t) {}

	// Creation.

	template<typename... VarTypes>
	[[nodiscard]] static TDelegate CreateStatic(RetValType (*InFunc)(ParamTypes..., std::decay_t<VarTypes>...),
												VarTypes&&... Vars)
	{
		// The function's trailing parameters must be the decayed payload types. For
		// TDelegate<void(float)>, CreateStatic(&OnHit, 5) with OnHit(float, int) stores 5, and
		// Execute(2.5f) then calls OnHit(2.5f, 5).
		TDelegate Result;
		Result.BindStatic(InFunc, Forward<VarTypes>(Vars)...);
		return Result;
	}

	template<typename FunctorType, typename... VarTypes>
	[[nodiscard]] static TDelegate CreateLambda(FunctorType&& InFunctor, VarTypes&&... Vars)
	{
		TDelegate Result;
		Result.BindLambda(Forward<FunctorType>(InFunctor), Forward<VarTypes>(Vars)...);
		return Result;
	}

	template<typename UserClass, typename MethodType, typename... VarTypes>
	[[nodiscard]] static TDelegate CreateRaw(UserClass* InUserObject, MethodType InFunc, VarTypes&&... Vars)
	{
		TDelegate Result;
		Result.BindRaw(InUserObject, InFunc, Forward<VarTypes>(Vars)...);
		return Result;
	}

	template<typename UserClass, ESPMode Mode, typename MethodType, typename... VarTypes>
	[[nodiscard]] static TDelegate CreateSP(const TSharedRef<UserClass, Mode>& InUserObjectRef, MethodType InFunc,
											VarTypes&&... Vars)
	{
		TDelegate Result;
		Result.BindSP(InUserObjectRef, InFunc, Forward<VarTypes>(Vars)...);
		return Result;
	}

	template<typename UserClass, typename MethodType, typename... VarTypes>
	[[nodiscard]] static TDelegate CreateSP(UserClass* InUserObject, MethodType InFunc, VarTypes&&... Vars)
	{
		TDelegate Result;
		Result.BindSP(InUserObject, InFunc, Forward<VarTypes>(Vars)...);
		return Result;
	}

	// Forwards the argument to the BindSP overloads, so a TSharedRef, a TSharedPtr or a raw
	// pointer all work; this code has no separate thread-safe path.
	template<typename UserClass, typename MethodType, typename... VarTypes>
	[[nodiscard]] static TDelegate CreateThreadSafeSP(UserClass&& InUserObject, MethodType InFunc, VarTypes&&... Vars)
	{
		TDelegate Result;
		Result.BindSP(Forward<UserClass>(InUserObject), InFunc, Forward<VarTypes>(Vars)...);
		return Result;
	}

	template<typename UserClass, typename MethodType, typename... VarTypes>
	[[nodiscard]] static TDelegate CreateUObject(UserClass* InUserObject, MethodType InFunc, VarTypes&&... Vars)
	{
		TDelegate Result;
		Result.BindUObject(InUserObject, InFunc, Forward<VarTypes>(Vars)...);
		return Result;
	}

	// Binding. Each replaces whatever was bound before.

	template<typename... VarTypes>
	void BindStatic(RetValType (*InFunc)(ParamTypes..., std::decay_t<VarTypes>...), VarTypes&&... Vars)
	{
		checkf(InFunc != nullptr, TEXT("Binding a null function to a delegate"));
		// With no liveness test and no object, a static binding never expires and never matches
		// IsBoundToObject.
		Bind([InFunc, ... Payload = Forward<VarTypes>(Vars)](ParamTypes... Params) mutable -> RetValType
			 { return InFunc(Forward<ParamTypes>(Params)..., Payload...); },
			 nullptr, nullptr);
	}

	template<typename FunctorType, typename... VarTypes>
	void BindLambda(FunctorType&& InFunctor, VarTypes&&... Vars)
	{
		// No object is recorded, so IsBoundToObject is false even for a lambda that captures one.
		Bind([Functor = Forward<FunctorType>(InFunctor),
			  ... Payload = Forward<VarTypes>(Vars)](ParamTypes... Params) mutable -> RetValType
			 { return Functor(Forward<ParamTypes>(Params)..., Payload...); },
			 nullptr, nullptr);
	}

	// The object must outlive the binding: nothing tells the delegate when it is deleted.
	template<typename UserClass, typename MethodType, typename... VarTypes>
	void BindRaw(UserClass* InUserObject, MethodType InFunc, VarTypes&&... Vars)
	{
		checkf(InUserObject != nullptr && InFunc != nullptr, TEXT("Binding a null object or method to a delegate"));
		// The object is recorded only for IsBoundToObject. IsAlive stays unset, so IsBound stays
		// true whatever happens to the object.
		Bind([InUserObject, InFunc, ... Payload = Forward<VarTypes>(Vars)](ParamTypes... Params) mutable -> RetValType
			 { return (InUserObject->*InFunc)(Forward<ParamTypes>(Params)..., Payload...); },
			 nullptr, InUserObject);
	}

	template<typename UserClass, ESPMode Mode, typename MethodType, typename... VarTypes>
	void BindSP(const TSharedRef<UserClass, Mode>& InUserObjectRef, MethodType InFunc, VarTypes&&... Vars)
	{
		// Only a weak reference is kept, so the delegate does not extend the object's lifetime.
		const TWeakPtr<UserClass, Mode> Weak(InUserObjectRef);
		Bind(
			[Weak, InFunc, ... Payload = Forward<VarTypes>(Vars)](ParamTypes... Params) mutable -> RetValType
			{
				// Pinning holds a strong reference for the length of the call, so the object
				// cannot be destroyed while its method runs.
				const TSharedPtr<UserClass, Mode> Pinned = Weak.Pin();
				checkf(Pinned.IsValid(), TEXT("Executing a delegate whose shared object is gone"));
				return (Pinned.Get()->*InFunc)(Forward<ParamTypes>(Params)..., Payload...);
			},
			[Weak]() { return Weak.IsValid(); }, &InUserObjectRef.Get());
	}

	template<typename UserClass, ESPMode Mode, typename MethodType, typename... VarTypes>
	void BindSP(const TSharedPtr<UserClass, Mode>& InUserObjectPtr, MethodType InFunc, VarTypes&&... Vars)
	{
		BindSP(InUserObjectPtr.ToSharedRef(), InFunc, Forward<VarTypes>(Vars)...);
	}

	// For an object deriving from TSharedFromThis.
	template<typename UserClass, typename MethodType, typename... VarTypes>
	void BindSP(UserClass* InUserObject, MethodType InFunc, VarTypes&&... Vars)
	{
		// Gets the owning shared reference through AsShared and casts it back to UserClass, so the
		// weak pointer and the method use the same class.
		BindSP(StaticCastSharedRef<UserClass>(InUserObject->AsShared()), InFunc, Forward<VarTypes>(Vars)...);
	}

	template<typename UserClass, typename MethodType, typename... VarTypes>
	void BindThreadSafeSP(UserClass&& InUserObject, MethodType InFunc, VarTypes&&... Vars)
	{
		BindSP(Forward<UserClass>(InUserObject), InFunc, Forward<VarTypes>(Vars)...);
	}

	// A weakly held engine object: see Delegates/WeakObjectMethodBinding.h.
	template<typename UserClass, typename MethodType, typename... VarTypes>
	void BindUObject(UserClass* InUserObject, MethodType InFunc, VarTypes&&... Vars)
	{
		checkf(InUserObject != nullptr && InFunc != nullptr, TEXT("Binding a null object or method to a delegate"));
		auto WeakBinding = MakeWeakObjectMethodBinding(InUserObject, InFunc, Forward<VarTypes>(Vars)...);
		// Moves the call and the liveness test built by MakeWeakObjectMethodBinding into the
		// record. The raw object pointer is recorded for IsBoundToObject.
		Bind(MoveTemp(WeakBinding.Call), MoveTemp(WeakBinding.IsAlive), InUserObject);
	}

	// Execution.

	// Calls the bound function; it is an error to call an unbound delegate.
	RetValType Execute(ParamTypes... Params) const
	{
		const TSharedPtr<const FBinding> Current = Binding;
		checkf(Current.IsValid() && Current->IsSafeToExecute(), TEXT("Executing an unbound delegate"));
		return Current->Call(Forward<ParamTypes>(Params)...);
	}

	// Calls the bound function if there is one still alive; returns whether it did.
	bool ExecuteIfBound(ParamTypes... Params) const requires std::is_void_v<RetValType>
	{
		// Holding our own reference keeps the binding alive even if the call rebinds this delegate.
		const TSharedPtr<const FBinding> Current = Binding;
		if (!Current.IsValid() || !Current->IsSafeToExecute())
		{
			return false;
		}
		Current->Call(Forward<ParamTypes>(Params)...);
		return true;
	}

	// Runs the liveness test on every query, so this can turn false without any change to the
	// delegate. The record and its handle stay until Unbind or a rebind.
	FORCEINLINE bool IsBound() const { return Binding.IsValid() && Binding->IsSafeToExecute(); }
	FORCEINLINE bool IsBoundToObject(const void* InUserObject) const
	{
		// Compares addresses only and ignores liveness. A null argument never matches, so function
		// and lambda bindings, whose Object is null, never match.
		return InUserObject && Binding.IsValid() && Binding->Object == InUserObject;
	}
	// Drops only this delegate's reference. Copies keep the old record, and so does a call in
	// progress through its local copy.
	FORCEINLINE void Unbind() { Binding.Reset(); }
	FORCEINLINE FDelegateHandle GetHandle() const { return Binding.IsValid() ? Binding->Handle : FDelegateHandle(); }

private:
	template<typename, typename>
	friend class TMulticastDelegate;

	template<typename CallType, typename IsAliveType>
	void Bind(CallType&& InCall, IsAliveType&& InIsAlive, const void* InObject)
	{
		// Builds a new record instead of editing the current one, because copies and running calls
		// may still share the current one.
		TSharedPtr<FBinding> NewBinding = MakeShared<FBinding>();
		NewBinding->Call = TFunction<RetValType(ParamTypes...)>(Forward<CallType>(InCall));
		// Functions, lambdas and raw pointers pass nullptr here, which gives the unset IsAlive
		// that IsSafeToExecute treats as always alive.
		NewBinding->IsAlive = TFunction<bool()>(Forward<IsAliveType>(InIsAlive));
		NewBinding->Object = InObject;
		Binding = MoveTemp(NewBinding);
	}

	FORCEINLINE const void* GetBoundObject() const { return Binding.IsValid() ? Binding->Object : nullptr; }

	// Null means unbound. The pointee is const, so a record never changes after Bind.
	TSharedPtr<const FBinding> Binding;
};
