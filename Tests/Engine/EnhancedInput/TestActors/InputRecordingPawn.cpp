/*
 * Records each Enhanced Input callback the pawn receives, together with the world frame it arrived
 * in. BindRecorder picks the handler matching a trigger event and binds it on the pawn's Enhanced
 * Input component. Each handler passes its own name and event to Record, which appends to
 * Recorded. Describe turns that list into text lines for tests to compare. The input component
 * must already exist when BindRecorder is called.
 */
#include "InputRecordingPawn.h"

#include "EnhancedInputComponent.h"
#include "Engine/World.h"

UEnhancedInputComponent* AInputRecordingPawn::GetEnhancedInputComponent() const
{
	// Null when the pawn has no input component or it is not an Enhanced Input one.
	return Cast<UEnhancedInputComponent>(InputComponent.Get());
}

uint32 AInputRecordingPawn::BindRecorder(const UInputAction* Action, const ETriggerEvent Event)
{
	UEnhancedInputComponent* const Component = GetEnhancedInputComponent();
	// BindRecorder cannot bind without the component, so a missing one stops here.
	check(Component);
	switch (Event)
	{
		case ETriggerEvent::Started:
			return Component->BindAction(Action, Event, this, &AInputRecordingPawn::OnStarted).GetHandle();
		case ETriggerEvent::Triggered:
			return Component->BindAction(Action, Event, this, &AInputRecordingPawn::OnTriggered).GetHandle();
		case ETriggerEvent::Ongoing:
			return Component->BindAction(Action, Event, this, &AInputRecordingPawn::OnOngoing).GetHandle();
		case ETriggerEvent::Canceled:
			return Component->BindAction(Action, Event, this, &AInputRecordingPawn::OnCanceled).GetHandle();
		// Completed and any event not listed above bind OnCompleted.
		default:
			return Component->BindAction(Action, Event, this, &AInputRecordingPawn::OnCompleted).GetHandle();
	}
}

void AInputRecordingPawn::OnStarted(const FInputActionValue& Value)
{
	Record(TEXT("OnStarted"), ETriggerEvent::Started, Value);
}

void AInputRecordingPawn::OnTriggered(const FInputActionValue& Value)
{
	Record(TEXT("OnTriggered"), ETriggerEvent::Triggered, Value);
}

void AInputRecordingPawn::OnOngoing(const FInputActionValue& Value)
{
	Record(TEXT("OnOngoing"), ETriggerEvent::Ongoing, Value);
}

void AInputRecordingPawn::OnCanceled(const FInputActionValue& Value)
{
	Record(TEXT("OnCanceled"), ETriggerEvent::Canceled, Value);
}

void AInputRecordingPawn::OnCompleted(const FInputActionValue& Value)
{
	Record(TEXT("OnCompleted"), ETriggerEvent::Completed, Value);
}

// No case of BindRecorder binds this handler, so a test binds it directly; the value it records is
// a default-constructed one.
void AInputRecordingPawn::OnStartedWithoutValue()
{
	Record(TEXT("OnStartedWithoutValue"), ETriggerEvent::Started, FInputActionValue());
}

TArray<FString> AInputRecordingPawn::Describe() const
{
	TArray<FString> Lines;
	for (const FRecordedInputEvent& Event : Recorded)
	{
		// For example "OnStarted@2=true"; the cast makes the frame match %llu on every platform.
		Lines.Add(FString::Printf(TEXT("%s@%llu=%s"), *Event.Handler, (unsigned long long)Event.Frame,
								  *Event.Value.ToString()));
	}
	return Lines;
}

void AInputRecordingPawn::SetupPlayerInputComponent(UInputComponent* PlayerInputComponent)
{
	// Only keeps the component; no bindings are made here, and tests add them through
	// BindRecorder.
	SetupComponent = PlayerInputComponent;
}

void AInputRecordingPawn::Record(const TCHAR* Handler, const ETriggerEvent Event, const FInputActionValue& Value)
{
	FRecordedInputEvent& Entry = Recorded.AddDefaulted_GetRef();
	Entry.Handler = Handler;
	Entry.Event = Event;
	Entry.Value = Value;
	// With no world, frame 0 is recorded.
	Entry.Frame = GetWorld() ? GetWorld()->GetFrameNumber() : 0;
}
