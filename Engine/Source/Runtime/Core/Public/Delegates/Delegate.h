// Native delegates: single-cast TDelegate, TMulticastDelegate, FDelegateHandle and the
// DECLARE_DELEGATE family of macros. Dynamic (reflected) delegates live in CoreUObject.

#pragma once

#include "CoreTypes.h"
#include "Delegates/DelegateCombinations.h"
#include "Delegates/DelegateSignatureImpl.h"
#include "Delegates/IDelegateInstance.h"
#include "Delegates/MulticastDelegateBase.h"
#include "Delegates/WeakObjectMethodBinding.h"
