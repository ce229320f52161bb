/*
 * Appends the render particles of every visible Niagara component on the world's non-hidden actors
 * to the caller's array; a null world adds nothing.
 */
#include "NiagaraRenderParticles.h"

#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "NiagaraComponent.h"

void FNiagaraWorldParticles::Gather(const UWorld* World, TArray<FNiagaraRenderParticle>& OutParticles)
{
	if (!World)
	{
		return;
	}
	TArray<AActor*> Actors;
	// Every actor of the world is walked on each call.
	World->GetActorsOfClass(AActor::StaticClass(), Actors);
	for (const AActor* const Actor : Actors)
	{
		if (Actor->IsHidden())
		{
			continue;
		}
		for (UActorComponent* const Component : Actor->GetComponents())
		{
			const UNiagaraComponent* const Niagara = Cast<UNiagaraComponent>(Component);
			if (Niagara && !Niagara->IsBeingDestroyed() && Niagara->IsVisible())
			{
				Niagara->GetRenderParticles(OutParticles);
			}
		}
	}
}
