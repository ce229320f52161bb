// UNiagaraFunctionLibrary: spawning systems into a world.
#pragma once

#include "CoreMinimal.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "NiagaraCommon.h"
#include "NiagaraUserParameter.h"
#include "NiagaraFunctionLibrary.generated.h"

class UNiagaraComponent;
class UNiagaraSystem;
class UWorld;

// One successful SpawnSystemAtLocation call, as observers see it.
struct FNiagaraSpawnRecord
{
	UWorld* World = nullptr;
	UNiagaraSystem* SystemTemplate = nullptr;
	FVector Location = FVector::ZeroVector;
	FRotator Rotation = FRotator::ZeroRotator;
	FVector Scale = FVector(1.0);
	bool bAutoDestroy = true;
	bool bAutoActivate = true;
	ENCPoolMethod PoolingMethod = ENCPoolMethod::None;
	bool bPreCullCheck = true;
};

DECLARE_MULTICAST_DELEGATE_TwoParams(FOnNiagaraSystemSpawned, UNiagaraComponent* /*Component*/,
									 const FNiagaraSpawnRecord& /*Spawn*/);
DECLARE_MULTICAST_DELEGATE_TwoParams(FOnNiagaraUserParameterSet, UNiagaraComponent* /*Component*/,
									 const FNiagaraUserParameter& /*Parameter*/);

UCLASS()
class NIAGARA_API UNiagaraFunctionLibrary : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	// Spawns the system at a place of the context object's world, on a component the engine owns (the game
	// only holds a reference to it). With bAutoActivate its burst is emitted on the component's first tick, so
	// the user parameters set on the returned component right after this call count. Null without a world or
	// without a system.
	static UNiagaraComponent* SpawnSystemAtLocation(const UObject* WorldContextObject, UNiagaraSystem* SystemTemplate,
													FVector Location, FRotator Rotation = FRotator::ZeroRotator,
													FVector Scale = FVector(1.f), bool bAutoDestroy = true,
													bool bAutoActivate = true,
													ENCPoolMethod PoolingMethod = ENCPoolMethod::None,
													bool bPreCullCheck = true);

	// Observers (test recorders, the launcher's records). Broadcast after every successful spawn, once the
	// component is set up and before it has ticked.
	static FOnNiagaraSystemSpawned& OnSystemSpawned();
	// Broadcast whenever a user parameter is set on any Niagara component.
	static FOnNiagaraUserParameterSet& OnUserParameterSet();
};
