/*
 * Evaluates a player's Enhanced Input once per frame. The applied contexts are sorted by priority
 * and flattened into AppliedMappings. The key values of those mappings go through their modifiers
 * and are accumulated into one value per action. Each action's value becomes a trigger state, and
 * the change of state becomes the events kept in ActionInstanceData. Then EvaluateInputDelegates
 * dispatches those events to the bindings of the input component stack. bProcessingInput defers
 * rebuilds that handlers request until the step ends, so the mappings never change while they are
 * being read.
 */
#include "EnhancedPlayerInput.h"

#include "EnhancedInputComponent.h"
#include "InputMappingContext.h"
#include "InputModifiers.h"

namespace
{
// The events a change of state fires.
ETriggerEvent GetTriggerStateChangeEvent(const ETriggerState LastState, const ETriggerState NewState)
{
	// Events are flags that can combine; for example, None to Triggered gives Started|Triggered,
	// and Triggered to Triggered gives Triggered alone.
	switch (LastState)
	{
		case ETriggerState::None:
			if (NewState == ETriggerState::Ongoing)
			{
				return ETriggerEvent::Started | ETriggerEvent::Ongoing;
			}
			return NewState == ETriggerState::Triggered ? ETriggerEvent::Started | ETriggerEvent::Triggered
														: ETriggerEvent::None;
		case ETriggerState::Ongoing:
		case ETriggerState::Triggered:
			// Stopping tells whether the action got as far as triggering.
			if (NewState == ETriggerState::None)
			{
				// Triggered to None gives Completed, and Ongoing to None gives Canceled.
				return LastState == ETriggerState::Triggered ? ETriggerEvent::Completed : ETriggerEvent::Canceled;
			}
			return NewState == ETriggerState::Ongoing ? ETriggerEvent::Ongoing : ETriggerEvent::Triggered;
	}
	// Reached only by a state the switch does not list; None to None returns None from its own
	// case.
	return ETriggerEvent::None;
}

// An action's value so far joined by the value of one more of its mappings.
FInputActionValue AccumulateValue(const EInputActionAccumulationBehavior Behavior, const FInputActionValue& Accumulated,
								  const FInputActionValue& MappingValue)
{
	if (Behavior == EInputActionAccumulationBehavior::Cumulative)
	{
		// Cumulative sums across mappings, so +1 from one key and -1 from another give 0.
		return Accumulated + MappingValue;
	}
	FVector Highest = Accumulated.Get<FVector>();
	const FVector Candidate = MappingValue.Get<FVector>();
	for (int32 Axis = 0; Axis < 3; ++Axis)
	{
		// Per axis, the larger absolute value wins and a tie goes to the later mapping. For
		// example, 1 then -1 gives -1, and 0.5 then -0.8 gives -0.8.
		if (FMath::Abs(Candidate[Axis]) >= FMath::Abs(Highest[Axis]))
		{
			Highest[Axis] = Candidate[Axis];
		}
	}
	// The wider of the two value types, so the result is never narrower than either input.
	return FInputActionValue(FMath::Max(Accumulated.GetValueType(), MappingValue.GetValueType()), Highest);
}

// The one event an instance reports for a frame: Triggered when it both started and triggered.
ETriggerEvent GetReportedEvent(const ETriggerEvent Events)
{
	// Started|Triggered is reported as Triggered; a binding to Started still matches, because
	// dispatch tests the flags in TriggerEvents.
	if (EnumHasAnyFlags(Events, ETriggerEvent::Triggered))
	{
		return ETriggerEvent::Triggered;
	}
	if (EnumHasAnyFlags(Events, ETriggerEvent::Ongoing))
	{
		return ETriggerEvent::Ongoing;
	}
	// Single events such as Completed, Canceled or None are reported as they are.
	return Events;
}
} // namespace

UEnhancedPlayerInput::UEnhancedPlayerInput() = default;

// ----------------------------------------------------------------------------------------------
// Queries.

