// USceneComponent: a component with a transform, attached to a parent and carrying its children along.
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectPtr.h"
#include "Components/ActorComponent.h"
#include "SceneComponent.generated.h"

// What caused a component's world transform to be updated.
enum class EUpdateTransformFlags : int32
{
	None = 0x0,
	SkipPhysicsUpdate = 0x1,
	// The parent moved, carrying this component along.
	PropagateFromParent = 0x2,
	OnlyUpdateIfUsingSocket = 0x4,
};
ENUM_CLASS_FLAGS(EUpdateTransformFlags);

enum EMoveComponentFlags
{
	MOVECOMP_NoFlags = 0x0000,
	MOVECOMP_IgnoreBases = 0x0001,
	MOVECOMP_SkipPhysicsMove = 0x0002,
	MOVECOMP_NeverIgnoreBlockingOverlaps = 0x0004,
	MOVECOMP_DisableBlockingOverlapDispatch = 0x0008,
};

// The transform of a scene component is relative to its attach parent (or to the world without one). Every
// change of a component's world transform, its own or carried along by a parent, reaches OnUpdateTransform,
// which is where derived components react to motion; the location it had before is kept for them.
UCLASS(ClassGroup = (Utility, Common), BlueprintType, hidecategories = (Trigger, PhysicsVolume),
	   meta = (BlueprintSpawnableComponent))
