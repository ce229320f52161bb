// UProjectileMovementComponent: flies its updated component along its velocity each frame.
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/MovementComponent.h"
#include "ProjectileMovementComponent.generated.h"

// At initialisation (when its actor's spawn finishes, before the actor's BeginPlay) the velocity takes the
// initial speed: a zero velocity becomes the updated component's forward direction times InitialSpeed, any
// other is scaled to InitialSpeed when that is set (and, with bInitialVelocityInLocalSpace, turned from the
// component's space into the world's). Each frame gravity is added (ProjectileGravityScale of the world's),
// the speed is held to MaxSpeed when that is set, and the component moves by velocity times frame time,
// sweeping (so its overlaps begin along the way), turned to the velocity when bRotationFollowsVelocity.
// Nothing blocks it, so it never bounces or stops on a hit.
UCLASS(ClassGroup = (Movement), meta = (BlueprintSpawnableComponent), ShowCategories = (Velocity))
class ENGINE_API UProjectileMovementComponent : public UMovementComponent
{
	GENERATED_BODY()

public:
	UProjectileMovementComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// The speed it starts with (0: the velocity as set).
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Projectile)
	float InitialSpeed = 0.0f;

	// The fastest it goes (0: no limit).
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Projectile)
	float MaxSpeed = 0.0f;

	// Turns the updated component to face along the velocity each frame.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Projectile)
	bool bRotationFollowsVelocity = false;

	// The velocity set before initialisation is in the updated component's space.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Projectile)
	bool bInitialVelocityInLocalSpace = true;

	// Whether it would bounce off what blocks it; nothing does here.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = ProjectileBounces)
	bool bShouldBounce = false;

	// How much of the world's gravity pulls it (0: none).
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Projectile)
	float ProjectileGravityScale = 1.0f;

	// Moves sweep, so overlaps met on the way report where they were met.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = ProjectileSimulation)
	bool bSweepCollision = true;

	// Sets the velocity from a vector in the updated component's space.
	UFUNCTION(BlueprintCallable, Category = "Game|Components|ProjectileMovement")
	void SetVelocityInLocalSpace(FVector NewVelocity);

	// The velocity after DeltaTime from InitialVelocity: gravity added, then held to the maximum speed.
	FVector ComputeVelocity(FVector InitialVelocity, float DeltaTime) const;
	// The velocity held to the maximum speed.
	FVector LimitVelocity(FVector NewVelocity) const;

	virtual float GetGravityZ() const override;
	virtual float GetMaxSpeed() const override { return MaxSpeed; }
	virtual void InitializeComponent() override;
	virtual void TickComponent(float DeltaTime, ELevelTick TickType,
							   FActorComponentTickFunction* ThisTickFunction) override;
};
