// Dynamic delegates reaching reflected handlers by name, and object-method delegates that stop with their object.
#include "CoreUObjectTestFixture.h"

#include "Delegates/Delegate.h"

#include <functional>
#include <string>
#include <vector>

// Declared like the engine's component overlap event.
DECLARE_DYNAMIC_MULTICAST_SPARSE_DELEGATE_SixParams(FCoreTestHitSignature, UCoreTestObject, OnTestHit, UObject*, Source,
													UCoreTestBase*, Other, UObject*, Third, int32, Index, bool,
													bFromSweep, const FCoreTestHit&, Hit);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FCoreTestCountSignature, int32, Count);
DECLARE_DYNAMIC_DELEGATE_SixParams(FCoreTestSingleHitSignature, UObject*, Source, UCoreTestBase*, Other, UObject*,
								   Third, int32, Index, bool, bFromSweep, const FCoreTestHit&, Hit);

DECLARE_DELEGATE_OneParam(FCoreTestAmountDelegate, int32);
DECLARE_DELEGATE_RetVal_TwoParams(int32, FCoreTestScaleDelegate, int32, float);
DECLARE_MULTICAST_DELEGATE_OneParam(FCoreTestAmountEvent, int32);

using CoreUObjectDelegates = FCoreUObjectTest;

TEST_F(CoreUObjectDelegates, ParameterBlockMatchesTheReflectedHandler)
{
	const UFunction* OnHit = UCoreTestObject::StaticClass()->FindFunctionByName(TEXT("OnHit"));
	ASSERT_NE(OnHit, nullptr);
	EXPECT_EQ((int32)sizeof(FCoreTestHitSignature_Parms), (int32)OnHit->ParmsSize);
	EXPECT_EQ((int32)offsetof(FCoreTestHitSignature_Parms, Hit),
			  OnHit->FindPropertyByName(TEXT("Hit"))->GetOffset_ForUFunction());
	EXPECT_EQ((int32)offsetof(FCoreTestHitSignature_Parms, bFromSweep),
			  OnHit->FindPropertyByName(TEXT("bFromSweep"))->GetOffset_ForUFunction());
}

TEST_F(CoreUObjectDelegates, MulticastBroadcastReachesEveryBoundHandlerByName)
{
	UCoreTestObject* First = NewObject<UCoreTestObject>(Package);
	UCoreTestObject* Second = NewObject<UCoreTestObject>(Package);
	UCoreTestBase* Other = NewObject<UCoreTestBase>(Package);
	FCoreTestHitSignature OnTestHit;
	EXPECT_FALSE(OnTestHit.IsBound());

	OnTestHit.AddDynamic(First, &UCoreTestObject::OnHit);
	OnTestHit.AddUniqueDynamic(First, &UCoreTestObject::OnHit);
	OnTestHit.AddDynamic(Second, &UCoreTestObject::OnHit);
	EXPECT_TRUE(OnTestHit.IsBound());
	EXPECT_TRUE(OnTestHit.IsAlreadyBound(First, &UCoreTestObject::OnHit));
	EXPECT_EQ(OnTestHit.Num(), 2) << "AddUniqueDynamic adds no second binding";

	// A default hit result, as an overlap without a sweep passes it.
	OnTestHit.Broadcast(First, Other, nullptr, 3, false, FCoreTestHit());
	for (UCoreTestObject* Receiver : {First, Second})
	{
		EXPECT_EQ(Receiver->HitCalls, 1);
		EXPECT_EQ(Receiver->LastSource, First);
		EXPECT_EQ(Receiver->LastOther, Other);
		EXPECT_EQ(Receiver->LastThird, nullptr);
		EXPECT_EQ(Receiver->LastIndex, 3);
		EXPECT_FALSE(Receiver->bLastFromSweep);
		EXPECT_EQ(Receiver->LastHit, FCoreTestHit());
	}

	FCoreTestHit Hit;
	Hit.Item = 8;
	Hit.bBlockingHit = true;
	Hit.Location = FVector2D(1.0, 2.0);
	OnTestHit.RemoveDynamic(First, &UCoreTestObject::OnHit);
	EXPECT_FALSE(OnTestHit.IsAlreadyBound(First, &UCoreTestObject::OnHit));
	OnTestHit.Broadcast(Other, nullptr, Second, -1, true, Hit);
	EXPECT_EQ(First->HitCalls, 1);
	EXPECT_EQ(Second->HitCalls, 2);
	EXPECT_EQ(Second->LastThird, Second);
	EXPECT_TRUE(Second->bLastFromSweep);
	EXPECT_EQ(Second->LastHit, Hit);
}

