/*
 * Checks and makes dynamic bindings of a UObject function by name, and runs single and multicast
 * delegates through ProcessEvent. A multicast delegate may be changed by one of its own handlers
 * while it broadcasts. To allow this, any change made during a broadcast first calls
 * DetachFromBroadcasts, which moves the list being iterated into DetachedLists and gives the
 * delegate a fresh copy. NumBroadcasts, NumBroadcastsOnList and ListGeneration track how many
 * broadcasts are running and whether they still iterate the current list. Detached lists are freed
 * only when the outermost broadcast ends. Entries whose object is gone or whose name is None are
 * removed by CompactInvocationList on every add, remove and broadcast.
 */
#include "UObject/ScriptDelegates.h"

#include "UObject/Class.h"

namespace UE::CoreUObject::Private
{
void CheckDynamicBinding(const UObject* Object, FName FunctionName, int32 ExpectedParmsSize)
{
	// Three checks run in order: a non-null object, a reflected function of that name, and a
	// parameter block the same size as the delegate's.
	checkf(Object, TEXT("Binding %s to a null object"), *FunctionName.ToString());
	const UFunction* Function = Object->FindFunction(FunctionName);
	checkf(Function, TEXT("Cannot bind %s: %s has no reflected function of that name (is it a UFUNCTION?)"),
		   *FunctionName.ToString(), *Object->GetFullName());
	checkf(Function->ParmsSize == ExpectedParmsSize,
		   TEXT("Cannot bind %s of %s: its parameters take %d bytes, the delegate passes %d (the signatures differ)"),
		   *FunctionName.ToString(), *Object->GetClass()->GetName(), (int32)Function->ParmsSize, ExpectedParmsSize);
}

FName TrimMemberFunctionName(const TCHAR* InMacroFunctionName)
{
	const FString Spelling(InMacroFunctionName);
	// Searches from the end, so "&UMyClass::OnHit" gives "OnHit" and "A::B::C" gives "C". A
	// spelling without "::" is kept whole, then trimmed.
	const int32 Separator = Spelling.Find(TEXT("::"), ESearchCase::CaseSensitive, ESearchDir::FromEnd);
	FString Name = Separator == INDEX_NONE ? Spelling : Spelling.Mid(Separator + 2);
	Name.TrimStartAndEndInline();
	return FName(*Name);
}
} // namespace UE::CoreUObject::Private

void FScriptDelegate::BindUFunction(UObject* InObject, const FName& InFunctionName)
{
	Object = InObject;
	FunctionName = InFunctionName;
}

void FScriptDelegate::Unbind()
{
	Object.Reset();
	FunctionName = FName();
}

bool FScriptDelegate::IsBound() const
{
	const UObject* BoundObject = Object.Get();
	// Bound requires all three: a live object, a name other than None, and a function of that name
	// that the object can still find.
	return BoundObject && !FunctionName.IsNone() && BoundObject->FindFunction(FunctionName) != nullptr;
}

bool FScriptDelegate::IsBoundToObject(const void* InUserObject) const
{
	// A null query never matches, even when the delegate has no object.
	return InUserObject && Object.Get() == InUserObject;
}

bool FScriptDelegate::IsBoundToObjectEvenIfUnreachable(const void* InUserObject) const
{
	return InUserObject && Object.Get(true) == InUserObject;
}

bool FScriptDelegate::IsCompactable() const
{
	// Entries that can never fire, either because they have no name or their object is gone, are
	// the ones the multicast list drops.
	return FunctionName.IsNone() || Object.Get() == nullptr;
}

UObject* FScriptDelegate::GetUObject() const
{
	return Object.Get();
}

UObject* FScriptDelegate::GetUObjectEvenIfUnreachable() const
{
	return Object.Get(true);
}

FString FScriptDelegate::ToString() const
{
	const UObject* BoundObject = Object.Get();
	// For example, "/Game/Map.Level:Actor.OnHit"; a delegate with no live object prints
	// "<Unbound>".
	return BoundObject ? BoundObject->GetPathName() + TEXT(".") + FunctionName.ToString() : FString(TEXT("<Unbound>"));
}

