/*
 * A tickless actor whose root is a single Niagara component; when that component's system
 * finishes, the actor destroys itself if told to.
 */
#include "NiagaraActor.h"

#include "NiagaraComponent.h"

ANiagaraActor::ANiagaraActor()
{
	PrimaryActorTick.bCanEverTick = false;
	NiagaraComponent = CreateDefaultSubobject<UNiagaraComponent>(TEXT("NiagaraComponent0"));
	SetRootComponent(NiagaraComponent);
}

void ANiagaraActor::SetDestroyOnSystemFinish(const bool bShouldDestroyOnSystemFinish)
{
	bDestroyOnSystemFinish = bShouldDestroyOnSystemFinish;
}

void ANiagaraActor::OnNiagaraSystemFinished(UNiagaraComponent* FinishedComponent)
{
	if (bDestroyOnSystemFinish)
	{
		Destroy();
	}
}
