// FPlatformMath: this platform's math, which is the generic implementation.

#pragma once

#include "GenericPlatform/GenericPlatformMath.h"

typedef FGenericPlatformMath FPlatformMath;
