/*
 * Schedules callbacks against game time. Timers live in a slot array whose freed slots are reused,
 * and each handle packs a slot index with a serial number, so a handle to a reused slot no longer
 * matches. A timer set or unpaused before this frame's Tick waits in PendingTimers with a relative
 * time in ExpireTime. Tick turns that into an absolute time and pushes the timer onto
 * ActiveTimerHeap, ordered by expire time and then by set order. Tick advances InternalTime, runs
 * every expired timer, requeues looping ones, and only then activates pending ones. Clearing an
 * active timer only marks it: FindTimer then treats it as gone, and Tick frees its slot when it
 * reaches the heap's front.
 */
#include "TimerManager.h"

#include "CoreGlobals.h"

#include <algorithm>

// ----------------------------------------------------------------------------------------------
// Handles and delegates.

void FTimerHandle::SetIndexAndSerialNumber(const int32 Index, const uint64 SerialNumber)
{
	// The index occupies the low IndexBits bits and the serial the bits above, so each must fit
	// its own field.
	check(Index >= 0 && Index < MaxIndex);
	check(SerialNumber < MaxSerialNumber);
	Handle = (SerialNumber << IndexBits) | (uint64)(uint32)Index;
}

FString FTimerHandle::ToString() const
{
	return FString::Printf(TEXT("%llu"), (unsigned long long)Handle);
}

void FTimerUnifiedDelegate::Execute()
{
	// A bound delegate takes precedence, and the plain callback runs only when no delegate is
	// bound.
	if (FuncDelegate.IsBound())
	{
		FuncDelegate.Execute();
	}
	else if (FuncCallback)
	{
		FuncCallback();
	}
}

bool FTimerUnifiedDelegate::IsBound() const
{
	return FuncDelegate.IsBound() || (bool)FuncCallback;
}

void FTimerUnifiedDelegate::Unbind()
{
	FuncDelegate.Unbind();
	FuncCallback = nullptr;
}

FTimerData::FTimerData() : bLoop(false), bRequiresDelegate(false) {}

// ----------------------------------------------------------------------------------------------
// The manager.

FTimerManager::FTimerManager() = default;
FTimerManager::~FTimerManager() = default;

FTimerData* FTimerManager::FindTimer(FTimerHandle const& InHandle)
{
	// The non-const overload reuses the const lookup and casts away const, so both follow one set
	// of rules.
	return const_cast<FTimerData*>(static_cast<const FTimerManager*>(this)->FindTimer(InHandle));
}

FTimerData const* FTimerManager::FindTimer(FTimerHandle const& InHandle) const
{
	if (!InHandle.IsValid())
	{
		return nullptr;
	}
	const int32 Index = InHandle.GetIndex();
	if (!Timers.IsValidIndex(Index))
	{
		return nullptr;
	}
	const FTimerData& Timer = Timers[Index];
	// A slot reused by a newer timer carries a different serial, so an old handle fails here. A
	// timer cleared while in the heap is also reported as missing.
	if (Timer.Handle != InHandle || Timer.Status == ETimerStatus::ActivePendingRemoval)
	{
		return nullptr;
	}
	return &Timer;
}

FTimerData& FTimerManager::GetTimer(FTimerHandle const& InHandle)
{
	const int32 Index = InHandle.GetIndex();
	// Unlike FindTimer, a mismatch here fails a check, and marked timers are still returned, so
	// callers must hold a handle known to be live.
	check(Timers.IsValidIndex(Index) && Timers[Index].Handle == InHandle);
	return Timers[Index];
}

