// Dynamic delegates: bound to an object and a reflected function's name, called through ProcessEvent.
#pragma once

#include "CoreMinimal.h"
#include "UObject/WeakObjectPtr.h"

#include <type_traits>

class UObject;

namespace UE::CoreUObject::Private
{
// Fails a check naming the function when the object has no reflected function of that name, or when
// its parameter block is not ExpectedParmsSize bytes.
COREUOBJECT_API void CheckDynamicBinding(const UObject* Object, FName FunctionName, int32 ExpectedParmsSize);
// "OnOverlapBegin" from "&ASTGProjectile::OnOverlapBegin".
COREUOBJECT_API FName TrimMemberFunctionName(const TCHAR* InMacroFunctionName);
} // namespace UE::CoreUObject::Private

// One binding: an object, held weakly, and the name of one of its reflected functions.
class COREUOBJECT_API FScriptDelegate
{
public:
	void BindUFunction(UObject* InObject, const FName& InFunctionName);
	void Unbind();
	void Clear() { Unbind(); }

	// True while the object lives and has the function.
	bool IsBound() const;
	bool IsBoundToObject(const void* InUserObject) const;
	bool IsBoundToObjectEvenIfUnreachable(const void* InUserObject) const;
	// True when the object is gone (the binding can be dropped).
	bool IsCompactable() const;

	UObject* GetUObject() const;
	UObject* GetUObjectEvenIfUnreachable() const;
	FName GetFunctionName() const { return FunctionName; }
	FString ToString() const;

	bool operator==(const FScriptDelegate& Other) const;
	bool operator!=(const FScriptDelegate& Other) const { return !(*this == Other); }

	// Calls the function on the object with the parameter block; fails a check when it is not bound.
	template<class UObjectTemplate>
	void ProcessDelegate(void* Parameters) const
	{
		ProcessDelegateInternal(Parameters);
	}

	friend uint32 GetTypeHash(const FScriptDelegate& Delegate)
	{
		return HashCombine(GetTypeHash(Delegate.Object), GetTypeHash(Delegate.FunctionName));
	}

private:
	void ProcessDelegateInternal(void* Parameters) const;

	FWeakObjectPtr Object;
	FName FunctionName;
};

// A list of bindings, called in the order they were added.
class COREUOBJECT_API FMulticastScriptDelegate
{
public:
	FMulticastScriptDelegate() = default;
	// A copy takes the bindings only, never the state of a broadcast running over the original.
	FMulticastScriptDelegate(const FMulticastScriptDelegate& Other);
	FMulticastScriptDelegate& operator=(const FMulticastScriptDelegate& Other);
	~FMulticastScriptDelegate();

	// True when a binding's object lives.
	bool IsBound() const;
	bool Contains(const FScriptDelegate& InDelegate) const;
	bool Contains(const UObject* InObject, FName InFunctionName) const;

	void Add(const FScriptDelegate& InDelegate);
	void AddUnique(const FScriptDelegate& InDelegate);
	void Remove(const FScriptDelegate& InDelegate);
	void Remove(const UObject* InObject, FName InFunctionName);
	void RemoveAll(const UObject* Object);
	void Clear();

	// Calls every live binding with the parameter block, as the list was when the broadcast began: bindings a
	// handler adds wait for the next broadcast, bindings it removes are still called by this one. Bindings
	// whose object is gone are skipped and dropped.
	template<class UObjectTemplate>
	void ProcessMulticastDelegate(void* Parameters) const
	{
		ProcessMulticastDelegateInternal(Parameters);
	}

	TArray<UObject*> GetAllObjects() const;
	int32 Num() const { return InvocationList.Num(); }
	FString ToString() const;

private:
	void ProcessMulticastDelegateInternal(void* Parameters) const;
	void CompactInvocationList() const;
	// Called before the list changes: while a broadcast walks the list's memory, that memory is set aside
	// intact for it and the list continues in a copy (or empty, when it is about to be emptied anyway).
	void DetachFromBroadcasts(bool bCopyBindings) const;

	mutable TArray<FScriptDelegate> InvocationList;
	// Lists set aside for running broadcasts, freed when the outermost broadcast ends. Broadcasts walk the
	// list in place, so a broadcast that changes nothing costs no copy.
	mutable TArray<TArray<FScriptDelegate>> DetachedLists;
	// Broadcasts running, and those of them walking the memory InvocationList holds now.
	mutable int32 NumBroadcasts = 0;
	mutable int32 NumBroadcastsOnList = 0;
	// Advances whenever the list is set aside, so a broadcast knows at its end which memory it walked.
	mutable uint32 ListGeneration = 0;
};

