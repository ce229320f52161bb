/*
 * Logs possession, loss of possession, BeginPlay and input set-up to the journal. It keeps the
 * controller seen at BeginPlay and the last input component it was given, so tests can check which
 * came first.
 */
#include "TestPossessionPawn.h"

#include "Components/InputComponent.h"
#include "GameFramework/Controller.h"
#include "TestJournal.h"

ATestPossessionPawn::ATestPossessionPawn()
{
	// A place to be spawned at.
	SetRootComponent(CreateDefaultSubobject<USceneComponent>(TEXT("Root")));
}

void ATestPossessionPawn::PossessedBy(AController* NewController)
{
	Super::PossessedBy(NewController);
	// The entry names the controller's class, not the controller object.
	FTestJournal::Get().Add(FString::Printf(TEXT("Pawn.PossessedBy(%s)"), *NewController->GetClass()->GetName()));
}

void ATestPossessionPawn::UnPossessed()
{
	Super::UnPossessed();
	FTestJournal::Get().Add(TEXT("Pawn.UnPossessed"));
}

void ATestPossessionPawn::BeginPlay()
{
	Super::BeginPlay();
	// A null here means no controller possessed the pawn when play began.
	ControllerAtBeginPlay = GetController();
	FTestJournal::Get().Add(TEXT("Pawn.BeginPlay"));
}

void ATestPossessionPawn::SetupPlayerInputComponent(UInputComponent* PlayerInputComponent)
{
	LastSetupComponent = PlayerInputComponent;
	FTestJournal::Get().Add(
		FString::Printf(TEXT("Pawn.SetupPlayerInputComponent(%s)"), *PlayerInputComponent->GetClass()->GetName()));
}