FTimerHandle FTimerManager::AddTimer(FTimerData&& TimerData)
{
	int32 Index;
	// Slots freed by RemoveTimer are reused first, so Timers grows only when no freed slot is
	// left.
	if (FreeIndices.Num() > 0)
	{
		Index = FreeIndices.Pop();
		Timers[Index] = MoveTemp(TimerData);
	}
	else
	{
		Index = Timers.Num();
		Timers.Add(MoveTemp(TimerData));
	}

	FTimerHandle Handle;
	// Every add takes a fresh serial, so a handle issued earlier for this slot no longer compares
	// equal.
	Handle.SetIndexAndSerialNumber(Index, ++LastAssignedSerialNumber);
	FTimerData& Added = Timers[Index];
	Added.Handle = Handle;
	++NumTimers;
	// Object timers are indexed by object, and delegate timers without an object are listed so
	// ClearAllTimersForObject can test each delegate's bound object. A timer with only a plain
	// callback and no object goes in neither.
	if (Added.TimerObject)
	{
		ObjectToTimers.FindOrAdd(Added.TimerObject).Add(Handle);
	}
	else if (Added.TimerDelegate.FuncDelegate.IsBound())
	{
		DelegateTimers.Add(Handle);
	}
	return Handle;
}

void FTimerManager::RemoveTimer(const FTimerHandle Handle)
{
	FTimerData& Data = GetTimer(Handle);
	if (Data.TimerObject)
	{
		if (TSet<FTimerHandle>* ObjectTimers = ObjectToTimers.Find(Data.TimerObject))
		{
			ObjectTimers->Remove(Handle);
			if (ObjectTimers->Num() == 0)
			{
				ObjectToTimers.Remove(Data.TimerObject);
			}
		}
	}
	else
	{
		// Callback-only timers were never added to this set, so for them this finds nothing.
		DelegateTimers.Remove(Handle);
	}
	const int32 Index = Handle.GetIndex();
	// Resetting the slot releases the delegate it held, and the index then waits on the free list
	// for AddTimer.
	Timers[Index] = FTimerData();
	FreeIndices.Add(Index);
	--NumTimers;
}

bool FTimerManager::IsEarlier(const FTimerHandle& A, const FTimerHandle& B) const
{
	const FTimerData& TimerA = Timers[A.GetIndex()];
	const FTimerData& TimerB = Timers[B.GetIndex()];
	// Timers due at the same time fall back to SetOrder, so they fire in the order they were set.
	if (TimerA.ExpireTime != TimerB.ExpireTime)
	{
		return TimerA.ExpireTime < TimerB.ExpireTime;
	}
	return TimerA.SetOrder < TimerB.SetOrder;
}

void FTimerManager::HeapPush(const FTimerHandle Handle)
{
	// The handle is appended first because push_heap sifts up the element at the end of the range.
	ActiveTimerHeap.Add(Handle);
	// std::push_heap builds a max-heap; inverting the order keeps the earliest timer at the front.
	std::push_heap(ActiveTimerHeap.GetData(), ActiveTimerHeap.GetData() + ActiveTimerHeap.Num(),
				   [this](const FTimerHandle& A, const FTimerHandle& B) { return IsEarlier(B, A); });
}

FTimerHandle FTimerManager::HeapPop()
{
	// pop_heap moves the earliest timer to the end of the array, where Pop removes and returns it.
	std::pop_heap(ActiveTimerHeap.GetData(), ActiveTimerHeap.GetData() + ActiveTimerHeap.Num(),
				  [this](const FTimerHandle& A, const FTimerHandle& B) { return IsEarlier(B, A); });
	return ActiveTimerHeap.Pop();
}

