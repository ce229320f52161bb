// FRotationTranslationMatrix lives with TMatrix.

#pragma once

#include "Math/Matrix.h"
