/*
 * Keeps on-screen debug messages in two stores. Unkeyed lines sit in an ordered array, and keyed
 * lines sit in a map where a new line replaces the one with the same key. Both are timed against
 * MessageClock, which TickOnScreenDebugMessages advances before dropping expired lines. Each
 * accepted add broadcasts an event saying whether the text changed. The file also clears GEngine
 * on destroy and resolves a world from a context object.
 */
#include "Engine/Engine.h"

#include "Engine/World.h"
#include "EngineLogs.h"

namespace
{
// With every bit set, this is the key that marks an unkeyed line.
constexpr uint64 NoKey = (uint64)-1;
} // namespace

UEngine::UEngine() = default;

void UEngine::BeginDestroy()
{
	// The global is cleared only when it points at this engine.
	if (GEngine == this)
	{
		GEngine = nullptr;
	}
	Super::BeginDestroy();
}

void UEngine::AddOnScreenDebugMessage(const int32 Key, const float TimeToDisplay, const FColor DisplayColor,
									  const FString& DebugMessage, const bool bNewerOnTop, const FVector2D& TextScale)
{
	// -1 stays "no key" through the sign extension.
	AddOnScreenDebugMessage((uint64)(int64)Key, TimeToDisplay, DisplayColor, DebugMessage, bNewerOnTop, TextScale);
}

void UEngine::AddOnScreenDebugMessage(const uint64 Key, const float TimeToDisplay, const FColor DisplayColor,
									  const FString& DebugMessage, const bool bNewerOnTop, const FVector2D& TextScale)
{
	// When messages are disabled, nothing is stored and no event is broadcast.
	if (!bEnableOnScreenDebugMessages)
	{
		return;
	}

	FScreenMessageString Line;
	Line.Key = Key;
	Line.ScreenMessage = DebugMessage;
	Line.DisplayColor = DisplayColor;
	Line.TimeToDisplay = TimeToDisplay;
	Line.CurrentTimeDisplayed = 0.0f;
	Line.TextScale = TextScale;
	// The line is stamped with the current clock; expiry is measured from this value.
	Line.TimeAdded = MessageClock;

	bool bTextChanged = true;
	if (Key == NoKey)
	{
		if (bNewerOnTop)
		{
			// Newer-on-top lines go to the front of the array, and others go to the end.
			PriorityScreenMessages.Insert(MoveTemp(Line), 0);
		}
		else
		{
			PriorityScreenMessages.Add(MoveTemp(Line));
		}
	}
	else
	{
		// A key re-used after its line expired still counts as the same line: only new text is a change.
		if (const FString* const LastText = LastKeyedTexts.Find(Key))
		{
			bTextChanged = !LastText->Equals(DebugMessage, ESearchCase::CaseSensitive);
		}
		// The text is remembered apart from the line itself, so it survives removal and expiry and
		// drives the change check the next time the key is used.
		LastKeyedTexts.Add(Key, DebugMessage);
		// Overwriting restarts the line's timing from the current clock.
		if (FScreenMessageString* const Existing = ScreenMessages.Find(Key))
		{
			*Existing = MoveTemp(Line);
		}
		else
		{
			ScreenMessages.Add(Key, MoveTemp(Line));
		}
	}

	FOnScreenDebugMessageCall Call;
	Call.Key = Key;
	Call.TimeToDisplay = TimeToDisplay;
	Call.DisplayColor = DisplayColor;
	Call.DebugMessage = DebugMessage;
	Call.bNewerOnTop = bNewerOnTop;
	Call.TextScale = TextScale;
	Call.bTextChanged = bTextChanged;
	// Unkeyed lines always report bTextChanged as true.
	ScreenMessageAddedEvent.Broadcast(Call);
}

bool UEngine::OnScreenDebugMessageExists(const uint64 Key) const
{
	if (Key == NoKey)
	{
		// For NoKey, this asks whether any unkeyed line is held.
		return PriorityScreenMessages.Num() > 0;
	}
	return ScreenMessages.Contains(Key);
}