void FTimerManager::InternalSetTimer(FTimerHandle& InOutHandle, FTimerUnifiedDelegate&& InDelegate, const float InRate,
									 const bool InbLoop, const float InFirstDelay, const void* InObject)
{
	// Setting a timer again replaces it.
	if (FindTimer(InOutHandle))
	{
		InternalClearTimer(InOutHandle);
	}

	// A non-positive rate sets nothing: an existing timer under the handle has already been
	// cleared, and the handle is invalidated.
	if (InRate <= 0.0f)
	{
		InOutHandle.Invalidate();
		return;
	}

	FTimerData NewTimerData;
	NewTimerData.TimerDelegate = MoveTemp(InDelegate);
	NewTimerData.Rate = InRate;
	NewTimerData.bLoop = InbLoop;
	NewTimerData.bRequiresDelegate = NewTimerData.TimerDelegate.IsBound();
	NewTimerData.TimerObject = InObject;
	// SetOrder grows with every set and breaks ties between equal expire times in IsEarlier.
	NewTimerData.SetOrder = ++LastSetOrder;

	// A negative first delay means one period. For example, rate 2 with delay -1 waits 2. A delay
	// of 0 fires at the next tick with a positive DeltaTime, because Tick needs time strictly past
	// ExpireTime.
	const float FirstDelay = (InFirstDelay >= 0.0f) ? InFirstDelay : InRate;

	// After this frame's tick, InternalTime is current and the timer can enter the heap at once.
	// Before it, this frame's time has not been added yet, so the delay stays relative until Tick
	// ends.
	if (HasBeenTickedThisFrame())
	{
		NewTimerData.ExpireTime = InternalTime + FirstDelay;
		NewTimerData.Status = ETimerStatus::Active;
		InOutHandle = AddTimer(MoveTemp(NewTimerData));
		HeapPush(InOutHandle);
	}
	else
	{
		// Until the end of the next tick, ExpireTime holds the delay.
		NewTimerData.ExpireTime = FirstDelay;
		NewTimerData.Status = ETimerStatus::Pending;
		InOutHandle = AddTimer(MoveTemp(NewTimerData));
		PendingTimers.Add(InOutHandle);
	}
}

// Each status is undone where the timer is held: the pending list, the heap (deferred), nothing
// for a paused timer, or the call running in Tick.
void FTimerManager::InternalClearTimer(const FTimerHandle InHandle)
{
	FTimerData& Data = GetTimer(InHandle);
	switch (Data.Status)
	{
		case ETimerStatus::Pending:
			PendingTimers.RemoveSingle(InHandle);
			RemoveTimer(InHandle);
			break;
		case ETimerStatus::Active:
			// Still in the heap: it leaves when it reaches the front.
			Data.Status = ETimerStatus::ActivePendingRemoval;
			break;
		case ETimerStatus::ActivePendingRemoval:
			break;
		case ETimerStatus::Paused:
			RemoveTimer(InHandle);
			break;
		// Cleared by its own callback: the slot is freed now, so Tick's lookup after the call
		// finds nothing and it stops without requeueing.
		case ETimerStatus::Executing:
			check(CurrentlyExecutingTimer == InHandle);
			CurrentlyExecutingTimer.Invalidate();
			RemoveTimer(InHandle);
			break;
	}
}

void FTimerManager::ClearAllTimersForObject(void const* Object)
{
	// A null object matches nothing.
	if (!Object)
	{
		return;
	}

	TArray<FTimerHandle> ToClear;
	if (const TSet<FTimerHandle>* ObjectTimers = ObjectToTimers.Find(Object))
	{
		// Handles are gathered into a copy before any clearing, because RemoveTimer erases handles
		// from both of these sets.
		ToClear = ObjectTimers->Array();
	}
	// Timers set with a delegate are found through the object the delegate is bound to.
	for (const FTimerHandle Handle : DelegateTimers)
	{
		const FTimerData& Timer = GetTimer(Handle);
		if (Timer.TimerDelegate.FuncDelegate.IsBoundToObject(Object))
		{
			ToClear.Add(Handle);
		}
	}

	for (FTimerHandle Handle : ToClear)
	{
		ClearTimer(Handle);
	}
}

