// Input modifiers: they change a key's value on its way to the action it is mapped to.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "InputActionValue.h"
#include "InputModifiers.generated.h"

class UEnhancedPlayerInput;

// The base of modifiers. A mapping applies its modifiers in order to the key's value, given in the action's
// value type; what a modifier returns is taken in that type again.
UCLASS(Abstract, Blueprintable, EditInlineNew, Config = Input, defaultconfig)
class ENHANCEDINPUT_API UInputModifier : public UObject
{
	GENERATED_BODY()

public:
	UInputModifier();

	FInputActionValue ModifyRaw(const UEnhancedPlayerInput* PlayerInput, FInputActionValue CurrentValue,
								float DeltaTime)
	{
		return ModifyRaw_Implementation(PlayerInput, CurrentValue, DeltaTime);
	}

protected:
	// What the modifier does; the base passes the value through.
	virtual FInputActionValue ModifyRaw_Implementation(const UEnhancedPlayerInput* PlayerInput,
													   FInputActionValue CurrentValue, float DeltaTime);
};

// Negates the axes it is told to (all three by default).
UCLASS(NotBlueprintable, meta = (DisplayName = "Negate"))
class ENHANCEDINPUT_API UInputModifierNegate : public UInputModifier
{
	GENERATED_BODY()

public:
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Category = Settings)
	bool bX = true;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Category = Settings)
	bool bY = true;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Category = Settings)
	bool bZ = true;

protected:
	virtual FInputActionValue ModifyRaw_Implementation(const UEnhancedPlayerInput* PlayerInput,
													   FInputActionValue CurrentValue, float DeltaTime) override;
};

// How a swizzle reorders the axes: the new X, Y and Z are the old axes named.
UENUM(BlueprintType)
enum class EInputAxisSwizzle : uint8
{
	// Swaps X and Y: a key's value (on X) drives the Y axis of a two-axis action.
	YXZ,
	// Swaps X and Z.
	ZYX,
	// Swaps Y and Z.
	XZY,
	// Y, Z, X.
	YZX,
	// Z, X, Y.
	ZXY,
};

// Reorders the axes of the value.
UCLASS(NotBlueprintable, meta = (DisplayName = "Swizzle Input Axis Values"))
class ENHANCEDINPUT_API UInputModifierSwizzleAxis : public UInputModifier
{
	GENERATED_BODY()

public:
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Category = Settings)
	EInputAxisSwizzle Order = EInputAxisSwizzle::YXZ;

protected:
	virtual FInputActionValue ModifyRaw_Implementation(const UEnhancedPlayerInput* PlayerInput,
													   FInputActionValue CurrentValue, float DeltaTime) override;
};
