// Marking objects as garbage and destroying them, and the weak pointers that watch them.
#include "CoreUObjectTestFixture.h"

using CoreUObjectLifetime = FCoreUObjectTest;

namespace
{
// Gathers every object that GetObjectsOfClass reports for Class, using its default arguments, and
// checks whether Object is among them by pointer. Used to show that a marked object drops out of
// class lookups.
bool ContainsObjectOfClass(UClass* Class, const UObject* Object)
{
	TArray<UObject*> Found;
	GetObjectsOfClass(Class, Found);
	return Found.Contains(Object);
}
} // namespace

// Marking only flags the object. The checks below show it disappears from weak pointers, name
// lookups, class lookups and iteration immediately, while its memory stays readable until a
// collection.
TEST_F(CoreUObjectLifetime, MarkedObjectIsGoneFromWeakPointersAndLookupsAtOnce)
{
	UCoreTestObject* Object = NewObject<UCoreTestObject>(Package, FName(TEXT("Doomed")));
	TWeakObjectPtr<UCoreTestObject> Weak(Object);
	FWeakObjectPtr Untyped(Object);
	ASSERT_TRUE(Weak.IsValid());
	EXPECT_EQ(Weak.Get(), Object);
	EXPECT_EQ(Weak, Object);

	// Nothing is destroyed here. Object stays a dereferenceable pointer for the rest of the test
	// because no CollectGarbage follows.
	Object->MarkAsGarbage();

	EXPECT_FALSE(IsValid(Object));
	EXPECT_TRUE(Object->IsGarbage());
	EXPECT_FALSE(Weak.IsValid());
	EXPECT_EQ(Weak.Get(), nullptr);
	// Get(true) also returns objects that are marked as garbage. It still finds Object, which
	// shows the memory has not been freed yet.
	EXPECT_EQ(Weak.Get(true), Object) << "still in memory until collected";
	// Stale means the pointer was once set and no longer resolves to a live object. This differs
	// from a pointer that was never set.
	EXPECT_TRUE(Weak.IsStale());
	EXPECT_EQ(Untyped.Get(), nullptr);
	// Lookup by path and lookup by outer plus name both skip objects marked as garbage.
	EXPECT_EQ(FindObject<UCoreTestObject>(Package, TEXT("Doomed")), nullptr);
	EXPECT_EQ(StaticFindObjectFast(nullptr, Package, FName(TEXT("Doomed"))), nullptr);
	EXPECT_FALSE(ContainsObjectOfClass(UCoreTestObject::StaticClass(), Object));
	// The iterator never yields the marked object. If it did, the loop would report a failure for
	// each such match.
	for (TObjectIterator<UCoreTestObject> It; It; ++It)
	{
		EXPECT_NE(*It, Object);
	}
	// Its subobject is not marked itself: it lives until its outer is collected.
	EXPECT_TRUE(IsValid(Object->Part));

	// The name is free again for a new object.
	UCoreTestObject* Replacement = NewObject<UCoreTestObject>(Package, FName(TEXT("Doomed")));
	// Creating a new object with the name of the marked one succeeds and the lookup returns the
	// new one. The old weak pointer does not start resolving to it.
	EXPECT_EQ(FindObject<UCoreTestObject>(Package, TEXT("Doomed")), Replacement);
	EXPECT_NE(Weak.Get(), Replacement);
}