void FTimerManager::PauseTimer(const FTimerHandle InHandle)
{
	FTimerData* const Timer = FindTimer(InHandle);
	// An unknown or cleared handle, or a timer that is already paused, is ignored.
	if (!Timer || Timer->Status == ETimerStatus::Paused)
	{
		return;
	}

	const ETimerStatus PreviousStatus = Timer->Status;
	// A paused timer keeps the time it has left in ExpireTime.
	switch (PreviousStatus)
	{
		case ETimerStatus::Active:
		{
			// Removing from the middle breaks the heap order, so the whole heap is rebuilt, at a
			// cost linear in the number of active timers.
			const int32 HeapIndex = ActiveTimerHeap.Find(InHandle);
			check(HeapIndex != INDEX_NONE);
			ActiveTimerHeap.RemoveAt(HeapIndex);
			std::make_heap(ActiveTimerHeap.GetData(), ActiveTimerHeap.GetData() + ActiveTimerHeap.Num(),
						   [this](const FTimerHandle& A, const FTimerHandle& B) { return IsEarlier(B, A); });
			// For example, expiring at 12 with the time at 10 stores 2.
			Timer->ExpireTime -= InternalTime;
			break;
		}
		case ETimerStatus::Pending:
			// A pending timer's ExpireTime already holds its relative time, so it is kept
			// unchanged.
			PendingTimers.RemoveSingle(InHandle);
			break;
		case ETimerStatus::Executing:
			// Paused by its own callback: a whole period is left when it resumes.
			Timer->ExpireTime = Timer->Rate;
			break;
		default:
			break;
	}
	Timer->Status = ETimerStatus::Paused;
}

void FTimerManager::UnPauseTimer(const FTimerHandle InHandle)
{
	FTimerData* const Timer = FindTimer(InHandle);
	if (!Timer || Timer->Status != ETimerStatus::Paused)
	{
		return;
	}

	// Stored time left becomes absolute only once this frame's time is known. For example, 2 left
	// at time 30 gives 32.
	if (HasBeenTickedThisFrame())
	{
		Timer->ExpireTime += InternalTime;
		Timer->Status = ETimerStatus::Active;
		HeapPush(InHandle);
	}
	else
	{
		Timer->Status = ETimerStatus::Pending;
		PendingTimers.Add(InHandle);
	}
}

float FTimerManager::GetTimerRate(const FTimerHandle InHandle) const
{
	const FTimerData* const Timer = FindTimer(InHandle);
	// -1 marks a handle with no live timer.
	return Timer ? Timer->Rate : -1.0f;
}

bool FTimerManager::IsTimerActive(const FTimerHandle InHandle) const
{
	const FTimerData* const Timer = FindTimer(InHandle);
	// Pending and executing timers count as active; only paused ones do not.
	return Timer && Timer->Status != ETimerStatus::Paused;
}

bool FTimerManager::IsTimerPaused(const FTimerHandle InHandle) const
{
	const FTimerData* const Timer = FindTimer(InHandle);
	return Timer && Timer->Status == ETimerStatus::Paused;
}

bool FTimerManager::IsTimerPending(const FTimerHandle InHandle) const
{
	const FTimerData* const Timer = FindTimer(InHandle);
	return Timer && Timer->Status == ETimerStatus::Pending;
}

bool FTimerManager::TimerExists(const FTimerHandle InHandle) const
{
	return FindTimer(InHandle) != nullptr;
}

float FTimerManager::GetTimerElapsed(const FTimerHandle InHandle) const
{
	const FTimerData* const Timer = FindTimer(InHandle);
	if (!Timer)
	{
		return -1.0f;
	}
	switch (Timer->Status)
	{
		case ETimerStatus::Active:
		case ETimerStatus::Executing:
			// Elapsed is the period minus the time left. For example, rate 5 expiring at 13 with
			// the time at 10 gives 5 - 3 = 2.
			return Timer->Rate - (Timer->ExpireTime - InternalTime);
		default:
			// Paused and pending timers store the time left directly.
			return Timer->Rate - Timer->ExpireTime;
	}
}

float FTimerManager::GetTimerRemaining(const FTimerHandle InHandle) const
{
	const FTimerData* const Timer = FindTimer(InHandle);
	if (!Timer)
	{
		return -1.0f;
	}
	switch (Timer->Status)
	{
		case ETimerStatus::Active:
			return Timer->ExpireTime - InternalTime;
		case ETimerStatus::Executing:
			return 0.0f;
		default:
			return Timer->ExpireTime;
	}
}

