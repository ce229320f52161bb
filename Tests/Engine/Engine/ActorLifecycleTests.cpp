// Spawning (refused, deferred, placed), destroying, and how moving an actor carries its components.

#include "EngineTestFixture.h"

#include "Kismet/GameplayStatics.h"
#include "TestAbstractActor.h"
#include "TestPlainObject.h"
#include "TestRecordingActor.h"
#include "TestTickComponent.h"
#include "TestTransformComponent.h"

namespace
{
using FActorLifecycle = FEngineTest;

// One row of the refused-spawn table: a label for the failure trace, a function that yields the
// class to spawn, and the exact log line that spawn must produce.
struct FRefusedSpawn
{
	const char* Case;
	UClass* (*Class)();
	const TCHAR* ExpectedLine;
};

// Returns null so the "no class" row fits the same function-pointer signature as the StaticClass
// rows.
UClass* NoClass()
{
	return nullptr;
}
} // namespace

TEST_F(FActorLifecycle, SpawnRefusesNoClassAnAbstractClassAndANonActorClassWithAnError)
{
	const FRefusedSpawn Cases[] = {
		{"no class", &NoClass, TEXT("LogSpawn: Error: SpawnActor failed because no class was specified")},
		{"abstract", &ATestAbstractActor::StaticClass,
		 TEXT("LogSpawn: Error: SpawnActor failed because class TestAbstractActor is abstract")},
		{"not an actor", &UTestPlainObject::StaticClass,
		 TEXT("LogSpawn: Error: SpawnActor failed because TestPlainObject is not an actor class")},
	};
	for (const FRefusedSpawn& Case : Cases)
	{
		SCOPED_TRACE(Case.Case);
		// Clearing before each case means the comparison below sees only the lines this one spawn
		// logged, not those of earlier cases.
		Test.GetEvents().Clear();
		EXPECT_EQ(Test.GetWorld()->SpawnActor(Case.Class(), nullptr, nullptr), nullptr);
		// The whole log is compared, so any extra warning beside the expected error also fails the
		// case.
		EXPECT_EQ(Test.GetEvents().GetLogLines(), (TArray<FString>{Case.ExpectedLine}));
	}
	// After all three refusals the world must still hold no actor, so a refused spawn leaves
	// nothing half-made behind.
	EXPECT_EQ(Test.GetWorld()->GetActorCount(), 0);
}

TEST_F(FActorLifecycle, SpawnAfterPlayBeginsPlacesRegistersInitialisesAndBeginsPlayInsideTheCall)
{
	// Play begins before the spawn, and no Step follows it, so every check below shows work done
	// inside the SpawnActor call itself.
	Test.BeginPlay();
	const FVector Location(100.0, -50.0, 10.0);
	const FRotator Rotation(0.0, 90.0, 0.0);
	ATestRecordingActor* const Actor = Test.GetWorld()->SpawnActor<ATestRecordingActor>(Location, Rotation);

	ASSERT_NE(Actor, nullptr);
	EXPECT_TRUE(Actor->GetActorLocation().Equals(Location, 1e-9));
	EXPECT_TRUE(Actor->GetActorRotation().Equals(Rotation, 1e-9));
	EXPECT_TRUE(Actor->TickComponent->IsRegistered());
	EXPECT_TRUE(Actor->HasActorBegunPlay());
	EXPECT_TRUE(Actor->bComponentInitializedAtBeginPlay) << "components are initialised before the owner's BeginPlay";
	EXPECT_EQ(Actor->GetWorld(), Test.GetWorld());
	EXPECT_EQ(Actor->GetLevel(), Test.GetWorld()->PersistentLevel);
}

