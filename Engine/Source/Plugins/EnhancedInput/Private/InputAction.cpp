/*
 * An action state starts at zero of its action's value type, or Boolean when the action is null.
 */
#include "InputAction.h"

UInputAction::UInputAction() = default;

FInputActionInstance::FInputActionInstance(const UInputAction* InSourceAction)
	: SourceAction(InSourceAction),
	  Value(InSourceAction ? InSourceAction->ValueType : EInputActionValueType::Boolean, FVector::ZeroVector)
{
}
