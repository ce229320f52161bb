/*
 * Adds a player, keyboard-style input and a view target to the controller. SetPlayer links both
 * sides and builds the input objects. Each input tick stacks the pawn's and the controller's input
 * components and passes them to PlayerInput. Possession points the view at the new pawn when
 * bAutoManageActiveCameraTarget is set, and unpossession points it back at the controller. A view
 * target change either applies at once or starts a timed blend. Tick counts BlendTimeToGo down and
 * promotes PendingViewTarget when it ends, and GetPlayerViewInfo mixes the outgoing and incoming
 * views in the meantime.
 */
#include "GameFramework/PlayerController.h"

#include "Camera/CameraComponent.h"
#include "Components/InputComponent.h"
#include "Engine/LocalPlayer.h"
#include "Engine/Player.h"
#include "GameFramework/InputSettings.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerInput.h"
#include "UObject/UObjectGlobals.h"

APlayerController::APlayerController(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
	// The view target's blend runs on while the game is paused.
	PrimaryActorTick.bTickEvenWhenPaused = true;
	bAutoManageActiveCameraTarget = true;
}

// ----------------------------------------------------------------------------------------------
// Player and input.

ULocalPlayer* APlayerController::GetLocalPlayer() const
{
	return Cast<ULocalPlayer>(Player.Get());
}

void APlayerController::SetPlayer(UPlayer* InPlayer)
{
	// A null player fails the check; the link runs both ways so the player can reach this
	// controller.
	check(InPlayer);
	Player = InPlayer;
	InPlayer->PlayerController = this;
	InitInputSystem();
}

void APlayerController::InitInputSystem()
{
	if (!PlayerInput)
	{
		// Created only when missing, so a later SetPlayer keeps the existing PlayerInput and its
		// key states.
		PlayerInput = NewObject<UPlayerInput>(this, UInputSettings::GetDefaultPlayerInputClass().Get());
	}
	SetupInputComponent();
}

void APlayerController::SetupInputComponent()
{
	if (!InputComponent)
	{
		InputComponent = NewObject<UInputComponent>(this, UInputSettings::GetDefaultInputComponentClass().Get(),
													TEXT("PC_InputComponent0"));
		InputComponent->RegisterComponent();
	}
}

bool APlayerController::InputKey(const FKey& Key, const EInputEvent EventType, const float AmountDepressed,
								 const bool bGamepad)
{
	// Without PlayerInput the key is reported as not handled.
	return PlayerInput && PlayerInput->InputKey(Key, EventType, AmountDepressed, bGamepad);
}

bool APlayerController::IsInputKeyDown(const FKey& Key) const
{
	return PlayerInput && PlayerInput->IsPressed(Key);
}

bool APlayerController::WasInputKeyJustPressed(const FKey& Key) const
{
	return PlayerInput && PlayerInput->WasJustPressed(Key);
}

bool APlayerController::WasInputKeyJustReleased(const FKey& Key) const
{
	return PlayerInput && PlayerInput->WasJustReleased(Key);
}

void APlayerController::TickPlayerInput(const float DeltaSeconds, const bool bGamePaused)
{
	// A controller without a player (spawned on its own) has no input to process.
	if (PlayerInput)
	{
		ProcessPlayerInput(DeltaSeconds, bGamePaused);
	}
}

void APlayerController::ProcessPlayerInput(const float DeltaTime, const bool bGamePaused)
{
	TArray<UInputComponent*> InputStack;
	BuildInputStack(InputStack);
	PlayerInput->ProcessInputStack(InputStack, DeltaTime, bGamePaused);
}

void APlayerController::BuildInputStack(TArray<UInputComponent*>& InputStack)
{
	// The pawn first: the controller's own component, pushed last, is processed before it.
	APawn* const ControlledPawn = GetPawn();
	// A pawn being destroyed is left off the stack so its bindings get no input.
	if (ControlledPawn && ControlledPawn->InputComponent && !ControlledPawn->IsActorBeingDestroyed())
	{
		InputStack.Add(ControlledPawn->InputComponent);
	}
	if (InputComponent)
	{
		InputStack.Add(InputComponent);
	}
}

// ----------------------------------------------------------------------------------------------
// Possession.

void APlayerController::OnPossess(APawn* InPawn)
{
	Super::OnPossess(InPawn);
	// PossessedBy may have handed the pawn on or destroyed it.
	if (GetPawn() != InPawn || InPawn->IsActorBeingDestroyed())
	{
		return;
	}
	AutoManageActiveCameraTarget(InPawn);
	// Only a local controller runs PawnClientRestart, which builds the pawn's input component.
	if (IsLocalController())
	{
		InPawn->PawnClientRestart();
	}
}

void APlayerController::OnUnPossess()
{
	// The pawn is read before the parent clears it, so the view can be moved off that pawn
	// afterwards.
	APawn* const OldPawn = GetPawn();
	Super::OnUnPossess();
	if (OldPawn && ResolveViewTarget(ViewTarget) == OldPawn)
	{
		SetViewTarget(this);
	}
}

// ----------------------------------------------------------------------------------------------
// View target.

void APlayerController::AutoManageActiveCameraTarget(AActor* SuggestedTarget)
{
	if (bAutoManageActiveCameraTarget)
	{
		SetViewTarget(SuggestedTarget);
	}
}

