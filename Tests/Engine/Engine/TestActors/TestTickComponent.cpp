/*
 * Writes its initialisation, BeginPlay and each tick into the journal as
 * "<Owner>.<Component>.<Event>", using "?" when it has no owner. It runs a test hook after each
 * tick entry.
 */
#include "TestTickComponent.h"

#include "GameFramework/Actor.h"
#include "TestJournal.h"

UTestTickComponent::UTestTickComponent()
{
	PrimaryComponentTick.bCanEverTick = true;
	// Without this flag the engine does not call InitializeComponent, and that entry would never
	// appear.
	bWantsInitializeComponent = true;
}

void UTestTickComponent::Record(const TCHAR* Event) const
{
	const AActor* const Owner = GetOwner();
	FTestJournal::Get().Add(
		FString::Printf(TEXT("%s.%s.%s"), Owner ? *Owner->GetName() : TEXT("?"), *GetName(), Event));
}

void UTestTickComponent::InitializeComponent()
{
	Super::InitializeComponent();
	Record(TEXT("InitializeComponent"));
}

void UTestTickComponent::BeginPlay()
{
	Super::BeginPlay();
	Record(TEXT("BeginPlay"));
}

void UTestTickComponent::TickComponent(const float DeltaTime, const ELevelTick TickType,
									   FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	Record(TEXT("Tick"));
	if (OnTickHook)
	{
		OnTickHook(this);
	}
}
