/*
 * Links a controller and the pawn it drives in both directions. Possess screens its inputs and
 * hands off to OnPossess, which first releases the controller's current pawn and the pawn's
 * current controller, then has the pawn record its controller before the controller records the
 * pawn. UnPossess and PawnPendingDestroy both go through OnUnPossess, which clears the pawn's side
 * only while it still points back here. The controller joins its world's controller list after its
 * components initialize and leaves it on EndPlay.
 */
#include "GameFramework/Controller.h"

#include "Engine/World.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"

AController::AController(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
	PrimaryActorTick.bCanEverTick = true;
}

void AController::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	if (UWorld* const World = GetWorld())
	{
		World->AddController(this);
	}
}

void AController::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	if (UWorld* const World = GetWorld())
	{
		World->RemoveController(this);
	}
	// Removal from the world's list runs before the parent's EndPlay tears the actor down.
	Super::EndPlay(EndPlayReason);
}

// ----------------------------------------------------------------------------------------------
// Possession.

void AController::Possess(APawn* InPawn)
{
	// Nothing to take, or a controller on its way out.
	if (!InPawn || IsActorBeingDestroyed() || InPawn->IsActorBeingDestroyed())
	{
		return;
	}
	OnPossess(InPawn);
}

void AController::UnPossess()
{
	if (Pawn)
	{
		OnUnPossess();
	}
}

void AController::OnPossess(APawn* InPawn)
{
	if (Pawn && Pawn != InPawn)
	{
		UnPossess();
	}
	if (InPawn->Controller && InPawn->Controller != this)
	{
		InPawn->Controller->UnPossess();
	}
	InPawn->PossessedBy(this);
	SetPawn(InPawn);
	// The control rotation starts at the pawn's facing; the game mode's FinishRestartPlayer sets
	// it again right after Possess.
	SetControlRotation(InPawn->GetActorRotation());
}

void AController::OnUnPossess()
{
	APawn* const OldPawn = Pawn;
	if (OldPawn && OldPawn->Controller == this)
	{
		OldPawn->UnPossessed();
	}
	SetPawn(nullptr);
}

void AController::SetPawn(APawn* InPawn)
{
	Pawn = InPawn;
}

void AController::PawnPendingDestroy(APawn* InPawn)
{
	if (InPawn && InPawn == Pawn)
	{
		UnPossess();
	}
}

bool AController::IsPlayerController() const
{
	return IsA(APlayerController::StaticClass());
}

bool AController::IsLocalPlayerController() const
{
	return IsPlayerController() && IsLocalController();
}

// ----------------------------------------------------------------------------------------------
// View.

void AController::GetPlayerViewPoint(FVector& OutLocation, FRotator& OutRotation) const
{
	// With no pawn, the controller's own location is the view point; the rotation comes from the
	// control rotation either way.
	const AActor* const Viewer = Pawn ? static_cast<const AActor*>(Pawn.Get()) : this;
	OutLocation = Viewer->GetActorLocation();
	OutRotation = GetControlRotation();
}

AActor* AController::GetViewTarget() const
{
	return Pawn ? static_cast<AActor*>(Pawn.Get()) : const_cast<AController*>(this);
}