FInputActionValue UEnhancedPlayerInput::GetActionValue(const UInputAction* ForAction) const
{
	if (const FInputActionInstance* const Instance = FindActionInstanceData(ForAction))
	{
		return Instance->GetValue();
	}
	// Zero of the action's own type; a null action gives a Boolean zero.
	return FInputActionValue(ForAction ? ForAction->ValueType : EInputActionValueType::Boolean, FVector::ZeroVector);
}

const FInputActionInstance* UEnhancedPlayerInput::FindActionInstanceData(const UInputAction* ForAction) const
{
	if (!ForAction)
	{
		return nullptr;
	}
	// A linear search in first-mapped order; instances whose action is gone are removed each frame
	// by EvaluateKeyMapState.
	for (const FInputActionInstance& Instance : ActionInstanceData)
	{
		if (Instance.SourceAction.Get() == ForAction)
		{
			return &Instance;
		}
	}
	return nullptr;
}

// ----------------------------------------------------------------------------------------------
// Applied contexts.

void UEnhancedPlayerInput::AddAppliedContext(const UInputMappingContext* MappingContext, const int32 Priority)
{
	for (FAppliedContext& Applied : AppliedInputContexts)
	{
		if (Applied.Context.Get() == MappingContext)
		{
			// The existing entry keeps its AddedOrder, so it stays in the same place among
			// contexts of equal priority.
			Applied.Priority = Priority;
			return;
		}
	}
	FAppliedContext& Applied = AppliedInputContexts.AddDefaulted_GetRef();
	Applied.Context = MappingContext;
	Applied.Priority = Priority;
	// Counts up for each new context and never reuses an order, even after removal.
	Applied.AddedOrder = NextContextOrder++;
}

bool UEnhancedPlayerInput::RemoveAppliedContext(const UInputMappingContext* MappingContext)
{
	// Only the list changes; the mappings stay as they were until a rebuild.
	return AppliedInputContexts.RemoveAll([MappingContext](const FAppliedContext& Applied)
										  { return Applied.Context.Get() == MappingContext; }) > 0;
}

void UEnhancedPlayerInput::ClearAppliedContexts()
{
	AppliedInputContexts.Reset();
}

bool UEnhancedPlayerInput::FindAppliedContextPriority(const UInputMappingContext* MappingContext,
													  int32& OutPriority) const
{
	for (const FAppliedContext& Applied : AppliedInputContexts)
	{
		if (MappingContext && Applied.Context.Get() == MappingContext)
		{
			OutPriority = Applied.Priority;
			return true;
		}
	}
	return false;
}

TArray<const UInputMappingContext*> UEnhancedPlayerInput::GetAppliedContextsByPriority() const
{
	TArray<FAppliedContext> Ordered = AppliedInputContexts;
	// Descending priority, then ascending AddedOrder. For example, A(priority 1, order 0),
	// B(priority 2, order 1) and C(priority 1, order 2) sort to B, A, C.
	Ordered.StableSort([](const FAppliedContext& A, const FAppliedContext& B)
					   { return A.Priority != B.Priority ? A.Priority > B.Priority : A.AddedOrder < B.AddedOrder; });
	TArray<const UInputMappingContext*> Contexts;
	for (const FAppliedContext& Applied : Ordered)
	{
		// Contexts that have gone are skipped, not returned as null.
		if (const UInputMappingContext* const Context = Applied.Context.Get())
		{
			Contexts.Add(Context);
		}
	}
	return Contexts;
}

// ----------------------------------------------------------------------------------------------
// Mappings.

void UEnhancedPlayerInput::RequestRebuildControlMappings(const FModifyContextOptions& Options)
{
	// The ignore request sticks until the next rebuild uses it, so a later request without it
	// can't cancel it.
	bIgnorePressedKeysOnRebuild = bIgnorePressedKeysOnRebuild || Options.bIgnoreAllPressedKeysUntilRelease;
	// During the input step the rebuild is deferred to the end of ProcessInputStack unless forced.
	if (bProcessingInput && !Options.bForceImmediately)
	{
		bMappingRebuildPending = true;
		return;
	}
	RebuildControlMappings();
}

