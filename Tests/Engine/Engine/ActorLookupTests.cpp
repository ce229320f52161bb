// Finding actors by class: subclasses included, in spawn order, destroyed actors gone at once.

#include "EngineTestFixture.h"

#include "EngineUtils.h"
#include "Kismet/GameplayStatics.h"
#include "TestDerivedActor.h"
#include "TestPlayerController.h"
#include "TestOtherActor.h"
#include "TestRecordingActor.h"

namespace
{
// Five actors are spawned by name before play begins, in the order Base1, Other1, Derived1, Base2,
// Derived2; the tests compare lookup results against this spawn order.
class FActorLookup : public FEngineTest
{
protected:
	// Base, derived and other actors, interleaved.
	FActorLookup()
	{
		Base1 = Spawn<ATestRecordingActor>(TEXT("Base1"));
		Other1 = Spawn<ATestOtherActor>(TEXT("Other1"));
		Derived1 = Spawn<ATestDerivedActor>(TEXT("Derived1"));
		Base2 = Spawn<ATestRecordingActor>(TEXT("Base2"));
		Derived2 = Spawn<ATestDerivedActor>(TEXT("Derived2"));
		Test.BeginPlay();
	}

	template<class T>
	T* Spawn(const TCHAR* Name)
	{
		// Every actor is placed at the origin with no rotation and an empty string argument, so
		// only the name varies.
		return Test.Spawn<T>(FVector::ZeroVector, FRotator::ZeroRotator, FString(), Name);
	}

	TArray<FString> AllOfClass(UClass* Class) const
	{
		TArray<AActor*> Actors;
		UGameplayStatics::GetAllActorsOfClass(Test.GetWorld(), Class, Actors);
		// The found actors are turned into names so that expectations read as plain string lists.
		return Names(Actors);
	}

	static TArray<FString> Names(const TArray<AActor*>& Actors)
	{
		TArray<FString> Result;
		for (const AActor* Actor : Actors)
		{
			Result.Add(Actor->GetName());
		}
		return Result;
	}

	ATestRecordingActor* Base1 = nullptr;
	ATestOtherActor* Other1 = nullptr;
	ATestDerivedActor* Derived1 = nullptr;
	ATestRecordingActor* Base2 = nullptr;
	ATestDerivedActor* Derived2 = nullptr;
};
} // namespace

TEST_F(FActorLookup, AllActorsOfAClassIncludeSubclassesInSpawnOrder)
{
	// The derived actors appear among the recording actors, interleaved in spawn order, while
	// Other1 shows up only under AActor.
	EXPECT_EQ(AllOfClass(ATestRecordingActor::StaticClass()),
			  (TArray<FString>{TEXT("Base1"), TEXT("Derived1"), TEXT("Base2"), TEXT("Derived2")}));
	EXPECT_EQ(AllOfClass(ATestDerivedActor::StaticClass()), (TArray<FString>{TEXT("Derived1"), TEXT("Derived2")}));
	EXPECT_EQ(AllOfClass(AActor::StaticClass()),
			  (TArray<FString>{TEXT("Base1"), TEXT("Other1"), TEXT("Derived1"), TEXT("Base2"), TEXT("Derived2")}));
	EXPECT_EQ(UGameplayStatics::GetActorOfClass(Test.GetWorld(), ATestRecordingActor::StaticClass()), Base1)
		<< "the first found is the earliest spawned";
	EXPECT_TRUE(AllOfClass(nullptr).IsEmpty()) << "no class finds nothing, not everything";
}

TEST_F(FActorLookup, ADestroyedActorIsGoneFromLookupsAtOnceAndFreedAtTheEndOfTheFrame)
{
	const TWeakObjectPtr<ATestRecordingActor> WeakBase1 = Base1;
	// Runs in Derived2's tick, the last spawned, and checks lookups from within the same frame,
	// right after Base1 is destroyed.
	Derived2->OnTickHook = [this, WeakBase1](ATestRecordingActor*)
	{
		Base1->Destroy();
		// Within the same frame, after the destroy.
		EXPECT_EQ(AllOfClass(ATestRecordingActor::StaticClass()),
				  (TArray<FString>{TEXT("Derived1"), TEXT("Base2"), TEXT("Derived2")}));
		EXPECT_FALSE(WeakBase1.IsValid());
		EXPECT_TRUE(Journal(TEXT("Base1.Freed")).IsEmpty()) << "freed only at the end of the frame";
	};
	Test.Step();

	EXPECT_EQ(Journal(TEXT("Base1.Freed")).Num(), 1);
	EXPECT_EQ(UGameplayStatics::GetActorOfClass(Test.GetWorld(), ATestRecordingActor::StaticClass()), Derived1);
	// Five actors less Base1 leaves four, and Derived1 becomes the first recording actor found.
	EXPECT_EQ(Test.GetWorld()->GetActorCount(), 4);
}

