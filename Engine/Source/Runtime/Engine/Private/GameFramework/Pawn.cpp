/*
 * Holds the pawn's side of possession and its player input component. PossessedBy and UnPossessed
 * set and clear Controller, and UnPossessed also destroys the input component. PawnClientRestart
 * creates, sets up and registers that component only when none exists. On destruction the pawn
 * asks its controller to release it before clearing its own link.
 */
#include "GameFramework/Pawn.h"

#include "Components/InputComponent.h"
#include "GameFramework/Controller.h"
#include "GameFramework/InputSettings.h"
#include "GameFramework/PlayerController.h"
#include "UObject/UObjectGlobals.h"

APawn::APawn(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
	PrimaryActorTick.bCanEverTick = true;
}

void APawn::PossessedBy(AController* NewController)
{
	Controller = NewController;
}

void APawn::UnPossessed()
{
	Controller = nullptr;
	DestroyPlayerInputComponent();
}

void APawn::Restart() {}

void APawn::PawnClientRestart()
{
	Restart();
	if (!InputComponent)
	{
		// The component class comes from UInputSettings and falls back to UInputComponent when no
		// valid class is configured.
		InputComponent = CreatePlayerInputComponent();
		if (InputComponent)
		{
			SetupPlayerInputComponent(InputComponent);
			InputComponent->RegisterComponent();
		}
	}
}

bool APawn::IsLocallyControlled() const
{
	return Controller && Controller->IsLocalController();
}

bool APawn::IsPlayerControlled() const
{
	return Controller && Controller->IsPlayerController();
}

void APawn::DetachFromControllerPendingDestroy()
{
	if (Controller && Controller->GetPawn() == this)
	{
		// Only a controller still holding this pawn is told; its UnPossess leads back here into
		// UnPossessed.
		Controller->PawnPendingDestroy(this);
	}
	Controller = nullptr;
}

void APawn::Destroyed()
{
	DetachFromControllerPendingDestroy();
	Super::Destroyed();
}

UInputComponent* APawn::CreatePlayerInputComponent()
{
	UClass* const ComponentClass = UInputSettings::GetDefaultInputComponentClass();
	return NewObject<UInputComponent>(this, ComponentClass, TEXT("PawnInputComponent0"));
}

void APawn::DestroyPlayerInputComponent()
{
	if (InputComponent)
	{
		InputComponent->DestroyComponent();
		InputComponent = nullptr;
	}
}
