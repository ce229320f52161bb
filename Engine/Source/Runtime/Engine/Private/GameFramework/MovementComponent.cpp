/*
 * Drives one scene component, the updated component, on behalf of a movement component.
 * SetUpdatedComponent stores it only if it is valid and keeps UpdatedPrimitive as its
 * primitive-component view. Both registration and initialization pass through SetUpdatedComponent,
 * falling back to the owner's root when bAutoRegisterUpdatedComponent is set. Moves go to the
 * updated component's MoveComponent, and ShouldSkipUpdate tells ticking subclasses when there is
 * nothing to move.
 */
#include "GameFramework/MovementComponent.h"

#include "Components/PrimitiveComponent.h"
#include "Components/SceneComponent.h"
#include "GameFramework/Actor.h"

namespace
{
// The world's gravity, as a world without its own settings has it.
constexpr float DefaultGravityZ = -980.0f;
} // namespace

UMovementComponent::UMovementComponent(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = true;
	bWantsInitializeComponent = true;
}

void UMovementComponent::SetUpdatedComponent(USceneComponent* NewUpdatedComponent)
{
	UpdatedComponent = IsValid(NewUpdatedComponent) ? NewUpdatedComponent : nullptr;
	// Cast gives null for a scene component that is not a primitive, so UpdatedPrimitive can be
	// null while UpdatedComponent is set.
	UpdatedPrimitive = Cast<UPrimitiveComponent>(UpdatedComponent.Get());
}

void UMovementComponent::OnRegister()
{
	Super::OnRegister();
	// A component assigned before registration keeps priority over the owner's root.
	if (UpdatedComponent)
	{
		// Set directly (a constructor's assignment): the primitive view follows.
		SetUpdatedComponent(UpdatedComponent);
	}
	else if (bAutoRegisterUpdatedComponent && GetOwner())
	{
		SetUpdatedComponent(GetOwner()->GetRootComponent());
	}
}

void UMovementComponent::InitializeComponent()
{
	Super::InitializeComponent();
	// Same choice as OnRegister, made again in case the owner's root or the assignment changed
	// between registration and initialization.
	USceneComponent* const NewUpdatedComponent =
		UpdatedComponent ? UpdatedComponent.Get()
						 : (bAutoRegisterUpdatedComponent && GetOwner() ? GetOwner()->GetRootComponent() : nullptr);
	SetUpdatedComponent(NewUpdatedComponent);
}

bool UMovementComponent::ShouldSkipUpdate(float DeltaTime) const
{
	if (!IsValid(UpdatedComponent))
	{
		return true;
	}
	const AActor* const Owner = UpdatedComponent->GetOwner();
	// An owner being destroyed skips the update; a component with no owner is still moved.
	return Owner && Owner->IsActorBeingDestroyed();
}

bool UMovementComponent::MoveUpdatedComponent(const FVector& Delta, const FQuat& NewRotation, const bool bSweep,
											  FHitResult* OutHit, const ETeleportType Teleport)
{
	if (!IsValid(UpdatedComponent))
	{
		// The hit is reset to time 1.0 with no blocking hit, so a caller reading it after the
		// failed move sees a clean result.
		if (OutHit)
		{
			*OutHit = FHitResult(1.0f);
		}
		return false;
	}
	return UpdatedComponent->MoveComponent(Delta, NewRotation, bSweep, OutHit, MOVECOMP_NoFlags, Teleport);
}

bool UMovementComponent::MoveUpdatedComponent(const FVector& Delta, const FRotator& NewRotation, const bool bSweep,
											  FHitResult* OutHit, const ETeleportType Teleport)
{
	// The rotator is converted to a quaternion and the quaternion overload does the move.
	return MoveUpdatedComponent(Delta, NewRotation.Quaternion(), bSweep, OutHit, Teleport);
}

bool UMovementComponent::SafeMoveUpdatedComponent(const FVector& Delta, const FQuat& NewRotation, const bool bSweep,
												  FHitResult& OutHit, const ETeleportType Teleport)
{
	// Passes the caller's hit by address, so the hit result is filled on both success and failure.
	return MoveUpdatedComponent(Delta, NewRotation, bSweep, &OutHit, Teleport);
}

float UMovementComponent::GetGravityZ() const
{
	return DefaultGravityZ;
}

void UMovementComponent::StopMovementImmediately()
{
	Velocity = FVector::ZeroVector;
}