TEST_F(CoreUObjectDelegates, BroadcastSkipsHandlersWhoseObjectIsGone)
{
	UCoreTestObject* Alive = NewObject<UCoreTestObject>(Package);
	UCoreTestObject* Doomed = NewObject<UCoreTestObject>(Package);
	FCoreTestHitSignature OnTestHit;
	OnTestHit.AddDynamic(Doomed, &UCoreTestObject::OnHit);
	OnTestHit.AddDynamic(Alive, &UCoreTestObject::OnHit);

	Doomed->MarkAsGarbage();
	OnTestHit.Broadcast(nullptr, nullptr, nullptr, 1, false, FCoreTestHit());
	EXPECT_EQ(Doomed->HitCalls, 0);
	EXPECT_EQ(Alive->HitCalls, 1);

	CollectGarbage();
	OnTestHit.Broadcast(nullptr, nullptr, nullptr, 2, false, FCoreTestHit());
	EXPECT_EQ(Alive->HitCalls, 2);
	EXPECT_EQ(OnTestHit.Num(), 1);
}

namespace
{
// Three receivers of one event, each writing "<name>:<index>" to a shared log when its handler runs.
struct FLoggedReceivers
{
	explicit FLoggedReceivers(UObject* Package)
	{
		const char* const Names[] = {"First", "Second", "Third"};
		for (int32 Index = 0; Index < 3; ++Index)
		{
			Receivers[Index] = NewObject<UCoreTestObject>(Package);
			Receivers[Index]->OnHitHook = [this, Name = std::string(Names[Index])](int32 HitIndex)
			{
				Log.push_back(Name + ":" + std::to_string(HitIndex));
			};
		}
	}

	void Broadcast(int32 Index) { OnTestHit.Broadcast(nullptr, nullptr, nullptr, Index, false, FCoreTestHit()); }
	void Add(int32 Receiver) { OnTestHit.AddDynamic(Receivers[Receiver], &UCoreTestObject::OnHit); }
	void Remove(int32 Receiver) { OnTestHit.RemoveDynamic(Receivers[Receiver], &UCoreTestObject::OnHit); }
	// Runs Action after the receiver's own logging, when its handler is called with Index.
	void DoDuring(int32 Receiver, int32 Index, std::function<void()> Action)
	{
		Receivers[Receiver]->OnHitHook =
			[this, Receiver, Index, Action, LogCall = Receivers[Receiver]->OnHitHook](int32 HitIndex)
		{
			LogCall(HitIndex);
			if (HitIndex == Index)
			{
				Action();
			}
		};
	}

	FCoreTestHitSignature OnTestHit;
	UCoreTestObject* Receivers[3] = {};
	std::vector<std::string> Log;
};
} // namespace

TEST_F(CoreUObjectDelegates, HandlersChangingTheirEventReachOnlyLaterBroadcasts)
{
	// A broadcast calls the bindings as they were when it began; what a handler changes shows from the next.
	struct FCase
	{
		const char* What;
		std::function<void(FLoggedReceivers&)> Change;
		std::vector<std::string> First;
		std::vector<std::string> Next;
	};
	const FCase Cases[] = {
		{"adds a binding",
		 [](FLoggedReceivers& R) { R.Add(2); },
		 {"First:1", "Second:1"},
		 {"First:2", "Second:2", "Third:2"}},
		{"removes a later binding", [](FLoggedReceivers& R) { R.Remove(1); }, {"First:1", "Second:1"}, {"First:2"}},
		{"removes itself and adds itself again",
		 [](FLoggedReceivers& R)
		 {
			 R.Remove(0);
			 R.Add(0);
		 },
		 {"First:1", "Second:1"},
		 {"Second:2", "First:2"}},
		{"clears the event", [](FLoggedReceivers& R) { R.OnTestHit.Clear(); }, {"First:1", "Second:1"}, {}},
		{"destroys a later receiver",
		 [](FLoggedReceivers& R) { R.Receivers[1]->MarkAsGarbage(); },
		 {"First:1"},
		 {"First:2"}},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.What);
		FLoggedReceivers Receivers(Package);
		Receivers.Add(0);
		Receivers.Add(1);
		Receivers.DoDuring(0, 1, [&Receivers, &Case]() { Case.Change(Receivers); });

		Receivers.Broadcast(1);
		EXPECT_EQ(Receivers.Log, Case.First);
		Receivers.Log.clear();
		Receivers.Broadcast(2);
		EXPECT_EQ(Receivers.Log, Case.Next);
	}
}

