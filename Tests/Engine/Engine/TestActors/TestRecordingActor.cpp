/*
 * Writes each stage of the actor's life into the shared journal as "<Name>.<Event>": component
 * initialisation, play, ticks, end of play and freeing. It captures some state at BeginPlay for
 * tests to check. It also carries a ticking component, so the journal interleaves actor and
 * component entries. Test hooks run after the BeginPlay and Tick entries are written.
 */
#include "TestRecordingActor.h"

#include "Engine/World.h"
#include "TestJournal.h"
#include "TestTickComponent.h"
#include "TestTransformComponent.h"

ATestRecordingActor::ATestRecordingActor()
{
	PrimaryActorTick.bCanEverTick = true;
	ChildComponent = CreateDefaultSubobject<UTestTransformComponent>(TEXT("Root"));
	SetRootComponent(ChildComponent);
	TickComponent = CreateDefaultSubobject<UTestTickComponent>(TEXT("Ticker"));
}

void ATestRecordingActor::Record(const TCHAR* Event) const
{
	FTestJournal::Get().Add(GetName() + TEXT(".") + Event);
}

void ATestRecordingActor::Ping()
{
	const UWorld* const World = GetWorld();
	// Without a world the time printed is -1.0000.
	FTestJournal::Get().Add(FString::Printf(TEXT("%s.Ping@%.4f"), *GetName(), World ? World->GetTimeSeconds() : -1.0));
}

void ATestRecordingActor::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	Record(TEXT("PostInitializeComponents"));
}

void ATestRecordingActor::BeginPlay()
{
	Super::BeginPlay();
	// Captured here, so tests can see whether a Count set at spawn was in place when play began.
	CountAtBeginPlay = Count;
	// Shows whether the tick component's InitializeComponent ran before the actor's BeginPlay.
	bComponentInitializedAtBeginPlay = TickComponent && TickComponent->HasBeenInitialized();
	Record(TEXT("BeginPlay"));
	if (OnBeginPlayHook)
	{
		OnBeginPlayHook(this);
	}
}

void ATestRecordingActor::Tick(const float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	Record(TEXT("Tick"));
	if (OnTickHook)
	{
		OnTickHook(this);
	}
}

void ATestRecordingActor::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	// Written before Super::EndPlay, so this entry comes ahead of any entries written during the
	// base class's end of play.
	Record(EndPlayReason == EEndPlayReason::Destroyed ? TEXT("EndPlay(Destroyed)") : TEXT("EndPlay(Other)"));
	Super::EndPlay(EndPlayReason);
}

void ATestRecordingActor::BeginDestroy()
{
	// Only actors that played are of interest; default objects go quietly.
	if (!HasAnyFlags(RF_ClassDefaultObject))
	{
		Record(TEXT("Freed"));
	}
	Super::BeginDestroy();
}
