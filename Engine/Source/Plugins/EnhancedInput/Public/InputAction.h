// UInputAction: something the player can do (move, fire...), with the kind of value it carries.
#pragma once

#include "CoreMinimal.h"
#include "Engine/DataAsset.h"
#include "InputActionValue.h"
#include "InputTriggers.h"
#include "UObject/WeakObjectPtrTemplates.h"
#include "InputAction.generated.h"

// How the values of an action's mappings that act in the same frame make the action's value.
UENUM()
enum class EInputActionAccumulationBehavior : uint8
{
	// Axis by axis, the value of highest absolute value: two keys for one direction do not add up; of equal
	// absolute values (two opposite keys) the mapping that comes later wins.
	TakeHighestAbsoluteValue,
	// Axis by axis, the sum of the values: two keys for one direction add up, and opposite keys cancel out.
	Cumulative,
};

// An asset: keys are mapped to it by mapping contexts, and input components bind handlers to its events.
UCLASS(BlueprintType)
class ENHANCEDINPUT_API UInputAction : public UDataAsset
{
	GENERATED_BODY()

public:
	UInputAction();

	// What the action is for, for people.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Description)
	FText ActionDescription;

	// Whether the keys mapped to this action are kept from the mappings of lower priority contexts.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Action)
	bool bConsumeInput = true;

	// Whether the action evaluates and fires its events while the game is paused.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Action)
	bool bTriggerWhenPaused = false;

	// The kind of value the action carries.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Action)
	EInputActionValueType ValueType = EInputActionValueType::Boolean;

	// How the values of the action's mappings make its value when several of them act in one frame.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Action)
	EInputActionAccumulationBehavior AccumulationBehavior = EInputActionAccumulationBehavior::TakeHighestAbsoluteValue;
};

// An action as it stands in a frame: its value, the event it fires, and how long it has been acting.
struct ENHANCEDINPUT_API FInputActionInstance
{
	FInputActionInstance() = default;
	explicit FInputActionInstance(const UInputAction* InSourceAction);

	FInputActionValue GetValue() const { return Value; }
	// The event of the frame (Triggered when the action both started and triggered in it).
	ETriggerEvent GetTriggerEvent() const { return TriggerEvent; }
	// Seconds the action has been acting (Ongoing or Triggered) without a break.
	float GetElapsedTime() const { return ElapsedProcessedTime; }
	// Seconds the action has been triggered without a break.
	float GetTriggeredTime() const { return ElapsedTriggeredTime; }
	const UInputAction* GetSourceAction() const { return SourceAction.Get(); }

private:
	friend class UEnhancedPlayerInput;

	TWeakObjectPtr<const UInputAction> SourceAction;
	FInputActionValue Value;
	ETriggerEvent TriggerEvent = ETriggerEvent::None;
	// Every event of the frame, as bits.
	ETriggerEvent TriggerEvents = ETriggerEvent::None;
	ETriggerState LastTriggerState = ETriggerState::None;
	float ElapsedProcessedTime = 0.0f;
	float ElapsedTriggeredTime = 0.0f;
};
