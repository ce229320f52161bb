// FGameOutcomeWatcher: tells from GEngine's on-screen messages how a game ended: the first message starting
// "VICTORY!" or "GAME OVER!" decides.
#pragma once

#include "CoreMinimal.h"
#include "HeadlessGame.h"

class UEngine;
struct FOnScreenDebugMessageCall;

class FGameOutcomeWatcher
{
public:
	// Watches the engine's messages while it lives (the engine must outlive it).
	explicit FGameOutcomeWatcher(UEngine* InEngine);
	~FGameOutcomeWatcher();

	FGameOutcomeWatcher(const FGameOutcomeWatcher&) = delete;
	FGameOutcomeWatcher& operator=(const FGameOutcomeWatcher&) = delete;

	// Victory or GameOver once a result was shown; otherwise NoResult when the game is paused, else TimeRanOut.
	EGameOutcome GetOutcome(bool bGamePaused) const;

private:
	void OnMessage(const FOnScreenDebugMessageCall& Call);

	UEngine* Engine = nullptr;
	FDelegateHandle MessageHandle;
	TOptional<EGameOutcome> Result;
};