void UEnhancedPlayerInput::RebuildControlMappings()
{
	// The flags are taken and cleared first, since this rebuild satisfies every request made so
	// far.
	const bool bIgnorePressedKeys = bIgnorePressedKeysOnRebuild;
	bIgnorePressedKeysOnRebuild = false;
	bMappingRebuildPending = false;

	// Contexts of higher priority first; the keys they map to consuming actions are theirs alone.
	TArray<FAppliedMapping> NewMappings;
	TSet<FKey> AppliedKeys;
	for (const UInputMappingContext* const Context : GetAppliedContextsByPriority())
	{
		TSet<FKey> ContextKeys;
		for (const FEnhancedActionKeyMapping& Mapping : Context->GetMappings())
		{
			const UInputAction* const Action = Mapping.Action.Get();
			// Only keys consumed by higher-priority contexts are skipped. For example, if a higher
			// context maps Space to a consuming Jump, a lower context's mapping of Space is
			// dropped, whatever action it names. A mapping with a null action is dropped and
			// consumes nothing.
			if (!Action || AppliedKeys.Contains(Mapping.Key))
			{
				continue;
			}
			FAppliedMapping& Applied = NewMappings.AddDefaulted_GetRef();
			Applied.Action = Action;
			Applied.Key = Mapping.Key;
			for (UInputModifier* const Modifier : Mapping.Modifiers)
			{
				if (Modifier)
				{
					Applied.Modifiers.Add(Modifier);
				}
			}
			// A mapping in force before keeps its state; a new one under a held key waits for the release.
			const FAppliedMapping* const Previous =
				AppliedMappings.FindByPredicate([Action, &Mapping](const FAppliedMapping& Old)
												{ return Old.Action.Get() == Action && Old.Key == Mapping.Key; });
			// Matched on action and key alone, with modifier changes not considered. A match keeps
			// its ignore state; otherwise a key held now is ignored only when the request asked
			// for it.
			Applied.bShouldBeIgnored =
				Previous ? Previous->bShouldBeIgnored : bIgnorePressedKeys && IsPressed(Mapping.Key);
			// Keys of non-consuming actions stay available to lower contexts.
			if (Action->bConsumeInput)
			{
				ContextKeys.Add(Mapping.Key);
			}
		}
		// Merged only after the whole context, so several actions of one context can share a key.
		AppliedKeys.Append(ContextKeys);
	}
	// Replaced wholesale; mappings no longer produced lose their ignore state.
	AppliedMappings = MoveTemp(NewMappings);
}

TArray<FEnhancedActionKeyMapping> UEnhancedPlayerInput::GetEnhancedActionMappings() const
{
	TArray<FEnhancedActionKeyMapping> Mappings;
	for (const FAppliedMapping& Applied : AppliedMappings)
	{
		FEnhancedActionKeyMapping& Mapping =
			Mappings.Add_GetRef(FEnhancedActionKeyMapping(Applied.Action.Get(), Applied.Key));
		for (const TWeakObjectPtr<UInputModifier>& Modifier : Applied.Modifiers)
		{
			// Modifiers that have gone are left out; the action pointer is copied as it is, even
			// if null.
			if (UInputModifier* const Live = Modifier.Get())
			{
				Mapping.Modifiers.Add(Live);
			}
		}
	}
	return Mappings;
}

// ----------------------------------------------------------------------------------------------
// The input step.

