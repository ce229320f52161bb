// UWorld: the actors of a game, their frame, their timers and their time.
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectPtr.h"
#include "UObject/Object.h"
#include "Templates/Casts.h"
#include "Templates/SubclassOf.h"
#include "Engine/EngineBaseTypes.h"
#include "Engine/EngineTypes.h"
#include "GameFramework/Actor.h"
#include "Physics/PhysScene.h"
#include "TimerManager.h"
#include "World.generated.h"

class AController;
class AGameModeBase;
class APawn;
class APlayerController;
class ULevel;
class ULineBatchComponent;
class ULocalPlayer;
class UPlayer;
class UPackage;

namespace EWorldType
{
enum Type
{
	None,
	// The world of a running game.
	Game,
	Editor,
	PIE,
	EditorPreview,
	GamePreview,
	GameRPC,
	Inactive,
};
} // namespace EWorldType

// How SpawnActor makes an actor.
struct FActorSpawnParameters
{
	// The actor's name in its level; None for a unique one. A name already in use refuses the spawn.
	FName Name;
	// An actor of the same class whose property values the new one starts from.
	AActor* Template = nullptr;
	AActor* Owner = nullptr;
	APawn* Instigator = nullptr;
	// The level to spawn in (the world's current level when null).
	ULevel* OverrideLevel = nullptr;
	ESpawnActorCollisionHandlingMethod SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::Undefined;
	// Leaves the actor constructed and placed but not finished: FinishSpawning registers and initialises its
	// components and begins its play.
	uint8 bDeferConstruction : 1 = false;
	uint8 bNoFail : 1 = false;
	EObjectFlags ObjectFlags = RF_Transactional;
};

// The player controllers of a world, in the order they joined it.
class ENGINE_API FConstPlayerControllerIterator
{
public:
	explicit FConstPlayerControllerIterator(const TArray<TWeakObjectPtr<APlayerController>>& InControllers)
		: Controllers(InControllers)
	{
	}

	explicit operator bool() const { return Controllers.IsValidIndex(Index); }
	FConstPlayerControllerIterator& operator++()
	{
		++Index;
		return *this;
	}
	const TWeakObjectPtr<APlayerController>& operator*() const { return Controllers[Index]; }
	const TWeakObjectPtr<APlayerController>* operator->() const { return &Controllers[Index]; }

private:
	const TArray<TWeakObjectPtr<APlayerController>>& Controllers;
	int32 Index = 0;
};

DECLARE_MULTICAST_DELEGATE_OneParam(FOnWorldPauseChanged, bool /*bPaused*/);

// One frame of a world (Tick) runs, in this order: (1) input, where each player controller turns input into
// its bound handlers; (2) actor ticks, in the order the actors entered the world (placed actors first), each
// actor's ticking components right after it; (3) the timers; (4) the actors destroyed during the frame, long
// gone from every lookup, are freed. An actor spawned during a frame ticks from the next frame on. A paused
// world skips (2) (but for what ticks even when paused) and (3), and its game time stands still.
UCLASS(config = Engine)
class ENGINE_API UWorld : public UObject
{
	GENERATED_BODY()

public:
	UWorld();

	// The level the world's actors live in.
	UPROPERTY(Transient)
	TObjectPtr<ULevel> PersistentLevel;

	// The debug lines (DrawDebugLine): those of the current frame, the persistent and timed ones, and those
	// drawn in front of everything. Each frame advances them when it begins: the lines of the last frame go.
	UPROPERTY(Transient)
	TObjectPtr<ULineBatchComponent> LineBatcher;
	UPROPERTY(Transient)
	TObjectPtr<ULineBatchComponent> PersistentLineBatcher;
	UPROPERTY(Transient)
	TObjectPtr<ULineBatchComponent> ForegroundLineBatcher;

	EWorldType::Type WorldType = EWorldType::None;

	// Creates a world, with its persistent level, in a package of its own ("/Temp/Untitled_<n>" when none is
	// given). With bInformEngineOfWorld the engine (if any) takes it as its game world.
	static UWorld* CreateWorld(const EWorldType::Type InWorldType, bool bInformEngineOfWorld,
							   FName WorldName = NAME_None, UPackage* InWorldPackage = nullptr, bool bAddToRoot = true);