TEST_F(FActorLookup, ActorIteratorWalksTheSameActorsAndSkipsOnesDestroyedMeanwhile)
{
	TArray<FString> Visited;
	for (TActorIterator<ATestRecordingActor> It(Test.GetWorld()); It; ++It)
	{
		Visited.Add(It->GetName());
		if (*It == Base1)
		{
			// Base2 is destroyed while the iterator stands on Base1, so the walk skips Base2 and
			// still reaches Derived2.
			Base2->Destroy();
		}
	}
	EXPECT_EQ(Visited, (TArray<FString>{TEXT("Base1"), TEXT("Derived1"), TEXT("Derived2")}));

	TArray<FString> Ranged;
	for (ATestDerivedActor* const Actor : TActorRange<ATestDerivedActor>(Test.GetWorld()))
	{
		Ranged.Add(Actor->GetName());
	}
	EXPECT_EQ(Ranged, (TArray<FString>{TEXT("Derived1"), TEXT("Derived2")}));
}

TEST_F(FActorLookup, PlayerControllersAreFoundByIndexInTheOrderTheyJoined)
{
	EXPECT_EQ(UGameplayStatics::GetPlayerController(Test.GetWorld(), 0), nullptr);
	ATestPlayerController* const First = Test.GetWorld()->SpawnActor<ATestPlayerController>();
	ATestPlayerController* const Second = Test.GetWorld()->SpawnActor<ATestPlayerController>();
	// Base1 is passed as the world context and resolves to the test world, where controllers are
	// indexed in the order they were spawned.
	EXPECT_EQ(UGameplayStatics::GetPlayerController(Base1, 0), First);
	EXPECT_EQ(UGameplayStatics::GetPlayerController(Base1, 1), Second);
	EXPECT_EQ(UGameplayStatics::GetPlayerController(Base1, 2), nullptr);
	EXPECT_EQ(UGameplayStatics::GetPlayerPawn(Base1, 0), nullptr) << "a controller without a pawn";

	First->Destroy();
	// Destroying the first controller moves the second to index 0 at once, without a Step.
	EXPECT_EQ(UGameplayStatics::GetPlayerController(Base1, 0), Second);
	EXPECT_EQ(Test.GetWorld()->GetFirstPlayerController(), Second);
}

TEST_F(FActorLookup, ActorsDestroyedOutOfSpawnOrderInOneFrameLeaveTheRestInSpawnOrder)
{
	// Destroyed in an order unlike spawn order, all within one frame.
	for (AActor* const Actor : TArray<AActor*>{Derived2, Base1, Other1})
	{
		Actor->Destroy();
	}
	FTestJournal::Get().Clear();
	Test.Step();
	EXPECT_EQ(Journal(TEXT("Base1.Freed")).Num(), 1);
	EXPECT_EQ(Journal(TEXT("Derived2.Freed")).Num(), 1);

	Spawn<ATestDerivedActor>(TEXT("Derived3"));
	// Derived3, spawned after the frees, is added after the survivors rather than in a freed
	// actor's place.
	EXPECT_EQ(AllOfClass(AActor::StaticClass()), (TArray<FString>{TEXT("Derived1"), TEXT("Base2"), TEXT("Derived3")}));
	EXPECT_EQ(AllOfClass(ATestRecordingActor::StaticClass()),
			  (TArray<FString>{TEXT("Derived1"), TEXT("Base2"), TEXT("Derived3")}));
	EXPECT_EQ(AllOfClass(ATestDerivedActor::StaticClass()), (TArray<FString>{TEXT("Derived1"), TEXT("Derived3")}));
	EXPECT_TRUE(AllOfClass(ATestOtherActor::StaticClass()).IsEmpty());
	EXPECT_EQ(Test.GetWorld()->GetActorCount(), 3);

	// The tick order lost only the destroyed ones.
	FTestJournal::Get().Clear();
	Test.Step();
	TArray<FString> ActorTicks;
	for (const FString& Entry : Journal())
	{
		// Entries naming Ticker are component ticks, so only actor ticks are kept.
		if (Entry.EndsWith(TEXT(".Tick")) && !Entry.Contains(TEXT("Ticker")))
		{
			ActorTicks.Add(Entry);
		}
	}
	EXPECT_EQ(ActorTicks, (TArray<FString>{TEXT("Derived1.Tick"), TEXT("Base2.Tick"), TEXT("Derived3.Tick")}));
}
