// UActorComponent: a part of an actor that can tick, initialise and play with it.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Templates/Casts.h"
#include "Engine/EngineBaseTypes.h"
#include "Engine/EngineTypes.h"
#include "ActorComponent.generated.h"

class AActor;
class UWorld;

// A component lives inside its actor (the actor is its outer). It is registered with the actor's world when
// the actor is spawned (or by RegisterComponent later); registered components are initialised, begin play
// and tick with their actor, right after it.
UCLASS(DefaultToInstanced, BlueprintType, Abstract, config = Engine)
class ENGINE_API UActorComponent : public UObject
{
	GENERATED_BODY()

public:
	UActorComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// The component's tick; set bCanEverTick in the constructor for TickComponent to run.
	FActorComponentTickFunction PrimaryComponentTick;

	// InitializeComponent runs (once the actor is spawned, before its BeginPlay) only when this is set.
	uint8 bWantsInitializeComponent : 1 = false;

	// The actor this component belongs to.
	AActor* GetOwner() const { return OwnerPrivate; }
	template<class T>
	T* GetOwner() const
	{
		return Cast<T>(GetOwner());
	}

	virtual UWorld* GetWorld() const override;

	// Registration with the owner's world.
	void RegisterComponent();
	void RegisterComponentWithWorld(UWorld* InWorld);
	void UnregisterComponent();
	bool IsRegistered() const { return bRegistered; }

	// Ends play, unregisters the component, takes it from its owner and marks it for destruction.
	virtual void DestroyComponent(bool bPromoteChildren = false);
	bool IsBeingDestroyed() const { return bIsBeingDestroyed; }

	// Life with the owner.
	virtual void InitializeComponent();
	virtual void UninitializeComponent();
	virtual void BeginPlay();
	virtual void EndPlay(const EEndPlayReason::Type EndPlayReason);
	bool HasBeenInitialized() const { return bHasBeenInitialized; }
	bool HasBegunPlay() const { return bHasBegunPlay; }

	virtual void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction);

	void SetComponentTickEnabled(bool bEnabled);
	bool IsComponentTickEnabled() const;
	// Registers (or unregisters) the component's tick with the world.
	void RegisterAllComponentTickFunctions(bool bRegister);

	virtual void PostInitProperties() override;

protected:
	virtual void OnRegister();
	virtual void OnUnregister();
	virtual void OnComponentDestroyed(bool bDestroyingHierarchy);

private:
	AActor* OwnerPrivate = nullptr;
	uint8 bRegistered : 1 = false;
	uint8 bHasBeenInitialized : 1 = false;
	uint8 bHasBegunPlay : 1 = false;
	uint8 bIsBeingDestroyed : 1 = false;
};