// Collecting one marked object destroys its whole inner chain, Object then Part then Nested, and
// leaves unrelated objects in the same package alone.
TEST_F(CoreUObjectLifetime, CollectGarbageDestroysMarkedObjectsAndEverythingInsideThem)
{
	UCoreTestObject* Object = NewObject<UCoreTestObject>(Package, FName(TEXT("Owner")));
	// Nested sits inside Object's default subobject. The chain is Package, Object, Part, Nested,
	// so collecting Object frees three objects.
	UCoreTestPart* Nested = NewObject<UCoreTestPart>(Object->Part, FName(TEXT("Nested")));
	UCoreTestPart* Survivor = NewObject<UCoreTestPart>(Package, FName(TEXT("Survivor")));
	TWeakObjectPtr<UCoreTestObject> WeakObject(Object);
	TWeakObjectPtr<UCoreTestPart> WeakPart(Object->Part);
	TWeakObjectPtr<UCoreTestPart> WeakNested(Nested);
	// GetUniqueID is the object's index in GUObjectArray. It is kept so the slot can be inspected
	// after destruction.
	const int32 ObjectIndex = (int32)Object->GetUniqueID();
	// Counts slots in use. Survivor was created before this, so it is included. After the
	// collection the count must be exactly three lower: Object, Part and Nested.
	const int32 LiveBefore = GUObjectArray.GetObjectArrayNumMinusAvailable();

	Object->MarkAsGarbage();
	// Marking does not spread to inners. Only the collection takes them, because their outer is
	// gone.
	EXPECT_TRUE(WeakNested.IsValid()) << "inner objects are not marked by their outer";
	CollectGarbage();

	EXPECT_FALSE(WeakObject.IsValid());
	EXPECT_FALSE(WeakPart.IsValid());
	EXPECT_FALSE(WeakNested.IsValid());
	EXPECT_TRUE(WeakNested.IsStale());
	// Unlike the merely marked case, Get(true) now returns null, because the memory is released.
	EXPECT_EQ(WeakObject.Get(true), nullptr) << "destroyed, not just marked";
	EXPECT_EQ(GUObjectArray.GetObjectArrayNumMinusAvailable(), LiveBefore - 3);
	const FUObjectItem* Slot = GUObjectArray.IndexToObject(ObjectIndex);
	// After destruction the slot either no longer exists or holds a different object.
	EXPECT_TRUE(Slot == nullptr || Slot->Object != (UObjectBase*)Object);
	// Inner objects first: each phase runs over the nested part before its outer's part.
	EXPECT_EQ(UCoreTestPart::DestroyLog, (TArray<FString>{TEXT("BeginDestroy Nested"), TEXT("BeginDestroy Part"),
														  TEXT("FinishDestroy Nested"), TEXT("FinishDestroy Part")}));

	// Survivor shares the package but neither it nor its outers were marked, so the collection
	// keeps it and it stays findable by name.
	EXPECT_TRUE(IsValid(Survivor));
	EXPECT_EQ(FindObject<UCoreTestPart>(Package, TEXT("Survivor")), Survivor);

	// A new object may reuse the slot; the old weak pointers still read null.
	UCoreTestObject* Newcomer = NewObject<UCoreTestObject>(Package);
	EXPECT_FALSE(WeakObject.IsValid());
	EXPECT_TRUE(IsValid(Newcomer));
}

TEST_F(CoreUObjectLifetime, ObjectsWithKeepFlagsSurviveACollection)
{
	// RF_Standalone is given at creation, so it can later be named as a keep flag.
	UCoreTestPart* Kept = NewObject<UCoreTestPart>(Package, FName(TEXT("Kept")), RF_Standalone);
	TWeakObjectPtr<UCoreTestPart> Weak(Kept);
	Kept->MarkAsGarbage();

	// The argument is the keep flags. An object carrying any of them survives even though it is
	// marked, so neither BeginDestroy nor FinishDestroy runs.
	CollectGarbage(RF_Standalone);
	EXPECT_EQ(Weak.Get(true), Kept) << "kept in memory";
	EXPECT_TRUE(UCoreTestPart::DestroyLog.IsEmpty());

	// With the default keep flags RF_Standalone no longer protects Kept. It is destroyed and logs
	// two entries, one BeginDestroy and one FinishDestroy.
	CollectGarbage();
	EXPECT_EQ(Weak.Get(true), nullptr);
	EXPECT_EQ(UCoreTestPart::DestroyLog.Num(), 2);
}

// The first ConditionalBeginDestroy runs BeginDestroy and returns true. A second call finds
// RF_BeginDestroyed and returns false. The later collection only adds FinishDestroy, so
// BeginDestroy is logged once.
TEST_F(CoreUObjectLifetime, ConditionalBeginDestroyMarksAndRunsBeginDestroyOnce)
{
	UCoreTestPart* Part = NewObject<UCoreTestPart>(Package, FName(TEXT("Early")));
	EXPECT_TRUE(Part->ConditionalBeginDestroy());
	EXPECT_FALSE(Part->ConditionalBeginDestroy());
	EXPECT_FALSE(IsValid(Part));
	EXPECT_TRUE(Part->HasAnyFlags(RF_BeginDestroyed));
	CollectGarbage();
	EXPECT_EQ(UCoreTestPart::DestroyLog, (TArray<FString>{TEXT("BeginDestroy Early"), TEXT("FinishDestroy Early")}));
}

