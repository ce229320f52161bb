// FTestEffectRecorder: the particle systems a game spawns, with where and how, and the user parameters set on
// them afterwards.
#pragma once

#include "CoreMinimal.h"
#include "Delegates/IDelegateInstance.h"
#include "Misc/Optional.h"
#include "NiagaraCommon.h"
#include "NiagaraUserParameter.h"
#include "UObject/WeakObjectPtrTemplates.h"

class UNiagaraComponent;
class UNiagaraSystem;
class UWorld;
struct FNiagaraSpawnRecord;

// One UNiagaraFunctionLibrary::SpawnSystemAtLocation call that spawned a component.
struct FTestEffect
{
	TWeakObjectPtr<UNiagaraComponent> Component;
	TWeakObjectPtr<UNiagaraSystem> System;
	// The system's path ("/Game/Effects/NS_PlayerHit.NS_PlayerHit"), kept when the system is gone.
	FString SystemPath;
	FVector Location = FVector::ZeroVector;
	FRotator Rotation = FRotator::ZeroRotator;
	FVector Scale = FVector(1.0);
	bool bAutoDestroy = true;
	bool bAutoActivate = true;
	ENCPoolMethod PoolingMethod = ENCPoolMethod::None;
	bool bPreCullCheck = true;
	// When it was spawned.
	double GameTime = 0.0;
	uint64 Frame = 0;
	// Every user parameter set on the component from its spawn on, in order (a value set twice is here twice).
	TArray<FNiagaraUserParameter> Parameters;

	// Whether the effect is of the system named by its package ("/Game/Effects/NS_PlayerHit") or its path.
	bool IsOf(const FString& SystemName) const;
	// The last integer value set for the parameter (with or without "User."), if any.
	TOptional<int32> GetIntParameter(FName Name) const;
	// Spawned as the game spawns its one-shot effects: unrotated, at scale 1, destroyed when done, active at
	// once, not pooled, with the pre-cull check.
	bool HasOneShotSpawnArguments() const
	{
		return Rotation == FRotator::ZeroRotator && Scale == FVector(1.0) && bAutoDestroy && bAutoActivate &&
			   PoolingMethod == ENCPoolMethod::None && bPreCullCheck;
	}
};

class FTestEffectRecorder
{
public:
	FTestEffectRecorder() = default;
	~FTestEffectRecorder();

	FTestEffectRecorder(const FTestEffectRecorder&) = delete;
	FTestEffectRecorder& operator=(const FTestEffectRecorder&) = delete;

	// Records from now on the effects spawned into the world, or into any world when it is null.
	void Attach(UWorld* World);
	void Detach();
	bool IsAttached() const { return SpawnHandle.IsValid(); }

	const TArray<FTestEffect>& GetEffects() const { return Effects; }
	// The effects of one system (see FTestEffect::IsOf), in the order they were spawned.
	TArray<FTestEffect> GetEffectsOf(const FString& SystemName) const;
	void Clear() { Effects.Reset(); }

private:
	void RecordSpawn(UNiagaraComponent* Component, const FNiagaraSpawnRecord& Spawn);
	void RecordParameter(UNiagaraComponent* Component, const FNiagaraUserParameter& Parameter);

	TArray<FTestEffect> Effects;
	TWeakObjectPtr<UWorld> AttachedWorld;
	bool bAnyWorld = false;
	FDelegateHandle SpawnHandle;
	FDelegateHandle ParameterHandle;
};
