// UEnhancedInputComponent: binds handlers to the events of input actions.
#pragma once

#include "CoreMinimal.h"
#include "Components/InputComponent.h"
#include "InputAction.h"
#include "InputActionValue.h"
#include "InputTriggers.h"
#include "UObject/WeakObjectPtrTemplates.h"
#include "EnhancedInputComponent.generated.h"

#include <type_traits>

// The handler signatures: no parameter, the action's value, or the action's whole state.
DECLARE_DELEGATE(FEnhancedInputActionHandlerSignature);
DECLARE_DELEGATE_OneParam(FEnhancedInputActionHandlerValueSignature, const FInputActionValue&);
DECLARE_DELEGATE_OneParam(FEnhancedInputActionHandlerInstanceSignature, const FInputActionInstance&);

// One binding: an action, the event it listens to, and (in the derived binding) the handler. A binding to a
// null action, or to ETriggerEvent::None, never fires; a handler whose object is gone is skipped.
class ENHANCEDINPUT_API FEnhancedInputActionEventBinding : public FInputBindingHandle
{
public:
	FEnhancedInputActionEventBinding(const UInputAction* InAction, ETriggerEvent InTriggerEvent)
		: Action(InAction), TriggerEvent(InTriggerEvent)
	{
	}
	virtual ~FEnhancedInputActionEventBinding() override = default;

	const UInputAction* GetAction() const { return Action.Get(); }
	ETriggerEvent GetTriggerEvent() const { return TriggerEvent; }

	// Calls the handler with the action's state, if its object is still there.
	virtual void Execute(const FInputActionInstance& ActionData) const = 0;
	// A copy with the same handle.
	virtual TUniquePtr<FEnhancedInputActionEventBinding> Clone() const = 0;

private:
	TWeakObjectPtr<const UInputAction> Action;
	ETriggerEvent TriggerEvent = ETriggerEvent::None;
};

template<typename TSignature>
class FEnhancedInputActionEventDelegateBinding : public FEnhancedInputActionEventBinding
{
public:
	FEnhancedInputActionEventDelegateBinding(const UInputAction* InAction, ETriggerEvent InTriggerEvent)
		: FEnhancedInputActionEventBinding(InAction, InTriggerEvent)
	{
	}

	TSignature Delegate;

	virtual void Execute(const FInputActionInstance& ActionData) const override
	{
		if constexpr (std::is_same_v<TSignature, FEnhancedInputActionHandlerSignature>)
		{
			Delegate.ExecuteIfBound();
		}
		else if constexpr (std::is_same_v<TSignature, FEnhancedInputActionHandlerValueSignature>)
		{
			Delegate.ExecuteIfBound(ActionData.GetValue());
		}
		else
		{
			Delegate.ExecuteIfBound(ActionData);
		}
	}

	virtual TUniquePtr<FEnhancedInputActionEventBinding> Clone() const override
	{
		return MakeUnique<FEnhancedInputActionEventDelegateBinding>(*this);
	}
};

// The input component the engine makes for pawns and player controllers while the plug-in is loaded (the
// input settings name it). Bindings fire in the order they were made, Started ones first.
UCLASS(Transient)
class ENHANCEDINPUT_API UEnhancedInputComponent : public UInputComponent
{
	GENERATED_BODY()

public:
	UEnhancedInputComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Binds a method of an object (held weakly) to an action's event. The method takes nothing, the action's
	// value, or the action's whole state.
	template<class UserClass>
	FEnhancedInputActionEventBinding& BindAction(const UInputAction* Action, ETriggerEvent TriggerEvent,
												 UserClass* Object, std::type_identity_t<void (UserClass::*)()> Func)
	{
		return AddBinding<FEnhancedInputActionHandlerSignature>(Action, TriggerEvent, Object, Func);
	}

	template<class UserClass>
	FEnhancedInputActionEventBinding&
	BindAction(const UInputAction* Action, ETriggerEvent TriggerEvent, UserClass* Object,
			   std::type_identity_t<void (UserClass::*)(const FInputActionValue&)> Func)
	{
		return AddBinding<FEnhancedInputActionHandlerValueSignature>(Action, TriggerEvent, Object, Func);
	}

	template<class UserClass>
	FEnhancedInputActionEventBinding&
	BindAction(const UInputAction* Action, ETriggerEvent TriggerEvent, UserClass* Object,
			   std::type_identity_t<void (UserClass::*)(const FInputActionInstance&)> Func)
	{
		return AddBinding<FEnhancedInputActionHandlerInstanceSignature>(Action, TriggerEvent, Object, Func);
	}

	// The bindings, in the order they were made.
	const TArray<TUniquePtr<FEnhancedInputActionEventBinding>>& GetActionEventBindings() const
	{
		return EnhancedActionEventBindings;
	}

	// Removes the binding of that handle; false when there is none.
	bool RemoveBindingByHandle(const uint32 Handle);
	bool RemoveActionEventBinding(const int32 BindingIndex);
	void ClearActionEventBindings();

	virtual bool HasBindings() const override { return EnhancedActionEventBindings.Num() > 0; }

private:
	template<typename TSignature, class UserClass, typename MethodType>
	FEnhancedInputActionEventBinding& AddBinding(const UInputAction* Action, ETriggerEvent TriggerEvent,
												 UserClass* Object, MethodType Func)
	{
		TUniquePtr<FEnhancedInputActionEventDelegateBinding<TSignature>> Binding =
			MakeUnique<FEnhancedInputActionEventDelegateBinding<TSignature>>(Action, TriggerEvent);
		Binding->Delegate.BindUObject(Object, Func);
		FEnhancedInputActionEventBinding& Result = *Binding;
		EnhancedActionEventBindings.Add(MoveTemp(Binding));
		return Result;
	}

	TArray<TUniquePtr<FEnhancedInputActionEventBinding>> EnhancedActionEventBindings;
};
