// TMulticastDelegate: any number of bindings, all called by Broadcast.
//
// As in the engine, Broadcast calls the bindings in the reverse order of their addition. Bindings
// added during a broadcast are not called by it; bindings removed during it are not called after
// their removal. Bindings whose object is gone are skipped and dropped.

#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Delegates/DelegateSignatureImpl.h"
#include "Delegates/IDelegateInstance.h"
#include "Templates/UnrealTemplate.h"

template<typename... ParamTypes, typename UserPolicy>
class TMulticastDelegate<void(ParamTypes...), UserPolicy>
{
public:
	using FDelegate = TDelegate<void(ParamTypes...), UserPolicy>;

	TMulticastDelegate() = default;

	FDelegateHandle Add(const FDelegate& InNewDelegate)
	{
		if (!InNewDelegate.Binding.IsValid())
		{
			return FDelegateHandle();
		}
		InvocationList.Add(InNewDelegate);
		return InNewDelegate.GetHandle();
	}

	template<typename... VarTypes>
	FDelegateHandle AddStatic(void (*InFunc)(ParamTypes..., std::decay_t<VarTypes>...), VarTypes&&... Vars)
	{
		return Add(FDelegate::CreateStatic(InFunc, Forward<VarTypes>(Vars)...));
	}

	template<typename FunctorType, typename... VarTypes>
	FDelegateHandle AddLambda(FunctorType&& InFunctor, VarTypes&&... Vars)
	{
		return Add(FDelegate::CreateLambda(Forward<FunctorType>(InFunctor), Forward<VarTypes>(Vars)...));
	}

	template<typename UserClass, typename MethodType, typename... VarTypes>
	FDelegateHandle AddRaw(UserClass* InUserObject, MethodType InFunc, VarTypes&&... Vars)
	{
		return Add(FDelegate::CreateRaw(InUserObject, InFunc, Forward<VarTypes>(Vars)...));
	}

	template<typename UserClass, typename MethodType, typename... VarTypes>
	FDelegateHandle AddSP(UserClass&& InUserObject, MethodType InFunc, VarTypes&&... Vars)
	{
		FDelegate Delegate;
		Delegate.BindSP(Forward<UserClass>(InUserObject), InFunc, Forward<VarTypes>(Vars)...);
		return Add(Delegate);
	}

	template<typename UserClass, typename MethodType, typename... VarTypes>
	FDelegateHandle AddThreadSafeSP(UserClass&& InUserObject, MethodType InFunc, VarTypes&&... Vars)
	{
		return AddSP(Forward<UserClass>(InUserObject), InFunc, Forward<VarTypes>(Vars)...);
	}

	template<typename UserClass, typename MethodType, typename... VarTypes>
	FDelegateHandle AddUObject(UserClass* InUserObject, MethodType InFunc, VarTypes&&... Vars)
	{
		return Add(FDelegate::CreateUObject(InUserObject, InFunc, Forward<VarTypes>(Vars)...));
	}

	// Removes the binding the handle names; returns whether there was one.
	bool Remove(FDelegateHandle Handle)
	{
		if (!Handle.IsValid())
		{
			return false;
		}
		for (int32 Index = 0; Index < InvocationList.Num(); ++Index)
		{
			if (InvocationList[Index].GetHandle() == Handle)
			{
				RemoveEntry(Index);
				return true;
			}
		}
		return false;
	}

	// Removes every binding to the object; returns how many there were.
	int32 RemoveAll(const void* InUserObject)
	{
		int32 NumRemoved = 0;
		for (int32 Index = InvocationList.Num() - 1; Index >= 0; --Index)
		{
			if (InvocationList[Index].IsBoundToObject(InUserObject))
			{
				RemoveEntry(Index);
				++NumRemoved;
			}
		}
		return NumRemoved;
	}

	void Clear()
	{
		for (int32 Index = InvocationList.Num() - 1; Index >= 0; --Index)
		{
			RemoveEntry(Index);
		}
	}

	bool IsBound() const
	{
		for (const FDelegate& Delegate : InvocationList)
		{
			if (Delegate.IsBound())
			{
				return true;
			}
		}
		return false;
	}

	bool IsBoundToObject(const void* InUserObject) const
	{
		for (const FDelegate& Delegate : InvocationList)
		{
			if (Delegate.IsBoundToObject(InUserObject))
			{
				return true;
			}
		}
		return false;
	}

	void Broadcast(ParamTypes... Params) const
	{
		++InvocationLock;
		for (int32 Index = InvocationList.Num() - 1; Index >= 0; --Index)
		{
			// A copy keeps the binding alive through the call, whatever the call does to this list.
			const FDelegate Entry = InvocationList[Index];
			Entry.ExecuteIfBound(Params...);
		}
		--InvocationLock;
		if (InvocationLock == 0)
		{
			InvocationList.RemoveAll([](const FDelegate& Delegate) { return !Delegate.IsBound(); });
		}
	}

private:
	void RemoveEntry(int32 Index)
	{
		// During a broadcast the list must keep its shape: unbind now, drop after the broadcast.
		if (InvocationLock > 0)
		{
			InvocationList[Index].Unbind();
		}
		else
		{
			InvocationList.RemoveAt(Index);
		}
	}

	mutable TArray<FDelegate> InvocationList;
	mutable int32 InvocationLock = 0;
};
