/*
 * Defines only the game engine's default constructor.
 */
#include "Engine/GameEngine.h"

UGameEngine::UGameEngine() = default;
