/*
 * Tracks, for each key, its live state from input events and a per-frame snapshot. InputKey
 * updates bDown and Value and counts presses since the last frame. BeginInputFrame copies those
 * into bDownThisFrame and bDownPrevious, and EndInputFrame zeroes the press count. WasJustPressed
 * and WasJustReleased therefore compare the last two frames. ProcessInputStack runs one frame of
 * that cycle.
 */
#include "GameFramework/PlayerInput.h"

#include "GameFramework/PlayerController.h"

UPlayerInput::UPlayerInput() = default;

bool UPlayerInput::InputKey(const FKey& Key, const EInputEvent Event, const float AmountDepressed, bool bGamepad)
{
	if (!Key.IsValid())
	{
		return false;
	}
	// A valid key seen for the first time gets a state entry here.
	FKeyState& State = KeyStateMap.FindOrAdd(Key);
	switch (Event)
	{
		case IE_Pressed:
		case IE_DoubleClick:
			State.Value = AmountDepressed;
			// Repeated presses while held count once; the press count lets a tap pressed and
			// released within one frame still show as down in that frame.
			if (!State.bDown)
			{
				State.bDown = true;
				++State.PressesSinceLastFrame;
			}
			break;
		case IE_Released:
			State.bDown = false;
			break;
		case IE_Axis:
			State.Value = AmountDepressed;
			// An axis counts as down while its value is non-zero, and a move from zero to non-zero
			// counts as a press.
			if (AmountDepressed != 0.0f && !State.bDown)
			{
				++State.PressesSinceLastFrame;
			}
			State.bDown = AmountDepressed != 0.0f;
			break;
		default:
			break;
	}
	return true;
}

bool UPlayerInput::IsPressed(const FKey& Key) const
{
	const FKeyState* const State = KeyStateMap.Find(Key);
	return State && State->bDown;
}

float UPlayerInput::GetKeyValue(const FKey& Key) const
{
	return GetKeyValueThisFrame(Key);
}

bool UPlayerInput::WasJustPressed(const FKey& Key) const
{
	const FKeyState* const State = KeyStateMap.Find(Key);
	return State && State->bDownThisFrame && !State->bDownPrevious;
}

bool UPlayerInput::WasJustReleased(const FKey& Key) const
{
	const FKeyState* const State = KeyStateMap.Find(Key);
	return State && !State->bDownThisFrame && State->bDownPrevious;
}

void UPlayerInput::FlushPressedKeys()
{
	for (auto& Pair : KeyStateMap)
	{
		// bDownThisFrame is left as it is, so a flushed key still reads as down until the next
		// BeginInputFrame.
		Pair.Value.bDown = false;
		Pair.Value.PressesSinceLastFrame = 0;
	}
}

void UPlayerInput::ProcessInputStack(const TArray<UInputComponent*>& InputComponentStack, const float DeltaTime,
									 const bool bGamePaused)
{
	BeginInputFrame();
	EndInputFrame();
}

APlayerController* UPlayerInput::GetOuterAPlayerController() const
{
	return Cast<APlayerController>(GetOuter());
}

void UPlayerInput::BeginInputFrame()
{
	for (auto& Pair : KeyStateMap)
	{
		FKeyState& State = Pair.Value;
		State.bDownPrevious = State.bDownThisFrame;
		// Example: a key pressed and released between frames has bDown false but
		// PressesSinceLastFrame 1, so it is down this frame and WasJustPressed is true.
		State.bDownThisFrame = State.bDown || State.PressesSinceLastFrame > 0;
	}
}

void UPlayerInput::EndInputFrame()
{
	for (auto& Pair : KeyStateMap)
	{
		Pair.Value.PressesSinceLastFrame = 0;
	}
}

bool UPlayerInput::IsKeyDownThisFrame(const FKey& Key) const
{
	const FKeyState* const State = KeyStateMap.Find(Key);
	return State && State->bDownThisFrame;
}

float UPlayerInput::GetKeyValueThisFrame(const FKey& Key) const
{
	const FKeyState* const State = KeyStateMap.Find(Key);
	// A value is reported only for keys down this frame; any other key reads 0.
	return State && State->bDownThisFrame ? State->Value : 0.0f;
}
