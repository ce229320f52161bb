// UEnhancedPlayerInput: a player's input as Enhanced Input evaluates it: the applied mapping contexts, the
// mappings they give, and each action's value and events frame by frame.
#pragma once

#include "CoreMinimal.h"
#include "EnhancedActionKeyMapping.h"
#include "EnhancedInputSubsystemInterface.h"
#include "GameFramework/PlayerInput.h"
#include "InputAction.h"
#include "InputActionValue.h"
#include "UObject/WeakObjectPtrTemplates.h"
#include "EnhancedPlayerInput.generated.h"

class UInputMappingContext;
class UInputModifier;

// Each frame's input step: the mappings are rebuilt if the contexts changed; each mapping reads its key
// (1 while held, 0 otherwise), sends the value through its modifiers, and adds it to its action's value; an
// action whose value is not zero is triggered; the change from the last frame's state gives the events
// (Started and Triggered when it triggers, Triggered while it stays triggered, Completed when it stops,
// with the value it has then); then the handlers bound to those events are called, input component by
// input component from the top of the stack, Started handlers of a component before its others.
UCLASS(config = Input, Transient)
class ENHANCEDINPUT_API UEnhancedPlayerInput : public UPlayerInput
{
	GENERATED_BODY()

public:
	UEnhancedPlayerInput();

	// The action's value in the last frame processed (zero of its type when it had none).
	FInputActionValue GetActionValue(const UInputAction* ForAction) const;
	// The action's state in the last frame processed; null for an action not evaluated yet.
	const FInputActionInstance* FindActionInstanceData(const UInputAction* ForAction) const;

	// The applied contexts, used by the subsystem interface. Adding one already applied changes its priority.
	void AddAppliedContext(const UInputMappingContext* MappingContext, int32 Priority);
	bool RemoveAppliedContext(const UInputMappingContext* MappingContext);
	void ClearAppliedContexts();
	bool FindAppliedContextPriority(const UInputMappingContext* MappingContext, int32& OutPriority) const;
	// The applied contexts, highest priority first (contexts of equal priority in the order they were added).
	TArray<const UInputMappingContext*> GetAppliedContextsByPriority() const;

	// Rebuilds the mappings now, or when the input step under way ends.
	void RequestRebuildControlMappings(const FModifyContextOptions& Options);
	// The mappings in force, highest priority context first, without the keys consumed above them.
	TArray<FEnhancedActionKeyMapping> GetEnhancedActionMappings() const;

	virtual void ProcessInputStack(const TArray<UInputComponent*>& InputComponentStack, const float DeltaTime,
								   const bool bGamePaused) override;

private:
	struct FAppliedContext
	{
		TWeakObjectPtr<const UInputMappingContext> Context;
		int32 Priority = 0;
		// The order it was added in, to keep contexts of equal priority in a fixed order.
		uint64 AddedOrder = 0;
	};

	// A mapping in force. Its objects are held weakly: content can go while a world plays.
	struct FAppliedMapping
	{
		TWeakObjectPtr<const UInputAction> Action;
		FKey Key;
		TArray<TWeakObjectPtr<UInputModifier>> Modifiers;
		// Set when the mapping came into force while its key was held; cleared when the key is up.
		bool bShouldBeIgnored = false;
	};

	void RebuildControlMappings();
	// The values of the mapped actions this frame, and their states and events.
	void EvaluateKeyMapState(const float DeltaTime, const bool bGamePaused);
	// Calls the handlers bound to the events of this frame (a paused game's actions fired none).
	void EvaluateInputDelegates(const TArray<UInputComponent*>& InputComponentStack);

	TArray<FAppliedContext> AppliedInputContexts;
	TArray<FAppliedMapping> AppliedMappings;
	// The actions evaluated so far, in the order they were first mapped.
	TArray<FInputActionInstance> ActionInstanceData;
	uint64 NextContextOrder = 0;
	bool bMappingRebuildPending = false;
	bool bIgnorePressedKeysOnRebuild = false;
	bool bProcessingInput = false;
};
