/*
 * Sets up and tears down a test world. The constructor registers loaded types, may silence console
 * echo, swaps GEngine for a fresh transient UGameEngine (or null), creates a game world and
 * attaches the event log; the destructor undoes these steps in reverse. Spawn checks optional JSON
 * values first, spawns deferred, applies the values, then finishes the spawn unless asked not to.
 * Step, RunFor and RunUntil tick with a fixed frame time.
 */
#include "Support/TestWorld.h"

#include "Content/ContentAssetContext.h"
#include "Content/ContentLoader.h"
#include "Content/ContentPropertyValues.h"
#include "CoreGlobals.h"
#include "Engine/GameEngine.h"
#include "EngineGlobals.h"
#include "Misc/OutputDeviceRedirector.h"
#include "Serialization/JsonReader.h"
#include "Serialization/JsonSerializer.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

void FTestWorld::RegisterLoadedTypes()
{
	ProcessNewlyLoadedUObjects();
}

FTestWorld::FTestWorld(const FTestWorldOptions& Options)
{
	RegisterLoadedTypes();

	// Echo is switched off only when it was on, so the destructor turns back on only what this
	// changed.
	if (Options.bQuietConsole && GLog->IsConsoleEchoEnabled())
	{
		GLog->SetConsoleEcho(false);
		bRestoreConsoleEcho = true;
	}

	PreviousEngine = GEngine;
	if (Options.bCreateEngine)
	{
		Engine = NewObject<UGameEngine>(GetTransientPackage(), UGameEngine::StaticClass(), NAME_None, RF_Transient);
		GEngine = Engine;
	}
	else
	{
		GEngine = nullptr;
	}

	World = UWorld::CreateWorld(EWorldType::Game, /*bInformEngineOfWorld*/ Options.bCreateEngine);
	EventLog.Attach(Engine, World);
}

FTestWorld::~FTestWorld()
{
	EventLog.Detach();
	// The engine is informed only when this object created one, matching CreateWorld.
	World->DestroyWorld(/*bInformEngineOfWorld*/ Engine != nullptr);
	World = nullptr;
	if (Engine)
	{
		// Marking and collecting frees the engine before the previous GEngine is put back.
		Engine->MarkAsGarbage();
		CollectGarbage();
		Engine = nullptr;
	}
	GEngine = PreviousEngine;
	if (bRestoreConsoleEcho)
	{
		GLog->SetConsoleEcho(true);
	}
}

bool FTestWorld::OpenLevel(const FString& LevelName, FString* OutError)
{
	LastError.Reset();
	const bool bOpened = FContentLoader::OpenLevel(World, LevelName, LastError);
	if (OutError)
	{
		*OutError = LastError;
	}
	return bOpened;
}

AActor* FTestWorld::Spawn(UClass* Class, const FVector& Location, const FRotator& Rotation,
						  const FString& PropertiesJson, const FName Name, const bool bDeferred)
{
	LastError.Reset();

	FContentPropertyValues Values;
	if (!PropertiesJson.IsEmpty())
	{
		const TSharedRef<TJsonReader<>> Reader = TJsonReaderFactory<>::Create(PropertiesJson);
		TSharedPtr<FJsonObject> Object;
		if (!FJsonSerializer::Deserialize(Reader, Object) || !Object.IsValid())
		{
			LastError = Reader->GetErrorMessage();
			return nullptr;
		}
		FContentAssetContext Context(TEXT("/Game/Test"), TEXT("(test properties)"), nullptr, Object);
		// Class is checked only when JSON is given; a null class without JSON reaches SpawnActor
		// instead.
		if (!Class || !Values.Read(Context, Class, *Object, TEXT("spawned actor"), EContentPropertyTarget::Instance))
		{
			LastError = Class ? Context.GetError() : FString(TEXT("no class"));
			return nullptr;
		}
	}

	FActorSpawnParameters Params;
	Params.Name = Name;
	// Always deferred, so the values land before construction finishes, as on a placed actor.
	Params.bDeferConstruction = true;
	const FTransform Transform(Rotation, Location);
	AActor* const Actor = World->SpawnActor(Class, &Transform, Params);
	if (!Actor)
	{
		LastError = TEXT("SpawnActor refused the class (see the log)");
		return nullptr;
	}
	Values.ApplyTo(Actor);
	if (!bDeferred)
	{
		Actor->FinishSpawning(Transform);
	}
	return Actor;
}

void FTestWorld::BeginPlay()
{
	World->BeginPlay();
}

void FTestWorld::Step(const int32 NumFrames, const float DeltaTime)
{
	for (int32 Frame = 0; Frame < NumFrames; ++Frame)
	{
		World->Tick(LEVELTICK_All, DeltaTime);
	}
}

void FTestWorld::RunFor(const double Seconds, const float DeltaTime)
{
	// The 1e-9 keeps a quotient just above a whole number from adding a frame; zero or negative
	// Seconds runs none.
	Step((int32)FMath::CeilToInt(Seconds / (double)DeltaTime - 1e-9), DeltaTime);
}

bool FTestWorld::RunUntil(TFunctionRef<bool()> Condition, const double MaxSeconds, const float DeltaTime)
{
	const int32 MaxFrames = (int32)FMath::CeilToInt(MaxSeconds / (double)DeltaTime - 1e-9);
	for (int32 Frame = 0; Frame < MaxFrames; ++Frame)
	{
		World->Tick(LEVELTICK_All, DeltaTime);
		// Checked only after a tick, so at least one frame runs even if the condition already
		// held.
		if (Condition())
		{
			return true;
		}
	}
	return false;
}