void UEnhancedPlayerInput::ProcessInputStack(const TArray<UInputComponent*>& InputComponentStack, const float DeltaTime,
											 const bool bGamePaused)
{
	BeginInputFrame();
	// From here, rebuild requests made by handlers are deferred rather than run in the middle of
	// evaluation.
	bProcessingInput = true;

	// A context that has gone (its content was unloaded) no longer maps anything.
	const int32 NumGone =
		AppliedInputContexts.RemoveAll([](const FAppliedContext& Applied) { return !Applied.Context.IsValid(); });
	// A pending request, or a context that has gone, rebuilds the mappings before any key is read.
	if (bMappingRebuildPending || NumGone > 0)
	{
		RebuildControlMappings();
	}

	// Values and events come before dispatch, so handlers see this frame's state.
	EvaluateKeyMapState(DeltaTime, bGamePaused);
	EvaluateInputDelegates(InputComponentStack);

	// Contexts changed by the handlers take effect now, for the next frame.
	bProcessingInput = false;
	// A rebuild requested by a handler applies from the next frame, since this frame's events have
	// already been dispatched.
	if (bMappingRebuildPending)
	{
		RebuildControlMappings();
	}
	EndInputFrame();
}

void UEnhancedPlayerInput::EvaluateKeyMapState(const float DeltaTime, const bool bGamePaused)
{
	// A mapping that waited for its key's release acts again once the key is up.
	for (FAppliedMapping& Mapping : AppliedMappings)
	{
		// Released means up in both checks, so a key pressed and released again within one frame
		// stays ignored for that frame.
		if (Mapping.bShouldBeIgnored && !IsKeyDownThisFrame(Mapping.Key) && !IsPressed(Mapping.Key))
		{
			Mapping.bShouldBeIgnored = false;
		}
	}

	// The value of each mapped action: its keys' values, each through its mapping's modifiers, accumulated as
	// the action asks.
	struct FActionValue
	{
		const UInputAction* Action = nullptr;
		FInputActionValue Value;
	};
	TArray<FActionValue> Values;
	for (const FAppliedMapping& Mapping : AppliedMappings)
	{
		const UInputAction* const Action = Mapping.Action.Get();
		if (!Action)
		{
			continue;
		}
		// One value per action, even when several mappings map it.
		FActionValue* Entry =
			Values.FindByPredicate([Action](const FActionValue& Value) { return Value.Action == Action; });
		if (!Entry)
		{
			// An action has a state from the first frame it is mapped in.
			Entry = &Values.Add_GetRef(FActionValue{Action, FInputActionValue(Action->ValueType, FVector::ZeroVector)});
			// The instance is created even if this mapping is ignored, so the action has a state,
			// at zero, from its first mapped frame.
			if (!FindActionInstanceData(Action))
			{
				ActionInstanceData.Add(FInputActionInstance(Action));
			}
		}
		if (Mapping.bShouldBeIgnored)
		{
			continue;
		}
		// A key gives one axis value, in X; the other axes start at zero.
		FInputActionValue KeyValue(Action->ValueType, FVector(GetKeyValueThisFrame(Mapping.Key), 0.0, 0.0));
		for (const TWeakObjectPtr<UInputModifier>& Modifier : Mapping.Modifiers)
		{
			if (UInputModifier* const Live = Modifier.Get())
			{
				// Each result is re-wrapped in the action's type, which zeroes axes beyond its
				// dimension. For example, a YXZ swizzle turns (1,0,0) into (0,1,0), which stays
				// for an Axis2D action but becomes 0 for an Axis1D one.
				KeyValue =
					FInputActionValue(Action->ValueType, Live->ModifyRaw(this, KeyValue, DeltaTime).Get<FVector>());
			}
		}
		// The first mapping accumulates onto the zero entry, so a single mapping keeps its own
		// value.
		Entry->Value = AccumulateValue(Action->AccumulationBehavior, Entry->Value, KeyValue);
	}

	// Each action's state and events. An action no longer mapped has no value: it completes.
	ActionInstanceData.RemoveAll([](const FInputActionInstance& Instance) { return !Instance.SourceAction.IsValid(); });
	for (FInputActionInstance& Instance : ActionInstanceData)
	{
		const UInputAction* const Action = Instance.SourceAction.Get();
		// Events are cleared first, so a paused or unchanged action reports none from earlier
		// frames.
		Instance.TriggerEvents = ETriggerEvent::None;
		Instance.TriggerEvent = ETriggerEvent::None;
		// A paused game holds the action as it was, firing nothing.
		if (bGamePaused && !Action->bTriggerWhenPaused)
		{
			continue;
		}
		const FActionValue* const Entry =
			Values.FindByPredicate([Action](const FActionValue& Value) { return Value.Action == Action; });
		const FInputActionValue NewValue =
			Entry ? Entry->Value : FInputActionValue(Action->ValueType, FVector::ZeroVector);
		// Only None or Triggered is produced here, so the Ongoing and Canceled paths are never
		// taken by this code. An action that was unmapped has no entry, so its zero value makes it
		// complete.
		const ETriggerState NewState = NewValue.IsNonZero() ? ETriggerState::Triggered : ETriggerState::None;

		Instance.TriggerEvents = GetTriggerStateChangeEvent(Instance.LastTriggerState, NewState);
		Instance.TriggerEvent = GetReportedEvent(Instance.TriggerEvents);
		Instance.LastTriggerState = NewState;
		Instance.Value = NewValue;
		// A stop resets both timers; while triggered, both grow by DeltaTime.
		if (NewState == ETriggerState::None)
		{
			Instance.ElapsedProcessedTime = 0.0f;
			Instance.ElapsedTriggeredTime = 0.0f;
		}
		else
		{
			Instance.ElapsedProcessedTime += DeltaTime;
			Instance.ElapsedTriggeredTime += NewState == ETriggerState::Triggered ? DeltaTime : 0.0f;
		}
	}
}

