// FTestWorld: a world for a test, with (optionally) an engine, chosen actors or a level, frames stepped with
// a chosen frame time, and a record of what happened. Everything is torn down and freed when it goes.
#pragma once

#include "CoreMinimal.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "Support/TestEventLog.h"

class UEngine;

struct FTestWorldOptions
{
	// Creates GEngine (a UGameEngine) for the world's life; without it GEngine stays null.
	bool bCreateEngine = true;
	// Keeps log lines off stderr while the world lives (they are recorded either way).
	bool bQuietConsole = true;
};

class FTestWorld
{
public:
	static constexpr float DefaultDeltaTime = 1.0f / 60.0f;

	explicit FTestWorld(const FTestWorldOptions& Options = FTestWorldOptions());
	~FTestWorld();

	FTestWorld(const FTestWorld&) = delete;
	FTestWorld& operator=(const FTestWorld&) = delete;

	// Registers the reflected types of every library loaded so far; each FTestWorld calls it.
	static void RegisterLoadedTypes();

	UWorld* GetWorld() const { return World; }
	UEngine* GetEngine() const { return Engine; }
	FTestEventLog& GetEvents() { return EventLog; }
	const FTestEventLog& GetEvents() const { return EventLog; }

	// Opens a level ("/Game/Maps/Arena") into the world; false with the loader's message.
	bool OpenLevel(const FString& LevelName, FString* OutError = nullptr);

	// Spawns an actor at a place, optionally deferred (then finish it with FinishSpawning). Property values
	// are a JSON object ({"GameDuration": 10}) set, as on a placed actor, before the spawn finishes; a value
	// that does not fit spawns nothing (GetLastError says why).
	AActor* Spawn(UClass* Class, const FVector& Location = FVector::ZeroVector,
				  const FRotator& Rotation = FRotator::ZeroRotator, const FString& PropertiesJson = FString(),
				  FName Name = NAME_None, bool bDeferred = false);

	template<class T>
	T* Spawn(const FVector& Location = FVector::ZeroVector, const FRotator& Rotation = FRotator::ZeroRotator,
			 const FString& PropertiesJson = FString(), FName Name = NAME_None)
	{
		return Cast<T>(Spawn(T::StaticClass(), Location, Rotation, PropertiesJson, Name));
	}

	template<class T>
	T* SpawnDeferred(const FVector& Location = FVector::ZeroVector, UClass* Class = T::StaticClass())
	{
		return Cast<T>(Spawn(Class, Location, FRotator::ZeroRotator, FString(), NAME_None, /*bDeferred*/ true));
	}

	// Starts play.
	void BeginPlay();

	// Runs frames with a fixed frame time.
	void Step(int32 NumFrames = 1, float DeltaTime = DefaultDeltaTime);
	// Runs as many frames as Seconds of frame time take (rounded up).
	void RunFor(double Seconds, float DeltaTime = DefaultDeltaTime);
	// Runs frames until the condition holds (checked after each frame) or MaxSeconds of frames have run;
	// true when it held.
	bool RunUntil(TFunctionRef<bool()> Condition, double MaxSeconds, float DeltaTime = DefaultDeltaTime);

	double GetTimeSeconds() const { return World->GetTimeSeconds(); }
	const FString& GetLastError() const { return LastError; }

private:
	UEngine* Engine = nullptr;
	UEngine* PreviousEngine = nullptr;
	UWorld* World = nullptr;
	FTestEventLog EventLog;
	FString LastError;
	bool bRestoreConsoleEcho = false;
};
