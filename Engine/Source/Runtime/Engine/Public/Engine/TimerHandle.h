// FTimerHandle: names one timer of a timer manager; FTimerDelegate: what a timer calls.
#pragma once

#include "CoreMinimal.h"

// The callback of a timer.
DECLARE_DELEGATE(FTimerDelegate);

// A handle to a timer: an index into the manager's timers and a serial number, so a handle to a timer that
// has gone never names a later timer in the same place. A default handle names no timer.
struct ENGINE_API FTimerHandle
{
	friend class FTimerManager;

	FTimerHandle() = default;

	bool IsValid() const { return Handle != 0; }
	void Invalidate() { Handle = 0; }

	bool operator==(const FTimerHandle& Other) const { return Handle == Other.Handle; }
	bool operator!=(const FTimerHandle& Other) const { return Handle != Other.Handle; }

	FString ToString() const;

	friend uint32 GetTypeHash(const FTimerHandle& InHandle) { return GetTypeHash(InHandle.Handle); }

private:
	static constexpr uint32 IndexBits = 24;
	static constexpr uint32 SerialNumberBits = 40;
	static constexpr int32 MaxIndex = (int32)1 << IndexBits;
	static constexpr uint64 MaxSerialNumber = (uint64)1 << SerialNumberBits;

	void SetIndexAndSerialNumber(int32 Index, uint64 SerialNumber);
	int32 GetIndex() const { return (int32)(Handle & (uint64)(MaxIndex - 1)); }
	uint64 GetSerialNumber() const { return Handle >> IndexBits; }

	uint64 Handle = 0;
};
