#pragma once

#include "CoreMinimal.h"

namespace UE::Json::Private
{
/** The length of the well-formed UTF-8 sequence starting at Bytes, or 0 when it is malformed (overlong, a
 * surrogate, beyond U+10FFFF or cut short). */
int32 GetUtf8SequenceLength(const uint8* Bytes, int32 Remaining);

/** Appends the UTF-8 encoding of a code point (at most U+10FFFF, not a surrogate). */
void AppendUtf8(FString& Out, uint32 CodePoint);

inline bool IsUtf8Continuation(const uint8 Byte)
{
	return (Byte & 0xC0) == 0x80;
}
} // namespace UE::Json::Private
