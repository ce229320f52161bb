/*
 * Plays one particle burst from its Niagara system per activation and finishes once those
 * particles have expired. Activate only arms the burst: the next tick emits it, later ticks age
 * the particles, and a tick that finds the simulation empty while completion is awaited calls
 * CompleteSystem, which tells the owning Niagara actor and may destroy the component. The flags
 * bIsActive, bBurstPending and bAwaitingCompletion carry this state between calls, and an integer
 * user parameter can override the burst count.
 */
#include "NiagaraComponent.h"

#include "GameFramework/Actor.h"
#include "NiagaraActor.h"
#include "NiagaraFunctionLibrary.h"
#include "NiagaraSystem.h"

namespace
{
// Every activation takes the next seed of one fixed sequence, so the same game shows the same particles
// without ever touching the C library's generator.
int32 NextRandomSeed()
{
	static uint32 Seed = 0x4E494147u;
	// One seed is shared by all components, so the seed a component gets depends on the order of
	// activations; the uint32 arithmetic wraps modulo 2^32.
	Seed = Seed * 1664525u + 1013904223u;
	return (int32)Seed;
}
} // namespace

UNiagaraComponent::UNiagaraComponent()
{
	PrimaryComponentTick.bCanEverTick = true;
	PrimaryComponentTick.bStartWithTickEnabled = true;
}

void UNiagaraComponent::OnRegister()
{
	Super::OnRegister();
	if (bAutoActivate && !bIsActive && Asset)
	{
		Activate(/*bReset*/ true);
	}
}

void UNiagaraComponent::SetAsset(UNiagaraSystem* InAsset, const bool bResetExistingOverrideParameters)
{
	if (Asset == InAsset)
	{
		return;
	}
	// What played belongs to the old system; it stops without completing.
	const bool bWasActive = bIsActive;
	Simulation.Reset();
	bIsActive = false;
	bBurstPending = false;
	bAwaitingCompletion = false;

	Asset = InAsset;
	if (bResetExistingOverrideParameters)
	{
		UserParameters.Reset();
	}
	if (bWasActive && Asset)
	{
		Activate(/*bReset*/ true);
	}
}

void UNiagaraComponent::Activate(const bool bReset)
{
	if (!IsValid(Asset))
	{
		UE_LOG(LogNiagara, Warning, TEXT("Cannot activate %s: it has no Niagara system to play."), *GetPathName());
		return;
	}
	if (bIsActive && !bReset)
	{
		return;
	}
	// Without a reset, particles left from an earlier activation stay and the new burst joins
	// them: 5 left plus a count of 12 gives 17.
	if (bReset)
	{
		Simulation.Reset();
	}
	RandomStream.Initialize(NextRandomSeed());
	bIsActive = true;
	bBurstPending = true;
	bAwaitingCompletion = true;
}

void UNiagaraComponent::Deactivate()
{
	// Particles in flight keep playing and bAwaitingCompletion stays set, so completion still
	// comes once they expire.
	bIsActive = false;
	bBurstPending = false;
}

void UNiagaraComponent::DeactivateImmediate()
{
	Deactivate();
	Simulation.Reset();
}

void UNiagaraComponent::ReleaseToPool()
{
	if (PoolingMethod != ENCPoolMethod::ManualRelease && PoolingMethod != ENCPoolMethod::ManualRelease_OnComplete)
	{
		UE_LOG(LogNiagara, Warning, TEXT("ReleaseToPool: %s is not a manually released component; ignored."),
			   *GetPathName());
		return;
	}
	DeactivateImmediate();
	// Cleared so that the released component is not completed on a later tick and its finish
	// callbacks do not run.
	bAwaitingCompletion = false;
	DestroyWithEngineOwner();
}

void UNiagaraComponent::SetVariableInt(const FName InVariableName, const int32 InValue)
{
	SetUserParameter(FNiagaraUserParameter::MakeInt(InVariableName, InValue));
}

void UNiagaraComponent::SetIntParameter(const FName ParameterName, const int32 Param)
{
	SetVariableInt(ParameterName, Param);
}

void UNiagaraComponent::SetVariableFloat(const FName InVariableName, const float InValue)
{
	SetUserParameter(FNiagaraUserParameter::MakeFloat(InVariableName, InValue));
}

void UNiagaraComponent::SetVariableLinearColor(const FName InVariableName, const FLinearColor& InValue)
{
	SetUserParameter(FNiagaraUserParameter::MakeLinearColor(InVariableName, InValue));
}

