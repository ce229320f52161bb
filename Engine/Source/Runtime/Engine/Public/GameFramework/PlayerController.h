// APlayerController: the controller of a player, which turns the player's input into actions and chooses
// what the player sees.
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectPtr.h"
#include "UObject/WeakObjectPtrTemplates.h"
#include "Camera/CameraTypes.h"
#include "Camera/PlayerCameraManager.h"
#include "Engine/EngineBaseTypes.h"
#include "GameFramework/Controller.h"
#include "InputCoreTypes.h"
#include "PlayerController.generated.h"

class UInputComponent;
class ULocalPlayer;
class UPlayer;
class UPlayerInput;

// A player controller gets its player (and with it its player input and its own input component) from the
// game mode that logs the player in. Possessing a pawn makes the pawn the view target and has it set up its
// input. Each frame's input step (the world's step 1) processes the input stack: the pawn's input component,
// then the controller's own, the last processed first.
UCLASS(config = Game, BlueprintType, Blueprintable)
class ENGINE_API APlayerController : public AController
{
	GENERATED_BODY()

public:
	APlayerController(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// The player the controller belongs to.
	UPROPERTY(Transient)
	TObjectPtr<UPlayer> Player;

	// The player's keys and what they mean (of the class the input settings name).
	UPROPERTY(Transient)
	TObjectPtr<UPlayerInput> PlayerInput;

	// Whether possessing a pawn makes it the view target.
	uint32 bAutoManageActiveCameraTarget : 1;

	// The local player the controller belongs to, or null.
	ULocalPlayer* GetLocalPlayer() const;
	// Gives the controller its player; the input system starts then.
	virtual void SetPlayer(UPlayer* InPlayer);
	// Makes the player input and the controller's own input component when there are none yet.
	virtual void InitInputSystem();
	virtual void SetupInputComponent();

	// A key event for the player (from the platform, a test or a script); false when the controller has no
	// player input or the key is unknown.
	virtual bool InputKey(const FKey& Key, EInputEvent EventType, float AmountDepressed = 1.0f, bool bGamepad = false);
	bool IsInputKeyDown(const FKey& Key) const;
	bool WasInputKeyJustPressed(const FKey& Key) const;
	bool WasInputKeyJustReleased(const FKey& Key) const;

	// The input step of a frame: processes the player's input, calling what is bound to it.
	virtual void TickPlayerInput(const float DeltaSeconds, const bool bGamePaused);
	virtual void ProcessPlayerInput(const float DeltaTime, const bool bGamePaused);
	// The input components to process, the last one first.
	virtual void BuildInputStack(TArray<UInputComponent*>& InputStack);

	// What the player sees through: a blend time of 0 switches at once; otherwise the view moves to the new
	// target over that many seconds and GetViewTarget names the new one once the blend has ended.
	virtual void SetViewTarget(AActor* NewViewTarget,
							   FViewTargetTransitionParams TransitionParams = FViewTargetTransitionParams());
	void SetViewTargetWithBlend(AActor* NewViewTarget, float BlendTime = 0,
								EViewTargetBlendFunction BlendFunc = VTBlend_Linear, float BlendExp = 0,
								bool bLockOutgoing = false);
	// The actor the player sees through: the one set last (once its blend has ended), else the controller.
	virtual AActor* GetViewTarget() const override;
	// Whether a blend to another view target is under way.
	bool IsBlendingViewTarget() const;
	// The view the player has now: the view target's first camera component's view (its place and
	// rotation when it has none), blended with the next target's while a blend runs.
	void GetPlayerViewInfo(FMinimalViewInfo& OutViewInfo) const;
	virtual void GetPlayerViewPoint(FVector& OutLocation, FRotator& OutRotation) const override;
	// With bAutoManageActiveCameraTarget, makes the actor (a newly possessed pawn) the view target.
	virtual void AutoManageActiveCameraTarget(AActor* SuggestedTarget);

	virtual void Tick(float DeltaSeconds) override;

protected:
	virtual void OnPossess(APawn* InPawn) override;
	virtual void OnUnPossess() override;

private:
	// The view of one actor, as a camera of it gives it.
	static void CalcViewOf(const AActor* Target, FMinimalViewInfo& OutViewInfo);
	AActor* ResolveViewTarget(const TWeakObjectPtr<AActor>& Target) const;

	TWeakObjectPtr<AActor> ViewTarget;
	TWeakObjectPtr<AActor> PendingViewTarget;
	FViewTargetTransitionParams BlendParams;
	float BlendTimeToGo = 0.0f;
	// The view when the blend began, kept for a blend that locks the outgoing view.
	FMinimalViewInfo OutgoingView;
};
