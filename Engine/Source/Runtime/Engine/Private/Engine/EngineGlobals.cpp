/*
 * Defines the global engine pointer, null at start, and four log categories.
 */
#include "EngineGlobals.h"

#include "EngineLogs.h"

UEngine* GEngine = nullptr;

DEFINE_LOG_CATEGORY(LogSpawn);
DEFINE_LOG_CATEGORY(LogActor);
DEFINE_LOG_CATEGORY(LogWorld);
DEFINE_LOG_CATEGORY(LogContent);
