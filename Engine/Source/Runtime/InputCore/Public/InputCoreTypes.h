// FKey and EKeys: the keys of the keyboard and the mouse buttons, by name.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "InputCoreTypes.generated.h"

// A key, named as the engine names it: "W", "Up", "SpaceBar", "Escape", "LeftMouseButton". Names compare
// without regard to case. A key whose name EKeys does not know is not valid.
struct INPUTCORE_API FKey
{
	FKey() = default;
	FKey(const FName InName) : KeyName(InName) {}
	FKey(const TCHAR* InName) : KeyName(InName) {}

	// Whether EKeys knows the key.
	bool IsValid() const;
	FString ToString() const { return KeyName.ToString(); }
	FName GetFName() const { return KeyName; }
	// "Space Bar", "Left Shift", "0"...; the name itself for an unknown key.
	FText GetDisplayName(bool bLongDisplayName = true) const;
	bool IsModifierKey() const;
	bool IsMouseButton() const;
	bool IsGamepadKey() const { return false; }

	friend bool operator==(const FKey& A, const FKey& B) { return A.KeyName == B.KeyName; }
	friend bool operator!=(const FKey& A, const FKey& B) { return !(A == B); }
	friend bool operator<(const FKey& A, const FKey& B) { return A.KeyName.LexicalLess(B.KeyName); }
	friend uint32 GetTypeHash(const FKey& Key) { return GetTypeHash(Key.KeyName); }

private:
	FName KeyName;
};

// What the engine knows of a key.
struct INPUTCORE_API FKeyDetails
{
	enum EKeyFlags
	{
		NoFlags = 0,
		ModifierKey = 1 << 1,
		MouseButton = 1 << 3,
	};

	FKeyDetails(const FKey InKey, const FText& InLongDisplayName, uint32 InKeyFlags = NoFlags,
				const FText& InShortDisplayName = FText());

	const FKey& GetKey() const { return Key; }
	FText GetDisplayName(bool bLongDisplayName = true) const;
	bool IsModifierKey() const { return (KeyFlags & ModifierKey) != 0; }
	bool IsMouseButton() const { return (KeyFlags & MouseButton) != 0; }

private:
	FKey Key;
	FText LongDisplayName;
	FText ShortDisplayName;
	uint32 KeyFlags = NoFlags;
};

// The keys the engine knows: letters, digits, arrows, the editing and modifier keys, function keys and the
// mouse buttons.
struct INPUTCORE_API EKeys
{
	static const FKey LeftMouseButton;
	static const FKey RightMouseButton;
	static const FKey MiddleMouseButton;

	static const FKey BackSpace;
	static const FKey Tab;
	static const FKey Enter;
	static const FKey Pause;
	static const FKey CapsLock;
	static const FKey Escape;
	static const FKey SpaceBar;
	static const FKey PageUp;
	static const FKey PageDown;
	static const FKey End;
	static const FKey Home;
	static const FKey Insert;
	static const FKey Delete;

	static const FKey Left;
	static const FKey Up;
	static const FKey Right;
	static const FKey Down;

	static const FKey Zero;
	static const FKey One;
	static const FKey Two;
	static const FKey Three;
	static const FKey Four;
	static const FKey Five;
	static const FKey Six;
	static const FKey Seven;
	static const FKey Eight;
	static const FKey Nine;

	static const FKey A;
	static const FKey B;
	static const FKey C;
	static const FKey D;
	static const FKey E;
	static const FKey F;
	static const FKey G;
	static const FKey H;
	static const FKey I;
	static const FKey J;
	static const FKey K;
	static const FKey L;
	static const FKey M;
	static const FKey N;
	static const FKey O;
	static const FKey P;
	static const FKey Q;
	static const FKey R;
	static const FKey S;
	static const FKey T;
	static const FKey U;
	static const FKey V;
	static const FKey W;
	static const FKey X;
	static const FKey Y;
	static const FKey Z;

	static const FKey F1;
	static const FKey F2;
	static const FKey F3;
	static const FKey F4;
	static const FKey F5;
	static const FKey F6;
	static const FKey F7;
	static const FKey F8;
	static const FKey F9;
	static const FKey F10;
	static const FKey F11;
	static const FKey F12;

	static const FKey LeftShift;
	static const FKey RightShift;
	static const FKey LeftControl;
	static const FKey RightControl;
	static const FKey LeftAlt;
	static const FKey RightAlt;

	static const FKey Invalid;

	// Every known key, in the order above.
	static void GetAllKeys(TArray<FKey>& OutKeys);
	// What the engine knows of a key; null for an unknown one.
	static TSharedPtr<FKeyDetails> GetKeyDetails(const FKey Key);
	// Makes a key known (a known name is replaced).
	static void AddKey(const FKeyDetails& KeyDetails);
};

// The class that carries the InputCore script package.
UCLASS(Abstract)
class INPUTCORE_API UInputCoreTypes : public UObject
{
	GENERATED_BODY()
};