TEST_F(FActorLifecycle, ADeferredSpawnIsInertUntilFinished)
{
	Test.BeginPlay();
	// A deferred spawn applies its transform at once but holds back registration, component
	// initialisation, BeginPlay and visibility to lookups until FinishSpawning.
	ATestRecordingActor* const Actor = Test.GetWorld()->SpawnActorDeferred<ATestRecordingActor>(
		ATestRecordingActor::StaticClass(), FTransform(FVector(5.0, 6.0, 7.0)));
	ASSERT_NE(Actor, nullptr);
	Actor->Count = 42;

	// Two frames pass to show that stepping the world does not finish the spawn on its own.
	Test.Step(2);
	EXPECT_TRUE(Actor->GetActorLocation().Equals(FVector(5.0, 6.0, 7.0), 1e-9)) << "placed at once";
	EXPECT_FALSE(Actor->TickComponent->IsRegistered());
	EXPECT_FALSE(Actor->TickComponent->HasBeenInitialized());
	EXPECT_FALSE(Actor->HasActorBegunPlay());
	EXPECT_EQ(UGameplayStatics::GetActorOfClass(Test.GetWorld(), ATestRecordingActor::StaticClass()), nullptr);
	// An empty journal means the unfinished actor neither ticked nor recorded anything during
	// those frames.
	EXPECT_TRUE(Journal().IsEmpty()) << Journal();

	// The finish transform (8,9,10) replaces the deferred one (5,6,7), so the last transform given
	// wins.
	Actor->FinishSpawning(FTransform(FVector(8.0, 9.0, 10.0)));
	EXPECT_TRUE(Actor->GetActorLocation().Equals(FVector(8.0, 9.0, 10.0), 1e-9)) << "placed again by the finish";
	EXPECT_EQ(Actor->CountAtBeginPlay, 42) << "values set before the finish are there for BeginPlay";
	EXPECT_TRUE(Actor->bComponentInitializedAtBeginPlay);
	EXPECT_EQ(UGameplayStatics::GetActorOfClass(Test.GetWorld(), ATestRecordingActor::StaticClass()), Actor);

	FTestJournal::Get().Clear();
	Test.Step();
	// One frame after the finish yields the actor's tick, then its component's tick under the name
	// Ticker, in that order.
	EXPECT_EQ(Journal(), (TArray<FString>{Actor->GetName() + TEXT(".Tick"), Actor->GetName() + TEXT(".Ticker.Tick")}));
}

TEST_F(FActorLifecycle, DestroyEndsPlayOnceHidesTheActorAndFreesItAtTheFrameEnd)
{
	// The name Doomed lets Journal(TEXT("Doomed.")) keep only this actor's entries; it is spawned
	// before play begins.
	ATestRecordingActor* const Actor =
		Test.Spawn<ATestRecordingActor>(FVector::ZeroVector, FRotator::ZeroRotator, FString(), TEXT("Doomed"));
	Test.BeginPlay();
	// Weak pointers are kept because the raw pointers no longer point at a live object once the
	// actor and component are freed; both must read invalid after the step.
	const TWeakObjectPtr<ATestRecordingActor> Weak = Actor;
	const TWeakObjectPtr<UTestTickComponent> WeakComponent = Actor->TickComponent.Get();
	FTestJournal::Get().Clear();
	// Destroying from inside the actor's own tick checks that within one Step the journal shows
	// Tick, a single EndPlay(Destroyed) despite two Destroy calls, then Freed, and no component
	// tick.
	Actor->OnTickHook = [](ATestRecordingActor* Self)
	{
		EXPECT_TRUE(Self->Destroy());
		// The repeated call also returns true and must not add a second EndPlay entry.
		EXPECT_TRUE(Self->Destroy()) << "a second destroy is harmless";
		EXPECT_TRUE(Self->IsActorBeingDestroyed());
	};

	Test.Step();

	EXPECT_EQ(Journal(TEXT("Doomed.")),
			  (TArray<FString>{TEXT("Doomed.Tick"), TEXT("Doomed.EndPlay(Destroyed)"), TEXT("Doomed.Freed")}))
		<< "its component no longer ticks once it is destroyed: " << Journal();
	EXPECT_FALSE(Weak.IsValid());
	EXPECT_FALSE(WeakComponent.IsValid());
	EXPECT_EQ(Test.GetWorld()->GetActorCount(), 0);
	// One more frame is run after the free, with the world holding no actors.
	Test.Step();
}

TEST_F(FActorLifecycle, ActorsSpawnedAndDestroyedForeverAddNothingToTheNameTable)
{
	Test.BeginPlay();
	UWorld* const World = Test.GetWorld();
	const auto SpawnAndDestroy = [World](const int32 NumActors)
	{
		FName Last;
		for (int32 Index = 0; Index < NumActors; ++Index)
		{
			// No name is given, so each actor gets a generated Actor_N name.
			AActor* const Actor = World->SpawnActor<AActor>();
			Last = Actor->GetFName();
			Actor->Destroy();
		}
		return Last;
	};
	// The first ones may intern the class's name.
	SpawnAndDestroy(10);
	// This step frees the ten warm-up actors before the table size is measured, so the baseline
	// already holds whatever they interned.
	Test.Step();
	const int32 Entries = FName::GetNameTableNum();
	const int32 Bytes = FName::GetNameEntryMemorySize();

	// FName keeps the numeric suffix beside the interned base string, so each Actor_N shares one
	// table entry and destroyed actors need leave none behind.
	const FName Last = SpawnAndDestroy(20000);
	Test.Step();

	// 10 warm-up actors plus 20000 give suffixes 0 through 20009, so the name counter keeps
	// counting across destroys rather than restarting.
	EXPECT_STREQ(*Last.ToString(), "Actor_20009");
	EXPECT_EQ(FName::GetNameTableNum(), Entries);
	EXPECT_EQ(FName::GetNameEntryMemorySize(), Bytes);
	EXPECT_EQ(World->GetActorCount(), 0);
}

