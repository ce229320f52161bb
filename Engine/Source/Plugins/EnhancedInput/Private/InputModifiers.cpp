/*
 * Modifiers that the player input applies in order to one key's value. Each override returns a new
 * value of the input's value type, so axes beyond that type end up zero. The base modifier returns
 * its input unchanged.
 */
#include "InputModifiers.h"

UInputModifier::UInputModifier() = default;

FInputActionValue UInputModifier::ModifyRaw_Implementation(const UEnhancedPlayerInput* PlayerInput,
														   const FInputActionValue CurrentValue, const float DeltaTime)
{
	return CurrentValue;
}

FInputActionValue UInputModifierNegate::ModifyRaw_Implementation(const UEnhancedPlayerInput* PlayerInput,
																 const FInputActionValue CurrentValue,
																 const float DeltaTime)
{
	// Negates only the flagged axes. For example, with only bX set, (0.5, 0.2, 0) becomes (-0.5,
	// 0.2, 0).
	const FVector Scale(bX ? -1.0 : 1.0, bY ? -1.0 : 1.0, bZ ? -1.0 : 1.0);
	return FInputActionValue(CurrentValue.GetValueType(), CurrentValue.Get<FVector>() * Scale);
}

FInputActionValue UInputModifierSwizzleAxis::ModifyRaw_Implementation(const UEnhancedPlayerInput* PlayerInput,
																	  const FInputActionValue CurrentValue,
																	  const float DeltaTime)
{
	const FVector Value = CurrentValue.Get<FVector>();
	// XYZ, or any order not listed, leaves the value unchanged.
	FVector Swizzled = Value;
	switch (Order)
	{
		case EInputAxisSwizzle::YXZ:
			// For example, (0.5, 0.2, 0) becomes (0.2, 0.5, 0).
			Swizzled = FVector(Value.Y, Value.X, Value.Z);
			break;
		case EInputAxisSwizzle::ZYX:
			Swizzled = FVector(Value.Z, Value.Y, Value.X);
			break;
		case EInputAxisSwizzle::XZY:
			Swizzled = FVector(Value.X, Value.Z, Value.Y);
			break;
		case EInputAxisSwizzle::YZX:
			Swizzled = FVector(Value.Y, Value.Z, Value.X);
			break;
		case EInputAxisSwizzle::ZXY:
			Swizzled = FVector(Value.Z, Value.X, Value.Y);
			break;
	}
	// Re-tagged with the input's type, so an axis moved past that type's dimension is zeroed.
	return FInputActionValue(CurrentValue.GetValueType(), Swizzled);
}
