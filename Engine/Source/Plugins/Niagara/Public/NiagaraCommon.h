// Types shared across the Niagara plug-in.
#pragma once

#include "CoreMinimal.h"

NIAGARA_API DECLARE_LOG_CATEGORY_EXTERN(LogNiagara, Log, All);

// What becomes of a component spawned by the function library once its system completes. No pool is kept:
// AutoRelease components go as soon as they complete (as if returned to a pool), ManualRelease ones stay
// until ReleaseToPool.
enum class ENCPoolMethod : uint8
{
	// Not pooled: the component goes on completion when it auto-destroys.
	None,
	// Released on completion.
	AutoRelease,
	// Kept, inactive, until the owner of the reference calls ReleaseToPool.
	ManualRelease,
	ManualRelease_OnComplete,
	FreeInPool,
};