class ENGINE_API USceneComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	USceneComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Attachment.
	// Sets the parent (before registration, usually in the owner's constructor); the transform stays relative.
	void SetupAttachment(USceneComponent* InParent, FName InSocketName = NAME_None);
	bool AttachToComponent(USceneComponent* InParent, const FAttachmentTransformRules& AttachmentRules,
						   FName InSocketName = NAME_None);
	void DetachFromComponent(const FDetachmentTransformRules& DetachmentRules);
	USceneComponent* GetAttachParent() const { return AttachParent; }
	FName GetAttachSocketName() const { return AttachSocketName; }
	const TArray<TObjectPtr<USceneComponent>>& GetAttachChildren() const { return AttachChildren; }
	void GetChildrenComponents(bool bIncludeAllDescendants, TArray<USceneComponent*>& Children) const;
	bool IsAttachedTo(const USceneComponent* TestComp) const;

	// Relative transform.
	FVector GetRelativeLocation() const { return RelativeLocation; }
	FRotator GetRelativeRotation() const { return RelativeRotation; }
	FVector GetRelativeScale3D() const { return RelativeScale3D; }
	FTransform GetRelativeTransform() const;
	void SetRelativeLocation(FVector NewLocation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
							 ETeleportType Teleport = ETeleportType::None);
	void SetRelativeRotation(FRotator NewRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
							 ETeleportType Teleport = ETeleportType::None);
	void SetRelativeRotation(const FQuat& NewRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
							 ETeleportType Teleport = ETeleportType::None);
	void SetRelativeLocationAndRotation(FVector NewLocation, FRotator NewRotation, bool bSweep = false,
										FHitResult* OutSweepHitResult = nullptr,
										ETeleportType Teleport = ETeleportType::None);
	void SetRelativeLocationAndRotation(FVector NewLocation, const FQuat& NewRotation, bool bSweep = false,
										FHitResult* OutSweepHitResult = nullptr,
										ETeleportType Teleport = ETeleportType::None);
	void SetRelativeScale3D(FVector NewScale3D);
	void SetRelativeTransform(const FTransform& NewTransform, bool bSweep = false,
							  FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
	void AddRelativeLocation(FVector DeltaLocation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
							 ETeleportType Teleport = ETeleportType::None);
	void AddRelativeRotation(FRotator DeltaRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
							 ETeleportType Teleport = ETeleportType::None);

	// World transform.
	FVector GetComponentLocation() const;
	FRotator GetComponentRotation() const;
	FQuat GetComponentQuat() const;
	FVector GetComponentScale() const;
	const FTransform& GetComponentTransform() const { return ComponentToWorld; }
	FVector GetForwardVector() const;
	FVector GetRightVector() const;
	FVector GetUpVector() const;
	// The transform children attached at that socket follow (the component's own: it has no sockets).
	virtual FTransform GetSocketTransform(FName InSocketName) const;
	void SetWorldLocation(FVector NewLocation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
						  ETeleportType Teleport = ETeleportType::None);
	void SetWorldRotation(FRotator NewRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
						  ETeleportType Teleport = ETeleportType::None);
	void SetWorldRotation(const FQuat& NewRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
						  ETeleportType Teleport = ETeleportType::None);
	void SetWorldLocationAndRotation(FVector NewLocation, FRotator NewRotation, bool bSweep = false,
									 FHitResult* OutSweepHitResult = nullptr,
									 ETeleportType Teleport = ETeleportType::None);
	void SetWorldLocationAndRotation(FVector NewLocation, const FQuat& NewRotation, bool bSweep = false,
									 FHitResult* OutSweepHitResult = nullptr,
									 ETeleportType Teleport = ETeleportType::None);
	void SetWorldScale3D(FVector NewScale);
	void SetWorldTransform(const FTransform& NewTransform, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
						   ETeleportType Teleport = ETeleportType::None);
	void AddWorldOffset(FVector DeltaLocation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
						ETeleportType Teleport = ETeleportType::None);
	void AddLocalOffset(FVector DeltaLocation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
						ETeleportType Teleport = ETeleportType::None);

	// Moves the component by Delta and turns it to NewRotation (world space); true when it moved.
	bool MoveComponent(const FVector& Delta, const FQuat& NewRotation, bool bSweep, FHitResult* OutHit = nullptr,
					   EMoveComponentFlags MoveFlags = MOVECOMP_NoFlags, ETeleportType Teleport = ETeleportType::None);
	bool MoveComponent(const FVector& Delta, const FRotator& NewRotation, bool bSweep, FHitResult* OutHit = nullptr,
					   EMoveComponentFlags MoveFlags = MOVECOMP_NoFlags, ETeleportType Teleport = ETeleportType::None);

	// Recomputes the world transform from the relative one and the parent's, and carries the children along.
	void UpdateComponentToWorld(EUpdateTransformFlags UpdateTransformFlags = EUpdateTransformFlags::None,
								ETeleportType Teleport = ETeleportType::None);

	// Where the component was before its world transform last changed.
	FVector GetPreviousComponentLocation() const { return PreviousComponentLocation; }

	// Visibility.
	void SetVisibility(bool bNewVisibility, bool bPropagateToChildren = false);
	void ToggleVisibility(bool bPropagateToChildren = false);
	void SetHiddenInGame(bool NewHidden, bool bPropagateToChildren = false);
	// Visible and not hidden in game.
	virtual bool IsVisible() const;
	bool GetVisibleFlag() const { return bVisible; }
	bool GetHiddenInGame() const { return bHiddenInGame; }

	virtual void OnRegister() override;

protected:
	// Called whenever the world transform changed, after ComponentToWorld is updated and before the children
	// follow. PropagateFromParent in the flags says a parent's move carried this component.
	virtual void OnUpdateTransform(EUpdateTransformFlags UpdateTransformFlags,
								   ETeleportType Teleport = ETeleportType::None);
	virtual void OnVisibilityChanged() {}
	virtual void OnHiddenInGameChanged() {}
	virtual void OnComponentDestroyed(bool bDestroyingHierarchy) override;

	// The move itself; a component that reacts to motion along the way overrides it.
	virtual bool MoveComponentImpl(const FVector& Delta, const FQuat& NewRotation, bool bSweep, FHitResult* OutHit,
								   EMoveComponentFlags MoveFlags, ETeleportType Teleport);
	// Sets the world location and rotation without any sweep; true when the transform changed.
	bool InternalSetWorldLocationAndRotation(FVector NewLocation, const FQuat& RotationQuat, bool bNoPhysics = false,
											 ETeleportType Teleport = ETeleportType::None);
	void UpdateChildTransforms(EUpdateTransformFlags UpdateTransformFlags = EUpdateTransformFlags::None,
							   ETeleportType Teleport = ETeleportType::None);

private:
	void UpdateComponentToWorldWithParent(USceneComponent* Parent, FName SocketName,
										  EUpdateTransformFlags UpdateTransformFlags, const FQuat& RelativeRotationQuat,
										  ETeleportType Teleport);
	FTransform CalcNewComponentToWorld(const FTransform& NewRelativeTransform) const;
	// The rotation as a quaternion, keeping the rotator that produced a quaternion exact when it comes back.
	FQuat RotatorToQuat(const FRotator& Rotator) const;
	FRotator QuatToRotator(const FQuat& Quat) const;
	void AddAttachChild(USceneComponent* Child);
	void RemoveAttachChild(USceneComponent* Child);

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Transform, meta = (AllowPrivateAccess = "true"))
	FVector RelativeLocation = FVector::ZeroVector;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Transform, meta = (AllowPrivateAccess = "true"))
	FRotator RelativeRotation = FRotator::ZeroRotator;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Transform, meta = (AllowPrivateAccess = "true"))
	FVector RelativeScale3D = FVector(1.0, 1.0, 1.0);

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Rendering, meta = (AllowPrivateAccess = "true"))
	bool bVisible = true;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Rendering, meta = (AllowPrivateAccess = "true"))
	bool bHiddenInGame = false;

	USceneComponent* AttachParent = nullptr;
	FName AttachSocketName;
	TArray<TObjectPtr<USceneComponent>> AttachChildren;
	FTransform ComponentToWorld;
	FVector PreviousComponentLocation = FVector::ZeroVector;
	bool bComponentToWorldUpdated = false;
	mutable FRotator CachedRotator = FRotator::ZeroRotator;
	mutable FQuat CachedQuat = FQuat::Identity;
};
