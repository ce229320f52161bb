// FHeadlessGame: a game run without a window: an engine, a world with a level, frames of a fixed time, and
// every log line and on-screen message printed with the game time.
#pragma once

#include "CoreMinimal.h"
#include "Misc/OutputDevice.h"

class FInputScript;
class UEngine;
class UWorld;
struct FOnScreenDebugMessageCall;

enum class EGameOutcome : uint8
{
	// The game paused after showing "VICTORY!".
	Victory,
	// The game paused after showing "GAME OVER!".
	GameOver,
	// The frame limit was reached first.
	TimeRanOut,
	// The game paused without showing a result.
	NoResult,
};

class FHeadlessGame : public FOutputDevice
{
public:
	FHeadlessGame();
	virtual ~FHeadlessGame() override;

	// Creates the engine and the world and opens the level; false with a message when the level cannot be.
	bool Open(const FString& LevelName, FString& OutError);

	// Begins play and runs frames until the game pauses or MaxFrames have run.
	EGameOutcome Run(int64 MaxFrames, float DeltaTime);
	// One frame: the script's key events due by the time the frame reaches, then the world's tick.
	void TickFrame(float DeltaTime);
	// Victory or GameOver once a result was shown; otherwise NoResult when the game is paused, else TimeRanOut.
	EGameOutcome GetOutcome() const;

	// Key events for player 0, applied at the start of each frame that has reached their time.
	void SetInputScript(FInputScript* InInputScript) { InputScript = InInputScript; }

	UWorld* GetWorld() const { return World; }
	int64 GetFramesRun() const { return FramesRun; }
	// "Victory", "Game over"...
	static const TCHAR* DescribeOutcome(EGameOutcome Outcome);

	// Prints a line with the game time: "[ 12.350] text".
	void PrintLine(const FString& Text) const;

	virtual void Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category) override;

private:
	void OnMessage(const FOnScreenDebugMessageCall& Call);

	UEngine* Engine = nullptr;
	UWorld* World = nullptr;
	FInputScript* InputScript = nullptr;
	int64 FramesRun = 0;
	bool bVictoryShown = false;
	bool bGameOverShown = false;
};
