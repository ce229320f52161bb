// AActor: an object placed or spawned in a world, with components, a tick, a life span and a place.
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectPtr.h"
#include "UObject/Object.h"
#include "Templates/Casts.h"
#include "Templates/SubclassOf.h"
#include "Engine/EngineBaseTypes.h"
#include "Engine/EngineTypes.h"
#include "Engine/TimerHandle.h"
#include "Components/SceneComponent.h"
#include "Actor.generated.h"

class APawn;
class ULevel;
class UInputComponent;
class UWorld;
class FTimerManager;

// An actor lives in a level of a world (the level is its outer). It is spawned by its world, begins play
// once the world has begun play, ticks every frame if it can, and is destroyed by Destroy: from then on it
// is gone from every lookup, and the world frees it at the end of the frame.
UCLASS(config = Engine, BlueprintType, Blueprintable)
class ENGINE_API AActor : public UObject
{
	GENERATED_BODY()

public:
	AActor();
	AActor(const FObjectInitializer& ObjectInitializer);

	// The actor's tick; set bCanEverTick in the constructor for Tick to run.
	FActorTickFunction PrimaryActorTick;

	// Seconds the actor lives after it begins play; 0 forever.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Actor)
	float InitialLifeSpan = 0.0f;

	// The component the actor's player input is bound to: a possessed pawn's, a player controller's own.
	UPROPERTY(DuplicateTransient)
	TObjectPtr<UInputComponent> InputComponent;

	// Play.
	// Runs BeginPlay (once) and starts the actor's and its components' ticks.
	void DispatchBeginPlay(bool bFromLevelStreaming = false);
	virtual void EndPlay(const EEndPlayReason::Type EndPlayReason);
	// Ends play (once) when the actor has begun it.
	void RouteEndPlay(const EEndPlayReason::Type EndPlayReason);
	bool HasActorBegunPlay() const { return ActorHasBegunPlay == EActorBeginPlayState::HasBegunPlay; }
	bool IsActorBeginningPlay() const { return ActorHasBegunPlay == EActorBeginPlayState::BeginningPlay; }
	// Its components are initialised (spawning has finished).
	bool IsActorInitialized() const { return bActorInitialized; }
	bool HasActorFinishedSpawning() const { return bHasFinishedSpawning; }

	// Ticking.
	virtual void Tick(float DeltaSeconds);
	virtual void TickActor(float DeltaTime, ELevelTick TickType, FActorTickFunction& ThisTickFunction);
	void SetActorTickEnabled(bool bEnabled);
	bool IsActorTickEnabled() const;
	bool CanEverTick() const { return PrimaryActorTick.bCanEverTick; }
	virtual void RegisterAllActorTickFunctions(bool bRegister, bool bDoComponents);

	// Spawning. A deferred spawn is finished here: components registered and initialised, BeginPlay run.
	void FinishSpawning(const FTransform& Transform, bool bIsDefaultTransform = false);
	virtual void PostActorCreated() {}
	virtual void OnConstruction(const FTransform& Transform) {}
	virtual void PreInitializeComponents() {}
	virtual void PostInitializeComponents();

	// Destruction. A second call is harmless; true when the actor is (being) destroyed.
	bool Destroy(bool bNetForce = false, bool bShouldModifyLevel = true);
	virtual void Destroyed();
	bool IsActorBeingDestroyed() const { return bActorIsBeingDestroyed; }
	// Destroys the actor after that many seconds (a timer of its world); 0 or less clears it.
	virtual void SetLifeSpan(float InLifespan);
	// Seconds left; 0 when no life span is set.
	virtual float GetLifeSpan() const;

	// Place.
	USceneComponent* GetRootComponent() const { return RootComponent; }
	bool SetRootComponent(USceneComponent* NewRootComponent);
	FVector GetActorLocation() const;
	FRotator GetActorRotation() const;
	FQuat GetActorQuat() const;
	FVector GetActorScale3D() const;
	FTransform GetActorTransform() const;
	FVector GetActorForwardVector() const;
	FVector GetActorRightVector() const;
	FVector GetActorUpVector() const;
	bool SetActorLocation(const FVector& NewLocation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
						  ETeleportType Teleport = ETeleportType::None);
	bool SetActorRotation(FRotator NewRotation, ETeleportType Teleport = ETeleportType::None);
	bool SetActorRotation(const FQuat& NewRotation, ETeleportType Teleport = ETeleportType::None);
	bool SetActorLocationAndRotation(FVector NewLocation, FRotator NewRotation, bool bSweep = false,
									 FHitResult* OutSweepHitResult = nullptr,
									 ETeleportType Teleport = ETeleportType::None);
	bool SetActorTransform(const FTransform& NewTransform, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
						   ETeleportType Teleport = ETeleportType::None);
	void SetActorScale3D(FVector NewScale3D);
	void AddActorWorldOffset(FVector DeltaLocation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
							 ETeleportType Teleport = ETeleportType::None);

