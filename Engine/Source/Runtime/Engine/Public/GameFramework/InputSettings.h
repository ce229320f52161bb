// UInputSettings: the project's input configuration: which player input and input component classes the
// engine makes for players and pawns.
#pragma once

#include "CoreMinimal.h"
#include "Templates/SubclassOf.h"
#include "UObject/Object.h"
#include "InputSettings.generated.h"

class UInputComponent;
class UPlayerInput;

// The classes are kept as paths, as the project's configuration names them
// ("/Script/EnhancedInput.EnhancedInputComponent"), and looked up when asked for: a plug-in can name its
// classes when its library loads, before they are registered. A path that names no loaded class of the right
// kind reads as the engine's own class (UPlayerInput, UInputComponent).
UCLASS(config = Input, defaultconfig)
class ENGINE_API UInputSettings : public UObject
{
	GENERATED_BODY()

public:
	UInputSettings();

	static TSubclassOf<UPlayerInput> GetDefaultPlayerInputClass();
	static TSubclassOf<UInputComponent> GetDefaultInputComponentClass();

	static void SetDefaultPlayerInputClass(TSubclassOf<UPlayerInput> NewDefaultPlayerInputClass);
	static void SetDefaultInputComponentClass(TSubclassOf<UInputComponent> NewDefaultInputComponentClass);

	// The configured paths; an empty path restores the engine's class.
	static const FString& GetDefaultPlayerInputClassPath();
	static const FString& GetDefaultInputComponentClassPath();
	static void SetDefaultPlayerInputClassPath(const FString& ClassPath);
	static void SetDefaultInputComponentClassPath(const FString& ClassPath);
};
