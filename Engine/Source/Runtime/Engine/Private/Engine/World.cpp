#include "Engine/World.h"

#include "Components/ActorComponent.h"
#include "Engine/Engine.h"
#include "Engine/Level.h"
#include "CoreGlobals.h"
#include "EngineGlobals.h"
#include "EngineLogs.h"
#include "GameFramework/Controller.h"
#include "GameFramework/PlayerController.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UObjectHash.h"

#include <algorithm>
#include <functional>

UWorld::UWorld() : TimerManager(MakeUnique<FTimerManager>()), PhysicsScene(MakeUnique<FPhysScene>()) {}

// ----------------------------------------------------------------------------------------------
// Creation and teardown.

UWorld* UWorld::CreateWorld(const EWorldType::Type InWorldType, const bool bInformEngineOfWorld, const FName WorldName,
							UPackage* InWorldPackage, bool bAddToRoot)
{
	UPackage* WorldPackage = InWorldPackage;
	if (!WorldPackage)
	{
		// A package of its own, so that tearing the world down takes everything in it along.
		static int32 NextUntitled = 0;
		FString PackageName;
		do
		{
			PackageName = FString::Printf(TEXT("/Temp/Untitled_%d"), NextUntitled++);
		} while (FindObject<UPackage>(nullptr, *PackageName) != nullptr);
		WorldPackage = CreatePackage(*PackageName);
	}

	const FName Name = WorldName.IsNone() ? FName(TEXT("Untitled")) : WorldName;
	UWorld* const NewWorld = NewObject<UWorld>(WorldPackage, UWorld::StaticClass(), Name, RF_Public);
	NewWorld->WorldType = InWorldType;
	NewWorld->PersistentLevel = NewObject<ULevel>(NewWorld, ULevel::StaticClass(), TEXT("PersistentLevel"));
	NewWorld->PersistentLevel->OwningWorld = NewWorld;
	NewWorld->CreateLineBatchers();

	UE_LOG(LogWorld, Log, TEXT("Created world %s"), *NewWorld->GetPathName());
	return NewWorld;
}

void UWorld::DestroyWorld(bool bInformEngineOfWorld, UWorld* NewWorld)
{
	check(!bInTick);
	if (bIsTearingDown)
	{
		return;
	}
	bIsTearingDown = true;

	// Everything that has begun play ends it, in the order it entered the world.
	const TArray<AActor*> Playing = Actors;
	for (AActor* const Actor : Playing)
	{
		if (IsValid(Actor) && !Actor->IsActorBeingDestroyed())
		{
			Actor->RouteEndPlay(EEndPlayReason::Quit);
		}
	}
	Actors.Reset();
	ActorsByClass.Reset();
	DestroyedActors.Reset();
	MatchingClassesCache.Reset();
	PlayerControllerList.Reset();
	ControllerList.Reset();

	// The world's package holds the world, its level and every actor and component in it.
	UPackage* const Package = GetOutermost();
	TArray<UObject*> Inner;
	GetObjectsWithOuter(Package, Inner, /*bIncludeNestedObjects*/ true);
	for (UObject* const Object : Inner)
	{
		Object->MarkAsGarbage();
	}
	if (Package != GetTransientPackage())
	{
		Package->MarkAsGarbage();
	}
	MarkAsGarbage();
	CollectGarbage();
}

// ----------------------------------------------------------------------------------------------
// Play.

void UWorld::BeginPlay()
{
	if (bBegunPlay)
	{
		return;
	}
	UE_LOG(LogWorld, Log, TEXT("Bringing world %s up for play"), *GetPathName());
	StartPlayersForPlay();
	// Actors spawned by a BeginPlay begin play inside their spawn call; any other actor added while this runs
	// is reached at the end of the list.
	for (int32 Index = 0; Index < Actors.Num(); ++Index)
	{
		AActor* const Actor = Actors[Index];
		if (!Actor->IsActorBeingDestroyed() && !Actor->HasActorBegunPlay())
		{
			Actor->DispatchBeginPlay();
		}
	}
	bBegunPlay = true;
}

bool UWorld::SetGamePaused(const bool bPaused)
{
	if (bGamePaused == bPaused)
	{
		return false;
	}
	bGamePaused = bPaused;
	UE_LOG(LogWorld, Log, TEXT("Game %s"), bPaused ? TEXT("paused") : TEXT("resumed"));
	PauseChangedEvent.Broadcast(bPaused);
	return true;
}

// ----------------------------------------------------------------------------------------------
// The frame.