	// Attachment of the root component.
	bool AttachToActor(AActor* ParentActor, const FAttachmentTransformRules& AttachmentRules,
					   FName SocketName = NAME_None);
	bool AttachToComponent(USceneComponent* Parent, const FAttachmentTransformRules& AttachmentRules,
						   FName SocketName = NAME_None);
	void DetachFromActor(const FDetachmentTransformRules& DetachmentRules);
	AActor* GetAttachParentActor() const;

	// Visibility.
	virtual void SetActorHiddenInGame(bool bNewHidden);
	bool IsHidden() const { return bHidden; }

	// World.
	virtual UWorld* GetWorld() const override;
	ULevel* GetLevel() const;
	FTimerManager& GetWorldTimerManager() const;

	// Components, in the order they were created.
	const TArray<UActorComponent*>& GetComponents() const { return OwnedComponents; }
	template<class T>
	void GetComponents(TArray<T*>& OutComponents) const
	{
		OutComponents.Reset();
		for (UActorComponent* Component : OwnedComponents)
		{
			if (T* Typed = Cast<T>(Component))
			{
				OutComponents.Add(Typed);
			}
		}
	}
	UActorComponent* FindComponentByClass(const TSubclassOf<UActorComponent> ComponentClass) const;
	template<class T>
	T* FindComponentByClass() const
	{
		return static_cast<T*>(FindComponentByClass(T::StaticClass()));
	}
	void AddOwnedComponent(UActorComponent* Component);
	void RemoveOwnedComponent(UActorComponent* Component);
	void RegisterAllComponents();
	void UnregisterAllComponents(bool bForReregister = false);
	void InitializeComponents();
	void UninitializeComponents();

	// Owner and instigator.
	AActor* GetOwner() const { return Owner; }
	virtual void SetOwner(AActor* NewOwner);
	APawn* GetInstigator() const { return Instigator; }
	template<class T>
	T* GetInstigator() const
	{
		return Cast<T>(GetInstigator());
	}
	void SetInstigator(APawn* InInstigator) { Instigator = InInstigator; }

protected:
	virtual void BeginPlay();
	// The life span's timer ran out.
	virtual void LifeSpanExpired();

	// The component that gives the actor its place; the other scene components hang below it.
	UPROPERTY(Category = "Utilities|Transformation")
	TObjectPtr<USceneComponent> RootComponent;

private:
	friend class UWorld;

	enum class EActorBeginPlayState : uint8
	{
		HasNotBegunPlay,
		BeginningPlay,
		HasBegunPlay,
	};

	void PostSpawnInitialize(const FTransform& SpawnTransform, AActor* InOwner, APawn* InInstigator,
							 bool bDeferConstruction);
	void PostActorConstruction();
	void MarkComponentsAsGarbage();

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Rendering, meta = (AllowPrivateAccess = "true"))
	bool bHidden = false;

	UPROPERTY(BlueprintReadOnly, Category = Actor, meta = (AllowPrivateAccess = "true"))
	TObjectPtr<AActor> Owner;

	UPROPERTY(BlueprintReadOnly, Category = Actor, meta = (AllowPrivateAccess = "true"))
	TObjectPtr<APawn> Instigator;

	TArray<UActorComponent*> OwnedComponents;
	FTimerHandle TimerHandle_LifeSpanExpired;
	// The root's transform before the spawn placed it, to place a deferred spawn again when it finishes.
	FTransform RootTemplateTransform;
	// The order in which the actor entered its world (assigned when its spawn finishes).
	uint64 SpawnOrder = 0;
	EActorBeginPlayState ActorHasBegunPlay = EActorBeginPlayState::HasNotBegunPlay;
	bool bActorInitialized = false;
	bool bActorIsBeingDestroyed = false;
	bool bHasFinishedSpawning = false;
	bool bHasRegisteredAllComponents = false;
};
