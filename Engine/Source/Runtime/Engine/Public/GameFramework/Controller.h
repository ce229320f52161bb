// AController: an actor that possesses a pawn and steers it.
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectPtr.h"
#include "GameFramework/Actor.h"
#include "Controller.generated.h"

class APawn;
class APlayerController;

// A controller joins its world's controllers when it is initialised and leaves them when it ends play.
// Possess hands it a pawn: a pawn another controller holds is taken from it, the pawn hears PossessedBy, and
// the controller keeps it until UnPossess (or the pawn's destruction).
UCLASS(Abstract, NotPlaceable, NotBlueprintable, HideCategories = (Collision, Rendering, Transformation))
class ENGINE_API AController : public AActor
{
	GENERATED_BODY()

public:
	AController(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Takes control of the pawn (see OnPossess).
	void Possess(APawn* InPawn);
	// Lets go of the pawn it possesses, if any.
	void UnPossess();

	// The pawn it possesses, or null.
	APawn* GetPawn() const { return Pawn; }
	template<class T>
	T* GetPawn() const
	{
		return Cast<T>(GetPawn());
	}
	// Sets the possessed pawn without the possession steps.
	virtual void SetPawn(APawn* InPawn);

	// A pawn it possesses is about to be destroyed.
	virtual void PawnPendingDestroy(APawn* InPawn);

	// Whether the controller runs on this machine (always, in a game that plays alone).
	virtual bool IsLocalController() const { return true; }
	bool IsPlayerController() const;
	bool IsLocalPlayerController() const;

	// The direction the controller looks in.
	FRotator GetControlRotation() const { return ControlRotation; }
	virtual void SetControlRotation(const FRotator& NewRotation) { ControlRotation = NewRotation; }

	// Where the controller sees from: its pawn's place, else its own.
	virtual void GetPlayerViewPoint(FVector& OutLocation, FRotator& OutRotation) const;
	// The actor the controller views the world through: its pawn, else itself.
	virtual AActor* GetViewTarget() const;

	virtual void PostInitializeComponents() override;
	virtual void EndPlay(const EEndPlayReason::Type EndPlayReason) override;

protected:
	// The possession itself: the pawn's previous controller lets go, the pawn hears PossessedBy, then the
	// controller keeps it.
	virtual void OnPossess(APawn* InPawn);
	// The pawn hears UnPossessed and the controller forgets it.
	virtual void OnUnPossess();

	UPROPERTY(Transient)
	TObjectPtr<APawn> Pawn;

	FRotator ControlRotation = FRotator::ZeroRotator;
};
