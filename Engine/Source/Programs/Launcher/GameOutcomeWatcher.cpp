/*
 * Decides a game's result from the engine's on-screen messages: OnMessage, bound to the engine's
 * message-added event from construction until destruction, keeps the first "VICTORY!" or "GAME
 * OVER!" in Result, and GetOutcome falls back on the pause state while Result is empty. With a
 * null engine nothing is bound.
 */
#include "GameOutcomeWatcher.h"

#include "Engine/Engine.h"

FGameOutcomeWatcher::FGameOutcomeWatcher(UEngine* const InEngine) : Engine(InEngine)
{
	if (Engine)
	{
		MessageHandle = Engine->OnScreenDebugMessageAdded().AddRaw(this, &FGameOutcomeWatcher::OnMessage);
	}
}

FGameOutcomeWatcher::~FGameOutcomeWatcher()
{
	if (Engine)
	{
		Engine->OnScreenDebugMessageAdded().Remove(MessageHandle);
	}
}

EGameOutcome FGameOutcomeWatcher::GetOutcome(const bool bGamePaused) const
{
	if (Result.IsSet())
	{
		return Result.GetValue();
	}
	return bGamePaused ? EGameOutcome::NoResult : EGameOutcome::TimeRanOut;
}

void FGameOutcomeWatcher::OnMessage(const FOnScreenDebugMessageCall& Call)
{
	// Later results never replace the first one.
	if (Result.IsSet())
	{
		return;
	}
	if (Call.DebugMessage.StartsWith(TEXT("VICTORY!"), ESearchCase::CaseSensitive))
	{
		Result = EGameOutcome::Victory;
	}
	else if (Call.DebugMessage.StartsWith(TEXT("GAME OVER!"), ESearchCase::CaseSensitive))
	{
		Result = EGameOutcome::GameOver;
	}
}
