#pragma once

#include "Policies/JsonPrintPolicy.h"

/** Writes JSON without any whitespace between its tokens. */
template<class CharType>
struct TCondensedJsonPrintPolicy : public TJsonPrintPolicy<CharType>
{
};
