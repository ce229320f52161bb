/*
 * Moves a projectile each tick along its velocity, bending it by scaled gravity and clamping it to
 * the max speed. InitializeComponent turns the starting velocity into a launch velocity. A zero
 * velocity with InitialSpeed takes the updated component's forward vector. A non-zero one is
 * rescaled to InitialSpeed and can be read in the component's local space. Each tick applies
 * gravity, limits speed, then sweeps the updated component by velocity times frame time,
 * optionally turned to face the velocity.
 */
#include "GameFramework/ProjectileMovementComponent.h"

#include "Components/SceneComponent.h"

UProjectileMovementComponent::UProjectileMovementComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// Straight ahead in the component's own space.
	Velocity = FVector(1.0, 0.0, 0.0);
}

void UProjectileMovementComponent::InitializeComponent()
{
	Super::InitializeComponent();

	if (Velocity.IsZero() && InitialSpeed > 0.0f && UpdatedComponent)
	{
		Velocity = UpdatedComponent->GetForwardVector() * InitialSpeed;
		return;
	}
	if (Velocity.SizeSquared() > 0.0)
	{
		if (InitialSpeed > 0.0f)
		{
			// Example: Velocity (1,0,0) with InitialSpeed 3000 becomes (3000,0,0); with
			// InitialSpeed 0 the vector is kept as set.
			Velocity = Velocity.GetSafeNormal() * InitialSpeed;
		}
		if (bInitialVelocityInLocalSpace)
		{
			SetVelocityInLocalSpace(Velocity);
		}
		// The component is turned to face the launch direction once, before the first tick.
		if (bRotationFollowsVelocity && UpdatedComponent)
		{
			UpdatedComponent->SetWorldRotation(Velocity.Rotation());
		}
	}
}

void UProjectileMovementComponent::SetVelocityInLocalSpace(const FVector NewVelocity)
{
	Velocity =
		UpdatedComponent ? UpdatedComponent->GetComponentTransform().TransformVectorNoScale(NewVelocity) : NewVelocity;
}

float UProjectileMovementComponent::GetGravityZ() const
{
	// A scale of 0 turns gravity off; a scale of 0.5 gives 0.5 × -980 = -490.
	return ProjectileGravityScale != 0.0f ? Super::GetGravityZ() * ProjectileGravityScale : 0.0f;
}

FVector UProjectileMovementComponent::LimitVelocity(FVector NewVelocity) const
{
	const float CurrentMaxSpeed = GetMaxSpeed();
	// A max speed of 0 or less means no limit.
	if (CurrentMaxSpeed > 0.0f)
	{
		NewVelocity = NewVelocity.GetClampedToMaxSize(CurrentMaxSpeed);
	}
	return NewVelocity;
}

FVector UProjectileMovementComponent::ComputeVelocity(FVector InitialVelocity, const float DeltaTime) const
{
	InitialVelocity.Z += GetGravityZ() * DeltaTime;
	return LimitVelocity(InitialVelocity);
}

void UProjectileMovementComponent::TickComponent(const float DeltaTime, const ELevelTick TickType,
												 FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	if (ShouldSkipUpdate(DeltaTime) || DeltaTime <= 0.0f)
	{
		return;
	}

	// Limits changed since the last frame (a new MaxSpeed) hold from this move on.
	Velocity = ComputeVelocity(Velocity, DeltaTime);
	const FVector MoveDelta = Velocity * DeltaTime;
	// Below 0.01 the velocity gives no reliable facing, so the current rotation is kept.
	const FQuat NewRotation = bRotationFollowsVelocity && !Velocity.IsNearlyZero(0.01)
								  ? Velocity.ToOrientationQuat()
								  : UpdatedComponent->GetComponentQuat();
	FHitResult Hit(1.0f);
	SafeMoveUpdatedComponent(MoveDelta, NewRotation, bSweepCollision, Hit);
}
