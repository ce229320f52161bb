// EName: names the engine knows by number. Each is interned at its number when the name table
// starts, so FName(NAME_X) needs no lookup.

#pragma once

#include "CoreTypes.h"

#define REGISTER_NAME(Number, Name) NAME_##Name = Number,

enum EName : uint32
{
#include "UObject/UnrealNames.inl"
	NAME_MaxHardcodedNameIndex
};

#undef REGISTER_NAME

#define NAME_NONE NAME_None
