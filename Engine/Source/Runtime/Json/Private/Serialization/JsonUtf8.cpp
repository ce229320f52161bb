/*
 * Checks UTF-8 sequences for the reader and encodes code points into UTF-8 for decoded escapes.
 * GetUtf8SequenceLength decodes a sequence only to reject malformed ones, returning its byte
 * length or 0. AppendUtf8 appends each encoded byte as its own character.
 */
#include "Serialization/JsonUtf8.h"

namespace UE::Json::Private
{
int32 GetUtf8SequenceLength(const uint8* Bytes, const int32 Remaining)
{
	const uint8 Lead = Bytes[0];
	if (Lead < 0x80)
	{
		return 1;
	}

	int32 Length = 0;
	uint32 CodePoint = 0;
	uint32 Smallest = 0;
	if ((Lead & 0xE0) == 0xC0)
	{
		Length = 2;
		CodePoint = Lead & 0x1F;
		Smallest = 0x80;
	}
	else if ((Lead & 0xF0) == 0xE0)
	{
		Length = 3;
		CodePoint = Lead & 0x0F;
		Smallest = 0x800;
	}
	else if ((Lead & 0xF8) == 0xF0)
	{
		Length = 4;
		CodePoint = Lead & 0x07;
		Smallest = 0x10000;
	}
	else
	{
		return 0;
	}

	// Truncated sequences at the end of the input are malformed, so a lone lead byte as the last
	// byte returns 0.
	if (Remaining < Length)
	{
		return 0;
	}
	for (int32 Index = 1; Index < Length; ++Index)
	{
		if (!IsUtf8Continuation(Bytes[Index]))
		{
			return 0;
		}
		CodePoint = (CodePoint << 6) | (Bytes[Index] & 0x3F);
	}

	const bool bSurrogate = CodePoint >= 0xD800 && CodePoint <= 0xDFFF;
	// Rejects overlong forms, surrogates and values beyond Unicode. 0xC0 0x80 decodes to 0, below
	// the two-byte minimum 0x80; 0xED 0xA0 0x80 decodes to 0xD800, a surrogate.
	if (CodePoint < Smallest || CodePoint > 0x10FFFF || bSurrogate)
	{
		return 0;
	}
	return Length;
}

// For U+00E9 this appends 0xC0 | (0xE9 >> 6) = 0xC3 and then 0x80 | (0xE9 & 0x3F) = 0xA9.
void AppendUtf8(FString& Out, const uint32 CodePoint)
{
	if (CodePoint < 0x80)
	{
		Out.AppendChar(static_cast<TCHAR>(CodePoint));
	}
	else if (CodePoint < 0x800)
	{
		Out.AppendChar(static_cast<TCHAR>(0xC0 | (CodePoint >> 6)));
		Out.AppendChar(static_cast<TCHAR>(0x80 | (CodePoint & 0x3F)));
	}
	else if (CodePoint < 0x10000)
	{
		Out.AppendChar(static_cast<TCHAR>(0xE0 | (CodePoint >> 12)));
		Out.AppendChar(static_cast<TCHAR>(0x80 | ((CodePoint >> 6) & 0x3F)));
		Out.AppendChar(static_cast<TCHAR>(0x80 | (CodePoint & 0x3F)));
	}
	else
	{
		Out.AppendChar(static_cast<TCHAR>(0xF0 | (CodePoint >> 18)));
		Out.AppendChar(static_cast<TCHAR>(0x80 | ((CodePoint >> 12) & 0x3F)));
		Out.AppendChar(static_cast<TCHAR>(0x80 | ((CodePoint >> 6) & 0x3F)));
		Out.AppendChar(static_cast<TCHAR>(0x80 | (CodePoint & 0x3F)));
	}
}
} // namespace UE::Json::Private
