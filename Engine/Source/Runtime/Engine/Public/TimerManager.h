// FTimerManager: the timers of a world. They fire in the timer step of a frame, in order of expiry (ties in
// the order they were set); a looping timer fires once for each whole period that has passed.
#pragma once

#include "CoreMinimal.h"
#include "Engine/TimerHandle.h"

#include <type_traits>

// Where a timer is in its life.
enum class ETimerStatus : uint8
{
	// Set, and waiting for the end of the manager's next tick to start counting.
	Pending,
	Active,
	Paused,
	// Its callback is running now.
	Executing,
	// Cleared while in the queue; it leaves the queue when it reaches the front.
	ActivePendingRemoval,
};

// What a timer calls: a delegate (which may be bound to an object held weakly) or a function.
struct ENGINE_API FTimerUnifiedDelegate
{
	FTimerDelegate FuncDelegate;
	TFunction<void(void)> FuncCallback;

	FTimerUnifiedDelegate() = default;
	explicit FTimerUnifiedDelegate(const FTimerDelegate& D) : FuncDelegate(D) {}
	explicit FTimerUnifiedDelegate(TFunction<void(void)>&& Callback) : FuncCallback(MoveTemp(Callback)) {}

	void Execute();
	// False once a delegate's object is gone.
	bool IsBound() const;
	void Unbind();
};

struct ENGINE_API FTimerData
{
	uint8 bLoop : 1;
	// The timer was set with something to call; when that is no longer bound (its object is gone) the timer
	// is removed without a call.
	uint8 bRequiresDelegate : 1;
	ETimerStatus Status = ETimerStatus::Active;
	// Time between two calls of a looping timer.
	float Rate = 0.0f;
	// The manager's time at which it fires next. While it is pending or paused: the time left.
	float ExpireTime = 0.0f;
	FTimerUnifiedDelegate TimerDelegate;
	FTimerHandle Handle;
	// The object whose method it calls (null for a function), for ClearAllTimersForObject.
	const void* TimerObject = nullptr;
	// When it was set, relative to the other timers: the order of timers expiring at the same time.
	uint64 SetOrder = 0;

	FTimerData();
	FTimerData(FTimerData&&) = default;
	FTimerData& operator=(FTimerData&&) = default;
};

class ENGINE_API FTimerManager
{
public:
	FTimerManager();
	~FTimerManager();

	FTimerManager(const FTimerManager&) = delete;
	FTimerManager& operator=(const FTimerManager&) = delete;

	// Sets a timer that calls a method of an object, held weakly: once the object is gone the timer is
	// removed without a call. A rate of 0 or less clears the timer; a first delay below 0 means the rate.
	template<class UserClass>
	FORCEINLINE void SetTimer(FTimerHandle& InOutHandle, UserClass* InObj,
							  std::type_identity_t<void (UserClass::*)()> InTimerMethod, float InRate,
							  bool InbLoop = false, float InFirstDelay = -1.0f)
	{
		InternalSetTimer(InOutHandle, FTimerUnifiedDelegate(FTimerDelegate::CreateUObject(InObj, InTimerMethod)),
						 InRate, InbLoop, InFirstDelay, InObj);
	}

	template<class UserClass>
	FORCEINLINE void SetTimer(FTimerHandle& InOutHandle, UserClass* InObj,
							  std::type_identity_t<void (UserClass::*)() const> InTimerMethod, float InRate,
							  bool InbLoop = false, float InFirstDelay = -1.0f)
	{
		InternalSetTimer(InOutHandle, FTimerUnifiedDelegate(FTimerDelegate::CreateUObject(InObj, InTimerMethod)),
						 InRate, InbLoop, InFirstDelay, InObj);
	}

	FORCEINLINE void SetTimer(FTimerHandle& InOutHandle, FTimerDelegate const& InDelegate, float InRate, bool InbLoop,
							  float InFirstDelay = -1.0f)
	{
		InternalSetTimer(InOutHandle, FTimerUnifiedDelegate(InDelegate), InRate, InbLoop, InFirstDelay, nullptr);
	}

