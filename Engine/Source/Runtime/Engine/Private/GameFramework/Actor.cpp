/*
 * Carries an actor through its life in a world. Spawning registers its components and adds it to
 * the world lists, construction initializes its components, and begin play registers tick
 * functions and starts each component. Begin play happens either inside the spawn call, when the
 * world already plays, or later when the world brings actors up. Destruction goes through
 * UWorld::DestroyActor, which calls Destroyed and so RouteEndPlay to end play, unregister ticks
 * and uninitialize components. GBeginPlayCallDepth is shared by DispatchBeginPlay and
 * PostActorConstruction. Placement calls all go through the root component and fall back to
 * identity values without one.
 */
#include "GameFramework/Actor.h"

#include "Engine/Level.h"
#include "Engine/World.h"
#include "EngineLogs.h"
#include "GameFramework/Pawn.h"
#include "TimerManager.h"

namespace
{
// How many BeginPlay calls are running. An actor spawned from inside one (while the world is still bringing
// its placed actors up for play) begins play inside its spawn call, as it would once play has begun.
int32 GBeginPlayCallDepth = 0;
} // namespace

// Both constructors leave ticking off; a subclass sets bCanEverTick to tick, and the tick then
// starts enabled.
AActor::AActor()
{
	PrimaryActorTick.bCanEverTick = false;
	PrimaryActorTick.bStartWithTickEnabled = true;
}

AActor::AActor(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
	PrimaryActorTick.bCanEverTick = false;
	PrimaryActorTick.bStartWithTickEnabled = true;
}

// ----------------------------------------------------------------------------------------------
// World.

ULevel* AActor::GetLevel() const
{
	// Actors spawned by UWorld::SpawnActor have their level as outer; any other outer yields null.
	return Cast<ULevel>(GetOuter());
}

UWorld* AActor::GetWorld() const
{
	// The class default object lives outside any level, so it never has a world.
	if (HasAnyFlags(RF_ClassDefaultObject))
	{
		return nullptr;
	}
	const ULevel* const Level = GetLevel();
	// A level whose OwningWorld is unset yields null as well.
	return Level ? Level->OwningWorld.Get() : nullptr;
}

FTimerManager& AActor::GetWorldTimerManager() const
{
	UWorld* const World = GetWorld();
	// Asserts instead of returning a substitute: calling this on an actor outside a world is
	// fatal.
	checkf(World, TEXT("%s is not in a world and has no timer manager"), *GetPathName());
	return World->GetTimerManager();
}

// ----------------------------------------------------------------------------------------------
// Spawning.

void AActor::PostSpawnInitialize(const FTransform& SpawnTransform, AActor* InOwner, APawn* InInstigator,
								 const bool bDeferConstruction)
{
	// A null owner leaves the current owner; the instigator is set even when null.
	if (InOwner)
	{
		SetOwner(InOwner);
	}
	SetInstigator(InInstigator);

	// The root keeps what its defaults give it (a scale, an offset) on top of the spawn transform.
	if (RootComponent)
	{
		// Kept so FinishSpawning can reapply the template offset to another transform. E.g. a root
		// at relative (0,0,50) spawned at (100,0,0) with no rotation ends at (100,0,50).
		RootTemplateTransform = RootComponent->GetRelativeTransform();
		RootComponent->SetWorldTransform(RootTemplateTransform * SpawnTransform, false, nullptr,
										 ETeleportType::ResetPhysics);
	}

	// With deferred construction the caller must call FinishSpawning itself, which then registers
	// the components.
	if (!bDeferConstruction)
	{
		RegisterAllComponents();
		PostActorCreated();
		// bIsDefaultTransform true: the root already holds its final transform, so FinishSpawning
		// does not set it again.
		FinishSpawning(SpawnTransform, true);
	}
}