// The parameter block size of a declared dynamic delegate: that of the generated _Parms struct of a
// reflected function with the same parameters (no parameters: no block).
template<typename TParms>
inline constexpr int32 TDynamicDelegateParmsSize = std::is_empty_v<TParms> ? 0 : (int32)sizeof(TParms);

// The base of DECLARE_DYNAMIC_DELEGATE* types.
template<typename TParms>
class TBaseDynamicDelegate : public FScriptDelegate
{
public:
	template<class UserClass, typename MethodPtrType>
	void __Internal_BindDynamic(UserClass* InUserObject, MethodPtrType InMethodPtr, FName InFunctionName)
	{
		UE::CoreUObject::Private::CheckDynamicBinding(InUserObject, InFunctionName, TDynamicDelegateParmsSize<TParms>);
		BindUFunction(InUserObject, InFunctionName);
	}

protected:
	void ExecuteParms(TParms& Parms) const { ProcessDelegate<UObject>(&Parms); }
};

// The base of DECLARE_DYNAMIC_MULTICAST_DELEGATE* types.
template<typename TParms>
class TBaseDynamicMulticastDelegate : public FMulticastScriptDelegate
{
public:
	template<class UserClass, typename MethodPtrType>
	void __Internal_AddDynamic(UserClass* InUserObject, MethodPtrType InMethodPtr, FName InFunctionName)
	{
		Add(MakeBinding(InUserObject, InFunctionName));
	}
	template<class UserClass, typename MethodPtrType>
	void __Internal_AddUniqueDynamic(UserClass* InUserObject, MethodPtrType InMethodPtr, FName InFunctionName)
	{
		AddUnique(MakeBinding(InUserObject, InFunctionName));
	}
	template<class UserClass, typename MethodPtrType>
	void __Internal_RemoveDynamic(UserClass* InUserObject, MethodPtrType InMethodPtr, FName InFunctionName)
	{
		Remove(InUserObject, InFunctionName);
	}
	template<class UserClass, typename MethodPtrType>
	bool __Internal_IsAlreadyBound(UserClass* InUserObject, MethodPtrType InMethodPtr, FName InFunctionName) const
	{
		return Contains(InUserObject, InFunctionName);
	}

protected:
	void BroadcastParms(TParms& Parms) const { ProcessMulticastDelegate<UObject>(&Parms); }

private:
	static FScriptDelegate MakeBinding(UObject* InUserObject, FName InFunctionName)
	{
		UE::CoreUObject::Private::CheckDynamicBinding(InUserObject, InFunctionName, TDynamicDelegateParmsSize<TParms>);
		FScriptDelegate Delegate;
		Delegate.BindUFunction(InUserObject, InFunctionName);
		return Delegate;
	}
};

// The function's name from the spelling of its member-function pointer, made once per call site.
#define STATIC_FUNCTION_FNAME(Str)                                                                                     \
	(                                                                                                                  \
		[]() -> FName                                                                                                  \
		{                                                                                                              \
			static const FName StaticFunctionName = UE::CoreUObject::Private::TrimMemberFunctionName(Str);             \
			return StaticFunctionName;                                                                                 \
		}())

#define BindDynamic(UserObject, FuncName)                                                                              \
	__Internal_BindDynamic(UserObject, FuncName, STATIC_FUNCTION_FNAME(TEXT(#FuncName)))
#define AddDynamic(UserObject, FuncName)                                                                               \
	__Internal_AddDynamic(UserObject, FuncName, STATIC_FUNCTION_FNAME(TEXT(#FuncName)))
#define AddUniqueDynamic(UserObject, FuncName)                                                                         \
	__Internal_AddUniqueDynamic(UserObject, FuncName, STATIC_FUNCTION_FNAME(TEXT(#FuncName)))
#define RemoveDynamic(UserObject, FuncName)                                                                            \
	__Internal_RemoveDynamic(UserObject, FuncName, STATIC_FUNCTION_FNAME(TEXT(#FuncName)))
#define IsAlreadyBound(UserObject, FuncName)                                                                           \
	__Internal_IsAlreadyBound(UserObject, FuncName, STATIC_FUNCTION_FNAME(TEXT(#FuncName)))

#include "UObject/DynamicDelegateMacros.h"
