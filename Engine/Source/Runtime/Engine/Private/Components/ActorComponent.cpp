/*
 * Drives an actor component through its lifecycle: registration with a world, initialization,
 * play, ticking and destruction. The flags bRegistered, bHasBeenInitialized, bHasBegunPlay and
 * bIsBeingDestroyed keep each step from running twice. RegisterComponentWithWorld brings a late
 * component up to its owner's current state. DestroyComponent undoes the steps in reverse order,
 * ending play, uninitializing and unregistering, before it detaches from the owner and marks the
 * component as garbage.
 */
#include "Components/ActorComponent.h"

#include "Engine/World.h"
#include "EngineLogs.h"
#include "GameFramework/Actor.h"

UActorComponent::UActorComponent(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
	// The identity (and so the outer) is set before any constructor runs.
	OwnerPrivate = GetTypedOuter<AActor>();
	// Ticking is off by default, so a subclass that wants TickComponent called must set
	// bCanEverTick.
	PrimaryComponentTick.bCanEverTick = false;
	PrimaryComponentTick.bStartWithTickEnabled = true;
}

void UActorComponent::PostInitProperties()
{
	Super::PostInitProperties();
	if (OwnerPrivate)
	{
		// Properties are set by this point, so the component adds itself to its owner's list of
		// owned components.
		OwnerPrivate->AddOwnedComponent(this);
	}
}

UWorld* UActorComponent::GetWorld() const
{
	if (OwnerPrivate)
	{
		return OwnerPrivate->GetWorld();
	}
	UObject* const Outer = GetOuter();
	return Outer ? Outer->GetWorld() : nullptr;
}

void UActorComponent::RegisterComponent()
{
	AActor* const Owner = GetOwner();
	UWorld* const World = Owner ? Owner->GetWorld() : GetWorld();
	if (!World)
	{
		UE_LOG(LogActor, Error, TEXT("Cannot register component %s: it is not in a world."), *GetPathName());
		return;
	}
	RegisterComponentWithWorld(World);
}

void UActorComponent::RegisterComponentWithWorld(UWorld* InWorld)
{
	// Registering is a no-op when the component is already registered, is being destroyed, or has
	// no world.
	if (bRegistered || bIsBeingDestroyed || !InWorld)
	{
		return;
	}

	bRegistered = true;
	OnRegister();

	// A component registered after its owner has got going catches up with it.
	AActor* const Owner = GetOwner();
	if (Owner && Owner->IsActorInitialized() && bWantsInitializeComponent && !bHasBeenInitialized)
	{
		InitializeComponent();
	}
	if (Owner && (Owner->HasActorBegunPlay() || Owner->IsActorBeginningPlay()) && !bHasBegunPlay)
	{
		// Tick functions are registered before BeginPlay so the component ticks from the moment it
		// begins play.
		RegisterAllComponentTickFunctions(true);
		BeginPlay();
	}
}

void UActorComponent::UnregisterComponent()
{
	if (!bRegistered)
	{
		return;
	}
	RegisterAllComponentTickFunctions(false);
	OnUnregister();
	bRegistered = false;
}

void UActorComponent::OnRegister() {}

void UActorComponent::OnUnregister() {}

void UActorComponent::DestroyComponent(const bool bPromoteChildren)
{
	if (bIsBeingDestroyed)
	{
		return;
	}
	// The flag is set first so that a nested DestroyComponent call from a handler returns at once,
	// and so that RegisterComponentWithWorld refuses the component from here on.
	bIsBeingDestroyed = true;

	if (bHasBegunPlay)
	{
		EndPlay(EEndPlayReason::Destroyed);
	}
	if (bHasBeenInitialized)
	{
		UninitializeComponent();
	}
	UnregisterComponent();
	OnComponentDestroyed(/*bDestroyingHierarchy*/ false);

	if (AActor* const Owner = GetOwner())
	{
		Owner->RemoveOwnedComponent(this);
		if (UWorld* const World = Owner->GetWorld())
		{
			// Timers are cleared so that none of them fires on a component that is about to be
			// garbage.
			World->GetTimerManager().ClearAllTimersForObject(this);
			World->NotifyPendingGarbage();
		}
	}
	MarkAsGarbage();
}

void UActorComponent::OnComponentDestroyed(bool bDestroyingHierarchy) {}

void UActorComponent::InitializeComponent()
{
	// This asserts that initialization comes after registration and happens only once until
	// UninitializeComponent clears the flag.
	check(bRegistered);
	check(!bHasBeenInitialized);
	bHasBeenInitialized = true;
}

void UActorComponent::UninitializeComponent()
{
	bHasBeenInitialized = false;
}

void UActorComponent::BeginPlay()
{
	check(bRegistered);
	check(!bHasBegunPlay);
	bHasBegunPlay = true;
}

void UActorComponent::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	check(bHasBegunPlay);
	// Ticking stops at end play. It is registered again only on the late-registration path, before
	// BeginPlay runs.
	RegisterAllComponentTickFunctions(false);
	bHasBegunPlay = false;
}

void UActorComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
}

void UActorComponent::SetComponentTickEnabled(const bool bEnabled)
{
	PrimaryComponentTick.SetTickFunctionEnable(bEnabled);
}

bool UActorComponent::IsComponentTickEnabled() const
{
	return PrimaryComponentTick.IsTickFunctionEnabled();
}

void UActorComponent::RegisterAllComponentTickFunctions(const bool bRegister)
{
	if (bRegister)
	{
		// The target is set on every registration, before the tick function is registered.
		PrimaryComponentTick.Target = this;
		PrimaryComponentTick.RegisterTickFunction();
	}
	else
	{
		PrimaryComponentTick.UnRegisterTickFunction();
	}
}