void AActor::FinishSpawning(const FTransform& Transform, const bool bIsDefaultTransform)
{
	// A second call only warns, so the actor is never added to the world twice.
	if (bHasFinishedSpawning)
	{
		UE_LOG(LogSpawn, Warning, TEXT("FinishSpawning called again on %s"), *GetPathName());
		return;
	}
	// Set before the world check; DestroyActor queues an actor for removal only if this is set and
	// AddActorToWorld has given it a spawn order.
	bHasFinishedSpawning = true;

	UWorld* const World = GetWorld();
	// An actor destroyed during spawning, or outside a world, is not added to the world lists.
	if (!World || bActorIsBeingDestroyed)
	{
		return;
	}

	FTransform FinalRootTransform = RootComponent ? RootComponent->GetComponentTransform() : Transform;
	// With a caller-given transform the template offset is reapplied to it; otherwise the root
	// keeps what PostSpawnInitialize set.
	if (RootComponent && !bIsDefaultTransform)
	{
		FinalRootTransform = RootTemplateTransform * Transform;
		RootComponent->SetWorldTransform(FinalRootTransform, false, nullptr, ETeleportType::ResetPhysics);
	}

	// For deferred spawns the components register here, before the actor enters the world lists.
	if (!bHasRegisteredAllComponents)
	{
		RegisterAllComponents();
		PostActorCreated();
	}

	// Added before OnConstruction, so the actor has its spawn order and shows in world lookups
	// while construction runs.
	World->AddActorToWorld(this);
	OnConstruction(FinalRootTransform);
	PostActorConstruction();
}

void AActor::PostActorConstruction()
{
	UWorld* const World = GetWorld();
	if (bActorIsBeingDestroyed || !World)
	{
		return;
	}

	PreInitializeComponents();
	InitializeComponents();
	// InitializeComponents can destroy the actor; then PostInitializeComponents is skipped and
	// bActorInitialized stays unset.
	if (bActorIsBeingDestroyed)
	{
		return;
	}
	PostInitializeComponents();

	// Begins play now if the world already plays or if this spawn happens inside some actor's
	// BeginPlay; otherwise UWorld::BeginPlay reaches the actor later.
	if (!bActorIsBeingDestroyed && (World->HasBegunPlay() || GBeginPlayCallDepth > 0) && !HasActorBegunPlay())
	{
		DispatchBeginPlay();
	}
}

void AActor::PostInitializeComponents()
{
	// Only sets the flag; an override that skips this leaves bActorInitialized false.
	bActorInitialized = true;
}

// ----------------------------------------------------------------------------------------------
// Components.

void AActor::AddOwnedComponent(UActorComponent* Component)
{
	// Adding the same component again changes nothing.
	OwnedComponents.AddUnique(Component);
}

void AActor::RemoveOwnedComponent(UActorComponent* Component)
{
	OwnedComponents.Remove(Component);
	// Removing the root also clears RootComponent, so placement calls then see no root.
	if (Component == RootComponent)
	{
		RootComponent = nullptr;
	}
}

UActorComponent* AActor::FindComponentByClass(const TSubclassOf<UActorComponent> ComponentClass) const
{
	UClass* const Class = ComponentClass.Get();
	if (!Class)
	{
		return nullptr;
	}
	// The first match in the order components were added; subclasses of Class match too.
	for (UActorComponent* const Component : OwnedComponents)
	{
		if (Component && Component->IsA(Class))
		{
			return Component;
		}
	}
	return nullptr;
}

void AActor::RegisterAllComponents()
{
	// Outside a world nothing registers and bHasRegisteredAllComponents stays false.
	UWorld* const World = GetWorld();
	if (!World)
	{
		return;
	}
	bHasRegisteredAllComponents = true;
	// The root first, so the others are placed against it.
	if (RootComponent && !RootComponent->IsRegistered())
	{
		RootComponent->RegisterComponentWithWorld(World);
	}
	// Iterates a copy, since registering a component may add or remove owned components; the same
	// holds for the other copied loops below.
	const TArray<UActorComponent*> Components = OwnedComponents;
	for (UActorComponent* const Component : Components)
	{
		if (Component && !Component->IsRegistered() && !Component->IsBeingDestroyed())
		{
			Component->RegisterComponentWithWorld(World);
		}
	}
}

void AActor::UnregisterAllComponents(bool bForReregister)
{
	const TArray<UActorComponent*> Components = OwnedComponents;
	for (UActorComponent* const Component : Components)
	{
		if (Component)
		{
			Component->UnregisterComponent();
		}
	}
	// Cleared so a later FinishSpawning registers everything again.
	bHasRegisteredAllComponents = false;
}

void AActor::InitializeComponents()
{
	const TArray<UActorComponent*> Components = OwnedComponents;
	for (UActorComponent* const Component : Components)
	{
		// Only registered components that ask for it, each at most once.
		if (Component && Component->IsRegistered() && Component->bWantsInitializeComponent &&
			!Component->HasBeenInitialized())
		{
			Component->InitializeComponent();
		}
	}
}

void AActor::UninitializeComponents()
{
	const TArray<UActorComponent*> Components = OwnedComponents;
	for (UActorComponent* const Component : Components)
	{
		// Uninitializes every initialized component, registered or not.
		if (Component && Component->HasBeenInitialized())
		{
			Component->UninitializeComponent();
		}
	}
}

