/*
 * Holds an action's value as three axes tagged with a value type. Axes beyond the type's dimension
 * are kept at zero, so every type can share the same math and magnitude.
 */
#include "InputActionValue.h"

FInputActionValue::FInputActionValue(const EInputActionValueType InValueType, const Axis3D InValue)
	: Value(InValue), ValueType(InValueType)
{
	// For example, Axis1D turns (0.3, 0.7, 0.2) into (0.3, 0, 0).
	const int32 Dim = GetValueTypeDim(InValueType);
	if (Dim < 3)
	{
		Value.Z = 0.0;
	}
	if (Dim < 2)
	{
		Value.Y = 0.0;
	}
}

FInputActionValue& FInputActionValue::operator+=(const FInputActionValue& Rhs)
{
	Value += Rhs.Value;
	// The sum takes the wider type, so Axis1D plus Axis2D gives Axis2D.
	ValueType = FMath::Max(ValueType, Rhs.ValueType);
	return *this;
}

float FInputActionValue::GetMagnitudeSq() const
{
	switch (ValueType)
	{
		case EInputActionValueType::Boolean:
		case EInputActionValueType::Axis1D:
			// Boolean and Axis1D use X alone, which is the only axis they keep.
			return (float)(Value.X * Value.X);
		case EInputActionValueType::Axis2D:
			return (float)(Value.X * Value.X + Value.Y * Value.Y);
		default:
			return (float)Value.SizeSquared();
	}
}

float FInputActionValue::GetMagnitude() const
{
	return FMath::Sqrt(GetMagnitudeSq());
}

FString FInputActionValue::ToString() const
{
	switch (ValueType)
	{
		case EInputActionValueType::Boolean:
			return IsNonZero() ? TEXT("true") : TEXT("false");
		case EInputActionValueType::Axis1D:
			return FString::Printf(TEXT("%3.3f"), Value.X);
		case EInputActionValueType::Axis2D:
			return FString::Printf(TEXT("X=%3.3f Y=%3.3f"), Value.X, Value.Y);
		default:
			return FString::Printf(TEXT("X=%3.3f Y=%3.3f Z=%3.3f"), Value.X, Value.Y, Value.Z);
	}
}

int32 FInputActionValue::GetValueTypeDim(const EInputActionValueType Type)
{
	switch (Type)
	{
		case EInputActionValueType::Axis2D:
			return 2;
		case EInputActionValueType::Axis3D:
			return 3;
		// Boolean and any unlisted type count as one axis.
		default:
			return 1;
	}
}
