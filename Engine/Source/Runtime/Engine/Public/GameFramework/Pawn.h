// APawn: an actor a controller can possess.
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectPtr.h"
#include "AI/Navigation/NavAgentInterface.h"
#include "GameFramework/Actor.h"
#include "Pawn.generated.h"

class AController;
class UInputComponent;

// When a player controller possesses a pawn, the pawn gets an input component (of the class the input
// settings name) and binds its input to it in SetupPlayerInputComponent, once per possession; UnPossessed
// destroys that component.
UCLASS(config = Game, BlueprintType, Blueprintable, hidecategories = (Navigation))
class ENGINE_API APawn : public AActor, public INavAgentInterface
{
	GENERATED_BODY()

public:
	APawn(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// The controller possessing the pawn, or null.
	UPROPERTY(Transient)
	TObjectPtr<AController> Controller;

	AController* GetController() const { return Controller; }
	template<class T>
	T* GetController() const
	{
		return Cast<T>(GetController());
	}

	// A controller has taken the pawn (before it records the pawn as its own).
	virtual void PossessedBy(AController* NewController);
	// The controller has let go of the pawn.
	virtual void UnPossessed();
	// The pawn starts (again) under its controller.
	virtual void Restart();
	// The pawn starts under a local player: its input component is made and bound.
	virtual void PawnClientRestart();

	// Whether a controller on this machine (a player's or an AI's) possesses the pawn.
	bool IsLocallyControlled() const;
	// Whether a player controller possesses the pawn.
	bool IsPlayerControlled() const;

	// The pawn is going: its controller lets go of it first.
	virtual void DetachFromControllerPendingDestroy();
	virtual void Destroyed() override;

	virtual FVector GetNavAgentLocation() const override { return GetActorLocation(); }

protected:
	// Binds the pawn's input; called once per possession by a player controller, with the input component
	// CreatePlayerInputComponent made.
	virtual void SetupPlayerInputComponent(UInputComponent* PlayerInputComponent) {}
	// An input component of the class the input settings name, owned by the pawn.
	virtual UInputComponent* CreatePlayerInputComponent();
	virtual void DestroyPlayerInputComponent();
};
