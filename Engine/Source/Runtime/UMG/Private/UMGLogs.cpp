/*
 * Defines the LogUMG category that the module's code logs to.
 */
#include "UMGLogs.h"

DEFINE_LOG_CATEGORY(LogUMG);