void UEnhancedPlayerInput::EvaluateInputDelegates(const TArray<UInputComponent*>& InputComponentStack)
{
	struct FPendingCall
	{
		TUniquePtr<FEnhancedInputActionEventBinding> Binding;
		FInputActionInstance Instance;
	};

	// The top of the stack first. Bindings are copied before any is called: a handler may bind or unbind.
	for (int32 StackIndex = InputComponentStack.Num() - 1; StackIndex >= 0; --StackIndex)
	{
		// Walked from the last index, which is the top of the stack.
		UInputComponent* const Component = InputComponentStack[StackIndex];
		// An invalid component is skipped before the block check, so it blocks nothing below it.
		if (!IsValid(Component))
		{
			continue;
		}
		if (const UEnhancedInputComponent* const EnhancedComponent = Cast<UEnhancedInputComponent>(Component))
		{
			TArray<FPendingCall> StartedCalls;
			TArray<FPendingCall> OtherCalls;
			for (const TUniquePtr<FEnhancedInputActionEventBinding>& Binding :
				 EnhancedComponent->GetActionEventBindings())
			{
				// A binding whose action is null or not yet evaluated gets no instance and fires
				// nothing.
				const FInputActionInstance* const Instance = FindActionInstanceData(Binding->GetAction());
				// A binding to None never matches, because no flags are tested.
				if (!Instance || !EnumHasAnyFlags(Instance->TriggerEvents, Binding->GetTriggerEvent()))
				{
					continue;
				}
				// The binding and instance are copied, so handlers that bind, unbind or change
				// contexts don't affect calls already gathered.
				FPendingCall Call{Binding->Clone(), *Instance};
				// The handler sees the event it was bound to; a Started handler gets Started even
				// in a frame reported as Triggered.
				Call.Instance.TriggerEvent = Binding->GetTriggerEvent();
				(Binding->GetTriggerEvent() == ETriggerEvent::Started ? StartedCalls : OtherCalls).Add(MoveTemp(Call));
			}
			// Within one component, Started handlers run first, and each group keeps binding
			// order.
			for (const FPendingCall& Call : StartedCalls)
			{
				Call.Binding->Execute(Call.Instance);
			}
			for (const FPendingCall& Call : OtherCalls)
			{
				Call.Binding->Execute(Call.Instance);
			}
		}
		// A blocking component stops dispatch to the components below it, even when it is not an
		// enhanced component.
		if (Component->bBlockInput)
		{
			break;
		}
	}
}
