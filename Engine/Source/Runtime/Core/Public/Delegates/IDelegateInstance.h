// FDelegateHandle: identifies one binding, so that it can later be removed from a multicast delegate.

#pragma once

#include "CoreTypes.h"
#include "Templates/TypeHash.h"

class FDelegateHandle
{
public:
	enum EGenerateNewHandleType
	{
		GenerateNewHandle
	};

	FDelegateHandle() = default;
	explicit FDelegateHandle(EGenerateNewHandleType) : ID(GenerateNewID()) {}

	FORCEINLINE bool IsValid() const { return ID != 0; }
	FORCEINLINE void Reset() { ID = 0; }

	FORCEINLINE friend bool operator==(const FDelegateHandle& A, const FDelegateHandle& B) { return A.ID == B.ID; }
	FORCEINLINE friend bool operator!=(const FDelegateHandle& A, const FDelegateHandle& B) { return A.ID != B.ID; }
	FORCEINLINE friend uint32 GetTypeHash(const FDelegateHandle& Handle) { return GetTypeHash(Handle.ID); }

private:
	CORE_API static uint64 GenerateNewID();

	uint64 ID = 0;
};

// Accepted as the engine's delegate user-policy parameter; it changes nothing here.
struct FDefaultDelegateUserPolicy
{
};