TEST_F(FActorLifecycle, MovingAnActorCarriesItsAttachedComponentsAndTellsEachOne)
{
	ATestRecordingActor* const Actor = Test.Spawn<ATestRecordingActor>(FVector(10.0, 0.0, 0.0));
	// The component held here as Root is the one whose update reports bFromParent false below,
	// while the attached child reports true.
	UTestTransformComponent* const Root = Actor->ChildComponent;
	UTestTransformComponent* const Child =
		NewObject<UTestTransformComponent>(Actor, UTestTransformComponent::StaticClass(), TEXT("Child"));
	// Attached at relative (0,5,0) under Root and registered before play, so with the actor at
	// (10,0,0) the child starts at world (10,5,0).
	Child->SetupAttachment(Root);
	Child->SetRelativeLocation(FVector(0.0, 5.0, 0.0));
	Child->RegisterComponent();
	Test.BeginPlay();
	// Clearing the records leaves only the updates caused by the move below.
	Root->Updates.Reset();
	Child->Updates.Reset();

	// Moving by +100 in X takes Root from 10 to 110 and the child from (10,5,0) to (110,5,0), each
	// with exactly one update record.
	EXPECT_TRUE(Actor->SetActorLocation(FVector(110.0, 0.0, 0.0)));

	ASSERT_EQ(Root->Updates.Num(), 1);
	EXPECT_TRUE(Root->Updates[0].PreviousLocation.Equals(FVector(10.0, 0.0, 0.0), 1e-9));
	EXPECT_TRUE(Root->Updates[0].NewLocation.Equals(FVector(110.0, 0.0, 0.0), 1e-9));
	EXPECT_FALSE(Root->Updates[0].bFromParent);
	ASSERT_EQ(Child->Updates.Num(), 1);
	EXPECT_TRUE(Child->Updates[0].PreviousLocation.Equals(FVector(10.0, 5.0, 0.0), 1e-9));
	EXPECT_TRUE(Child->Updates[0].NewLocation.Equals(FVector(110.0, 5.0, 0.0), 1e-9));
	EXPECT_TRUE(Child->Updates[0].bFromParent);

	// Turning the actor swings the child around it; the child keeps its relative place.
	Actor->SetActorRotation(FRotator(0.0, 90.0, 0.0), ETeleportType::TeleportPhysics);
	// A yaw of 90 about the actor at (110,0,0) turns the child's (0,5,0) offset into (-5,0,0),
	// giving (105,0,0); 1e-6 allows for rounding in the rotation.
	EXPECT_TRUE(Child->GetComponentLocation().Equals(FVector(105.0, 0.0, 0.0), 1e-6))
		<< *Child->GetComponentLocation().ToString();
	EXPECT_TRUE(Child->GetRelativeLocation().Equals(FVector(0.0, 5.0, 0.0), 1e-9));
	// The teleport type passed to SetActorRotation reaches the child's latest update record.
	EXPECT_EQ(Child->Updates.Last().Teleport, ETeleportType::TeleportPhysics);

	// Scale reaches the children's world transform too.
	Root->SetRelativeScale3D(FVector(2.0, 2.0, 2.0));
	EXPECT_TRUE(Child->GetComponentScale().Equals(FVector(2.0, 2.0, 2.0), 1e-9));
	// Scale 2 doubles the rotated offset to (-10,0,0), so the child lands at (100,0,0) while its
	// relative location stays unchanged.
	EXPECT_TRUE(Child->GetComponentLocation().Equals(FVector(100.0, 0.0, 0.0), 1e-6));
}

