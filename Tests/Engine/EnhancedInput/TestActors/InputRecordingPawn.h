// AInputRecordingPawn: a pawn whose handlers record every input event they get, with its value and frame.
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Pawn.h"
#include "InputActionValue.h"
#include "InputTriggers.h"
#include "InputRecordingPawn.generated.h"

class UInputAction;
class UEnhancedInputComponent;

// One handler call.
struct FRecordedInputEvent
{
	FString Handler;
	ETriggerEvent Event = ETriggerEvent::None;
	FInputActionValue Value;
	uint64 Frame = 0;
};

UCLASS()
class ENHANCEDINPUTTESTS_API AInputRecordingPawn : public APawn
{
	GENERATED_BODY()

public:
	TArray<FRecordedInputEvent> Recorded;
	// The component SetupPlayerInputComponent was given.
	UInputComponent* SetupComponent = nullptr;

	// The pawn's input component as Enhanced Input's, or null.
	UEnhancedInputComponent* GetEnhancedInputComponent() const;
	// Binds the handler of that event (OnStarted for Started...) to the action.
	uint32 BindRecorder(const UInputAction* Action, ETriggerEvent Event);

	// Handlers: each records its name, the event and the value.
	void OnStarted(const FInputActionValue& Value);
	void OnTriggered(const FInputActionValue& Value);
	void OnOngoing(const FInputActionValue& Value);
	void OnCanceled(const FInputActionValue& Value);
	void OnCompleted(const FInputActionValue& Value);
	void OnStartedWithoutValue();

	// The recorded calls of one handler, as "<event>@<frame>=<value>" lines.
	TArray<FString> Describe() const;

protected:
	virtual void SetupPlayerInputComponent(UInputComponent* PlayerInputComponent) override;

private:
	void Record(const TCHAR* Handler, ETriggerEvent Event, const FInputActionValue& Value);
};
