// UEngine: the engine object behind GEngine, with the on-screen debug messages.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "EngineGlobals.h"
#include "Engine.generated.h"

class UWorld;

// What GetWorldFromContextObject does when the object has no world.
enum class EGetWorldErrorMode
{
	ReturnNull,
	LogAndReturnNull,
	Assert,
};

// A line of on-screen debug text.
struct FScreenMessageString
{
	// The line's key; (uint64)-1 for a line without one.
	uint64 Key = (uint64)-1;
	FString ScreenMessage;
	FColor DisplayColor = FColor::White;
	// Seconds the line shows for; 0 shows it for the frame it was added in.
	float TimeToDisplay = 0.0f;
	// Seconds it has shown for.
	float CurrentTimeDisplayed = 0.0f;
	FVector2D TextScale = FVector2D::UnitVector;
	// The message clock (see UEngine::TickOnScreenDebugMessages) when the line was added or last replaced.
	double TimeAdded = 0.0;
};

// One AddOnScreenDebugMessage call, as observers see it.
struct FOnScreenDebugMessageCall
{
	uint64 Key = (uint64)-1;
	float TimeToDisplay = 0.0f;
	FColor DisplayColor = FColor::White;
	FString DebugMessage;
	bool bNewerOnTop = true;
	FVector2D TextScale = FVector2D::UnitVector;
	// A line without a key, or a keyed line whose text differs from the last text given for its key (even
	// if that line has expired since).
	bool bTextChanged = true;
};

DECLARE_MULTICAST_DELEGATE_OneParam(FOnScreenDebugMessageAdded, const FOnScreenDebugMessageCall&);

UCLASS(Abstract, config = Engine, Transient)
class ENGINE_API UEngine : public UObject
{
	GENERATED_BODY()

public:
	UEngine();

	// Adds a line of debug text to the screen. A key of -1 adds a line; another key replaces that key's line
	// (text, colour, time and scale), restarting its display time. Lines without a key show above keyed
	// ones, the newest on top unless bNewerOnTop is false.
	void AddOnScreenDebugMessage(int32 Key, float TimeToDisplay, FColor DisplayColor, const FString& DebugMessage,
								 bool bNewerOnTop = true, const FVector2D& TextScale = FVector2D::UnitVector);
	void AddOnScreenDebugMessage(uint64 Key, float TimeToDisplay, FColor DisplayColor, const FString& DebugMessage,
								 bool bNewerOnTop = true, const FVector2D& TextScale = FVector2D::UnitVector);
	bool OnScreenDebugMessageExists(uint64 Key) const;
	void RemoveOnScreenDebugMessage(uint64 Key);
	void ClearOnScreenDebugMessages();

	// The lines showing now, top to bottom: the lines without a key, then the keyed lines in the order their
	// keys were first used.
	TArray<FScreenMessageString> GetOnScreenDebugMessages() const;

	// Advances the clock that display times count against and drops the lines whose time has passed. A world
	// calls it at the start of each frame, so the lines of a frame show until the next one begins.
	void TickOnScreenDebugMessages(float DeltaSeconds);

	// Broadcast for every AddOnScreenDebugMessage call that adds or replaces a line.
	FOnScreenDebugMessageAdded& OnScreenDebugMessageAdded() { return ScreenMessageAddedEvent; }

	// The world of a context object (an actor, a component, a world...).
	UWorld* GetWorldFromContextObject(const UObject* Object, EGetWorldErrorMode ErrorMode) const;

	// False ignores every AddOnScreenDebugMessage.
	bool bEnableOnScreenDebugMessages = true;

	virtual void BeginDestroy() override;

private:
	bool IsExpired(const FScreenMessageString& Message) const;

	// Lines without a key, top to bottom.
	TArray<FScreenMessageString> PriorityScreenMessages;
	// Keyed lines, in the order their keys were first used.
	TMap<uint64, FScreenMessageString> ScreenMessages;
	// The last text given for each key.
	TMap<uint64, FString> LastKeyedTexts;
	FOnScreenDebugMessageAdded ScreenMessageAddedEvent;
	double MessageClock = 0.0;
};