	// Ends play (EEndPlayReason::Quit), then marks the world, its level, its actors and everything else it owns
	// for destruction and frees them.
	void DestroyWorld(bool bInformEngineOfWorld, UWorld* NewWorld = nullptr);

	// Starts play: every actor placed so far begins play, in the order they were placed.
	void BeginPlay();
	bool HasBegunPlay() const { return bBegunPlay; }
	bool IsTearingDown() const { return bIsTearingDown; }

	// Runs one frame.
	void Tick(ELevelTick TickType, float DeltaSeconds);

	// Spawning. The actor is constructed, its root placed at the location and rotation, its components
	// registered and initialised and, once the world has begun play, its BeginPlay run, all inside the call.
	// No class, an abstract class or a class that is not an actor class spawns nothing (an Error log line).
	AActor* SpawnActor(UClass* Class, FVector const* Location = nullptr, FRotator const* Rotation = nullptr,
					   const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters());
	AActor* SpawnActor(UClass* Class, FTransform const* Transform,
					   const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters());

	template<class T>
	T* SpawnActor(const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters())
	{
		return CastChecked<T>(SpawnActor(T::StaticClass(), nullptr, nullptr, SpawnParameters),
							  ECastCheckedType::NullAllowed);
	}

	template<class T>
	T* SpawnActor(FVector const& Location, FRotator const& Rotation,
				  const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters())
	{
		return CastChecked<T>(SpawnActor(T::StaticClass(), &Location, &Rotation, SpawnParameters),
							  ECastCheckedType::NullAllowed);
	}

	template<class T>
	T* SpawnActor(UClass* Class, const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters())
	{
		return CastChecked<T>(SpawnActor(Class, nullptr, nullptr, SpawnParameters), ECastCheckedType::NullAllowed);
	}

	template<class T>
	T* SpawnActor(UClass* Class, FVector const& Location, FRotator const& Rotation,
				  const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters())
	{
		return CastChecked<T>(SpawnActor(Class, &Location, &Rotation, SpawnParameters), ECastCheckedType::NullAllowed);
	}

	template<class T>
	T* SpawnActor(UClass* Class, FTransform const& Transform,
				  const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters())
	{
		return CastChecked<T>(SpawnActor(Class, &Transform, SpawnParameters), ECastCheckedType::NullAllowed);
	}

	// Spawns an actor that is constructed and placed but not finished: its components are neither registered
	// nor initialised, it has not begun play, does not tick and no lookup finds it until FinishSpawning.
	template<class T>
	T* SpawnActorDeferred(
		UClass* Class, FTransform const& Transform, AActor* Owner = nullptr, APawn* Instigator = nullptr,
		ESpawnActorCollisionHandlingMethod CollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::Undefined)
	{
		FActorSpawnParameters Params;
		Params.Owner = Owner;
		Params.Instigator = Instigator;
		Params.SpawnCollisionHandlingOverride = CollisionHandlingOverride;
		Params.bDeferConstruction = true;
		return CastChecked<T>(SpawnActor(Class, &Transform, Params), ECastCheckedType::NullAllowed);
	}

	// Destroys an actor (see AActor::Destroy).
	bool DestroyActor(AActor* Actor, bool bNetForce = false, bool bShouldModifyLevel = true);

	// The live actors whose class is Class or derives from it, in the order they entered the world. The cost
	// follows the number of such actors, not the number of actors in the world.
	void GetActorsOfClass(const UClass* Class, TArray<AActor*>& OutActors) const;
	// The live actors of the world that have finished spawning.
	int32 GetActorCount() const;

	FTimerManager& GetTimerManager() const { return *TimerManager; }

	// The collision scene of the world's primitive components (their overlaps).
	FPhysScene* GetPhysicsScene() const { return PhysicsScene.Get(); }

	// Game time: the sum of the frame times of the frames the world was not paused in.
	double GetTimeSeconds() const { return TimeSeconds; }
	// The sum of every frame time, paused or not.
	double GetUnpausedTimeSeconds() const { return UnpausedTimeSeconds; }
	double GetRealTimeSeconds() const { return RealTimeSeconds; }
	// The time of the current (or last) frame.
	float GetDeltaSeconds() const { return DeltaTimeSeconds; }
	uint64 GetFrameNumber() const { return FrameNumber; }

