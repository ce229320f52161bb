// UNiagaraSystem: a particle effect asset ("/Game/Effects/NS_PlayerHit"), played by a UNiagaraComponent.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "NiagaraBurst.h"
#include "NiagaraSystem.generated.h"

// A system is read from content (the "NiagaraSystem" asset kind) and describes one burst of particles.
UCLASS(BlueprintType)
class NIAGARA_API UNiagaraSystem : public UObject
{
	GENERATED_BODY()

public:
	UNiagaraSystem();

	const FNiagaraBurst& GetBurst() const { return Burst; }
	void SetBurst(const FNiagaraBurst& InBurst) { Burst = InBurst; }

	// Whether the system reads an integer user parameter of that name.
	bool HasCountParameter(FName ParameterName) const;

private:
	FNiagaraBurst Burst;
};
