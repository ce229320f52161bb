// Script execution basics: the native function type and the result parameter of exec thunks.
#pragma once

#include "UObject/ObjectMacros.h"

// Exec thunks read their parameters with the P_GET_* macros (UObject/ScriptMacros.h) from an FFrame
// (UObject/Stack.h) and write the return value through RESULT_PARAM. There is no bytecode here: every
// reflected function is native.
#define MAX_SIMPLE_RETURN_VALUE_SIZE 64