void APlayerController::SetViewTargetWithBlend(AActor* NewViewTarget, const float BlendTime,
											   const EViewTargetBlendFunction BlendFunc, const float BlendExp,
											   const bool bLockOutgoing)
{
	FViewTargetTransitionParams TransitionParams;
	TransitionParams.BlendTime = BlendTime;
	TransitionParams.BlendFunction = BlendFunc;
	TransitionParams.BlendExp = BlendExp;
	TransitionParams.bLockOutgoing = bLockOutgoing;
	SetViewTarget(NewViewTarget, TransitionParams);
}

void APlayerController::SetViewTarget(AActor* NewViewTarget, FViewTargetTransitionParams TransitionParams)
{
	// A null target means the controller itself.
	AActor* const Target = NewViewTarget ? NewViewTarget : this;
	// A blend time of zero or less, or a pre-blended function, switches at once and cancels any
	// blend in progress.
	if (TransitionParams.BlendTime <= 0.0f || TransitionParams.BlendFunction == VTBlend_PreBlended)
	{
		ViewTarget = Target;
		PendingViewTarget.Reset();
		BlendTimeToGo = 0.0f;
		return;
	}
	// Asking for the target already shown, with no blend running, changes nothing.
	if (!IsBlendingViewTarget() && ResolveViewTarget(ViewTarget) == Target)
	{
		return;
	}
	// A new blend starts from the view the player has now; one that interrupts a blend starts from that
	// blend's view as it stands, frozen.
	const bool bWasBlending = IsBlendingViewTarget();
	GetPlayerViewInfo(OutgoingView);
	PendingViewTarget = Target;
	BlendParams = TransitionParams;
	// Example: a 2 s blend to A, interrupted after 1 s by a blend to B, captures the half-mixed
	// view in OutgoingView and holds it fixed while B blends in.
	BlendParams.bLockOutgoing = TransitionParams.bLockOutgoing || bWasBlending;
	BlendTimeToGo = TransitionParams.BlendTime;
}

AActor* APlayerController::GetViewTarget() const
{
	AActor* const Target = ResolveViewTarget(ViewTarget);
	// A view target that is gone or being destroyed falls back to the controller itself.
	return Target ? Target : const_cast<APlayerController*>(this);
}

bool APlayerController::IsBlendingViewTarget() const
{
	// A pending target that has gone away ends the blend for view purposes, even before Tick
	// clears the state.
	return BlendTimeToGo > 0.0f && ResolveViewTarget(PendingViewTarget) != nullptr;
}

void APlayerController::GetPlayerViewInfo(FMinimalViewInfo& OutViewInfo) const
{
	CalcViewOf(GetViewTarget(), OutViewInfo);
	if (!IsBlendingViewTarget())
	{
		return;
	}
	if (BlendParams.bLockOutgoing)
	{
		// With the outgoing view locked, the snapshot taken when the blend began replaces the live
		// view of the old target.
		OutViewInfo = OutgoingView;
	}
	FMinimalViewInfo Incoming;
	CalcViewOf(ResolveViewTarget(PendingViewTarget), Incoming);
	// TimePct runs from 0 at the start to 1 at the end: BlendTime 2 with 0.5 left gives 1 - 0.5 /
	// 2 = 0.75, which GetBlendAlpha shapes by the blend function before mixing.
	const float TimePct = 1.0f - BlendTimeToGo / BlendParams.BlendTime;
	OutViewInfo.BlendViewInfo(Incoming, BlendParams.GetBlendAlpha(TimePct));
}

void APlayerController::GetPlayerViewPoint(FVector& OutLocation, FRotator& OutRotation) const
{
	FMinimalViewInfo ViewInfo;
	GetPlayerViewInfo(ViewInfo);
	OutLocation = ViewInfo.Location;
	OutRotation = ViewInfo.Rotation;
}

void APlayerController::Tick(const float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	if (BlendTimeToGo <= 0.0f)
	{
		return;
	}
	// Example: 0.3 s left and a 0.5 s frame leave -0.2, which ends the blend on this tick.
	BlendTimeToGo -= DeltaSeconds;
	if (BlendTimeToGo <= 0.0f || !ResolveViewTarget(PendingViewTarget))
	{
		// The blend has ended (or its target is gone): the new target is the view target from now on.
		if (AActor* const Target = ResolveViewTarget(PendingViewTarget))
		{
			ViewTarget = Target;
		}
		// If the pending target is gone, ViewTarget stays as it was; either way the blend state is
		// cleared.
		PendingViewTarget.Reset();
		BlendTimeToGo = 0.0f;
	}
}

void APlayerController::CalcViewOf(const AActor* Target, FMinimalViewInfo& OutViewInfo)
{
	// Reset first, so a null target yields a default view.
	OutViewInfo = FMinimalViewInfo();
	if (!Target)
	{
		return;
	}
	// The first camera component found on the target supplies the view; otherwise the actor's
	// location and rotation are used.
	if (UCameraComponent* const Camera = Target->FindComponentByClass<UCameraComponent>())
	{
		Camera->GetCameraView(0.0f, OutViewInfo);
		return;
	}
	OutViewInfo.Location = Target->GetActorLocation();
	OutViewInfo.Rotation = Target->GetActorRotation();
}

AActor* APlayerController::ResolveViewTarget(const TWeakObjectPtr<AActor>& Target) const
{
	AActor* const Actor = Target.Get();
	// Actors being destroyed count as gone, as do ones the weak pointer no longer reaches.
	return Actor && !Actor->IsActorBeingDestroyed() ? Actor : nullptr;
}