	FORCEINLINE void SetTimer(FTimerHandle& InOutHandle, TFunction<void(void)>&& Callback, float InRate, bool InbLoop,
							  float InFirstDelay = -1.0f)
	{
		InternalSetTimer(InOutHandle, FTimerUnifiedDelegate(MoveTemp(Callback)), InRate, InbLoop, InFirstDelay,
						 nullptr);
	}

	// Clears the timer the handle names, if any, and invalidates the handle.
	FORCEINLINE void ClearTimer(FTimerHandle& InHandle)
	{
		if (FindTimer(InHandle))
		{
			InternalClearTimer(InHandle);
		}
		InHandle.Invalidate();
	}

	// Clears every timer that calls a method of the object.
	void ClearAllTimersForObject(void const* Object);

	void PauseTimer(FTimerHandle InHandle);
	void UnPauseTimer(FTimerHandle InHandle);

	// -1 when the handle names no timer.
	float GetTimerRate(FTimerHandle InHandle) const;
	// Set and not paused.
	bool IsTimerActive(FTimerHandle InHandle) const;
	bool IsTimerPaused(FTimerHandle InHandle) const;
	bool IsTimerPending(FTimerHandle InHandle) const;
	bool TimerExists(FTimerHandle InHandle) const;
	// Time since the timer last fired (or was set); -1 when there is no such timer.
	float GetTimerElapsed(FTimerHandle InHandle) const;
	// Time until the timer fires; -1 when there is no such timer.
	float GetTimerRemaining(FTimerHandle InHandle) const;

	// The timer the handle names; null when there is none or it has been cleared.
	FTimerData* FindTimer(FTimerHandle const& InHandle);
	FTimerData const* FindTimer(FTimerHandle const& InHandle) const;

	// Advances the manager's time and fires what has expired, then starts the timers set before or during
	// this tick (so a timer set by a callback fires in a later tick).
	void Tick(float DeltaTime);
	bool HasBeenTickedThisFrame() const;

	// The manager's own clock: the sum of the times it was ticked with, in single precision.
	float GetTime() const { return InternalTime; }

	// Number of timers set and not yet removed.
	int32 GetNumTimers() const { return NumTimers; }

private:
	void InternalSetTimer(FTimerHandle& InOutHandle, FTimerUnifiedDelegate&& InDelegate, float InRate, bool InbLoop,
						  float InFirstDelay, const void* InObject);
	void InternalClearTimer(FTimerHandle InHandle);

	FTimerHandle AddTimer(FTimerData&& TimerData);
	void RemoveTimer(FTimerHandle Handle);
	FTimerData& GetTimer(FTimerHandle const& InHandle);

	// The heap's order: the earlier expiry first, then the timer set first.
	bool IsEarlier(const FTimerHandle& A, const FTimerHandle& B) const;
	void HeapPush(FTimerHandle Handle);
	FTimerHandle HeapPop();

	// Timers by index; a free slot has an invalid handle.
	TArray<FTimerData> Timers;
	TArray<int32> FreeIndices;
	int32 NumTimers = 0;
	// Active timers, a min-heap by expiry time and set order.
	TArray<FTimerHandle> ActiveTimerHeap;
	// Timers set since the last tick, started at its end.
	TArray<FTimerHandle> PendingTimers;
	// Timers by the object whose method they call.
	TMap<const void*, TSet<FTimerHandle>> ObjectToTimers;
	// Timers set with a delegate, whose object only the delegate knows.
	TSet<FTimerHandle> DelegateTimers;
	FTimerHandle CurrentlyExecutingTimer;
	float InternalTime = 0.0f;
	uint64 LastTickedFrame = (uint64)-1;
	uint64 LastAssignedSerialNumber = 0;
	uint64 LastSetOrder = 0;
};