void UWorld::Tick(const ELevelTick TickType, const float DeltaSeconds)
{
	check(!bInTick);
	check(!bIsTearingDown);
	bInTick = true;
	++FrameNumber;

	// The lines of the last frame have shown; their display time runs on.
	if (GEngine)
	{
		GEngine->TickOnScreenDebugMessages(DeltaSeconds);
	}
	TickLineBatchers(DeltaSeconds);

	// A pause asked for during this frame takes effect from the next one.
	const bool bPaused = bGamePaused;
	DeltaTimeSeconds = DeltaSeconds;
	RealTimeSeconds += DeltaSeconds;
	UnpausedTimeSeconds += DeltaSeconds;
	if (!bPaused)
	{
		TimeSeconds += DeltaSeconds;
	}

	// Actors spawned from here on tick from the next frame.
	const int32 NumActorsToTick = Actors.Num();

	// (1) Input.
	TickPlayerInput(DeltaSeconds, bPaused);

	if (TickType != LEVELTICK_TimeOnly)
	{
		// (2) Actors, each followed by its components.
		TickActors(bPaused ? LEVELTICK_PauseTick : TickType, DeltaSeconds, bPaused, NumActorsToTick);

		// (3) Timers.
		if (!bPaused)
		{
			TimerManager->Tick(DeltaSeconds);
		}
	}

	// (4) What was destroyed is freed.
	FreeDestroyedActors();

	bInTick = false;
	++GFrameCounter;
}

void UWorld::TickPlayerInput(const float DeltaSeconds, const bool bPaused)
{
	// Each player controller, in the order they joined, turns its player's input into calls of what is bound.
	// Copied, as a handler may add or remove controllers; into a list kept from frame to frame.
	PlayerControllerTickScratch.Reset();
	PlayerControllerTickScratch.Append(PlayerControllerList);
	for (const TWeakObjectPtr<APlayerController>& Controller : PlayerControllerTickScratch)
	{
		if (APlayerController* const PlayerController = Controller.Get())
		{
			PlayerController->TickPlayerInput(DeltaSeconds, bPaused);
		}
	}
	PlayerControllerTickScratch.Reset();
}

void UWorld::TickActors(const ELevelTick TickType, const float DeltaSeconds, const bool bPaused,
						const int32 NumActorsToTick)
{
	for (int32 Index = 0; Index < NumActorsToTick; ++Index)
	{
		AActor* const Actor = Actors[Index];
		if (Actor->IsActorBeingDestroyed() || !Actor->HasActorBegunPlay())
		{
			continue;
		}

		if (Actor->PrimaryActorTick.ShouldTick(bPaused))
		{
			Actor->PrimaryActorTick.ExecuteTick(DeltaSeconds, TickType);
		}

		// The components right after their actor, in the order they were created, as they were when the actor's
		// tick ended: copied, as a tick may add or destroy components, into a list kept from frame to frame.
		ComponentTickScratch.Reset();
		ComponentTickScratch.Append(Actor->GetComponents());
		for (UActorComponent* const Component : ComponentTickScratch)
		{
			if (Actor->IsActorBeingDestroyed())
			{
				break;
			}
			if (Component && !Component->IsBeingDestroyed() && Component->IsRegistered() && Component->HasBegunPlay() &&
				Component->PrimaryComponentTick.ShouldTick(bPaused))
			{
				Component->PrimaryComponentTick.ExecuteTick(DeltaSeconds, TickType);
			}
		}
	}
	ComponentTickScratch.Reset();
}

namespace
{
// Takes Doomed out of List, both in spawn order, keeping the order of the rest: the first doomed actor is found
// by a binary search, and the list is compacted from there in one pass.
template<typename TIsSpawnedEarlier>
void RemoveSpawnOrderedActors(TArray<AActor*>& List, AActor* const* Doomed, const int32 NumDoomed,
							  const TIsSpawnedEarlier& IsSpawnedEarlier)
{
	if (NumDoomed == 0)
	{
		return;
	}
	AActor* const* const First =
		std::lower_bound(List.GetData(), List.GetData() + List.Num(), Doomed[0],
						 [&IsSpawnedEarlier](const AActor* A, const AActor* B) { return IsSpawnedEarlier(*A, *B); });
	int32 Write = (int32)(First - List.GetData());
	int32 DoomedIndex = 0;
	for (int32 Read = Write; Read < List.Num(); ++Read)
	{
		if (DoomedIndex < NumDoomed && List[Read] == Doomed[DoomedIndex])
		{
			++DoomedIndex;
		}
		else
		{
			List[Write++] = List[Read];
		}
	}
	check(DoomedIndex == NumDoomed);
	List.SetNum(Write, /*bAllowShrinking*/ false);
}
} // namespace

