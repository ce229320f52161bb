#pragma once

#include "Policies/JsonPrintPolicy.h"

/** Writes JSON for people: one field per line, indented with tabs, short arrays on one line. */
template<class CharType>
struct TPrettyJsonPrintPolicy : public TJsonPrintPolicy<CharType>
{
	static void WriteLineTerminator(FString* Stream) { Stream->AppendChar(CharType('\n')); }

	static void WriteTabs(FString* Stream, const int32 Count)
	{
		for (int32 Index = 0; Index < Count; ++Index)
		{
			Stream->AppendChar(CharType('\t'));
		}
	}

	static void WriteSpace(FString* Stream) { Stream->AppendChar(CharType(' ')); }
};
