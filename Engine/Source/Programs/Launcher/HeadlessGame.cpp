/*
 * Runs a level without a window: Open creates the engine, sets it as GEngine, creates the world
 * and opens the level in it; Run begins play and calls TickFrame until the world pauses or the
 * frame limit is reached. Each frame feeds the input script's due events to the first player
 * controller before the world ticks. Log lines arrive through Serialize and on-screen messages
 * through OnMessage, and PrintLine prints both with the world's time; OnMessage also records the
 * first result shown, for GetOutcome. Open must succeed before Run, TickFrame or GetOutcome, which
 * use World without checking it.
 */
#include "HeadlessGame.h"

#include "Content/ContentLoader.h"
#include "CoreGlobals.h"
#include "Engine/GameEngine.h"
#include "Engine/World.h"
#include "InputScript.h"
#include "EngineGlobals.h"
#include "Misc/OutputDeviceHelper.h"
#include "Misc/OutputDeviceRedirector.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

#include <cstdio>

FHeadlessGame::FHeadlessGame()
{
	GLog->AddOutputDevice(this);
}

FHeadlessGame::~FHeadlessGame()
{
	// The world is destroyed before the engine is collected, and the log device is removed last,
	// so lines logged while tearing down still print.
	if (World)
	{
		World->DestroyWorld(true);
		World = nullptr;
	}
	if (Engine)
	{
		Engine->MarkAsGarbage();
		CollectGarbage();
		Engine = nullptr;
	}
	GEngine = nullptr;
	GLog->RemoveOutputDevice(this);
}

bool FHeadlessGame::Open(const FString& LevelName, FString& OutError)
{
	Engine = NewObject<UGameEngine>(GetTransientPackage(), UGameEngine::StaticClass(), NAME_None, RF_Transient);
	// GEngine is set before the world is created, because the world is created with
	// bInformEngineOfWorld.
	GEngine = Engine;
	Engine->OnScreenDebugMessageAdded().AddRaw(this, &FHeadlessGame::OnMessage);

	World = UWorld::CreateWorld(EWorldType::Game, /*bInformEngineOfWorld*/ true);
	return FContentLoader::OpenLevel(World, LevelName, OutError);
}

EGameOutcome FHeadlessGame::Run(const int64 MaxFrames, const float DeltaTime)
{
	World->BeginPlay();
	// FramesRun is never reset, so a second Run counts on from the first and stops sooner.
	while (FramesRun < MaxFrames && !World->IsPaused())
	{
		TickFrame(DeltaTime);
	}
	return GetOutcome();
}

void FHeadlessGame::TickFrame(const float DeltaTime)
{
	if (InputScript)
	{
		// The game time the coming frame will have.
		InputScript->ApplyDue(World->GetTimeSeconds() + DeltaTime, World->GetFirstPlayerController());
	}
	World->Tick(LEVELTICK_All, DeltaTime);
	++FramesRun;
}

EGameOutcome FHeadlessGame::GetOutcome() const
{
	if (bVictoryShown)
	{
		return EGameOutcome::Victory;
	}
	if (bGameOverShown)
	{
		return EGameOutcome::GameOver;
	}
	return World->IsPaused() ? EGameOutcome::NoResult : EGameOutcome::TimeRanOut;
}

const TCHAR* FHeadlessGame::DescribeOutcome(const EGameOutcome Outcome)
{
	switch (Outcome)
	{
		case EGameOutcome::Victory:
			return TEXT("Victory");
		case EGameOutcome::GameOver:
			return TEXT("Game over");
		case EGameOutcome::TimeRanOut:
			return TEXT("Time ran out");
		default:
			return TEXT("No result");
	}
}

void FHeadlessGame::PrintLine(const FString& Text) const
{
	// Before Open there is no world and lines show 0.000; the flush lets a reader on a pipe see
	// each line at once.
	const double Time = World ? World->GetTimeSeconds() : 0.0;
	std::printf("[%7.3f] %s\n", Time, TCHAR_TO_UTF8(*Text));
	std::fflush(stdout);
}

void FHeadlessGame::Serialize(const TCHAR* V, const ELogVerbosity::Type Verbosity, const FName& Category)
{
	PrintLine(FOutputDeviceHelper::FormatLogLine(Verbosity, Category, V));
}

void FHeadlessGame::OnMessage(const FOnScreenDebugMessageCall& Call)
{
	// The first result shown decides the outcome.
	if (!bVictoryShown && !bGameOverShown)
	{
		bVictoryShown = Call.DebugMessage.StartsWith(TEXT("VICTORY!"), ESearchCase::CaseSensitive);
		bGameOverShown = Call.DebugMessage.StartsWith(TEXT("GAME OVER!"), ESearchCase::CaseSensitive);
	}
	// The outcome flags are checked on every message, but a line is printed only when a message
	// appears or its text changes.
	if (Call.bTextChanged)
	{
		PrintLine(TEXT("Screen: ") + Call.DebugMessage);
	}
}
