// UPlayerInput: the keys of one player, and the frame step that turns them into calls of what is bound.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Engine/EngineBaseTypes.h"
#include "InputCoreTypes.h"
#include "PlayerInput.generated.h"

class APlayerController;
class UInputComponent;

// The state of one key.
struct FKeyState
{
	// The key's value while it is held (1 for a key of the keyboard).
	float Value = 0.0f;
	// Whether the key is held now.
	bool bDown = false;
	// Whether it counts as held in the frame being processed (or the last one processed).
	bool bDownThisFrame = false;
	// Whether it counted as held in the frame before that.
	bool bDownPrevious = false;
	// Presses since the last frame was processed: a key pressed and released between two frames counts as
	// held for one frame, so a quick tap is never lost.
	int32 PressesSinceLastFrame = 0;
};

// Key events (InputKey) may come at any time; each frame's input step (ProcessInputStack) reads the keys as
// they stand then, as one consistent state for the whole frame. The engine's player input has no bindings of
// its own: Enhanced Input's player input (the class the project configures) evaluates its mappings there.
UCLASS(config = Input, Transient)
class ENGINE_API UPlayerInput : public UObject
{
	GENERATED_BODY()

public:
	UPlayerInput();

	// Takes a key event: a press (or a double click) holds the key, a release lets it go, a repeat changes
	// nothing and an axis event sets its value (held while not 0). False for a key EKeys does not know.
	virtual bool InputKey(const FKey& Key, EInputEvent Event, float AmountDepressed = 1.0f, bool bGamepad = false);

	// Whether the key is held now.
	bool IsPressed(const FKey& Key) const;
	// The value of the key in the last frame processed (0 when it was not held).
	float GetKeyValue(const FKey& Key) const;
	// Whether the key went down (or up) in the last frame processed.
	bool WasJustPressed(const FKey& Key) const;
	bool WasJustReleased(const FKey& Key) const;

	// Lets go of every held key.
	virtual void FlushPressedKeys();

	// The input step of a frame: fixes the keys' state for the frame and processes the input components of the
	// stack, the last one first.
	virtual void ProcessInputStack(const TArray<UInputComponent*>& InputComponentStack, const float DeltaTime,
								   const bool bGamePaused);

	// The controller the input belongs to (its outer).
	APlayerController* GetOuterAPlayerController() const;

	const TMap<FKey, FKeyState>& GetKeyStateMap() const { return KeyStateMap; }

protected:
	// Fixes the state every key has in the frame about to be processed.
	void BeginInputFrame();
	// Ends the frame: its state becomes the previous one and the events it took are forgotten.
	void EndInputFrame();
	// Whether the key counts as held in the frame being processed, and its value there.
	bool IsKeyDownThisFrame(const FKey& Key) const;
	float GetKeyValueThisFrame(const FKey& Key) const;

private:
	TMap<FKey, FKeyState> KeyStateMap;
};