bool FScriptDelegate::operator==(const FScriptDelegate& Other) const
{
	return Object == Other.Object && FunctionName == Other.FunctionName;
}

void FScriptDelegate::ProcessDelegateInternal(void* Parameters) const
{
	UObject* BoundObject = Object.Get();
	checkf(BoundObject && !FunctionName.IsNone(), TEXT("ProcessDelegate called on an unbound delegate (%s)"),
		   *FunctionName.ToString());
	// FindFunctionChecked fails if the object no longer has the function, instead of calling
	// through a null function.
	BoundObject->ProcessEvent(BoundObject->FindFunctionChecked(FunctionName), Parameters);
}

// Only the bindings are copied; the new delegate starts with its own broadcast counters.
FMulticastScriptDelegate::FMulticastScriptDelegate(const FMulticastScriptDelegate& Other)
	: InvocationList(Other.InvocationList)
{
}

FMulticastScriptDelegate& FMulticastScriptDelegate::operator=(const FMulticastScriptDelegate& Other)
{
	if (this != &Other)
	{
		// Bindings are not copied back because the whole list is about to be replaced.
		DetachFromBroadcasts(/*bCopyBindings*/ false);
		InvocationList = Other.InvocationList;
	}
	return *this;
}

FMulticastScriptDelegate::~FMulticastScriptDelegate()
{
	// Destroying the delegate while it broadcasts would leave the running loop iterating freed
	// state.
	checkf(NumBroadcasts == 0, TEXT("A multicast delegate was destroyed by one of its own handlers"));
}

bool FMulticastScriptDelegate::IsBound() const
{
	for (const FScriptDelegate& Delegate : InvocationList)
	{
		// Counts an entry with a live object as bound without checking its function, unlike
		// FScriptDelegate::IsBound.
		if (Delegate.GetUObject())
		{
			return true;
		}
	}
	return false;
}

bool FMulticastScriptDelegate::Contains(const FScriptDelegate& InDelegate) const
{
	return InvocationList.Contains(InDelegate);
}

bool FMulticastScriptDelegate::Contains(const UObject* InObject, FName InFunctionName) const
{
	for (const FScriptDelegate& Delegate : InvocationList)
	{
		// Matches even an object that is unreachable, so a binding can still be found while its
		// object is being collected.
		if (Delegate.GetFunctionName() == InFunctionName && Delegate.IsBoundToObjectEvenIfUnreachable(InObject))
		{
			return true;
		}
	}
	return false;
}

void FMulticastScriptDelegate::Add(const FScriptDelegate& InDelegate)
{
	// Dead entries are dropped first. Detaching then leaves any running broadcast with its old
	// list, so it never sees the new entry. Duplicates are allowed here.
	CompactInvocationList();
	DetachFromBroadcasts(/*bCopyBindings*/ true);
	InvocationList.Add(InDelegate);
}

void FMulticastScriptDelegate::AddUnique(const FScriptDelegate& InDelegate)
{
	CompactInvocationList();
	if (!InvocationList.Contains(InDelegate))
	{
		DetachFromBroadcasts(/*bCopyBindings*/ true);
		InvocationList.Add(InDelegate);
	}
}

void FMulticastScriptDelegate::Remove(const FScriptDelegate& InDelegate)
{
	// Removes only the first equal entry; with duplicates, the others stay.
	const int32 Index = InvocationList.Find(InDelegate);
	if (Index != INDEX_NONE)
	{
		DetachFromBroadcasts(/*bCopyBindings*/ true);
		InvocationList.RemoveAt(Index);
	}
	CompactInvocationList();
}

void FMulticastScriptDelegate::Remove(const UObject* InObject, FName InFunctionName)
{
	for (int32 Index = 0; Index < InvocationList.Num(); ++Index)
	{
		const FScriptDelegate& Delegate = InvocationList[Index];
		if (Delegate.GetFunctionName() == InFunctionName && Delegate.IsBoundToObjectEvenIfUnreachable(InObject))
		{
			DetachFromBroadcasts(/*bCopyBindings*/ true);
			InvocationList.RemoveAt(Index);
			break;
		}
	}
	CompactInvocationList();
}