const FNiagaraUserParameter* UNiagaraComponent::FindUserParameter(const FName Name,
																  const ENiagaraUserParameterType Type) const
{
	// Only the query loses its user namespace; stored names are compared as they were set.
	const FName Stripped = FNiagaraUserParameter::StripUserNamespace(Name);
	return UserParameters.FindByPredicate([Stripped, Type](const FNiagaraUserParameter& Parameter)
										  { return Parameter.Type == Type && Parameter.Name == Stripped; });
}

void UNiagaraComponent::SetUserParameter(const FNiagaraUserParameter& Parameter)
{
	const FName Name = Parameter.Name;
	const ENiagaraUserParameterType Type = Parameter.Type;
	// A match needs both name and type, so one name set as an int and as a float makes two
	// entries.
	if (FNiagaraUserParameter* const Existing =
			UserParameters.FindByPredicate([Name, Type](const FNiagaraUserParameter& Candidate)
										   { return Candidate.Type == Type && Candidate.Name == Name; }))
	{
		*Existing = Parameter;
	}
	else
	{
		UserParameters.Add(Parameter);
	}

	// The count parameter is an integer: a value of another type is another parameter, which nothing reads.
	if (IsValid(Asset) && Parameter.Type != ENiagaraUserParameterType::Int && Asset->HasCountParameter(Parameter.Name))
	{
		UE_LOG(LogNiagara, Warning, TEXT("%s: parameter '%s' of %s is an int32; the %s value does not set it."),
			   *GetPathName(), *Parameter.Name.ToString(), *Asset->GetPathName(),
			   FNiagaraUserParameter::GetTypeName(Parameter.Type));
	}

	UNiagaraFunctionLibrary::OnUserParameterSet().Broadcast(this, Parameter);
}

int32 UNiagaraComponent::ResolveBurstCount() const
{
	// Asset is dereferenced without a check, so callers need a valid asset, as TickComponent
	// ensures.
	const FNiagaraBurst& Burst = Asset->GetBurst();
	if (Burst.CountParameter.IsNone())
	{
		return Burst.Count;
	}
	const FNiagaraUserParameter* const Override =
		FindUserParameter(Burst.CountParameter, ENiagaraUserParameterType::Int);
	if (!Override)
	{
		return Burst.Count;
	}
	// An override of -3 gives 0 particles and a warning; an override above MaxCount gives
	// MaxCount.
	const int32 Count = FMath::Clamp(Override->IntValue, 0, FNiagaraBurst::MaxCount);
	if (Count != Override->IntValue)
	{
		UE_LOG(LogNiagara, Warning, TEXT("%s: '%s' = %d is outside 0 to %d; %d particles are emitted."), *GetPathName(),
			   *Burst.CountParameter.ToString(), Override->IntValue, FNiagaraBurst::MaxCount, Count);
	}
	return Count;
}

void UNiagaraComponent::TickComponent(const float DeltaTime, const ELevelTick TickType,
									  FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);

	// The burst frame emits without advancing, so new particles are not aged in the frame they
	// appear.
	if (bBurstPending)
	{
		bBurstPending = false;
		if (IsValid(Asset))
		{
			Simulation.Emit(Asset->GetBurst(), ResolveBurstCount(), GetComponentTransform(), RandomStream);
		}
	}
	else
	{
		Simulation.Advance(DeltaTime);
	}

	// A burst of zero particles completes in the same tick it is emitted.
	if (bAwaitingCompletion && Simulation.IsEmpty())
	{
		CompleteSystem();
	}
}

void UNiagaraComponent::GetRenderParticles(TArray<FNiagaraRenderParticle>& OutParticles) const
{
	Simulation.GetRenderParticles(OutParticles);
}

void UNiagaraComponent::CompleteSystem()
{
	bAwaitingCompletion = false;
	bIsActive = false;

	if (ANiagaraActor* const Host = Cast<ANiagaraActor>(GetOwner()))
	{
		Host->OnNiagaraSystemFinished(this);
		// An owner that destroyed itself takes this component with it, so DestroyComponent is
		// skipped.
		if (Host->IsActorBeingDestroyed())
		{
			return;
		}
	}
	if (bAutoDestroy)
	{
		DestroyComponent();
	}
}

void UNiagaraComponent::DestroyWithEngineOwner()
{
	// Only the component that a Niagara actor reports as its own takes the actor with it; any
	// other component is destroyed alone.
	ANiagaraActor* const Host = Cast<ANiagaraActor>(GetOwner());
	if (Host && Host->GetNiagaraComponent() == this)
	{
		Host->Destroy();
		return;
	}
	DestroyComponent();
}