TEST_F(FActorLifecycle, HiddenAndVisibleAreSeparateSwitches)
{
	ATestRecordingActor* const Actor = Test.Spawn<ATestRecordingActor>();
	EXPECT_FALSE(Actor->IsHidden());
	// Only the actor's hidden flag changes; the next check shows the root component's visibility
	// is untouched.
	Actor->SetActorHiddenInGame(true);
	EXPECT_TRUE(Actor->IsHidden());
	EXPECT_TRUE(Actor->GetRootComponent()->IsVisible()) << "hiding the actor leaves its components' flags alone";

	UTestTransformComponent* const Child =
		NewObject<UTestTransformComponent>(Actor, UTestTransformComponent::StaticClass(), TEXT("Child"));
	// The child is attached but not registered, and propagated visibility still reaches it.
	Child->SetupAttachment(Actor->GetRootComponent());
	Actor->GetRootComponent()->SetVisibility(false, /*bPropagateToChildren*/ true);
	EXPECT_FALSE(Actor->GetRootComponent()->IsVisible());
	EXPECT_FALSE(Child->IsVisible());
	// Called without the propagation flag, so only the root turns visible again and the child
	// keeps the false it was given.
	Actor->GetRootComponent()->SetVisibility(true);
	EXPECT_TRUE(Actor->GetRootComponent()->IsVisible());
	EXPECT_FALSE(Child->IsVisible()) << "without propagation the children keep theirs";
}

TEST_F(FActorLifecycle, ADestroyedComponentStopsTickingLeavesItsOwnerAndIsFreedAtTheFrameEnd)
{
	ATestRecordingActor* const Actor =
		Test.Spawn<ATestRecordingActor>(FVector::ZeroVector, FRotator::ZeroRotator, FString(), TEXT("Owner"));
	Test.BeginPlay();
	UTestTickComponent* const Ticker = Actor->TickComponent;
	const TWeakObjectPtr<UTestTickComponent> Weak = Ticker;
	// Runs in the owner's tick, destroys the Ticker component, then clears itself so the destroy
	// happens only once.
	Actor->OnTickHook = [Ticker](ATestRecordingActor* Self)
	{
		Ticker->DestroyComponent();
		Self->OnTickHook = nullptr;
	};
	FTestJournal::Get().Clear();

	Test.Step();
	// Only the owner's tick appears: Ticker, destroyed during the owner's tick earlier in the same
	// frame, does not tick afterwards.
	EXPECT_EQ(Journal(), (TArray<FString>{TEXT("Owner.Tick")})) << Journal();
	EXPECT_FALSE(Weak.IsValid());
	// The destroyed component is gone from the owner's component list and from class lookups, not
	// only from ticking.
	EXPECT_FALSE(Actor->GetComponents().Contains(Ticker));
	EXPECT_EQ(Actor->FindComponentByClass<UTestTickComponent>(), nullptr);

	// A component made at run time joins its owner's play and ticks when registered.
	UTestTickComponent* const Late =
		NewObject<UTestTickComponent>(Actor, UTestTickComponent::StaticClass(), TEXT("Late"));
	EXPECT_FALSE(Late->IsRegistered());
	// Registering while the owner is in play initialises the component and begins its play inside
	// this call, before any Step.
	Late->RegisterComponent();
	EXPECT_TRUE(Late->HasBeenInitialized());
	EXPECT_TRUE(Late->HasBegunPlay());
	FTestJournal::Get().Clear();
	Test.Step();
	// Late ticks in the next frame after the owner, logged under the owner's name.
	EXPECT_EQ(Journal(), (TArray<FString>{TEXT("Owner.Tick"), TEXT("Owner.Late.Tick")})) << Journal();
}

