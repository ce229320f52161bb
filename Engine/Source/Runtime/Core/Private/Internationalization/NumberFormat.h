// Number to text conversion in the default (English) culture.

#pragma once

#include "Containers/UnrealString.h"
#include "Internationalization/Text.h"

namespace UE::Text::Private
{
FString FormatSigned(int64 Value, const FNumberFormattingOptions& Options);
FString FormatUnsigned(uint64 Value, const FNumberFormattingOptions& Options);
FString FormatFloating(double Value, const FNumberFormattingOptions& Options);
} // namespace UE::Text::Private
