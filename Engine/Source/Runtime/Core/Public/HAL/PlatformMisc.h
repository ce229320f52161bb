// FPlatformMisc: this platform's miscellany, which is the generic implementation.

#pragma once

#include "GenericPlatform/GenericPlatformMisc.h"

typedef FGenericPlatformMisc FPlatformMisc;
