// FInputScript: timed key events for a headless game, read from a text file.
#pragma once

#include "CoreMinimal.h"
#include "InputCoreTypes.h"

class APlayerController;

// One key event of a script.
struct FInputScriptEvent
{
	// Game time (seconds) from which the event applies.
	double Time = 0.0;
	FKey Key;
	bool bPressed = true;
	// Where it was written, from 1.
	int32 Line = 0;
};

// The file holds one event per line: "<seconds> press <Key>" or "<seconds> release <Key>" (key names as
// EKeys names them: W, Up, SpaceBar, Escape...). A '#' starts a comment; blank lines are skipped. Each event
// applies at the start of the first frame whose game time has reached its time, events of one time in the
// order written.
class FInputScript
{
public:
	// Reads a script file; false with "<file>:<line>: <what is wrong>" (or "<file>: cannot be read").
	bool LoadFromFile(const FString& Filename, FString& OutError);
	// Reads a script from text; messages name the file as DisplayName.
	bool Parse(const FString& Text, const FString& DisplayName, FString& OutError);

	// The events, in the order they apply.
	const TArray<FInputScriptEvent>& GetEvents() const { return Events; }

	// Sends the controller the events not sent yet whose time the coming frame's game time has reached;
	// returns how many were due. Without a controller the due events are dropped.
	int32 ApplyDue(double FrameGameTime, APlayerController* Controller);
	bool IsFinished() const { return NextEvent >= Events.Num(); }

private:
	TArray<FInputScriptEvent> Events;
	int32 NextEvent = 0;
};