// Weak pointers compare and hash by the object they refer to, not by which pointer instance holds
// it.
TEST_F(CoreUObjectLifetime, WeakPointersCompareAndHashByObject)
{
	UCoreTestPart* A = NewObject<UCoreTestPart>(Package);
	UCoreTestPart* B = NewObject<UCoreTestPart>(Package);
	const TWeakObjectPtr<UCoreTestPart> WeakA(A);
	const TWeakObjectPtr<UCoreTestPart> OtherWeakA(A);
	const TWeakObjectPtr<UCoreTestPart> WeakB(B);
	TWeakObjectPtr<UCoreTestPart> Empty;

	EXPECT_EQ(WeakA, OtherWeakA);
	// Equal weak pointers hash equal, so they work as map or set keys.
	EXPECT_EQ(GetTypeHash(WeakA), GetTypeHash(OtherWeakA));
	EXPECT_NE(WeakA, WeakB);
	// The arrow operator reaches the live object. Level 1 is its constructed value.
	EXPECT_EQ(WeakA->Level, 1);
	// A default-constructed pointer is explicitly null and not stale, because it was never set to
	// an object.
	EXPECT_TRUE(Empty.IsExplicitlyNull());
	EXPECT_FALSE(Empty.IsStale());
	EXPECT_EQ(Empty, nullptr);
	Empty = B;
	EXPECT_EQ(Empty, WeakB);
	// Reset returns the pointer to null, after which it is no longer valid.
	Empty.Reset();
	EXPECT_FALSE(Empty.IsValid());

	// A weak pointer built from a TObjectPtr refers to the same object as one built from the raw
	// pointer.
	TObjectPtr<UCoreTestPart> Pointer = A;
	const TWeakObjectPtr<UCoreTestPart> FromObjectPtr(Pointer);
	EXPECT_EQ(FromObjectPtr, WeakA);
	EXPECT_TRUE(IsValid(Pointer));
	A->MarkAsGarbage();
	EXPECT_FALSE(IsValid(Pointer));
	EXPECT_EQ(WeakA, TWeakObjectPtr<UCoreTestPart>()) << "a dead pointer equals a null one";
}

// Destroying an object and then creating another in the same GUObjectArray slot must not make old
// weak pointers resolve to the newcomer.
TEST_F(CoreUObjectLifetime, ASlotTakenAgainAfterDestructionDoesNotRevivePointersToTheOldObject)
{
	UCoreTestPart* Old = NewObject<UCoreTestPart>(Package, FName(TEXT("Old")));
	const TWeakObjectPtr<UCoreTestPart> Weak(Old);
	const int32 OldIndex = (int32)Old->GetUniqueID();
	Old->MarkAsGarbage();
	// After this collection Old's slot is free for reuse.
	CollectGarbage();

	// The slot freed last is taken first.
	UCoreTestPart* Newcomer = NewObject<UCoreTestPart>(Package, FName(TEXT("Old")));
	// Asserted so the remaining checks only run when the slot really was reused. Otherwise they
	// would prove nothing about reuse.
	ASSERT_EQ((int32)Newcomer->GetUniqueID(), OldIndex);
	EXPECT_EQ(Weak.Get(), nullptr);
	EXPECT_EQ(Weak.Get(true), nullptr);
	EXPECT_TRUE(Weak.IsStale());
	// Both pointers name the same slot index, yet they differ. The old pointer stays stale while a
	// fresh one resolves to Newcomer.
	EXPECT_NE(Weak, TWeakObjectPtr<UCoreTestPart>(Newcomer));
	EXPECT_EQ(TWeakObjectPtr<UCoreTestPart>(Newcomer).Get(), Newcomer);
}

