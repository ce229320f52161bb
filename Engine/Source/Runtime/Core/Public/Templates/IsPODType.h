// The engine keeps this trait in its own header; here it lives with the others.

#pragma once

#include "Templates/UnrealTypeTraits.h"
