// FInputActionValue: the value of an input action: a boolean or one, two or three axes.
#pragma once

#include "CoreMinimal.h"
#include "InputActionValue.generated.h"

// The kind of value an action carries.
UENUM(BlueprintType)
enum class EInputActionValueType : uint8
{
	// On or off.
	Boolean UMETA(DisplayName = "Digital (bool)"),
	// One axis.
	Axis1D UMETA(DisplayName = "Axis1D (float)"),
	// Two axes, X and Y.
	Axis2D UMETA(DisplayName = "Axis2D (Vector2D)"),
	// Three axes.
	Axis3D UMETA(DisplayName = "Axis3D (Vector)"),
};

// A value holds three axes; its type says how many count (the others are zero). A boolean is its first axis,
// non-zero for true.
struct ENHANCEDINPUT_API FInputActionValue
{
	using Axis1D = float;
	using Axis2D = FVector2D;
	using Axis3D = FVector;

	FInputActionValue() = default;
	FInputActionValue(bool bInValue) : Value(bInValue ? 1.0 : 0.0, 0.0, 0.0), ValueType(EInputActionValueType::Boolean)
	{
	}
	FInputActionValue(Axis1D InValue) : Value(InValue, 0.0, 0.0), ValueType(EInputActionValueType::Axis1D) {}
	FInputActionValue(Axis2D InValue) : Value(InValue.X, InValue.Y, 0.0), ValueType(EInputActionValueType::Axis2D) {}
	FInputActionValue(Axis3D InValue) : Value(InValue), ValueType(EInputActionValueType::Axis3D) {}
	// A value of the type from three axes, keeping only the axes the type has.
	FInputActionValue(EInputActionValueType InValueType, Axis3D InValue);

	// Zero of the same type.
	void Reset() { Value = FVector::ZeroVector; }

	// Adds axis by axis; the result has the larger of the two types.
	FInputActionValue& operator+=(const FInputActionValue& Rhs);
	FInputActionValue operator+(const FInputActionValue& Rhs) const
	{
		FInputActionValue Result = *this;
		Result += Rhs;
		return Result;
	}

	bool operator==(const FInputActionValue& Rhs) const { return ValueType == Rhs.ValueType && Value == Rhs.Value; }
	bool operator!=(const FInputActionValue& Rhs) const { return !(*this == Rhs); }

	// The value as bool, float, FVector2D or FVector.
	template<typename T>
	T Get() const
	{
		static_assert(sizeof(T) == 0, "FInputActionValue::Get supports bool, float, FVector2D and FVector");
		return T();
	}

	EInputActionValueType GetValueType() const { return ValueType; }

	// The length of the axes the type has.
	float GetMagnitudeSq() const;
	float GetMagnitude() const;

	// Whether the length is at least the tolerance.
	bool IsNonZero(float Tolerance = KINDA_SMALL_NUMBER) const { return GetMagnitudeSq() >= Tolerance * Tolerance; }

	// "true", "0.5", "X=1.000 Y=0.000"...
	FString ToString() const;

	// The number of axes of a type (a boolean has one).
	static int32 GetValueTypeDim(EInputActionValueType Type);

private:
	FVector Value = FVector::ZeroVector;
	EInputActionValueType ValueType = EInputActionValueType::Boolean;
};

template<>
inline bool FInputActionValue::Get() const
{
	return IsNonZero();
}

template<>
inline FInputActionValue::Axis1D FInputActionValue::Get() const
{
	return (float)Value.X;
}

template<>
inline FInputActionValue::Axis2D FInputActionValue::Get() const
{
	return FVector2D(Value.X, Value.Y);
}

template<>
inline FInputActionValue::Axis3D FInputActionValue::Get() const
{
	return Value;
}
