/*
 * Tests single-cast and multicast delegates bound to lambdas, raw pointers, static functions,
 * shared pointers and weakly held objects, including payload arguments, return values, removal by
 * handle or object, and changes made while a delegate is running. FFakeObject with its
 * MakeWeakObjectMethodBinding lets BindUObject and AddUObject work on a plain struct whose bAlive
 * flag decides whether the binding still counts as bound.
 */
#include "CoreTestHelpers.h"

#include <gtest/gtest.h>

DECLARE_DELEGATE_OneParam(FOnScoreChanged, int32);
DECLARE_DELEGATE_RetVal_TwoParams(int32, FCombine, int32, int32);
DECLARE_MULTICAST_DELEGATE_OneParam(FOnEnemyKilled, int32);
DECLARE_MULTICAST_DELEGATE(FOnGameOver);

namespace
{
struct FListener
{
	TArray<int32> Received;
	void OnScore(int32 Score) { Received.Add(Score); }
	void OnScoreWithPayload(int32 Score, int32 Bonus) { Received.Add(Score + Bonus); }
	int32 Multiply(int32 A, int32 B) const { return A * B; }
};

class FSharedListener : public TSharedFromThis<FSharedListener>
{
public:
	int32 Total = 0;
	void Add(int32 Value) { Total += Value; }
};

int32 GStaticTotal = 0;
void AddToStaticTotal(int32 Value)
{
	GStaticTotal += Value;
}
} // namespace

// A stand-in for an engine object that can be destroyed while delegates still refer to it.
namespace CoreDelegateTest
{
struct FFakeObject
{
	bool bAlive = true;
	TArray<int32> Received;
	void OnScore(int32 Score) { Received.Add(Score); }
};

// Found by argument-dependent lookup from BindUObject, as CoreUObject's version is for UObjects.
template<typename MethodType, typename... VarTypes>
auto MakeWeakObjectMethodBinding(FFakeObject* Object, MethodType Method, VarTypes&&... Vars)
{
	// The lambda is queried before each call; once bAlive is false the binding reports unbound and
	// the method is skipped. Payload values are forwarded after the delegate's own arguments.
	return UE::Delegates::MakeWeakMethodBinding([Object]() { return Object->bAlive; }, Object, Method,
												Forward<VarTypes>(Vars)...);
}
} // namespace CoreDelegateTest

TEST(CoreDelegate, LambdaRawAndStaticBindings)
{
	FOnScoreChanged Delegate;
	EXPECT_FALSE(Delegate.IsBound());
	EXPECT_FALSE(Delegate.ExecuteIfBound(1));

	int32 Seen = 0;
	Delegate.BindLambda([&Seen](int32 Score) { Seen = Score; });
	EXPECT_TRUE(Delegate.IsBound());
	Delegate.Execute(10);
	EXPECT_EQ(Seen, 10);

	FListener Listener;
	Delegate.BindRaw(&Listener, &FListener::OnScore);
	EXPECT_TRUE(Delegate.ExecuteIfBound(20));
	EXPECT_EQ(Listener.Received, (TArray<int32>{20}));
	EXPECT_EQ(Seen, 10);
	EXPECT_TRUE(Delegate.IsBoundToObject(&Listener));

	// The payload 5 follows the call argument, so Execute(1) calls OnScoreWithPayload(1, 5) and
	// records 6.
	Delegate = FOnScoreChanged::CreateRaw(&Listener, &FListener::OnScoreWithPayload, 5);
	Delegate.Execute(1);
	EXPECT_EQ(Listener.Received, (TArray<int32>{20, 6}));

	GStaticTotal = 0;
	Delegate.BindStatic(&AddToStaticTotal);
	Delegate.Execute(3);
	// Executes a temporary delegate; 3 plus 4 gives the expected total of 7.
	FOnScoreChanged::CreateStatic(&AddToStaticTotal).Execute(4);
	EXPECT_EQ(GStaticTotal, 7);

	Delegate.Unbind();
	EXPECT_FALSE(Delegate.IsBound());
	EXPECT_FALSE(Delegate.ExecuteIfBound(99));
}

TEST(CoreDelegate, ReturnValuesAndConstMethods)
{
	const FListener Listener;
	FCombine Combine = FCombine::CreateRaw(&Listener, &FListener::Multiply);
	EXPECT_EQ(Combine.Execute(6, 7), 42);
	// The payload 100 fills the lambda's third parameter: 1 + 2 + 100 = 103.
	Combine.BindLambda([](int32 A, int32 B, int32 Offset) { return A + B + Offset; }, 100);
	EXPECT_EQ(Combine.Execute(1, 2), 103);
}

TEST(CoreDelegate, SharedPointerBindingsExpireWithTheObject)
{
	FOnScoreChanged Delegate;
	{
		TSharedRef<FSharedListener> Listener = MakeShared<FSharedListener>();
		Delegate.BindSP(Listener, &FSharedListener::Add);
		Delegate.Execute(5);
		EXPECT_EQ(Listener->Total, 5);
		// CreateSP accepts a raw pointer here because FSharedListener derives from
		// TSharedFromThis.
		FOnScoreChanged FromRaw = FOnScoreChanged::CreateSP(&Listener.Get(), &FSharedListener::Add);
		FromRaw.Execute(1);
		EXPECT_EQ(Listener->Total, 6);
		// Neither delegate raised the count, so both hold the listener weakly and it is destroyed
		// at the end of this scope.
		EXPECT_EQ(Listener.GetSharedReferenceCount(), 1);
	}
	EXPECT_FALSE(Delegate.IsBound());
	EXPECT_FALSE(Delegate.ExecuteIfBound(1));
}

