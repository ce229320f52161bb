// Copies a template widget tree into the tree of a new user widget.
#pragma once

#include "CoreMinimal.h"

class UWidgetTree;

namespace UE::UMG::Private
{
// Gives Target (an empty tree) a copy of every widget reached from Source's root, under the same names, with
// their property values and their slots' layout.
void CopyWidgetTree(const UWidgetTree& Source, UWidgetTree& Target);
} // namespace UE::UMG::Private