void AActor::MarkComponentsAsGarbage()
{
	for (UActorComponent* const Component : OwnedComponents)
	{
		if (Component)
		{
			Component->MarkAsGarbage();
		}
	}
}

// ----------------------------------------------------------------------------------------------
// Play and ticks.

void AActor::DispatchBeginPlay(bool bFromLevelStreaming)
{
	UWorld* const World = GetWorld();
	// Ignored outside a world, after play has begun, during a reentrant call while BeginPlay runs,
	// or once destruction started.
	if (!World || HasActorBegunPlay() || IsActorBeginningPlay() || bActorIsBeingDestroyed)
	{
		return;
	}

	// BeginningPlay is the reentrancy guard checked above; AActor::BeginPlay moves it on to
	// HasBegunPlay.
	ActorHasBegunPlay = EActorBeginPlayState::BeginningPlay;
	// Counts nested BeginPlay calls across all actors; PostActorConstruction reads it to begin
	// play for actors spawned meanwhile.
	++GBeginPlayCallDepth;
	BeginPlay();
	--GBeginPlayCallDepth;
	// Passes if the state reached HasBegunPlay, which only AActor::BeginPlay sets, or if the actor
	// was destroyed during its BeginPlay.
	ensureMsgf(ActorHasBegunPlay == EActorBeginPlayState::HasBegunPlay || bActorIsBeingDestroyed,
			   TEXT("%s failed to route BeginPlay (did an override forget Super::BeginPlay()?)"), *GetPathName());
}

void AActor::BeginPlay()
{
	// Re-applies InitialLifeSpan, arming the expiry timer when it is positive.
	SetLifeSpan(InitialLifeSpan);
	// The actor's tick only; each component registers its own tick just before its BeginPlay
	// below.
	RegisterAllActorTickFunctions(true, false);

	const TArray<UActorComponent*> Components = OwnedComponents;
	for (UActorComponent* const Component : Components)
	{
		// Skips unregistered components, those that already began play, and any destroyed by an
		// earlier component's BeginPlay.
		if (Component && Component->IsRegistered() && !Component->HasBegunPlay() && !Component->IsBeingDestroyed())
		{
			Component->RegisterAllComponentTickFunctions(true);
			Component->BeginPlay();
		}
	}

	// If destruction began in the loop, RouteEndPlay already reset the state, so the actor is not
	// marked as playing again.
	if (!bActorIsBeingDestroyed)
	{
		ActorHasBegunPlay = EActorBeginPlayState::HasBegunPlay;
	}
}

void AActor::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	// Reset first, so the actor reads as not playing while its components end play.
	ActorHasBegunPlay = EActorBeginPlayState::HasNotBegunPlay;

	const TArray<UActorComponent*> Components = OwnedComponents;
	for (UActorComponent* const Component : Components)
	{
		if (Component && Component->HasBegunPlay())
		{
			Component->EndPlay(EndPlayReason);
		}
	}

	// Clears the timers of the actor, including its life span, and of every owned component;
	// skipped outside a world.
	if (UWorld* const World = GetWorld())
	{
		FTimerManager& TimerManager = World->GetTimerManager();
		TimerManager.ClearAllTimersForObject(this);
		for (UActorComponent* const Component : Components)
		{
			TimerManager.ClearAllTimersForObject(Component);
		}
	}
}

void AActor::RouteEndPlay(const EEndPlayReason::Type EndPlayReason)
{
	// Ends play only if play began or is under way; ticks are unregistered and components
	// uninitialized in every case.
	if (HasActorBegunPlay() || IsActorBeginningPlay())
	{
		EndPlay(EndPlayReason);
	}
	RegisterAllActorTickFunctions(false, true);
	UninitializeComponents();
}

void AActor::Tick(float DeltaSeconds) {}

void AActor::TickActor(const float DeltaTime, const ELevelTick TickType, FActorTickFunction& ThisTickFunction)
{
	// An invalid actor or one being destroyed skips its Tick.
	if (IsValid(this) && !bActorIsBeingDestroyed)
	{
		Tick(DeltaTime);
	}
}

void AActor::SetActorTickEnabled(const bool bEnabled)
{
	PrimaryActorTick.SetTickFunctionEnable(bEnabled);
}

bool AActor::IsActorTickEnabled() const
{
	return PrimaryActorTick.IsTickFunctionEnabled();
}