TEST_F(FActorLifecycle, ComponentsChangedByAComponentsTickTickAsTheyWereWhenTheFrameReachedThem)
{
	// The owner's components are Ticker, Second and Third, in that order; one of them changes the set as it
	// ticks. The rest of that frame ticks the components that were there (less any destroyed); a component
	// registered during it ticks from the next frame.
	struct FCase
	{
		const char* What;
		// Index into Components (0 Ticker, 1 Second, 2 Third) of the component whose tick hook
		// makes the change.
		int32 Changer;
		// Receives the owner and the three-entry component array, and changes the set through
		// either of them.
		TFunction<void(ATestRecordingActor*, UTestTickComponent* const*)> Change;
		TArray<FString> ThisFrame;
		TArray<FString> NextFrame;
	};
	// Worked cases: Second destroying Ticker acts after Ticker has ticked, so this frame keeps all
	// three; Ticker destroying Second acts before Second's turn, so Second never ticks again.
	const FCase Cases[] = {
		{"destroys itself",
		 0,
		 [](ATestRecordingActor*, UTestTickComponent* const* C) { C[0]->DestroyComponent(); },
		 {TEXT("Ticker"), TEXT("Second"), TEXT("Third")},
		 {TEXT("Second"), TEXT("Third")}},
		{"destroys an earlier one",
		 1,
		 [](ATestRecordingActor*, UTestTickComponent* const* C) { C[0]->DestroyComponent(); },
		 {TEXT("Ticker"), TEXT("Second"), TEXT("Third")},
		 {TEXT("Second"), TEXT("Third")}},
		{"destroys a later one",
		 0,
		 [](ATestRecordingActor*, UTestTickComponent* const* C) { C[1]->DestroyComponent(); },
		 {TEXT("Ticker"), TEXT("Third")},
		 {TEXT("Ticker"), TEXT("Third")}},
		{"registers a new one",
		 1,
		 [](ATestRecordingActor* Owner, UTestTickComponent* const*) {
			 NewObject<UTestTickComponent>(Owner, UTestTickComponent::StaticClass(), TEXT("Late"))->RegisterComponent();
		 },
		 {TEXT("Ticker"), TEXT("Second"), TEXT("Third")},
		 {TEXT("Ticker"), TEXT("Second"), TEXT("Third"), TEXT("Late")}},
	};
	Test.BeginPlay();
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.What);
		ATestRecordingActor* const Actor = Test.Spawn<ATestRecordingActor>();
		// Slot 0 is the actor's own TickComponent; the other two are made and registered below, so
		// the tick order is Ticker, Second, Third.
		UTestTickComponent* Components[3] = {Actor->TickComponent, nullptr, nullptr};
		for (int32 Index = 1; Index < 3; ++Index)
		{
			Components[Index] = NewObject<UTestTickComponent>(Actor, UTestTickComponent::StaticClass(),
															  Index == 1 ? TEXT("Second") : TEXT("Third"));
			Components[Index]->RegisterComponent();
		}
		// bChanged belongs to this lambda's own copy, so the change runs only on the first tick
		// even though the hook fires every frame.
		Components[Case.Changer]->OnTickHook =
			[&Case, Actor, &Components, bChanged = false](UTestTickComponent*) mutable
		{
			if (!bChanged)
			{
				bChanged = true;
				Case.Change(Actor, Components);
			}
		};
		// Keeps entries shaped "<actor>.<component>.Tick" but not the actor's own "<actor>.Tick";
		// for an actor named Owner, "Owner.Second.Tick" minus the six-character prefix and
		// five-character ".Tick" leaves "Second"; it then clears the journal so each call sees one
		// frame.
		const auto ComponentTicks = [Actor]()
		{
			TArray<FString> Ticks;
			for (const FString& Line : FTestJournal::Get().GetEntries())
			{
				const FString Prefix = Actor->GetName() + TEXT(".");
				if (Line.StartsWith(Prefix) && Line.EndsWith(TEXT(".Tick")) && Line != Prefix + TEXT("Tick"))
				{
					Ticks.Add(Line.Mid(Prefix.Len(), Line.Len() - Prefix.Len() - 5));
				}
			}
			FTestJournal::Get().Clear();
			return Ticks;
		};

		// Clearing drops the spawn and registration entries of this case before the first frame is
		// read.
		FTestJournal::Get().Clear();
		Test.Step();
		EXPECT_EQ(ComponentTicks(), Case.ThisFrame);
		Test.Step();
		EXPECT_EQ(ComponentTicks(), Case.NextFrame);
		// The actor is destroyed and a frame is run so the next case starts without this one's
		// components.
		Actor->Destroy();
		Test.Step();
	}
}

TEST_F(FActorLifecycle, FramesOfSpawningAndDestroyingLeaveTheObjectArrayAsLargeAsOneFrameNeeds)
{
	Test.BeginPlay();
	// Each run spawns 100 actors that destroy themselves on their first tick; the first Step ticks
	// and destroys them and the second runs a frame after they are gone.
	const auto RunFrame = [this]()
	{
		for (int32 Index = 0; Index < 100; ++Index)
		{
			Test.Spawn<ATestRecordingActor>()->OnTickHook = [](ATestRecordingActor* Self)
			{
				Self->Destroy();
			};
		}
		Test.Step();
		Test.Step();
	};
	RunFrame();
	// The baseline is taken after one run, so the slots that one frame's churn needs are already
	// counted in it.
	const int32 Slots = GUObjectArray.GetObjectArrayNum();
	const int32 Live = GUObjectArray.GetObjectArrayNumMinusAvailable();
	for (int32 Frame = 0; Frame < 200; ++Frame)
	{
		RunFrame();
	}
	// After 200 more runs neither the total slot count nor the count less free slots may grow, so
	// freed slots are reused rather than added.
	EXPECT_EQ(GUObjectArray.GetObjectArrayNum(), Slots);
	EXPECT_EQ(GUObjectArray.GetObjectArrayNumMinusAvailable(), Live);
	EXPECT_EQ(Test.GetWorld()->GetActorCount(), 0);
}
