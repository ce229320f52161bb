// ANiagaraActor: an actor that holds a Niagara component, and the owner the engine makes for spawned systems.
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectPtr.h"
#include "GameFramework/Actor.h"
#include "NiagaraActor.generated.h"

class UNiagaraComponent;

UCLASS(hidecategories = (Activation, Input, Collision))
class NIAGARA_API ANiagaraActor : public AActor
{
	GENERATED_BODY()

public:
	ANiagaraActor();

	UNiagaraComponent* GetNiagaraComponent() const { return NiagaraComponent; }

	// Whether the actor destroys itself when its component's system completes.
	void SetDestroyOnSystemFinish(bool bShouldDestroyOnSystemFinish);
	bool GetDestroyOnSystemFinish() const { return bDestroyOnSystemFinish; }

	// Its component's system completed.
	void OnNiagaraSystemFinished(UNiagaraComponent* FinishedComponent);

private:
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = NiagaraActor, meta = (AllowPrivateAccess = "true"))
	TObjectPtr<UNiagaraComponent> NiagaraComponent;

	UPROPERTY(EditAnywhere, Category = NiagaraActor)
	bool bDestroyOnSystemFinish = false;
};
