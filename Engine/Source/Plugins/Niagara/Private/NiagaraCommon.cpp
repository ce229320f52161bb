/*
 * Defines LogNiagara, the log category that the plugin's warnings use.
 */
#include "NiagaraCommon.h"

DEFINE_LOG_CATEGORY(LogNiagara);
