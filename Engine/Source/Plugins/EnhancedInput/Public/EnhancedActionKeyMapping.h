// FEnhancedActionKeyMapping: one key mapped to an action, with the modifiers its value goes through.
#pragma once

#include "CoreMinimal.h"
#include "InputCoreTypes.h"
#include "UObject/ObjectPtr.h"

class UInputAction;
class UInputModifier;

struct ENHANCEDINPUT_API FEnhancedActionKeyMapping
{
	FEnhancedActionKeyMapping(const UInputAction* InAction = nullptr, const FKey InKey = EKeys::Invalid)
		: Action(InAction), Key(InKey)
	{
	}

	// Applied to the key's value in order.
	TArray<TObjectPtr<UInputModifier>> Modifiers;

	TObjectPtr<const UInputAction> Action;

	FKey Key;

	bool operator==(const FEnhancedActionKeyMapping& Other) const
	{
		return Action == Other.Action && Key == Other.Key && Modifiers == Other.Modifiers;
	}
};