TEST(CoreDelegate, WeakObjectBindingsStopWhenTheObjectIsGone)
{
	CoreDelegateTest::FFakeObject Object;
	FOnScoreChanged Delegate;
	Delegate.BindUObject(&Object, &CoreDelegateTest::FFakeObject::OnScore);
	EXPECT_TRUE(Delegate.IsBound());
	EXPECT_TRUE(Delegate.ExecuteIfBound(1));
	// Clearing the flag makes the binding behave as if the object had been destroyed.
	Object.bAlive = false;
	EXPECT_FALSE(Delegate.IsBound());
	EXPECT_FALSE(Delegate.ExecuteIfBound(2));
	EXPECT_EQ(Object.Received, (TArray<int32>{1}));

	Object.bAlive = true;
	FOnEnemyKilled Multicast;
	Multicast.AddUObject(&Object, &CoreDelegateTest::FFakeObject::OnScore);
	Multicast.Broadcast(3);
	Object.bAlive = false;
	Multicast.Broadcast(4);
	// The broadcast after bAlive went false skipped the binding, and the multicast now reports no
	// live binding.
	EXPECT_FALSE(Multicast.IsBound());
	EXPECT_EQ(Object.Received, (TArray<int32>{1, 3}));
}

TEST(CoreDelegate, MulticastBroadcastsAndRemovesByHandle)
{
	FOnEnemyKilled OnKilled;
	TArray<FString> Calls;
	const FDelegateHandle First =
		OnKilled.AddLambda([&Calls](int32 Points) { Calls.Add(FString::Printf(TEXT("first %d"), Points)); });
	const FDelegateHandle Second =
		OnKilled.AddLambda([&Calls](int32 Points) { Calls.Add(FString::Printf(TEXT("second %d"), Points)); });
	EXPECT_TRUE(First.IsValid());
	EXPECT_NE(First, Second);
	EXPECT_TRUE(OnKilled.IsBound());
	OnKilled.Broadcast(100);
	// As in the engine, the last added binding is called first.
	ASSERT_EQ(Calls.Num(), 2);
	EXPECT_STREQ(*Calls[0], "second 100");
	EXPECT_STREQ(*Calls[1], "first 100");

	EXPECT_TRUE(OnKilled.Remove(First));
	// The handle no longer matches any binding, so the second removal fails.
	EXPECT_FALSE(OnKilled.Remove(First));
	Calls.Reset();
	OnKilled.Broadcast(5);
	EXPECT_EQ(Calls, (TArray<FString>{TEXT("second 5")}));

	OnKilled.Clear();
	EXPECT_FALSE(OnKilled.IsBound());
	Calls.Reset();
	OnKilled.Broadcast(1);
	EXPECT_TRUE(Calls.IsEmpty());
}

TEST(CoreDelegate, MulticastRemoveAllForAnObject)
{
	FOnEnemyKilled OnKilled;
	FListener Kept;
	FListener Removed;
	OnKilled.AddRaw(&Kept, &FListener::OnScore);
	OnKilled.AddRaw(&Removed, &FListener::OnScore);
	OnKilled.AddRaw(&Removed, &FListener::OnScoreWithPayload, 1000);
	GStaticTotal = 0;
	OnKilled.AddStatic(&AddToStaticTotal);
	EXPECT_TRUE(OnKilled.IsBoundToObject(&Removed));
	// Both bindings to Removed go, including the one with a payload; the Kept and static bindings
	// remain.
	EXPECT_EQ(OnKilled.RemoveAll(&Removed), 2);
	EXPECT_FALSE(OnKilled.IsBoundToObject(&Removed));
	OnKilled.Broadcast(7);
	EXPECT_EQ(Kept.Received, (TArray<int32>{7}));
	EXPECT_TRUE(Removed.Received.IsEmpty());
	EXPECT_EQ(GStaticTotal, 7);
}

TEST(CoreDelegate, BindingsChangedDuringABroadcast)
{
	FOnGameOver OnGameOver;
	int32 SelfRemovingCalls = 0;
	int32 VictimCalls = 0;
	int32 LateCalls = 0;
	FDelegateHandle SelfHandle;
	FDelegateHandle VictimHandle;
	VictimHandle = OnGameOver.AddLambda([&VictimCalls]() { ++VictimCalls; });
	// Added after the victim, so this lambda runs first in the broadcast and removes the victim
	// before it can run; the lambda it adds is not called until the next broadcast.
	SelfHandle = OnGameOver.AddLambda(
		[&]()
		{
			++SelfRemovingCalls;
			// Removes itself and the binding that would run next, and adds one that must wait.
			OnGameOver.Remove(SelfHandle);
			OnGameOver.Remove(VictimHandle);
			OnGameOver.AddLambda([&LateCalls]() { ++LateCalls; });
		});
	OnGameOver.Broadcast();
	EXPECT_EQ(SelfRemovingCalls, 1);
	EXPECT_EQ(VictimCalls, 0);
	EXPECT_EQ(LateCalls, 0);
	OnGameOver.Broadcast();
	EXPECT_EQ(SelfRemovingCalls, 1);
	EXPECT_EQ(LateCalls, 1);
}

TEST(CoreDelegate, RebindingWhileExecutingIsSafe)
{
	FOnScoreChanged Delegate;
	int32 Calls = 0;
	// Captured is held by value in the lambda that Unbind releases while that lambda is still
	// running.
	Delegate.BindLambda(
		[&Delegate, &Calls, Captured = FString(TEXT("kept alive"))](int32)
		{
			++Calls;
			Delegate.Unbind();
			// The captured state must still be valid after the delegate dropped its binding.
			EXPECT_STREQ(*Captured, "kept alive");
		});
	Delegate.Execute(1);
	EXPECT_EQ(Calls, 1);
	EXPECT_FALSE(Delegate.IsBound());
}
