/*
 * Records Niagara spawns and user-parameter sets through two library-wide delegates. Each spawn
 * becomes an FTestEffect entry, and each later parameter set is appended to the newest entry with
 * the same component. Attach must come before the spawns of interest. Detach, which also runs in
 * the destructor and at the start of each Attach, unbinds the raw this pointer.
 */
#include "Support/TestEffects.h"

#include "Engine/World.h"
#include "NiagaraComponent.h"
#include "NiagaraFunctionLibrary.h"
#include "NiagaraSystem.h"

bool FTestEffect::IsOf(const FString& SystemName) const
{
	if (SystemPath.Equals(SystemName, ESearchCase::CaseSensitive))
	{
		return true;
	}
	int32 Dot = INDEX_NONE;
	// Compares only the part before the first dot, so "/Game/Effects/NS_PlayerHit.NS_PlayerHit"
	// matches "/Game/Effects/NS_PlayerHit".
	return SystemPath.FindChar(TEXT('.'), Dot) && SystemPath.Left(Dot).Equals(SystemName, ESearchCase::CaseSensitive);
}

TOptional<int32> FTestEffect::GetIntParameter(const FName Name) const
{
	const FName Stripped = FNiagaraUserParameter::StripUserNamespace(Name);
	// Searching from the end returns the last value set; for example, Count set to 1 and then to 3
	// gives 3.
	for (int32 Index = Parameters.Num() - 1; Index >= 0; --Index)
	{
		const FNiagaraUserParameter& Parameter = Parameters[Index];
		if (Parameter.Type == ENiagaraUserParameterType::Int && Parameter.Name == Stripped)
		{
			return Parameter.IntValue;
		}
	}
	return TOptional<int32>();
}

FTestEffectRecorder::~FTestEffectRecorder()
{
	Detach();
}

void FTestEffectRecorder::Attach(UWorld* World)
{
	Detach();
	AttachedWorld = World;
	// A null world means spawns from every world are recorded.
	bAnyWorld = (World == nullptr);
	SpawnHandle = UNiagaraFunctionLibrary::OnSystemSpawned().AddRaw(this, &FTestEffectRecorder::RecordSpawn);
	ParameterHandle = UNiagaraFunctionLibrary::OnUserParameterSet().AddRaw(this, &FTestEffectRecorder::RecordParameter);
}

void FTestEffectRecorder::Detach()
{
	// Attach sets both handles together, so checking one of them is enough to decide whether both
	// get removed.
	if (SpawnHandle.IsValid())
	{
		UNiagaraFunctionLibrary::OnSystemSpawned().Remove(SpawnHandle);
		UNiagaraFunctionLibrary::OnUserParameterSet().Remove(ParameterHandle);
	}
	SpawnHandle.Reset();
	ParameterHandle.Reset();
	AttachedWorld.Reset();
	bAnyWorld = false;
}

TArray<FTestEffect> FTestEffectRecorder::GetEffectsOf(const FString& SystemName) const
{
	TArray<FTestEffect> Matching;
	for (const FTestEffect& Effect : Effects)
	{
		if (Effect.IsOf(SystemName))
		{
			Matching.Add(Effect);
		}
	}
	return Matching;
}

void FTestEffectRecorder::RecordSpawn(UNiagaraComponent* Component, const FNiagaraSpawnRecord& Spawn)
{
	// When bound to one world, a spawn with no world or from another world is dropped. The same
	// happens once the bound world is gone, because Get then returns null.
	if (!bAnyWorld && (!Spawn.World || Spawn.World != AttachedWorld.Get()))
	{
		return;
	}
	FTestEffect& Effect = Effects.AddDefaulted_GetRef();
	Effect.Component = Component;
	Effect.System = Spawn.SystemTemplate;
	Effect.SystemPath = Spawn.SystemTemplate ? Spawn.SystemTemplate->GetPathName() : FString();
	Effect.Location = Spawn.Location;
	Effect.Rotation = Spawn.Rotation;
	Effect.Scale = Spawn.Scale;
	Effect.bAutoDestroy = Spawn.bAutoDestroy;
	Effect.bAutoActivate = Spawn.bAutoActivate;
	Effect.PoolingMethod = Spawn.PoolingMethod;
	Effect.bPreCullCheck = Spawn.bPreCullCheck;
	// A spawn with no world keeps time 0 and frame 0.
	if (Spawn.World)
	{
		Effect.GameTime = Spawn.World->GetTimeSeconds();
		Effect.Frame = Spawn.World->GetFrameNumber();
	}
}

void FTestEffectRecorder::RecordParameter(UNiagaraComponent* Component, const FNiagaraUserParameter& Parameter)
{
	// The newest effect of the component: a freed component's address may come back for a new one.
	for (int32 Index = Effects.Num() - 1; Index >= 0; --Index)
	{
		if (Component && Effects[Index].Component.Get() == Component)
		{
			Effects[Index].Parameters.Add(Parameter);
			return;
		}
	}
}
