// The UMG module's log category.
#pragma once

#include "CoreMinimal.h"

// Widget creation and the viewport: refused creations and additions are reported here.
UMG_API DECLARE_LOG_CATEGORY_EXTERN(LogUMG, Log, All);