bool FTimerManager::HasBeenTickedThisFrame() const
{
	// GFrameCounter is the engine's frame count, so equality means Tick already ran this frame.
	return LastTickedFrame == GFrameCounter;
}

void FTimerManager::Tick(const float DeltaTime)
{
	// A second Tick in the same frame does nothing, so time advances at most once per frame.
	if (HasBeenTickedThisFrame())
	{
		return;
	}

	InternalTime += DeltaTime;

	while (ActiveTimerHeap.Num() > 0)
	{
		const FTimerHandle TopHandle = ActiveTimerHeap[0];
		FTimerData* Top = &GetTimer(TopHandle);

		// Marked timers are freed only here, when they reach the front, instead of being cut from
		// the middle of the heap.
		if (Top->Status == ETimerStatus::ActivePendingRemoval)
		{
			HeapPop();
			RemoveTimer(TopHandle);
			continue;
		}

		// The front is the earliest timer, so if it has not expired, none has.
		if (!(InternalTime > Top->ExpireTime))
		{
			break;
		}

		CurrentlyExecutingTimer = HeapPop();
		const FTimerHandle ExecutingHandle = CurrentlyExecutingTimer;

		// What it calls has gone (its object was destroyed): it goes without a call.
		if (Top->bRequiresDelegate && !Top->TimerDelegate.IsBound())
		{
			RemoveTimer(ExecutingHandle);
			CurrentlyExecutingTimer.Invalidate();
			continue;
		}

		// A looping timer fires once for every whole period that has passed.
		const int32 CallCount = Top->bLoop ? FMath::TruncToInt((InternalTime - Top->ExpireTime) / Top->Rate) + 1 : 1;

		// While this status holds, a clear or pause from inside the callback takes its Executing
		// branch.
		Top->Status = ETimerStatus::Executing;
		// The callback may clear or reset this very timer (or destroy its object), which would destroy what is
		// being called; it runs from here and goes back if the timer survives.
		FTimerUnifiedDelegate Delegate = MoveTemp(Top->TimerDelegate);
		for (int32 CallIndex = 0; CallIndex < CallCount; ++CallIndex)
		{
			Delegate.Execute();

			// A call can clear, reset or pause this timer, so it is looked up again by handle
			// before any further call.
			Top = FindTimer(ExecutingHandle);
			if (!Top || Top->Status != ETimerStatus::Executing)
			{
				break;
			}
		}

		if (Top && Top->Status == ETimerStatus::Executing)
		{
			Top->TimerDelegate = MoveTemp(Delegate);
			if (Top->bLoop)
			{
				// For example, rate 1 expiring at 10 with the time at 12.5 gives a CallCount of 2
				// + 1 = 3, so the next expiry is 13, past the current time.
				Top->ExpireTime += CallCount * Top->Rate;
				Top->Status = ETimerStatus::Active;
				HeapPush(ExecutingHandle);
			}
			else
			{
				// A one-shot timer is freed after it fires.
				RemoveTimer(ExecutingHandle);
			}
		}
		else if (Top)
		{
			// Paused by its own callback: it keeps what it calls.
			Top->TimerDelegate = MoveTemp(Delegate);
		}

		CurrentlyExecutingTimer.Invalidate();
	}

	// From here, timers set or unpaused later this frame enter the heap at once. Those set by the
	// callbacks above went to PendingTimers and are activated below.
	LastTickedFrame = GFrameCounter;

	// Timers set before or during this tick start counting now.
	if (PendingTimers.Num() > 0)
	{
		// The list is moved to a local so it starts empty. A timer activated here has ExpireTime
		// at least InternalTime, so it fires at a later tick.
		const TArray<FTimerHandle> ToActivate = MoveTemp(PendingTimers);
		PendingTimers.Reset();
		for (const FTimerHandle Handle : ToActivate)
		{
			FTimerData& Timer = GetTimer(Handle);
			Timer.ExpireTime += InternalTime;
			Timer.Status = ETimerStatus::Active;
			HeapPush(Handle);
		}
	}
}
