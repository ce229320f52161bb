// Marking objects as garbage and destroying them, and the weak pointers that watch them.
#include "CoreUObjectTestFixture.h"

using CoreUObjectLifetime = FCoreUObjectTest;

namespace
{
bool ContainsObjectOfClass(UClass* Class, const UObject* Object)
{
	TArray<UObject*> Found;
	GetObjectsOfClass(Class, Found);
	return Found.Contains(Object);
}
} // namespace

TEST_F(CoreUObjectLifetime, MarkedObjectIsGoneFromWeakPointersAndLookupsAtOnce)
{
	UCoreTestObject* Object = NewObject<UCoreTestObject>(Package, FName(TEXT("Doomed")));
	TWeakObjectPtr<UCoreTestObject> Weak(Object);
	FWeakObjectPtr Untyped(Object);
	ASSERT_TRUE(Weak.IsValid());
	EXPECT_EQ(Weak.Get(), Object);
	EXPECT_EQ(Weak, Object);

	Object->MarkAsGarbage();

	EXPECT_FALSE(IsValid(Object));
	EXPECT_TRUE(Object->IsGarbage());
	EXPECT_FALSE(Weak.IsValid());
	EXPECT_EQ(Weak.Get(), nullptr);
	EXPECT_EQ(Weak.Get(true), Object) << "still in memory until collected";
	EXPECT_TRUE(Weak.IsStale());
	EXPECT_EQ(Untyped.Get(), nullptr);
	EXPECT_EQ(FindObject<UCoreTestObject>(Package, TEXT("Doomed")), nullptr);
	EXPECT_EQ(StaticFindObjectFast(nullptr, Package, FName(TEXT("Doomed"))), nullptr);
	EXPECT_FALSE(ContainsObjectOfClass(UCoreTestObject::StaticClass(), Object));
	for (TObjectIterator<UCoreTestObject> It; It; ++It)
	{
		EXPECT_NE(*It, Object);
	}
	// Its subobject is not marked itself: it lives until its outer is collected.
	EXPECT_TRUE(IsValid(Object->Part));

	// The name is free again for a new object.
	UCoreTestObject* Replacement = NewObject<UCoreTestObject>(Package, FName(TEXT("Doomed")));
	EXPECT_EQ(FindObject<UCoreTestObject>(Package, TEXT("Doomed")), Replacement);
	EXPECT_NE(Weak.Get(), Replacement);
}

TEST_F(CoreUObjectLifetime, CollectGarbageDestroysMarkedObjectsAndEverythingInsideThem)
{
	UCoreTestObject* Object = NewObject<UCoreTestObject>(Package, FName(TEXT("Owner")));
	UCoreTestPart* Nested = NewObject<UCoreTestPart>(Object->Part, FName(TEXT("Nested")));
	UCoreTestPart* Survivor = NewObject<UCoreTestPart>(Package, FName(TEXT("Survivor")));
	TWeakObjectPtr<UCoreTestObject> WeakObject(Object);
	TWeakObjectPtr<UCoreTestPart> WeakPart(Object->Part);
	TWeakObjectPtr<UCoreTestPart> WeakNested(Nested);
	const int32 ObjectIndex = (int32)Object->GetUniqueID();
	const int32 LiveBefore = GUObjectArray.GetObjectArrayNumMinusAvailable();

	Object->MarkAsGarbage();
	EXPECT_TRUE(WeakNested.IsValid()) << "inner objects are not marked by their outer";
	CollectGarbage();

	EXPECT_FALSE(WeakObject.IsValid());
	EXPECT_FALSE(WeakPart.IsValid());
	EXPECT_FALSE(WeakNested.IsValid());
	EXPECT_TRUE(WeakNested.IsStale());
	EXPECT_EQ(WeakObject.Get(true), nullptr) << "destroyed, not just marked";
	EXPECT_EQ(GUObjectArray.GetObjectArrayNumMinusAvailable(), LiveBefore - 3);
	const FUObjectItem* Slot = GUObjectArray.IndexToObject(ObjectIndex);
	EXPECT_TRUE(Slot == nullptr || Slot->Object != (UObjectBase*)Object);
	// Inner objects first: each phase runs over the nested part before its outer's part.
	EXPECT_EQ(UCoreTestPart::DestroyLog, (TArray<FString>{TEXT("BeginDestroy Nested"), TEXT("BeginDestroy Part"),
														  TEXT("FinishDestroy Nested"), TEXT("FinishDestroy Part")}));

	EXPECT_TRUE(IsValid(Survivor));
	EXPECT_EQ(FindObject<UCoreTestPart>(Package, TEXT("Survivor")), Survivor);

	// A new object may reuse the slot; the old weak pointers still read null.
	UCoreTestObject* Newcomer = NewObject<UCoreTestObject>(Package);
	EXPECT_FALSE(WeakObject.IsValid());
	EXPECT_TRUE(IsValid(Newcomer));
}

TEST_F(CoreUObjectLifetime, ObjectsWithKeepFlagsSurviveACollection)
{
	UCoreTestPart* Kept = NewObject<UCoreTestPart>(Package, FName(TEXT("Kept")), RF_Standalone);
	TWeakObjectPtr<UCoreTestPart> Weak(Kept);
	Kept->MarkAsGarbage();

	CollectGarbage(RF_Standalone);
	EXPECT_EQ(Weak.Get(true), Kept) << "kept in memory";
	EXPECT_TRUE(UCoreTestPart::DestroyLog.IsEmpty());

	CollectGarbage();
	EXPECT_EQ(Weak.Get(true), nullptr);
	EXPECT_EQ(UCoreTestPart::DestroyLog.Num(), 2);
}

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

TEST_F(CoreUObjectLifetime, WeakPointersCompareAndHashByObject)
{
	UCoreTestPart* A = NewObject<UCoreTestPart>(Package);
	UCoreTestPart* B = NewObject<UCoreTestPart>(Package);
	const TWeakObjectPtr<UCoreTestPart> WeakA(A);
	const TWeakObjectPtr<UCoreTestPart> OtherWeakA(A);
	const TWeakObjectPtr<UCoreTestPart> WeakB(B);
	TWeakObjectPtr<UCoreTestPart> Empty;

	EXPECT_EQ(WeakA, OtherWeakA);
	EXPECT_EQ(GetTypeHash(WeakA), GetTypeHash(OtherWeakA));
	EXPECT_NE(WeakA, WeakB);
	EXPECT_EQ(WeakA->Level, 1);
	EXPECT_TRUE(Empty.IsExplicitlyNull());
	EXPECT_FALSE(Empty.IsStale());
	EXPECT_EQ(Empty, nullptr);
	Empty = B;
	EXPECT_EQ(Empty, WeakB);
	Empty.Reset();
	EXPECT_FALSE(Empty.IsValid());

	TObjectPtr<UCoreTestPart> Pointer = A;
	const TWeakObjectPtr<UCoreTestPart> FromObjectPtr(Pointer);
	EXPECT_EQ(FromObjectPtr, WeakA);
	EXPECT_TRUE(IsValid(Pointer));
	A->MarkAsGarbage();
	EXPECT_FALSE(IsValid(Pointer));
	EXPECT_EQ(WeakA, TWeakObjectPtr<UCoreTestPart>()) << "a dead pointer equals a null one";
}
