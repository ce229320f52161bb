#include "NiagaraFunctionLibrary.h"

#include "Engine/Engine.h"
#include "Engine/World.h"
#include "EngineGlobals.h"
#include "NiagaraActor.h"
#include "NiagaraComponent.h"
#include "NiagaraSystem.h"

namespace
{
UWorld* FindWorld(const UObject* WorldContextObject)
{
	if (GEngine)
	{
		return GEngine->GetWorldFromContextObject(WorldContextObject, EGetWorldErrorMode::LogAndReturnNull);
	}
	return WorldContextObject ? WorldContextObject->GetWorld() : nullptr;
}

// No pool is kept: an auto-released component goes when it completes, as it would return to a pool, and a
// manually released one stays until it is handed back.
bool ShouldDestroyOnFinish(const bool bAutoDestroy, const ENCPoolMethod PoolingMethod)
{
	switch (PoolingMethod)
	{
		case ENCPoolMethod::None:
			return bAutoDestroy;
		case ENCPoolMethod::AutoRelease:
			return true;
		default:
			return false;
	}
}
} // namespace

UNiagaraComponent* UNiagaraFunctionLibrary::SpawnSystemAtLocation(const UObject* WorldContextObject,
																  UNiagaraSystem* SystemTemplate, FVector Location,
																  FRotator Rotation, FVector Scale, bool bAutoDestroy,
																  bool bAutoActivate, ENCPoolMethod PoolingMethod,
																  bool bPreCullCheck)
{
	if (!SystemTemplate)
	{
		return nullptr;
	}
	UWorld* const World = FindWorld(WorldContextObject);
	if (!World)
	{
		return nullptr;
	}

	// The world ticks components through their actors, so the engine makes an owner for the component.
	ANiagaraActor* const Host = World->SpawnActor<ANiagaraActor>(Location, Rotation);
	if (!Host)
	{
		return nullptr;
	}
	Host->SetActorScale3D(Scale);
	const bool bDestroyOnFinish = ShouldDestroyOnFinish(bAutoDestroy, PoolingMethod);
	Host->SetDestroyOnSystemFinish(bDestroyOnFinish);

	UNiagaraComponent* const Component = Host->GetNiagaraComponent();
	Component->PoolingMethod = PoolingMethod;
	Component->SetAutoDestroy(bDestroyOnFinish);
	Component->SetAutoActivate(bAutoActivate);
	Component->SetAsset(SystemTemplate);
	if (bAutoActivate)
	{
		Component->Activate(/*bReset*/ true);
	}

	FNiagaraSpawnRecord Spawn;
	Spawn.World = World;
	Spawn.SystemTemplate = SystemTemplate;
	Spawn.Location = Location;
	Spawn.Rotation = Rotation;
	Spawn.Scale = Scale;
	Spawn.bAutoDestroy = bAutoDestroy;
	Spawn.bAutoActivate = bAutoActivate;
	Spawn.PoolingMethod = PoolingMethod;
	Spawn.bPreCullCheck = bPreCullCheck;
	OnSystemSpawned().Broadcast(Component, Spawn);
	return Component;
}

FOnNiagaraSystemSpawned& UNiagaraFunctionLibrary::OnSystemSpawned()
{
	// Leaked: observers may leave during static destruction, in any order.
	static FOnNiagaraSystemSpawned* const Event = new FOnNiagaraSystemSpawned();
	return *Event;
}

FOnNiagaraUserParameterSet& UNiagaraFunctionLibrary::OnUserParameterSet()
{
	static FOnNiagaraUserParameterSet* const Event = new FOnNiagaraUserParameterSet();
	return *Event;
}
