// The Enhanced Input plug-in's log category.
#pragma once

#include "CoreMinimal.h"

ENHANCEDINPUT_API DECLARE_LOG_CATEGORY_EXTERN(LogEnhancedInput, Log, All);