// One collection frees exactly the objects still marked at that moment, together with their
// inners. Later collections free only what was marked afterwards.
TEST_F(CoreUObjectLifetime, ACollectionFreesWhatWasMarkedSinceTheLastOneWithItsInnersAndNothingElse)
{
	UCoreTestPart* Marked = NewObject<UCoreTestPart>(Package, FName(TEXT("Marked")));
	NewObject<UCoreTestPart>(Marked, FName(TEXT("Inside")));
	UCoreTestPart* Unmarked = NewObject<UCoreTestPart>(Package, FName(TEXT("Unmarked")));
	UCoreTestPart* Forgiven = NewObject<UCoreTestPart>(Package, FName(TEXT("Forgiven")));
	UCoreTestPart* Twice = NewObject<UCoreTestPart>(Package, FName(TEXT("Twice")));
	UCoreTestPart* InsideUnmarked = NewObject<UCoreTestPart>(Unmarked, FName(TEXT("InsideUnmarked")));

	Marked->MarkAsGarbage();
	Forgiven->MarkAsGarbage();
	// ClearGarbage undoes the mark before any collection, so Forgiven survives.
	Forgiven->ClearGarbage();
	Twice->MarkAsGarbage();
	Twice->ClearGarbage();
	// Marked, cleared and marked again ends marked. Twice is destroyed, and only once.
	Twice->MarkAsGarbage();
	// Created inside an object already marked: it goes with it.
	NewObject<UCoreTestPart>(Marked, FName(TEXT("Late")));
	// Creation order is Marked, Inside, Unmarked, Forgiven, Twice, InsideUnmarked, Late. The
	// destroyed set is Marked, Inside, Twice and Late. In reverse creation order that gives Late,
	// Twice, Inside, Marked, once for each phase.
	CollectGarbage();

	// Each phase in reverse creation order, each object once.
	EXPECT_EQ(UCoreTestPart::DestroyLog,
			  (TArray<FString>{TEXT("BeginDestroy Late"), TEXT("BeginDestroy Twice"), TEXT("BeginDestroy Inside"),
							   TEXT("BeginDestroy Marked"), TEXT("FinishDestroy Late"), TEXT("FinishDestroy Twice"),
							   TEXT("FinishDestroy Inside"), TEXT("FinishDestroy Marked")}));
	// Streams the failing object's name so a failure says which survivor was lost.
	for (UCoreTestPart* Survivor : {Unmarked, Forgiven, InsideUnmarked})
	{
		EXPECT_TRUE(IsValid(Survivor)) << TCHAR_TO_UTF8(*Survivor->GetName());
	}
	EXPECT_EQ(FindObject<UCoreTestPart>(Package, TEXT("Unmarked")), Unmarked);

	// What was collected is not collected again; what is marked later is.
	UCoreTestPart::DestroyLog.Empty();
	// Nothing new was marked, so the second collection destroys nothing and the log stays empty.
	CollectGarbage();
	EXPECT_TRUE(UCoreTestPart::DestroyLog.IsEmpty());
	// Marking Unmarked now also takes InsideUnmarked. InsideUnmarked was created later, so it
	// comes first in each phase.
	Unmarked->MarkAsGarbage();
	CollectGarbage();
	EXPECT_EQ(UCoreTestPart::DestroyLog,
			  (TArray<FString>{TEXT("BeginDestroy InsideUnmarked"), TEXT("BeginDestroy Unmarked"),
							   TEXT("FinishDestroy InsideUnmarked"), TEXT("FinishDestroy Unmarked")}));
	EXPECT_TRUE(IsValid(Forgiven));
}

TEST_F(CoreUObjectLifetime, ManyCreateAndDestroyCyclesLeaveTheObjectArrayAsLargeAsOneCycleNeeds)
{
	// Each pass creates 200 objects, each with its default Part and one extra part inside that
	// Part. That is 600 objects, all marked, and the closing collection frees them.
	const auto RunCycle = [this]()
	{
		for (int32 Index = 0; Index < 200; ++Index)
		{
			UCoreTestObject* Object = NewObject<UCoreTestObject>(Package);
			NewObject<UCoreTestPart>(Object->Part);
			Object->MarkAsGarbage();
		}
		CollectGarbage();
	};
	const int32 LiveBefore = GUObjectArray.GetObjectArrayNumMinusAvailable();
	RunCycle();
	// GetObjectArrayNum counts every slot, free ones included. After one cycle the array has grown
	// to hold one cycle's peak.
	const int32 SlotsAfterOneCycle = GUObjectArray.GetObjectArrayNum();
	for (int32 Cycle = 0; Cycle < 500; ++Cycle)
	{
		RunCycle();
	}
	// Freed slots are taken again, so 500 further cycles do not grow the array past what one cycle
	// needed.
	EXPECT_EQ(GUObjectArray.GetObjectArrayNum(), SlotsAfterOneCycle);
	// Every object of every cycle was freed, so the in-use count is back to its starting value.
	EXPECT_EQ(GUObjectArray.GetObjectArrayNumMinusAvailable(), LiveBefore);
}
