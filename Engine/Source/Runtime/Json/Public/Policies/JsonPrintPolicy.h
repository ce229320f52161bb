#pragma once

#include "CoreMinimal.h"

/**
 * How a JSON writer lays its text out. The writer decides where separators and line breaks belong; the policy
 * decides what they look like. This one writes the characters only; the pretty policy adds the layout.
 */
template<class CharType>
struct TJsonPrintPolicy
{
	static void WriteChar(FString* Stream, const CharType Char) { Stream->AppendChar(Char); }

	static void WriteString(FString* Stream, const FString& String) { Stream->Append(String); }

	static void WriteLineTerminator(FString* Stream) {}

	static void WriteTabs(FString* Stream, int32 Count) {}

	static void WriteSpace(FString* Stream) {}
};
