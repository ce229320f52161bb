/*
 * Records events into one ordered list from three sources. Log lines arrive through a GLog output
 * device for the object's whole life. Between Attach and Detach it also records on-screen messages
 * from an engine hook and pause changes from a world hook. MakeEvent stamps every event with the
 * attached world's time and frame, and each getter filters that single list.
 */
#include "Support/TestEventLog.h"

#include "CoreGlobals.h"
#include "Engine/World.h"
#include "Misc/OutputDeviceHelper.h"
#include "Misc/OutputDeviceRedirector.h"

FTestEventLog::FTestEventLog()
{
	GLog->AddOutputDevice(this);
}

FTestEventLog::~FTestEventLog()
{
	Detach();
	GLog->RemoveOutputDevice(this);
}

void FTestEventLog::Attach(UEngine* Engine, UWorld* World)
{
	// Detaching first keeps a second Attach from leaving the earlier lambdas bound. The lambdas
	// capture this, so the destructor also unbinds them.
	Detach();
	if (Engine)
	{
		AttachedEngine = Engine;
		MessageHandle = Engine->OnScreenDebugMessageAdded().AddLambda(
			[this](const FOnScreenDebugMessageCall& Call)
			{
				FTestEvent Event = MakeEvent(FTestEvent::EKind::Message);
				Event.Message = Call;
				Events.Add(MoveTemp(Event));
			});
	}
	if (World)
	{
		AttachedWorld = World;
		PauseHandle = World->OnPauseChanged().AddLambda(
			[this](const bool bPaused)
			{
				FTestEvent Event = MakeEvent(FTestEvent::EKind::Pause);
				Event.bPaused = bPaused;
				Events.Add(MoveTemp(Event));
			});
	}
}

void FTestEventLog::Detach()
{
	// Only objects that are still alive are unbound; the stale handles are overwritten by the next
	// Attach.
	if (UEngine* const Engine = AttachedEngine.Get())
	{
		Engine->OnScreenDebugMessageAdded().Remove(MessageHandle);
	}
	if (UWorld* const World = AttachedWorld.Get())
	{
		World->OnPauseChanged().Remove(PauseHandle);
	}
	AttachedEngine.Reset();
	AttachedWorld.Reset();
}

FTestEvent FTestEventLog::MakeEvent(const FTestEvent::EKind Kind) const
{
	FTestEvent Event;
	Event.Kind = Kind;
	// With no world attached, or once the world is destroyed, an event keeps time 0 and frame 0.
	if (const UWorld* const World = AttachedWorld.Get())
	{
		Event.GameTime = World->GetTimeSeconds();
		Event.Frame = World->GetFrameNumber();
	}
	return Event;
}

void FTestEventLog::Serialize(const TCHAR* V, const ELogVerbosity::Type Verbosity, const FName& Category)
{
	FTestEvent Event = MakeEvent(FTestEvent::EKind::Log);
	Event.Category = Category;
	Event.Verbosity = Verbosity;
	Event.Text = V;
	// GetLogLines, GetWarningLines and HasLogLine read this formatted form, while Text keeps the
	// raw message.
	Event.Line = FOutputDeviceHelper::FormatLogLine(Verbosity, Category, V);
	Events.Add(MoveTemp(Event));
}

TArray<FTestEvent> FTestEventLog::GetEvents(const FTestEvent::EKind Kind) const
{
	TArray<FTestEvent> Result;
	for (const FTestEvent& Event : Events)
	{
		if (Event.Kind == Kind)
		{
			Result.Add(Event);
		}
	}
	return Result;
}

TArray<FString> FTestEventLog::GetMessageTexts() const
{
	TArray<FString> Texts;
	for (const FTestEvent& Event : Events)
	{
		if (Event.Kind == FTestEvent::EKind::Message)
		{
			Texts.Add(Event.Message.DebugMessage);
		}
	}
	return Texts;
}

TArray<FString> FTestEventLog::GetLogLines() const
{
	TArray<FString> Lines;
	for (const FTestEvent& Event : Events)
	{
		if (Event.Kind == FTestEvent::EKind::Log)
		{
			Lines.Add(Event.Line);
		}
	}
	return Lines;
}

TArray<FString> FTestEventLog::GetWarningLines() const
{
	TArray<FString> Lines;
	for (const FTestEvent& Event : Events)
	{
		// ELogVerbosity gives more severe levels lower values, so this test takes Fatal, Error and
		// Warning.
		if (Event.Kind == FTestEvent::EKind::Log && Event.Verbosity <= ELogVerbosity::Warning)
		{
			Lines.Add(Event.Line);
		}
	}
	return Lines;
}

bool FTestEventLog::HasLogLine(const FString& Fragment) const
{
	for (const FTestEvent& Event : Events)
	{
		// The case-sensitive search runs over formatted lines, so a fragment can also match the
		// category and verbosity prefix.
		if (Event.Kind == FTestEvent::EKind::Log && Event.Line.Contains(Fragment, ESearchCase::CaseSensitive))
		{
			return true;
		}
	}
	return false;
}
