// The engine-wide globals.
#pragma once

#include "CoreMinimal.h"

class UEngine;

// The running engine; null when none has been created (in tests that do without one, for instance).
extern ENGINE_API UEngine* GEngine;
