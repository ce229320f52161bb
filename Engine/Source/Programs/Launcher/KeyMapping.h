// The engine key an SDL key code stands for.
#pragma once

#include "CoreMinimal.h"
#include "InputCoreTypes.h"

#include <SDL_keycode.h>

// EKeys::Invalid for a key the game has no name for.
FKey GetKeyFromKeyCode(SDL_Keycode KeyCode);
