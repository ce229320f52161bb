/*
 * Reads timed key events from text and replays them: LoadFromFile reads the whole file, refuses
 * NUL bytes, drops a UTF-8 byte order mark and hands the text to Parse. Parse turns each line into
 * an event with ParseLine and sorts the events by time. ApplyDue then walks the sorted events with
 * the NextEvent cursor and sends each event once, when a frame's game time reaches it. Parse
 * resets both the events and the cursor, so a newly parsed script starts again from its first
 * event.
 */
#include "InputScript.h"

#include "GameFramework/PlayerController.h"
#include "Misc/FileHelper.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace
{
// The game time a frame has reached may differ from a written time by float rounding of frame times.
constexpr double TimeTolerance = 1e-6;

// Splits on runs of whitespace, so no word is ever empty: "  1.5\tpress  W " gives "1.5", "press"
// and "W".
TArray<FString> SplitWords(const FString& Line)
{
	TArray<FString> Words;
	FString Word;
	for (const TCHAR Char : Line)
	{
		if (FChar::IsWhitespace(Char))
		{
			if (!Word.IsEmpty())
			{
				Words.Add(Word);
				Word.Reset();
			}
			continue;
		}
		Word.AppendChar(Char);
	}
	if (!Word.IsEmpty())
	{
		Words.Add(Word);
	}
	return Words;
}

bool ParseSeconds(const FString& Text, double& OutSeconds)
{
	const std::string Utf8 = TCHAR_TO_UTF8(*Text);
	char* End = nullptr;
	OutSeconds = std::strtod(Utf8.c_str(), &End);
	// The whole word must be read as a number: "1.5s" leaves End on 's' and fails. Other forms
	// that strtod reads, such as "1e3", pass, and isfinite refuses "inf" and "nan".
	return End != Utf8.c_str() && *End == '\0' && std::isfinite(OutSeconds);
}

// One line's event; false with what is wrong with it.
bool ParseLine(const FString& Line, FInputScriptEvent& OutEvent, bool& bOutHasEvent, FString& OutWhat)
{
	int32 CommentAt = INDEX_NONE;
	// Everything from the first '#' on is a comment, so "2 press W # jump" keeps "2 press W ". A
	// line that holds only a comment or blanks has no event and is no error.
	const FString Content = Line.FindChar(TEXT('#'), CommentAt) ? Line.Left(CommentAt) : Line;
	const TArray<FString> Words = SplitWords(Content);
	bOutHasEvent = Words.Num() > 0;
	if (!bOutHasEvent)
	{
		return true;
	}
	if (Words.Num() != 3)
	{
		OutWhat = FString::Printf(TEXT("expected '<seconds> press <Key>' or '<seconds> release <Key>', got '%s'"),
								  *Content.TrimStartAndEnd());
		return false;
	}
	if (!ParseSeconds(Words[0], OutEvent.Time) || OutEvent.Time < 0.0)
	{
		OutWhat = FString::Printf(TEXT("'%s' is not a time in seconds (a number of 0 or more)"), *Words[0]);
		return false;
	}
	if (Words[1] == TEXT("press"))
	{
		OutEvent.bPressed = true;
	}
	else if (Words[1] == TEXT("release"))
	{
		OutEvent.bPressed = false;
	}
	else
	{
		OutWhat = FString::Printf(TEXT("expected 'press' or 'release' after the time, got '%s'"), *Words[1]);
		return false;
	}
	OutEvent.Key = FKey(*Words[2]);
	if (!OutEvent.Key.IsValid())
	{
		OutWhat = FString::Printf(TEXT("unknown key '%s' (keys are named as EKeys names them: W, Up, SpaceBar...)"),
								  *Words[2]);
		return false;
	}
	return true;
}
} // namespace

bool FInputScript::LoadFromFile(const FString& Filename, FString& OutError)
{
	TArray<uint8> Bytes;
	if (!FFileHelper::LoadFileToArray(Bytes, *Filename))
	{
		OutError = FString::Printf(TEXT("%s: cannot be read"), *Filename);
		return false;
	}
	// A NUL would end the text there, and the events after it would silently never happen.
	const int32 NulAt = Bytes.Find((uint8)0);
	if (NulAt != INDEX_NONE)
	{
		const int32 Line = 1 + (int32)std::count(Bytes.GetData(), Bytes.GetData() + NulAt, (uint8)'\n');
		OutError = FString::Printf(TEXT("%s:%d: a NUL byte: a script is text"), *Filename, Line);
		return false;
	}
	// Read once: the script may be a pipe. A UTF-8 byte order mark is no part of the text.
	const bool bByteOrderMark = Bytes.Num() >= 3 && Bytes[0] == 0xEF && Bytes[1] == 0xBB && Bytes[2] == 0xBF;
	const int32 Start = bByteOrderMark ? 3 : 0;
	return Parse(FString(Bytes.Num() - Start, (const TCHAR*)Bytes.GetData() + Start), Filename, OutError);
}

bool FInputScript::Parse(const FString& Text, const FString& DisplayName, FString& OutError)
{
	// The events are cleared here and again on a failing line, so a failed parse leaves no events
	// at all.
	Events.Reset();
	NextEvent = 0;

	TArray<FString> Lines;
	Text.ParseIntoArray(Lines, TEXT("\n"), /*InCullEmpty*/ false);
	for (int32 Index = 0; Index < Lines.Num(); ++Index)
	{
		FString Line = Lines[Index];
		// Lines ending in CRLF lose their '\r' here, so the key name does not carry it.
		Line.RemoveFromEnd(TEXT("\r"));
		FInputScriptEvent Event;
		bool bHasEvent = false;
		FString What;
		if (!ParseLine(Line, Event, bHasEvent, What))
		{
			OutError = FString::Printf(TEXT("%s:%d: %s"), *DisplayName, Index + 1, *What);
			Events.Reset();
			return false;
		}
		if (bHasEvent)
		{
			Event.Line = Index + 1;
			Events.Add(Event);
		}
	}
	// By time; events of one time keep their order.
	Events.StableSort([](const FInputScriptEvent& A, const FInputScriptEvent& B) { return A.Time < B.Time; });
	return true;
}

int32 FInputScript::ApplyDue(const double FrameGameTime, APlayerController* Controller)
{
	int32 NumDue = 0;
	// With the tolerance, an event at 0.5 is due at a frame time of 0.4999999, which a sum of
	// float frame times can reach in place of 0.5.
	while (NextEvent < Events.Num() && Events[NextEvent].Time <= FrameGameTime + TimeTolerance)
	{
		// The cursor moves on even without a controller, so dropped events are never sent later.
		const FInputScriptEvent& Event = Events[NextEvent++];
		++NumDue;
		if (Controller)
		{
			Controller->InputKey(Event.Key, Event.bPressed ? IE_Pressed : IE_Released, Event.bPressed ? 1.0f : 0.0f,
								 false);
		}
	}
	return NumDue;
}
