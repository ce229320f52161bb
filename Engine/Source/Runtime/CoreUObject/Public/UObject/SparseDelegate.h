// Sparse dynamic delegates: declared with DECLARE_DYNAMIC_MULTICAST_SPARSE_DELEGATE_*
// (UObject/DynamicDelegateMacros.h).
#pragma once

#include "UObject/ScriptDelegates.h"
