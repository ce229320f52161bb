// UNiagaraComponent: plays a UNiagaraSystem where it stands.
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectPtr.h"
#include "Components/SceneComponent.h"
#include "Math/RandomStream.h"
#include "NiagaraBurstSimulation.h"
#include "NiagaraCommon.h"
#include "NiagaraRenderParticles.h"
#include "NiagaraUserParameter.h"
#include "NiagaraComponent.generated.h"

class UNiagaraSystem;

// Activating the component asks for its system's burst, which is emitted on the component's next tick: user
// parameters set between the activation and that tick (the burst's count, for one) still count. The system
// completes once its burst is emitted and every particle has died, or once it is deactivated and its last
// particle has died. On completion a component with auto-destroy goes, and an owner the engine made for it
// goes with it. Particles draw from the component's own random stream, never from the game's.
UCLASS(ClassGroup = (Rendering, Common), hidecategories = (Object, LOD), meta = (BlueprintSpawnableComponent))
class NIAGARA_API UNiagaraComponent : public USceneComponent
{
	GENERATED_BODY()

public:
	UNiagaraComponent();

	// The system the component plays. A new one drops the old one's particles without completing it (an
	// active component starts the new one); bResetExistingOverrideParameters forgets the user parameters.
	void SetAsset(UNiagaraSystem* InAsset, bool bResetExistingOverrideParameters = true);
	UNiagaraSystem* GetAsset() const { return Asset; }

	// Starts the system (again, with bReset, when it is already active); without a system nothing starts.
	virtual void Activate(bool bReset = false);
	// Stops emitting; the particles alive live out their lives, then the system completes.
	virtual void Deactivate();
	// Stops emitting and removes every particle; the system completes on the next tick.
	void DeactivateImmediate();
	void ResetSystem() { Activate(/*bReset*/ true); }
	virtual bool IsActive() const { return bIsActive; }
	// Whether the component activates itself when it is registered.
	void SetAutoActivate(bool bNewAutoActivate) { bAutoActivate = bNewAutoActivate; }
	// Whether the component destroys itself when its system completes.
	void SetAutoDestroy(bool bInAutoDestroy) { bAutoDestroy = bInAutoDestroy; }

	// How a spawned component is released (see ENCPoolMethod).
	ENCPoolMethod PoolingMethod = ENCPoolMethod::None;
	// Hands a ManualRelease component back: it stops at once and goes, with an owner the engine made for it.
	void ReleaseToPool();

	// User parameters. A name may be given with or without the "User." namespace.
	void SetVariableInt(FName InVariableName, int32 InValue);
	void SetIntParameter(FName ParameterName, int32 Param);
	void SetVariableFloat(FName InVariableName, float InValue);
	void SetVariableLinearColor(FName InVariableName, const FLinearColor& InValue);
	// The parameters set on the component, each once, in the order they were first set.
	const TArray<FNiagaraUserParameter>& GetUserParameters() const { return UserParameters; }
	const FNiagaraUserParameter* FindUserParameter(FName Name, ENiagaraUserParameterType Type) const;

	// The live particles.
	int32 GetNumParticles() const { return Simulation.Num(); }
	// Appends the live particles as they are now.
	void GetRenderParticles(TArray<FNiagaraRenderParticle>& OutParticles) const;

	virtual void TickComponent(float DeltaTime, ELevelTick TickType,
							   FActorComponentTickFunction* ThisTickFunction) override;
	virtual void OnRegister() override;

private:
	void SetUserParameter(const FNiagaraUserParameter& Parameter);
	// The burst's count, or the count parameter's value when it is set.
	int32 ResolveBurstCount() const;
	void CompleteSystem();
	// Destroys the component, or the owner the engine made for it.
	void DestroyWithEngineOwner();

	UPROPERTY(EditAnywhere, Category = Niagara,
			  meta = (DisplayName = "Niagara System Asset", AllowPrivateAccess = "true"))
	TObjectPtr<UNiagaraSystem> Asset;

	TArray<FNiagaraUserParameter> UserParameters;
	FNiagaraBurstSimulation Simulation;
	FRandomStream RandomStream;
	bool bAutoActivate = true;
	bool bAutoDestroy = false;
	bool bIsActive = false;
	// The burst is emitted on the next tick.
	bool bBurstPending = false;
	// Activated and not yet complete.
	bool bAwaitingCompletion = false;
};
