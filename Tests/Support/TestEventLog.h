// FTestEventLog: what a game said and did, in order: on-screen messages, log lines and pause changes.
#pragma once

#include "CoreMinimal.h"
#include "Engine/Engine.h"
#include "Misc/OutputDevice.h"
#include "UObject/WeakObjectPtrTemplates.h"

class UWorld;

// One recorded event. Every event carries the game time and the frame it happened in.
struct FTestEvent
{
	enum class EKind : uint8
	{
		// AddOnScreenDebugMessage: Message holds the call.
		Message,
		// A log line: Category, Verbosity, Text (and Line, formatted as devices print it).
		Log,
		// The game paused (bPaused) or resumed.
		Pause,
	};

	EKind Kind = EKind::Log;
	double GameTime = 0.0;
	uint64 Frame = 0;

	FOnScreenDebugMessageCall Message;

	FName Category;
	ELogVerbosity::Type Verbosity = ELogVerbosity::Log;
	FString Text;
	FString Line;

	bool bPaused = false;
};

// Records from GLog (as an output device), from GEngine's message hook and from a world's pause hook, for
// as long as it lives.
class FTestEventLog : public FOutputDevice
{
public:
	FTestEventLog();
	virtual ~FTestEventLog() override;

	FTestEventLog(const FTestEventLog&) = delete;
	FTestEventLog& operator=(const FTestEventLog&) = delete;

	// Starts recording the engine's messages and the world's pause changes (either may be null).
	void Attach(UEngine* Engine, UWorld* World);
	void Detach();

	const TArray<FTestEvent>& GetEvents() const { return Events; }
	// The events of one kind, in order.
	TArray<FTestEvent> GetEvents(FTestEvent::EKind Kind) const;
	// The texts of the on-screen messages, in order.
	TArray<FString> GetMessageTexts() const;
	// The formatted log lines ("LogTemp: Warning: ..."), in order.
	TArray<FString> GetLogLines() const;
	// The formatted log lines of warnings and worse (errors, fatal), in order.
	TArray<FString> GetWarningLines() const;
	// Whether a log line contains the text.
	bool HasLogLine(const FString& Fragment) const;
	void Clear() { Events.Reset(); }

	virtual void Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category) override;

private:
	FTestEvent MakeEvent(FTestEvent::EKind Kind) const;

	TArray<FTestEvent> Events;
	TWeakObjectPtr<UEngine> AttachedEngine;
	TWeakObjectPtr<UWorld> AttachedWorld;
	FDelegateHandle MessageHandle;
	FDelegateHandle PauseHandle;
};