TEST_F(CoreUObjectDelegates, BroadcastFromAHandlerRunsWholeAndLeavesTheOuterOneItsList)
{
	FLoggedReceivers Receivers(Package);
	Receivers.Add(0);
	Receivers.Add(1);
	// First broadcasts again from its handler; in that inner broadcast Second swaps itself for Third.
	Receivers.DoDuring(0, 1, [&Receivers]() { Receivers.Broadcast(2); });
	Receivers.DoDuring(1, 2,
					   [&Receivers]()
					   {
						   Receivers.Remove(1);
						   Receivers.Add(2);
					   });

	Receivers.Broadcast(1);
	EXPECT_EQ(Receivers.Log, (std::vector<std::string>{"First:1", "First:2", "Second:2", "Second:1"}));
	Receivers.Log.clear();
	Receivers.Broadcast(3);
	EXPECT_EQ(Receivers.Log, (std::vector<std::string>{"First:3", "Third:3"}));
}

TEST_F(CoreUObjectDelegates, SingleDynamicDelegateExecutesWhileItsObjectLives)
{
	UCoreTestObject* Receiver = NewObject<UCoreTestObject>(Package);
	FCoreTestSingleHitSignature Delegate;
	EXPECT_FALSE(Delegate.ExecuteIfBound(nullptr, nullptr, nullptr, 0, false, FCoreTestHit()));
	Delegate.BindDynamic(Receiver, &UCoreTestObject::OnHit);
	EXPECT_TRUE(Delegate.IsBound());
	EXPECT_EQ(Delegate.GetFunctionName(), FName(TEXT("OnHit")));
	EXPECT_TRUE(Delegate.ExecuteIfBound(Package, nullptr, nullptr, 5, true, FCoreTestHit()));
	EXPECT_EQ(Receiver->LastIndex, 5);
	EXPECT_EQ(Receiver->LastSource, Package);

	Receiver->MarkAsGarbage();
	EXPECT_FALSE(Delegate.IsBound());
	EXPECT_FALSE(Delegate.ExecuteIfBound(nullptr, nullptr, nullptr, 6, true, FCoreTestHit()));
	EXPECT_EQ(Receiver->LastIndex, 5);
}

TEST_F(CoreUObjectDelegates, BindingAFunctionOfAnotherShapeFailsNamingIt)
{
	UCoreTestObject* Receiver = NewObject<UCoreTestObject>(Package);
	FCoreTestCountSignature OnCount;
	EXPECT_DEATH(OnCount.AddDynamic(Receiver, &UCoreTestObject::ScaleCount), "ScaleCount");
	EXPECT_DEATH(OnCount.AddDynamic(Receiver, &UCoreTestObject::AddCalls), "AddCalls");
	EXPECT_FALSE(OnCount.IsBound());
}

TEST_F(CoreUObjectDelegates, ObjectMethodDelegatesDoNothingOnceTheObjectIsGone)
{
	UCoreTestObject* Object = NewObject<UCoreTestObject>(Package);
	const FCoreTestAmountDelegate AddCalls = FCoreTestAmountDelegate::CreateUObject(Object, &UCoreTestObject::AddCalls);
	const FCoreTestScaleDelegate Scale = FCoreTestScaleDelegate::CreateUObject(Object, &UCoreTestObject::ScaleCount);
	FCoreTestAmountEvent OnAmount;
	OnAmount.AddUObject(Object, &UCoreTestObject::AddCalls);

	EXPECT_TRUE(AddCalls.ExecuteIfBound(2));
	EXPECT_EQ(Scale.Execute(4, 2.0f), 8);
	OnAmount.Broadcast(3);
	EXPECT_EQ(Object->HitCalls, 5);

	Object->MarkAsGarbage();
	EXPECT_FALSE(AddCalls.IsBound());
	EXPECT_FALSE(AddCalls.ExecuteIfBound(2));
	OnAmount.Broadcast(3);
	EXPECT_EQ(Object->HitCalls, 5);

	// Once the memory is gone too, calling still touches nothing (AddressSanitizer would tell).
	CollectGarbage();
	EXPECT_FALSE(AddCalls.ExecuteIfBound(2));
	EXPECT_FALSE(Scale.IsBound());
	OnAmount.Broadcast(3);
}
