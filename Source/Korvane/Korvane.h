// The Korvane game module.
#pragma once

#include "CoreMinimal.h"