void UEngine::RemoveOnScreenDebugMessage(const uint64 Key)
{
	// Only keyed lines are removed here; unkeyed lines go only by expiring or through
	// ClearOnScreenDebugMessages.
	ScreenMessages.Remove(Key);
}

void UEngine::ClearOnScreenDebugMessages()
{
	ScreenMessages.Empty();
	PriorityScreenMessages.Empty();
}

bool UEngine::IsExpired(const FScreenMessageString& Message) const
{
	// A line shows in the frame it was added in whatever its time, then while its time has not passed.
	const double Shown = MessageClock - Message.TimeAdded;
	// With TimeToDisplay 2 and ticks of 0.5, Shown reaches 2.0 on the fourth tick, and that tick
	// drops the line. With TimeToDisplay 0, the line is dropped on the first tick of positive
	// length.
	return Shown > 0.0 && Shown >= (double)Message.TimeToDisplay;
}

TArray<FScreenMessageString> UEngine::GetOnScreenDebugMessages() const
{
	// Unkeyed lines come first in array order, followed by keyed lines in map order.
	TArray<FScreenMessageString> Lines;
	for (const FScreenMessageString& Line : PriorityScreenMessages)
	{
		if (!IsExpired(Line))
		{
			Lines.Add(Line);
		}
	}
	for (const auto& Pair : ScreenMessages)
	{
		if (!IsExpired(Pair.Value))
		{
			Lines.Add(Pair.Value);
		}
	}
	return Lines;
}

void UEngine::TickOnScreenDebugMessages(const float DeltaSeconds)
{
	// The clock advances before the expiry checks, so this tick's delta already counts.
	MessageClock += (double)DeltaSeconds;

	PriorityScreenMessages.RemoveAll([this](const FScreenMessageString& Line) { return IsExpired(Line); });
	// Expired keys are collected first and removed after the loop, so the map is not changed while
	// it is being iterated.
	TArray<uint64> ExpiredKeys;
	for (auto& Pair : ScreenMessages)
	{
		Pair.Value.CurrentTimeDisplayed = (float)(MessageClock - Pair.Value.TimeAdded);
		if (IsExpired(Pair.Value))
		{
			ExpiredKeys.Add(Pair.Key);
		}
	}
	for (FScreenMessageString& Line : PriorityScreenMessages)
	{
		Line.CurrentTimeDisplayed = (float)(MessageClock - Line.TimeAdded);
	}
	for (const uint64 Key : ExpiredKeys)
	{
		ScreenMessages.Remove(Key);
	}
}

UWorld* UEngine::GetWorldFromContextObject(const UObject* Object, const EGetWorldErrorMode ErrorMode) const
{
	if (!Object)
	{
		// A null object is logged unless the mode is ReturnNull, and it asserts under Assert.
		if (ErrorMode != EGetWorldErrorMode::ReturnNull)
		{
			UE_LOG(LogWorld, Error,
				   TEXT("A null object was passed as a world context object to "
						"UEngine::GetWorldFromContextObject()."));
		}
		checkf(ErrorMode != EGetWorldErrorMode::Assert, TEXT("A null object was passed as a world context object."));
		return nullptr;
	}

	UWorld* const World = Object->GetWorld();
	if (!World)
	{
		// A missing world is logged only under LogAndReturnNull, and it asserts under Assert.
		if (ErrorMode == EGetWorldErrorMode::LogAndReturnNull)
		{
			UE_LOG(LogWorld, Error,
				   TEXT("No world was found for object (%s) passed in to "
						"UEngine::GetWorldFromContextObject()."),
				   *Object->GetFullName());
		}
		checkf(ErrorMode != EGetWorldErrorMode::Assert, TEXT("No world was found for object (%s)."),
			   *Object->GetFullName());
	}
	return World;
}