void FMulticastScriptDelegate::RemoveAll(const UObject* Object)
{
	// Walks backwards so that RemoveAt does not shift entries that have not been checked yet. Only
	// the first detach in a broadcast has any effect, because it resets NumBroadcastsOnList to
	// zero.
	for (int32 Index = InvocationList.Num() - 1; Index >= 0; --Index)
	{
		if (InvocationList[Index].IsBoundToObjectEvenIfUnreachable(Object))
		{
			DetachFromBroadcasts(/*bCopyBindings*/ true);
			InvocationList.RemoveAt(Index);
		}
	}
	CompactInvocationList();
}

void FMulticastScriptDelegate::Clear()
{
	DetachFromBroadcasts(/*bCopyBindings*/ false);
	InvocationList.Empty();
}

TArray<UObject*> FMulticastScriptDelegate::GetAllObjects() const
{
	TArray<UObject*> Objects;
	for (const FScriptDelegate& Delegate : InvocationList)
	{
		if (UObject* Object = Delegate.GetUObject())
		{
			Objects.Add(Object);
		}
	}
	return Objects;
}

FString FMulticastScriptDelegate::ToString() const
{
	FString Result = TEXT("(");
	for (int32 Index = 0; Index < InvocationList.Num(); ++Index)
	{
		// For example, two bindings print as "(A.F, B.G)", and an empty list prints "()".
		Result += (Index ? TEXT(", ") : TEXT("")) + InvocationList[Index].ToString();
	}
	return Result + TEXT(")");
}

void FMulticastScriptDelegate::ProcessMulticastDelegateInternal(void* Parameters) const
{
	// A handler that changes the list moves this memory into DetachedLists, which keeps it where it is.
	const FScriptDelegate* const Bindings = InvocationList.GetData();
	const int32 NumBindings = InvocationList.Num();
	// Records which list this broadcast is iterating. If a handler detaches that list,
	// ListGeneration changes and the count below is not decremented, since detaching already reset
	// it.
	const uint32 Generation = ListGeneration;
	++NumBroadcasts;
	++NumBroadcastsOnList;
	for (int32 Index = 0; Index < NumBindings; ++Index)
	{
		const FScriptDelegate& Delegate = Bindings[Index];
		UObject* Object = Delegate.GetUObject();
		// Bindings whose object has died since the last compaction are skipped, not called.
		if (!Object)
		{
			continue;
		}
		Object->ProcessEvent(Object->FindFunctionChecked(Delegate.GetFunctionName()), Parameters);
	}
	if (Generation == ListGeneration)
	{
		--NumBroadcastsOnList;
	}
	// Only the outermost broadcast frees detached lists; inner broadcasts may still be iterating
	// them.
	if (--NumBroadcasts == 0)
	{
		DetachedLists.Reset();
	}
	// Compacts after the broadcast, so dead entries seen during it are removed. If an outer
	// broadcast still runs on this list, the compaction detaches first.
	CompactInvocationList();
}

void FMulticastScriptDelegate::CompactInvocationList() const
{
	for (int32 Index = InvocationList.Num() - 1; Index >= 0; --Index)
	{
		if (InvocationList[Index].IsCompactable())
		{
			DetachFromBroadcasts(/*bCopyBindings*/ true);
			InvocationList.RemoveAt(Index);
		}
	}
}

void FMulticastScriptDelegate::DetachFromBroadcasts(const bool bCopyBindings) const
{
	// With no broadcast iterating the current list, it can be changed in place.
	if (NumBroadcastsOnList == 0)
	{
		return;
	}
	// Moving the list keeps its buffer at the same address, so a running loop's Bindings pointer
	// stays valid inside DetachedLists.
	TArray<FScriptDelegate>& Detached = DetachedLists.Emplace_GetRef(MoveTemp(InvocationList));
	InvocationList = TArray<FScriptDelegate>();
	if (bCopyBindings)
	{
		// Adding and removing need the current bindings to edit; Clear and assignment pass false
		// and start empty.
		InvocationList = Detached;
	}
	NumBroadcastsOnList = 0;
	++ListGeneration;
}
