// UInputMappingContext: a set of keys mapped to actions, applied to a player at a priority.
#pragma once

#include "CoreMinimal.h"
#include "Engine/DataAsset.h"
#include "EnhancedActionKeyMapping.h"
#include "InputMappingContext.generated.h"

class UInputAction;

// A player's Enhanced Input subsystem applies contexts; a key that a context of higher priority maps (to an
// action that consumes its input) is not seen by the contexts below it.
UCLASS(BlueprintType)
class ENHANCEDINPUT_API UInputMappingContext : public UDataAsset
{
	GENERATED_BODY()

public:
	UInputMappingContext();

	// What the context is for, for people.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Description)
	FText ContextDescription;

	// The mappings, in order.
	const TArray<FEnhancedActionKeyMapping>& GetMappings() const { return Mappings; }
	FEnhancedActionKeyMapping& GetMapping(int32 Index) { return Mappings[Index]; }

	// Maps a key to an action (a key can be mapped to several actions, an action to several keys). A player
	// that applies the context sees the change once the subsystem rebuilds its mappings.
	FEnhancedActionKeyMapping& MapKey(const UInputAction* Action, FKey ToKey);
	// Removes the mappings of that key to that action.
	void UnmapKey(const UInputAction* Action, FKey Key);
	void UnmapAllKeysFromAction(const UInputAction* Action);
	void UnmapAll();

protected:
	TArray<FEnhancedActionKeyMapping> Mappings;
};