	// Pause. A pause set during a frame takes effect from the next frame.
	bool IsPaused() const { return bGamePaused; }
	// Pauses or resumes the game; true when the state changed.
	bool SetGamePaused(bool bPaused);
	// Broadcast with the new state whenever it changes.
	FOnWorldPauseChanged& OnPauseChanged() { return PauseChangedEvent; }

	// Player controllers: they join when they are initialised and leave when they end play.
	void AddController(AController* Controller);
	void RemoveController(AController* Controller);
	FConstPlayerControllerIterator GetPlayerControllerIterator() const;
	int32 GetNumPlayerControllers() const { return PlayerControllerList.Num(); }
	APlayerController* GetFirstPlayerController() const;

	// The game mode class the opened level names (null when it names none).
	TSubclassOf<AGameModeBase> GetDefaultGameMode() const { return DefaultGameMode; }
	void SetDefaultGameMode(TSubclassOf<AGameModeBase> InGameMode) { DefaultGameMode = InGameMode; }

	// Play with a game mode. With a default game mode class, BeginPlay first spawns the game mode and logs
	// local player 0 in (its controller, and its pawn possessed), then the placed actors begin play.
	AGameModeBase* GetAuthGameMode() const { return AuthorityGameMode; }
	template<class T>
	T* GetAuthGameMode() const
	{
		return Cast<T>(AuthorityGameMode.Get());
	}
	// Spawns the game mode of the default game mode class; false when there is none or it cannot be spawned.
	bool SetGameMode();
	// Logs a player in through the game mode: it gets a player controller (null, with a message, when the game
	// mode refuses), and the game mode starts it.
	APlayerController* SpawnPlayActor(UPlayer* NewPlayer, FString& Error);
	// The local player of the first player controller that has one, or null.
	ULocalPlayer* GetFirstLocalPlayerFromController() const;

	ULevel* GetCurrentLevel() const { return PersistentLevel; }
	virtual UWorld* GetWorld() const override { return const_cast<UWorld*>(this); }

	// Something was marked for destruction: the end of the frame frees it.
	void NotifyPendingGarbage() { bHasPendingGarbage = true; }

private:
	friend class AActor;

	// Frame steps.
	void TickPlayerInput(float DeltaSeconds, bool bPaused);
	void TickLineBatchers(float DeltaSeconds);
	void CreateLineBatchers();
	// The game mode and local player 0, before the placed actors begin play.
	void StartPlayersForPlay();
	void TickActors(ELevelTick TickType, float DeltaSeconds, bool bPaused, int32 NumActorsToTick);
	void FreeDestroyedActors();

	// An actor whose spawn finished enters the world's lookups and tick order.
	void AddActorToWorld(AActor* Actor);
	const TArray<UClass*>& GetClassesMatching(const UClass* Class) const;

	TUniquePtr<FTimerManager> TimerManager;
	TUniquePtr<FPhysScene> PhysicsScene;
	// Actors that entered the world, in that order (destroyed ones until the end of the frame).
	TArray<AActor*> Actors;
	// The same actors by exact class, each list in the order they entered.
	TMap<UClass*, TArray<AActor*>> ActorsByClass;
	// For each class asked about, the classes of ActorsByClass that are it or derive from it.
	mutable TMap<const UClass*, TArray<UClass*>> MatchingClassesCache;
	TArray<TWeakObjectPtr<APlayerController>> PlayerControllerList;
	TArray<TWeakObjectPtr<AController>> ControllerList;
	TArray<UActorComponent*> ComponentTickScratch;
	TArray<TWeakObjectPtr<APlayerController>> PlayerControllerTickScratch;
	// Actors of the lists above destroyed during this frame, taken out of them at its end.
	TArray<AActor*> DestroyedActors;
	TSubclassOf<AGameModeBase> DefaultGameMode;
	UPROPERTY(Transient)
	TObjectPtr<AGameModeBase> AuthorityGameMode;
	FOnWorldPauseChanged PauseChangedEvent;
	uint64 NextSpawnOrder = 1;
	uint64 FrameNumber = 0;
	double TimeSeconds = 0.0;
	double UnpausedTimeSeconds = 0.0;
	double RealTimeSeconds = 0.0;
	float DeltaTimeSeconds = 0.0f;
	bool bBegunPlay = false;
	bool bGamePaused = false;
	bool bIsTearingDown = false;
	bool bInTick = false;
	bool bHasPendingGarbage = false;
};