void UWorld::FreeDestroyedActors()
{
	if (DestroyedActors.Num() > 0)
	{
		const auto IsSpawnedEarlier = [](const AActor& A, const AActor& B)
		{
			return A.SpawnOrder < B.SpawnOrder;
		};
		DestroyedActors.Sort(IsSpawnedEarlier);
		RemoveSpawnOrderedActors(Actors, DestroyedActors.GetData(), DestroyedActors.Num(), IsSpawnedEarlier);
		// Grouped by class, each group still in spawn order, for the per-class lists.
		DestroyedActors.Sort(
			[&IsSpawnedEarlier](const AActor& A, const AActor& B)
			{
				return A.GetClass() != B.GetClass() ? std::less<const UClass*>()(A.GetClass(), B.GetClass())
													: IsSpawnedEarlier(A, B);
			});
		for (int32 First = 0; First < DestroyedActors.Num();)
		{
			UClass* const Class = DestroyedActors[First]->GetClass();
			int32 End = First + 1;
			while (End < DestroyedActors.Num() && DestroyedActors[End]->GetClass() == Class)
			{
				++End;
			}
			RemoveSpawnOrderedActors(ActorsByClass.FindChecked(Class), DestroyedActors.GetData() + First, End - First,
									 IsSpawnedEarlier);
			First = End;
		}
		DestroyedActors.Reset();
		bHasPendingGarbage = true;
	}
	// Destroyed actors and components, and anything else marked for destruction by then, go now.
	if (bHasPendingGarbage)
	{
		bHasPendingGarbage = false;
		CollectGarbage();
	}
}

// ----------------------------------------------------------------------------------------------
// Spawning and destroying.

AActor* UWorld::SpawnActor(UClass* Class, FVector const* Location, FRotator const* Rotation,
						   const FActorSpawnParameters& SpawnParameters)
{
	FTransform Transform;
	if (Location)
	{
		Transform.SetLocation(*Location);
	}
	if (Rotation)
	{
		Transform.SetRotation(Rotation->Quaternion());
	}
	return SpawnActor(Class, &Transform, SpawnParameters);
}

AActor* UWorld::SpawnActor(UClass* Class, FTransform const* UserTransformPtr,
						   const FActorSpawnParameters& SpawnParameters)
{
	if (!Class)
	{
		UE_LOG(LogSpawn, Error, TEXT("SpawnActor failed because no class was specified"));
		return nullptr;
	}
	if (Class->HasAnyClassFlags(CLASS_Abstract))
	{
		UE_LOG(LogSpawn, Error, TEXT("SpawnActor failed because class %s is abstract"), *Class->GetName());
		return nullptr;
	}
	if (!Class->IsChildOf(AActor::StaticClass()))
	{
		UE_LOG(LogSpawn, Error, TEXT("SpawnActor failed because %s is not an actor class"), *Class->GetName());
		return nullptr;
	}
	if (SpawnParameters.Template && SpawnParameters.Template->GetClass() != Class)
	{
		UE_LOG(LogSpawn, Error, TEXT("SpawnActor failed because template class (%s) does not match spawn class (%s)"),
			   *SpawnParameters.Template->GetClass()->GetName(), *Class->GetName());
		return nullptr;
	}
	if (bIsTearingDown)
	{
		UE_LOG(LogSpawn, Error, TEXT("SpawnActor failed because we are in the process of tearing down the world"));
		return nullptr;
	}

	ULevel* const LevelToSpawnIn =
		SpawnParameters.OverrideLevel ? SpawnParameters.OverrideLevel : PersistentLevel.Get();
	if (!SpawnParameters.Name.IsNone() &&
		StaticFindObjectFast(nullptr, LevelToSpawnIn, SpawnParameters.Name) != nullptr)
	{
		UE_LOG(LogSpawn, Error, TEXT("An actor of name '%s' already exists in level '%s'."),
			   *SpawnParameters.Name.ToString(), *LevelToSpawnIn->GetPathName());
		return nullptr;
	}

	const FTransform UserTransform = UserTransformPtr ? *UserTransformPtr : FTransform();
	AActor* const Actor = NewObject<AActor>(LevelToSpawnIn, Class, SpawnParameters.Name, SpawnParameters.ObjectFlags,
											SpawnParameters.Template);
	check(Actor);

	Actor->PostSpawnInitialize(UserTransform, SpawnParameters.Owner, SpawnParameters.Instigator,
							   SpawnParameters.bDeferConstruction);

	if (!IsValid(Actor) && !SpawnParameters.bNoFail)
	{
		UE_LOG(LogSpawn, Log, TEXT("SpawnActor: %s was destroyed while it was being spawned"), *Class->GetName());
		return nullptr;
	}
	return Actor;
}