void AActor::RegisterAllActorTickFunctions(const bool bRegister, const bool bDoComponents)
{
	if (bRegister)
	{
		// Target is set before registering so the tick function points back at this actor.
		PrimaryActorTick.Target = this;
		PrimaryActorTick.RegisterTickFunction();
	}
	else
	{
		PrimaryActorTick.UnRegisterTickFunction();
	}

	// With bDoComponents false the components' tick functions are left as they are.
	if (bDoComponents)
	{
		for (UActorComponent* const Component : OwnedComponents)
		{
			if (Component)
			{
				Component->RegisterAllComponentTickFunctions(bRegister);
			}
		}
	}
}

// ----------------------------------------------------------------------------------------------
// Destruction and life span.

bool AActor::Destroy(bool bNetForce, bool bShouldModifyLevel)
{
	// A second Destroy returns true without doing anything again.
	if (bActorIsBeingDestroyed)
	{
		return true;
	}
	UWorld* const World = GetWorld();
	if (!World)
	{
		// Outside a world (a default object, an actor made by NewObject) there is nothing to leave.
		bActorIsBeingDestroyed = true;
		MarkComponentsAsGarbage();
		MarkAsGarbage();
		return true;
	}
	// UWorld::DestroyActor flags the actor, calls Destroyed, detaches attachments, unregisters
	// components and marks everything as garbage.
	return World->DestroyActor(this, bNetForce, bShouldModifyLevel);
}

void AActor::Destroyed()
{
	// Ends play with reason Destroyed; UWorld::DestroyActor calls this right after flagging the
	// actor.
	RouteEndPlay(EEndPlayReason::Destroyed);
}

void AActor::SetLifeSpan(const float InLifespan)
{
	// Stored even when no timer can be set, so a later BeginPlay re-applies it.
	InitialLifeSpan = InLifespan;
	UWorld* const World = GetWorld();
	if (!World || !IsValid(this) || bActorIsBeingDestroyed)
	{
		return;
	}
	// Zero or negative clears any running life span; e.g. SetLifeSpan(5) arms a timer that calls
	// LifeSpanExpired after 5 seconds.
	if (InLifespan > 0.0f)
	{
		World->GetTimerManager().SetTimer(TimerHandle_LifeSpanExpired, this, &AActor::LifeSpanExpired, InLifespan);
	}
	else
	{
		World->GetTimerManager().ClearTimer(TimerHandle_LifeSpanExpired);
	}
}

float AActor::GetLifeSpan() const
{
	// Outside a world reads as 0, the same as no life span.
	UWorld* const World = GetWorld();
	if (!World)
	{
		return 0.0f;
	}
	// No timer reads as -1: no life span.
	const float Remaining = World->GetTimerManager().GetTimerRemaining(TimerHandle_LifeSpanExpired);
	return Remaining != -1.0f ? Remaining : 0.0f;
}

void AActor::LifeSpanExpired()
{
	// Goes through Destroy, so an actor already being destroyed is left alone.
	Destroy();
}

// ----------------------------------------------------------------------------------------------
// Place.

bool AActor::SetRootComponent(USceneComponent* NewRootComponent)
{
	// Null clears the root; a component owned by another actor is refused with a warning.
	if (NewRootComponent == nullptr || NewRootComponent->GetOwner() == this)
	{
		RootComponent = NewRootComponent;
		return true;
	}
	UE_LOG(LogActor, Warning, TEXT("SetRootComponent: %s does not belong to %s."), *NewRootComponent->GetPathName(),
		   *GetPathName());
	return false;
}

FVector AActor::GetActorLocation() const
{
	// These getters fall back to the origin, zero rotation, identity, unit scale or the world axes
	// when there is no root.
	return RootComponent ? RootComponent->GetComponentLocation() : FVector::ZeroVector;
}

FRotator AActor::GetActorRotation() const
{
	return RootComponent ? RootComponent->GetComponentRotation() : FRotator::ZeroRotator;
}

FQuat AActor::GetActorQuat() const
{
	return RootComponent ? RootComponent->GetComponentQuat() : FQuat::Identity;
}

FVector AActor::GetActorScale3D() const
{
	return RootComponent ? RootComponent->GetComponentScale() : FVector(1.0, 1.0, 1.0);
}

FTransform AActor::GetActorTransform() const
{
	return RootComponent ? RootComponent->GetComponentTransform() : FTransform();
}

FVector AActor::GetActorForwardVector() const
{
	return RootComponent ? RootComponent->GetForwardVector() : FVector::ForwardVector;
}

FVector AActor::GetActorRightVector() const
{
	return RootComponent ? RootComponent->GetRightVector() : FVector::RightVector;
}

