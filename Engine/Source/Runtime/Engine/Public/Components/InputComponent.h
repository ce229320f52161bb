// UInputComponent: what an actor binds to a player's input. Enhanced Input's component derives from it.
#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "InputComponent.generated.h"

// What identifies one binding of an input component, to remove it later.
struct ENGINE_API FInputBindingHandle
{
	FInputBindingHandle();
	virtual ~FInputBindingHandle() = default;

	uint32 GetHandle() const { return Handle; }
	bool operator==(const FInputBindingHandle& Other) const { return Handle == Other.Handle; }

private:
	uint32 Handle;
};

// A player controller processes, each frame, a stack of input components: its pawn's, then its own (the
// last is processed first). The component class the engine makes for pawns and controllers is the one the
// input settings name (UInputSettings::GetDefaultInputComponentClass).
UCLASS(Transient, config = Input, hidecategories = (Activation, "Components|Activation"))
class ENGINE_API UInputComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UInputComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Higher priorities are processed before lower ones when components are pushed onto a stack.
	int32 Priority = 0;

	// Whether the components below this one in the stack get no input.
	uint8 bBlockInput : 1;

	// Whether anything is bound to the component.
	virtual bool HasBindings() const { return false; }
};
