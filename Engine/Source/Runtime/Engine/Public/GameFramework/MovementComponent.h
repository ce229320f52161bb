// UMovementComponent: moves another component of its actor (the updated component) each frame.
#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "MovementComponent.generated.h"

class UPrimitiveComponent;
class USceneComponent;

// Without an updated component set, the owner's root component is the one moved (bAutoRegisterUpdatedComponent).
// Moves go through the updated component's MoveComponent, so a primitive updates its overlaps along them.
UCLASS(ClassGroup = (Movement), abstract, BlueprintType)
class ENGINE_API UMovementComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UMovementComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// The component moved.
	UPROPERTY(BlueprintReadOnly, Transient, DuplicateTransient, Category = MovementComponent)
	TObjectPtr<USceneComponent> UpdatedComponent;

	// The updated component when it is a primitive.
	UPROPERTY(BlueprintReadOnly, Transient, DuplicateTransient, Category = MovementComponent)
	TObjectPtr<UPrimitiveComponent> UpdatedPrimitive;

	// Units per second, in the world.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Velocity)
	FVector Velocity = FVector::ZeroVector;

	// Takes the owner's root as the updated component when none is set.
	UPROPERTY(EditDefaultsOnly, BlueprintReadWrite, Category = MovementComponent)
	bool bAutoRegisterUpdatedComponent = true;

	UFUNCTION(BlueprintCallable, Category = "Components|Movement")
	virtual void SetUpdatedComponent(USceneComponent* NewUpdatedComponent);

	// Moves the updated component by Delta and turns it to NewRotation; true when it moved.
	bool MoveUpdatedComponent(const FVector& Delta, const FQuat& NewRotation, bool bSweep, FHitResult* OutHit = nullptr,
							  ETeleportType Teleport = ETeleportType::None);
	bool MoveUpdatedComponent(const FVector& Delta, const FRotator& NewRotation, bool bSweep,
							  FHitResult* OutHit = nullptr, ETeleportType Teleport = ETeleportType::None);
	// The same: nothing blocks here, so there is nothing to slide out of.
	bool SafeMoveUpdatedComponent(const FVector& Delta, const FQuat& NewRotation, bool bSweep, FHitResult& OutHit,
								  ETeleportType Teleport = ETeleportType::None);

	// The world's gravity along Z (negative: down).
	UFUNCTION(BlueprintCallable, Category = "Components|Movement")
	virtual float GetGravityZ() const;

	// The fastest it may go (0: no limit).
	UFUNCTION(BlueprintCallable, Category = "Components|Movement")
	virtual float GetMaxSpeed() const { return 0.0f; }

	UFUNCTION(BlueprintCallable, Category = "Components|Movement")
	virtual void StopMovementImmediately();

	// Nothing to move this frame: no updated component, or its actor is going.
	bool ShouldSkipUpdate(float DeltaTime) const;

	virtual void OnRegister() override;
	virtual void InitializeComponent() override;
};