FVector AActor::GetActorUpVector() const
{
	return RootComponent ? RootComponent->GetUpVector() : FVector::UpVector;
}

bool AActor::SetActorLocation(const FVector& NewLocation, const bool bSweep, FHitResult* OutSweepHitResult,
							  const ETeleportType Teleport)
{
	if (!RootComponent)
	{
		// Without a root, the caller's hit result is reset so it holds no earlier data.
		if (OutSweepHitResult)
		{
			*OutSweepHitResult = FHitResult();
		}
		return false;
	}
	// Moves by the difference from the current location, keeping the rotation; e.g. from (100,0,0)
	// to (150,0,0) the delta is (50,0,0).
	const FVector Delta = NewLocation - GetActorLocation();
	return RootComponent->MoveComponent(Delta, GetActorQuat(), bSweep, OutSweepHitResult, MOVECOMP_NoFlags, Teleport);
}

bool AActor::SetActorRotation(const FRotator NewRotation, const ETeleportType Teleport)
{
	if (!RootComponent)
	{
		return false;
	}
	// A zero delta rotates in place, without a sweep.
	return RootComponent->MoveComponent(FVector::ZeroVector, NewRotation, false, nullptr, MOVECOMP_NoFlags, Teleport);
}

bool AActor::SetActorRotation(const FQuat& NewRotation, const ETeleportType Teleport)
{
	if (!RootComponent)
	{
		return false;
	}
	return RootComponent->MoveComponent(FVector::ZeroVector, NewRotation, false, nullptr, MOVECOMP_NoFlags, Teleport);
}

bool AActor::SetActorLocationAndRotation(const FVector NewLocation, const FRotator NewRotation, const bool bSweep,
										 FHitResult* OutSweepHitResult, const ETeleportType Teleport)
{
	if (!RootComponent)
	{
		return false;
	}
	const FVector Delta = NewLocation - GetActorLocation();
	return RootComponent->MoveComponent(Delta, NewRotation, bSweep, OutSweepHitResult, MOVECOMP_NoFlags, Teleport);
}

bool AActor::SetActorTransform(const FTransform& NewTransform, const bool bSweep, FHitResult* OutSweepHitResult,
							   const ETeleportType Teleport)
{
	if (!RootComponent)
	{
		return false;
	}
	// Returns true whenever there is a root, whatever the sweep hit.
	RootComponent->SetWorldTransform(NewTransform, bSweep, OutSweepHitResult, Teleport);
	return true;
}

void AActor::SetActorScale3D(const FVector NewScale3D)
{
	if (RootComponent)
	{
		RootComponent->SetWorldScale3D(NewScale3D);
	}
}

void AActor::AddActorWorldOffset(const FVector DeltaLocation, const bool bSweep, FHitResult* OutSweepHitResult,
								 const ETeleportType Teleport)
{
	if (RootComponent)
	{
		RootComponent->AddWorldOffset(DeltaLocation, bSweep, OutSweepHitResult, Teleport);
	}
}

bool AActor::AttachToActor(AActor* ParentActor, const FAttachmentTransformRules& AttachmentRules,
						   const FName SocketName)
{
	// Fails if the parent actor has no root to attach to.
	if (!ParentActor || !ParentActor->GetRootComponent())
	{
		return false;
	}
	return AttachToComponent(ParentActor->GetRootComponent(), AttachmentRules, SocketName);
}

bool AActor::AttachToComponent(USceneComponent* Parent, const FAttachmentTransformRules& AttachmentRules,
							   const FName SocketName)
{
	if (!RootComponent || !Parent)
	{
		return false;
	}
	// Only the root is attached; the result is whatever the component's attach returns.
	return RootComponent->AttachToComponent(Parent, AttachmentRules, SocketName);
}

void AActor::DetachFromActor(const FDetachmentTransformRules& DetachmentRules)
{
	if (RootComponent)
	{
		RootComponent->DetachFromComponent(DetachmentRules);
	}
}

AActor* AActor::GetAttachParentActor() const
{
	if (RootComponent && RootComponent->GetAttachParent())
	{
		// The owner of the component the root hangs from.
		return RootComponent->GetAttachParent()->GetOwner();
	}
	return nullptr;
}

void AActor::SetActorHiddenInGame(const bool bNewHidden)
{
	// Only stores the flag; nothing here touches the components.
	bHidden = bNewHidden;
}

void AActor::SetOwner(AActor* NewOwner)
{
	Owner = NewOwner;
}