void UWorld::AddActorToWorld(AActor* Actor)
{
	Actor->SpawnOrder = NextSpawnOrder++;
	Actors.Add(Actor);
	UClass* const Class = Actor->GetClass();
	TArray<AActor*>* Bucket = ActorsByClass.Find(Class);
	if (!Bucket)
	{
		// A class new to the world can match any query asked before.
		MatchingClassesCache.Reset();
		Bucket = &ActorsByClass.Add(Class, TArray<AActor*>());
	}
	Bucket->Add(Actor);
}

bool UWorld::DestroyActor(AActor* Actor, bool bNetForce, bool bShouldModifyLevel)
{
	check(Actor);
	if (Actor->IsActorBeingDestroyed())
	{
		return true;
	}
	if (Actor->GetWorld() != this)
	{
		UE_LOG(LogSpawn, Error, TEXT("DestroyActor: %s is not in world %s"), *Actor->GetPathName(), *GetPathName());
		return false;
	}

	// From here on it is gone from every lookup and from the ticks.
	Actor->bActorIsBeingDestroyed = true;
	if (Actor->bHasFinishedSpawning && Actor->SpawnOrder != 0)
	{
		DestroyedActors.Add(Actor);
	}

	Actor->Destroyed();

	// Attached actors stay where they are in the world.
	if (USceneComponent* const Root = Actor->GetRootComponent())
	{
		TArray<USceneComponent*> Children;
		Root->GetChildrenComponents(false, Children);
		for (USceneComponent* const Child : Children)
		{
			if (Child && Child->GetOwner() != Actor)
			{
				Child->DetachFromComponent(FDetachmentTransformRules::KeepWorldTransform);
			}
		}
		if (Root->GetAttachParent())
		{
			Root->DetachFromComponent(FDetachmentTransformRules::KeepWorldTransform);
		}
	}

	Actor->UnregisterAllComponents();
	Actor->MarkComponentsAsGarbage();
	Actor->MarkAsGarbage();
	bHasPendingGarbage = true;
	return true;
}

// ----------------------------------------------------------------------------------------------
// Lookups.

const TArray<UClass*>& UWorld::GetClassesMatching(const UClass* Class) const
{
	if (const TArray<UClass*>* Cached = MatchingClassesCache.Find(Class))
	{
		return *Cached;
	}
	TArray<UClass*> Matching;
	for (const auto& Pair : ActorsByClass)
	{
		if (Pair.Key->IsChildOf(Class))
		{
			Matching.Add(Pair.Key);
		}
	}
	return MatchingClassesCache.Add(Class, MoveTemp(Matching));
}

void UWorld::GetActorsOfClass(const UClass* Class, TArray<AActor*>& OutActors) const
{
	OutActors.Reset();
	if (!Class)
	{
		return;
	}

	int32 NumBuckets = 0;
	for (UClass* const Matching : GetClassesMatching(Class))
	{
		const TArray<AActor*>& Bucket = *ActorsByClass.Find(Matching);
		bool bAny = false;
		for (AActor* const Actor : Bucket)
		{
			if (!Actor->IsActorBeingDestroyed())
			{
				OutActors.Add(Actor);
				bAny = true;
			}
		}
		NumBuckets += bAny ? 1 : 0;
	}

	// Each class's list is in spawn order already; several are merged by it.
	if (NumBuckets > 1)
	{
		OutActors.StableSort([](const AActor& A, const AActor& B) { return A.SpawnOrder < B.SpawnOrder; });
	}
}

int32 UWorld::GetActorCount() const
{
	int32 Count = 0;
	for (const AActor* const Actor : Actors)
	{
		Count += Actor->IsActorBeingDestroyed() ? 0 : 1;
	}
	return Count;
}

// ----------------------------------------------------------------------------------------------
// Controllers.

void UWorld::AddController(AController* Controller)
{
	if (!Controller)
	{
		return;
	}
	ControllerList.AddUnique(Controller);
	if (APlayerController* const PlayerController = Cast<APlayerController>(Controller))
	{
		PlayerControllerList.AddUnique(PlayerController);
	}
}

void UWorld::RemoveController(AController* Controller)
{
	ControllerList.Remove(Controller);
	if (APlayerController* const PlayerController = Cast<APlayerController>(Controller))
	{
		PlayerControllerList.Remove(PlayerController);
	}
}

FConstPlayerControllerIterator UWorld::GetPlayerControllerIterator() const
{
	return FConstPlayerControllerIterator(PlayerControllerList);
}

APlayerController* UWorld::GetFirstPlayerController() const
{
	for (const TWeakObjectPtr<APlayerController>& Controller : PlayerControllerList)
	{
		if (APlayerController* const PlayerController = Controller.Get())
		{
			return PlayerController;
		}
	}
	return nullptr;
}
