// ATestPossessionPawn: a pawn that writes its play, possession and input set-up into the test journal.
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Pawn.h"
#include "TestPossessionPawn.generated.h"

UCLASS()
class ENGINETESTS_API ATestPossessionPawn : public APawn
{
	GENERATED_BODY()

public:
	ATestPossessionPawn();

	// The component SetupPlayerInputComponent was last given.
	UInputComponent* LastSetupComponent = nullptr;
	// The controller the pawn had when BeginPlay ran.
	AController* ControllerAtBeginPlay = nullptr;

	virtual void PossessedBy(AController* NewController) override;
	virtual void UnPossessed() override;

protected:
	virtual void BeginPlay() override;
	virtual void SetupPlayerInputComponent(UInputComponent* PlayerInputComponent) override;
};
