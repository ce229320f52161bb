/*
 * Keeps each component's place in an attachment tree and its relative and world transforms.
 * Attachment calls change the parent link and each parent's AttachChildren list together, and
 * SetupAttachment refuses any link that would make a cycle. Every setter turns its input into a
 * relative location, rotation or scale and ends in UpdateComponentToWorldWithParent, which
 * rebuilds ComponentToWorld from the parent's socket transform and then updates each child.
 * Rotators and quaternions pass through one shared cache, so a rotator the game set comes back
 * exactly as it was given. Visibility and hidden-in-game flags can be pushed down to every
 * descendant.
 */
#include "Components/SceneComponent.h"

#include "EngineLogs.h"
#include "GameFramework/Actor.h"

namespace
{
// How close two transforms must be for a move to count as none.
constexpr double TransformTolerance = UE_SMALL_NUMBER;

// Compares the quaternions component by component against an absolute tolerance. For example,
// (0,0,0,1) and (0,0,0,-1) fail the first test but pass the second, so they count as equal.
bool QuatsNearlyEqual(const FQuat& A, const FQuat& B, const double Tolerance)
{
	// q and -q are the same rotation.
	const bool bSame = FMath::Abs(A.X - B.X) <= Tolerance && FMath::Abs(A.Y - B.Y) <= Tolerance &&
					   FMath::Abs(A.Z - B.Z) <= Tolerance && FMath::Abs(A.W - B.W) <= Tolerance;
	const bool bOpposite = FMath::Abs(A.X + B.X) <= Tolerance && FMath::Abs(A.Y + B.Y) <= Tolerance &&
						   FMath::Abs(A.Z + B.Z) <= Tolerance && FMath::Abs(A.W + B.W) <= Tolerance;
	return bSame || bOpposite;
}

// All three parts must match within the same tolerance. Rotation uses QuatsNearlyEqual, so a
// sign-flipped quaternion still counts as unchanged.
bool TransformsNearlyEqual(const FTransform& A, const FTransform& B, const double Tolerance)
{
	return A.GetTranslation().Equals(B.GetTranslation(), Tolerance) &&
		   A.GetScale3D().Equals(B.GetScale3D(), Tolerance) &&
		   QuatsNearlyEqual(A.GetRotation(), B.GetRotation(), Tolerance);
}
} // namespace

USceneComponent::USceneComponent(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer) {}

// ----------------------------------------------------------------------------------------------
// Attachment.

void USceneComponent::SetupAttachment(USceneComponent* InParent, const FName InSocketName)
{
	// A null InParent passes this test and simply detaches. In both logged cases InParent is
	// non-null, because it either equals this or was tested non-null.
	if (InParent == this || (InParent && InParent->IsAttachedTo(this)))
	{
		UE_LOG(LogActor, Error, TEXT("Cannot attach %s to %s: it would make a cycle."), *GetName(),
			   *InParent->GetName());
		return;
	}
	// Leaving the old parent's list first keeps one invariant: a component sits in the
	// AttachChildren of exactly the parent it points to. No transform is recomputed here.
	if (AttachParent)
	{
		AttachParent->RemoveAttachChild(this);
	}
	AttachParent = InParent;
	AttachSocketName = InSocketName;
	if (AttachParent)
	{
		AttachParent->AddAttachChild(this);
	}
}

bool USceneComponent::AttachToComponent(USceneComponent* InParent, const FAttachmentTransformRules& AttachmentRules,
										const FName InSocketName)
{
	// These are the same cycle checks SetupAttachment makes, done up front so that the call below
	// cannot silently fail. A null parent is also rejected here, unlike in SetupAttachment.
	if (!InParent || InParent == this || InParent->IsAttachedTo(this))
	{
		UE_LOG(LogActor, Warning, TEXT("AttachTo: '%s' cannot be attached to '%s'."), *GetPathName(),
			   InParent ? *InParent->GetPathName() : TEXT("None"));
		return false;
	}

	// The world transform is captured before the parent changes, because ComponentToWorld still
	// holds the old placement at this point.
	const FTransform WorldTransform = GetComponentTransform();
	SetupAttachment(InParent, InSocketName);

	// The new relative transform, part by part, as the rules say.
	const FTransform ParentTransform = InParent->GetSocketTransform(InSocketName);
	// This is the old world transform expressed in the new parent's socket space. A KeepWorld part
	// copied from it leaves that part where it was in the world.
	const FTransform KeptWorldRelative = WorldTransform.GetRelativeTransform(ParentTransform);

	switch (AttachmentRules.LocationRule)
	{
		case EAttachmentRule::KeepRelative:
			break;
		case EAttachmentRule::KeepWorld:
			RelativeLocation = KeptWorldRelative.GetTranslation();
			break;
		case EAttachmentRule::SnapToTarget:
			RelativeLocation = FVector::ZeroVector;
			break;
	}
	switch (AttachmentRules.RotationRule)
	{
		case EAttachmentRule::KeepRelative:
			break;
		case EAttachmentRule::KeepWorld:
			RelativeRotation = QuatToRotator(KeptWorldRelative.GetRotation());
			break;
		case EAttachmentRule::SnapToTarget:
			RelativeRotation = FRotator::ZeroRotator;
			break;
	}
	switch (AttachmentRules.ScaleRule)
	{
		case EAttachmentRule::KeepRelative:
			break;
		case EAttachmentRule::KeepWorld:
			RelativeScale3D = KeptWorldRelative.GetScale3D();
			break;
		case EAttachmentRule::SnapToTarget:
			RelativeScale3D = FVector(1.0, 1.0, 1.0);
			break;
	}

	// The new relative values only take effect from here. Teleport is passed so the update is
	// forced even when the world transform comes out unchanged.
	UpdateComponentToWorld(EUpdateTransformFlags::None, ETeleportType::TeleportPhysics);
	return true;
}

void USceneComponent::DetachFromComponent(const FDetachmentTransformRules& DetachmentRules)
{
	if (!AttachParent)
	{
		return;
	}

	// The world transform is captured before unlinking. With no parent, a relative value reads as
	// a world value, so copying a world part keeps that part in place. Any other rule leaves the
	// old relative value, which then becomes the world value.
	const FTransform WorldTransform = GetComponentTransform();
	AttachParent->RemoveAttachChild(this);
	AttachParent = nullptr;
	AttachSocketName = NAME_None;

	if (DetachmentRules.LocationRule == EDetachmentRule::KeepWorld)
	{
		RelativeLocation = WorldTransform.GetTranslation();
	}
	if (DetachmentRules.RotationRule == EDetachmentRule::KeepWorld)
	{
		RelativeRotation = QuatToRotator(WorldTransform.GetRotation());
	}
	if (DetachmentRules.ScaleRule == EDetachmentRule::KeepWorld)
	{
		RelativeScale3D = WorldTransform.GetScale3D();
	}
	UpdateComponentToWorld(EUpdateTransformFlags::None, ETeleportType::TeleportPhysics);
}

void USceneComponent::AddAttachChild(USceneComponent* Child)
{
	// AddUnique keeps the list free of duplicates when the same child is set up twice.
	AttachChildren.AddUnique(Child);
}

void USceneComponent::RemoveAttachChild(USceneComponent* Child)
{
	AttachChildren.Remove(Child);
}

void USceneComponent::GetChildrenComponents(const bool bIncludeAllDescendants, TArray<USceneComponent*>& Children) const
{
	// The output is cleared first, so on return it holds only this component's children, direct
	// ones first.
	Children.Reset();
	for (USceneComponent* const Child : AttachChildren)
	{
		Children.Add(Child);
	}
	// The walk ends only because SetupAttachment forbids cycles. Without that check, a looped tree
	// would grow the list forever.
	if (bIncludeAllDescendants)
	{
		// Breadth first: the list grows while it is walked.
		for (int32 Index = 0; Index < Children.Num(); ++Index)
		{
			for (USceneComponent* const Grandchild : Children[Index]->AttachChildren)
			{
				Children.Add(Grandchild);
			}
		}
	}
}

// Walks up the parent chain and does not count the component itself. A null TestComp never
// matches, so the result is false.
bool USceneComponent::IsAttachedTo(const USceneComponent* TestComp) const
{
	for (const USceneComponent* Parent = AttachParent; Parent; Parent = Parent->AttachParent)
	{
		if (Parent == TestComp)
		{
			return true;
		}
	}
	return false;
}

void USceneComponent::OnRegister()
{
	Super::OnRegister();
	// The world transform is computed as soon as the component is registered.
	UpdateComponentToWorld();
}

void USceneComponent::OnComponentDestroyed(const bool bDestroyingHierarchy)
{
	Super::OnComponentDestroyed(bDestroyingHierarchy);
	// The children stay where they are in the world, hanging from this component's parent.
	const TArray<TObjectPtr<USceneComponent>> Children = AttachChildren;
	for (USceneComponent* const Child : Children)
	{
		if (AttachParent)
		{
			Child->AttachToComponent(AttachParent, FAttachmentTransformRules::KeepWorldTransform);
		}
		else
		{
			Child->DetachFromComponent(FDetachmentTransformRules::KeepWorldTransform);
		}
	}
	if (AttachParent)
	{
		AttachParent->RemoveAttachChild(this);
		AttachParent = nullptr;
	}
}

// ----------------------------------------------------------------------------------------------
// Rotation cache: a rotator set by the game comes back exactly, not through a quaternion round trip.

FQuat USceneComponent::RotatorToQuat(const FRotator& Rotator) const
{
	// RotatorToQuat and QuatToRotator share CachedRotator and CachedQuat. Only the most recent
	// pair is kept, and any rotator other than the cached one is recomputed.
	if (!(Rotator == CachedRotator))
	{
		CachedRotator = Rotator;
		CachedQuat = Rotator.Quaternion();
	}
	return CachedQuat;
}

FRotator USceneComponent::QuatToRotator(const FQuat& Quat) const
{
	// A hit needs exact equality of all four components. On a hit, the cached rotator comes back
	// as it was given. For example, a set Yaw of 270 is not returned as an equivalent value such
	// as -90, as a plain round trip could return.
	if (!(Quat.X == CachedQuat.X && Quat.Y == CachedQuat.Y && Quat.Z == CachedQuat.Z && Quat.W == CachedQuat.W))
	{
		CachedQuat = Quat;
		CachedRotator = Quat.Rotator();
	}
	return CachedRotator;
}

// ----------------------------------------------------------------------------------------------
// Relative transform.

FTransform USceneComponent::GetRelativeTransform() const
{
	// The quaternion comes through the cache, so a rotator that was just set costs no new
	// conversion.
	return FTransform(RotatorToQuat(RelativeRotation), RelativeLocation, RelativeScale3D);
}

void USceneComponent::SetRelativeLocation(const FVector NewLocation, const bool bSweep, FHitResult* OutSweepHitResult,
										  const ETeleportType Teleport)
{
	SetRelativeLocationAndRotation(NewLocation, RotatorToQuat(RelativeRotation), bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::SetRelativeRotation(const FRotator NewRotation, const bool bSweep, FHitResult* OutSweepHitResult,
										  const ETeleportType Teleport)
{
	SetRelativeLocationAndRotation(RelativeLocation, RotatorToQuat(NewRotation), bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::SetRelativeRotation(const FQuat& NewRotation, const bool bSweep, FHitResult* OutSweepHitResult,
										  const ETeleportType Teleport)
{
	SetRelativeLocationAndRotation(RelativeLocation, NewRotation, bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::SetRelativeLocationAndRotation(const FVector NewLocation, const FRotator NewRotation,
													 const bool bSweep, FHitResult* OutSweepHitResult,
													 const ETeleportType Teleport)
{
	SetRelativeLocationAndRotation(NewLocation, RotatorToQuat(NewRotation), bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::SetRelativeLocationAndRotation(const FVector NewLocation, const FQuat& NewRotation,
													 const bool bSweep, FHitResult* OutSweepHitResult,
													 const ETeleportType Teleport)
{
	// ComponentToWorld must be valid before it serves as the starting point for the delta below.
	if (!bComponentToWorldUpdated)
	{
		UpdateComponentToWorld();
	}
	const FTransform DesiredRelTransform(NewRotation, NewLocation, RelativeScale3D);
	// The current scale is kept. The target is turned into a world delta plus a world rotation
	// because MoveComponent takes its input in world space; InternalSetWorldLocationAndRotation
	// later turns them back into relative values.
	const FTransform DesiredWorldTransform = CalcNewComponentToWorld(DesiredRelTransform);
	const FVector DesiredDelta = DesiredWorldTransform.GetTranslation() - ComponentToWorld.GetTranslation();
	MoveComponent(DesiredDelta, DesiredWorldTransform.GetRotation(), bSweep, OutSweepHitResult, MOVECOMP_NoFlags,
				  Teleport);
}

void USceneComponent::SetRelativeScale3D(const FVector NewScale3D)
{
	// The comparison uses a tolerance of 0, so any difference at all triggers an update, and an
	// identical scale does nothing.
	if (!NewScale3D.Equals(RelativeScale3D, 0.0))
	{
		RelativeScale3D = NewScale3D;
		UpdateComponentToWorld();
	}
}

void USceneComponent::SetRelativeTransform(const FTransform& NewTransform, const bool bSweep,
										   FHitResult* OutSweepHitResult, const ETeleportType Teleport)
{
	// Location and rotation go through the move path. Scale is applied afterwards as a separate
	// update.
	SetRelativeLocationAndRotation(NewTransform.GetTranslation(), NewTransform.GetRotation(), bSweep, OutSweepHitResult,
								   Teleport);
	SetRelativeScale3D(NewTransform.GetScale3D());
}

void USceneComponent::AddRelativeLocation(const FVector DeltaLocation, const bool bSweep, FHitResult* OutSweepHitResult,
										  const ETeleportType Teleport)
{
	SetRelativeLocation(RelativeLocation + DeltaLocation, bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::AddRelativeRotation(const FRotator DeltaRotation, const bool bSweep,
										  FHitResult* OutSweepHitResult, const ETeleportType Teleport)
{
	// Rotator parts are added without normalizing. For example, Yaw 350 plus 20 is stored as 370.
	SetRelativeRotation(RelativeRotation + DeltaRotation, bSweep, OutSweepHitResult, Teleport);
}

// ----------------------------------------------------------------------------------------------
// World transform.

FVector USceneComponent::GetComponentLocation() const
{
	return ComponentToWorld.GetTranslation();
}

FRotator USceneComponent::GetComponentRotation() const
{
	return QuatToRotator(ComponentToWorld.GetRotation());
}

FQuat USceneComponent::GetComponentQuat() const
{
	return ComponentToWorld.GetRotation();
}

FVector USceneComponent::GetComponentScale() const
{
	return ComponentToWorld.GetScale3D();
}

FVector USceneComponent::GetForwardVector() const
{
	return ComponentToWorld.GetRotation().RotateVector(FVector::ForwardVector);
}

FVector USceneComponent::GetRightVector() const
{
	return ComponentToWorld.GetRotation().RotateVector(FVector::RightVector);
}

FVector USceneComponent::GetUpVector() const
{
	return ComponentToWorld.GetRotation().RotateVector(FVector::UpVector);
}

// Every socket name, NAME_None included, gives the component's own world transform.
FTransform USceneComponent::GetSocketTransform(FName InSocketName) const
{
	return ComponentToWorld;
}

void USceneComponent::SetWorldLocation(const FVector NewLocation, const bool bSweep, FHitResult* OutSweepHitResult,
									   const ETeleportType Teleport)
{
	FVector NewRelLocation = NewLocation;
	if (AttachParent)
	{
		const FTransform ParentToWorld = AttachParent->GetSocketTransform(AttachSocketName);
		// The inverse applies the parent's scale as well as its rotation and location. For
		// example, a parent at (100,0,0) with scale 2 maps world (300,0,0) to relative (100,0,0).
		NewRelLocation = ParentToWorld.InverseTransformPosition(NewLocation);
	}
	SetRelativeLocation(NewRelLocation, bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::SetWorldRotation(const FRotator NewRotation, const bool bSweep, FHitResult* OutSweepHitResult,
									   const ETeleportType Teleport)
{
	// When unattached, the rotator goes straight through, so the exact value is kept by the cache.
	// When attached, it must be converted to a quaternion before it can be made relative.
	if (AttachParent)
	{
		SetWorldRotation(RotatorToQuat(NewRotation), bSweep, OutSweepHitResult, Teleport);
	}
	else
	{
		SetRelativeRotation(NewRotation, bSweep, OutSweepHitResult, Teleport);
	}
}

void USceneComponent::SetWorldRotation(const FQuat& NewRotation, const bool bSweep, FHitResult* OutSweepHitResult,
									   const ETeleportType Teleport)
{
	FQuat NewRelRotation = NewRotation;
	if (AttachParent)
	{
		const FTransform ParentToWorld = AttachParent->GetSocketTransform(AttachSocketName);
		// Removes the parent's rotation from the left, so that the parent rotation times the
		// relative rotation gives the requested world rotation.
		NewRelRotation = ParentToWorld.GetRotation().Inverse() * NewRotation;
	}
	SetRelativeRotation(NewRelRotation, bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::SetWorldLocationAndRotation(const FVector NewLocation, const FRotator NewRotation,
												  const bool bSweep, FHitResult* OutSweepHitResult,
												  const ETeleportType Teleport)
{
	if (AttachParent)
	{
		SetWorldLocationAndRotation(NewLocation, RotatorToQuat(NewRotation), bSweep, OutSweepHitResult, Teleport);
	}
	else
	{
		SetRelativeLocationAndRotation(NewLocation, NewRotation, bSweep, OutSweepHitResult, Teleport);
	}
}

void USceneComponent::SetWorldLocationAndRotation(const FVector NewLocation, const FQuat& NewRotation,
												  const bool bSweep, FHitResult* OutSweepHitResult,
												  const ETeleportType Teleport)
{
	FVector NewRelLocation = NewLocation;
	FQuat NewRelRotation = NewRotation;
	if (AttachParent)
	{
		const FTransform ParentToWorld = AttachParent->GetSocketTransform(AttachSocketName);
		NewRelLocation = ParentToWorld.InverseTransformPosition(NewLocation);
		NewRelRotation = ParentToWorld.GetRotation().Inverse() * NewRotation;
	}
	SetRelativeLocationAndRotation(NewRelLocation, NewRelRotation, bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::SetWorldScale3D(const FVector NewScale)
{
	FVector NewRelScale = NewScale;
	if (AttachParent)
	{
		const FVector ParentScale = AttachParent->GetSocketTransform(AttachSocketName).GetScale3D();
		// Each axis is divided separately, and a zero parent axis yields 0. For example, parent
		// (2,0,4) and world (4,1,2) give relative (2,0,0.5).
		NewRelScale = FVector(ParentScale.X != 0.0 ? NewScale.X / ParentScale.X : 0.0,
							  ParentScale.Y != 0.0 ? NewScale.Y / ParentScale.Y : 0.0,
							  ParentScale.Z != 0.0 ? NewScale.Z / ParentScale.Z : 0.0);
	}
	SetRelativeScale3D(NewRelScale);
}

void USceneComponent::SetWorldTransform(const FTransform& NewTransform, const bool bSweep,
										FHitResult* OutSweepHitResult, const ETeleportType Teleport)
{
	if (AttachParent)
	{
		const FTransform ParentToWorld = AttachParent->GetSocketTransform(AttachSocketName);
		// Converts the whole transform into the parent socket's space, then sets it as a relative
		// transform.
		SetRelativeTransform(NewTransform.GetRelativeTransform(ParentToWorld), bSweep, OutSweepHitResult, Teleport);
	}
	else
	{
		SetRelativeTransform(NewTransform, bSweep, OutSweepHitResult, Teleport);
	}
}

void USceneComponent::AddWorldOffset(const FVector DeltaLocation, const bool bSweep, FHitResult* OutSweepHitResult,
									 const ETeleportType Teleport)
{
	SetWorldLocation(GetComponentLocation() + DeltaLocation, bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::AddLocalOffset(const FVector DeltaLocation, const bool bSweep, FHitResult* OutSweepHitResult,
									 const ETeleportType Teleport)
{
	// Only the rotation is applied, not the scale. For example, a component yawed 90 degrees turns
	// a local (100,0,0) into a world (0,100,0).
	const FVector WorldDelta = ComponentToWorld.GetRotation().RotateVector(DeltaLocation);
	AddWorldOffset(WorldDelta, bSweep, OutSweepHitResult, Teleport);
}

// ----------------------------------------------------------------------------------------------
// Moving and propagating.

bool USceneComponent::MoveComponent(const FVector& Delta, const FQuat& NewRotation, const bool bSweep,
									FHitResult* OutHit, const EMoveComponentFlags MoveFlags,
									const ETeleportType Teleport)
{
	return MoveComponentImpl(Delta, NewRotation, bSweep, OutHit, MoveFlags, Teleport);
}

bool USceneComponent::MoveComponent(const FVector& Delta, const FRotator& NewRotation, const bool bSweep,
									FHitResult* OutHit, const EMoveComponentFlags MoveFlags,
									const ETeleportType Teleport)
{
	return MoveComponentImpl(Delta, RotatorToQuat(NewRotation), bSweep, OutHit, MoveFlags, Teleport);
}

bool USceneComponent::MoveComponentImpl(const FVector& Delta, const FQuat& NewRotation, const bool bSweep,
										FHitResult* OutHit, EMoveComponentFlags MoveFlags, const ETeleportType Teleport)
{
	// The hit is reset to time 1.0, which means a full move with no hit, before any early return.
	if (OutHit)
	{
		*OutHit = FHitResult(1.0f);
	}
	if (!bComponentToWorldUpdated)
	{
		UpdateComponentToWorld();
	}
	// This skips the update only when there is no translation and the rotation matches within
	// 1e-8, in either sign. The call still returns true.
	if (Delta.IsZero() && QuatsNearlyEqual(NewRotation, ComponentToWorld.GetRotation(), 1.e-8))
	{
		return true;
	}
	// A scene component has no shape: nothing blocks it, so it goes all the way.
	InternalSetWorldLocationAndRotation(GetComponentLocation() + Delta, NewRotation, false, Teleport);
	return true;
}

bool USceneComponent::InternalSetWorldLocationAndRotation(FVector NewLocation, const FQuat& RotationQuat,
														  const bool bNoPhysics, const ETeleportType Teleport)
{
	// World input is converted into the parent socket's space. Without a parent, world and
	// relative are the same.
	FQuat NewRelativeQuat = RotationQuat;
	if (AttachParent)
	{
		const FTransform ParentToWorld = AttachParent->GetSocketTransform(AttachSocketName);
		NewLocation = ParentToWorld.InverseTransformPosition(NewLocation);
		NewRelativeQuat = ParentToWorld.GetRotation().Inverse() * RotationQuat;
	}

	// Going through QuatToRotator fills the cache with this pair. The comparison below is
	// therefore between rotators, matching how RelativeRotation is stored.
	const FRotator NewRelativeRotation = QuatToRotator(NewRelativeQuat);
	const bool bDiffLocation = !NewLocation.Equals(RelativeLocation, 0.0);
	const bool bDiffRotation = !(NewRelativeRotation == RelativeRotation);
	// When the relative values already match, no update runs and the call returns false.
	if (!bDiffLocation && !bDiffRotation)
	{
		return false;
	}

	RelativeLocation = NewLocation;
	FQuat RelativeQuat = NewRelativeQuat;
	if (bDiffRotation)
	{
		RelativeRotation = NewRelativeRotation;
		// The cache was just set from NewRelativeQuat, so this returns that same quaternion
		// without a new conversion.
		RelativeQuat = RotatorToQuat(RelativeRotation);
	}
	UpdateComponentToWorldWithParent(
		AttachParent, AttachSocketName,
		bNoPhysics ? EUpdateTransformFlags::SkipPhysicsUpdate : EUpdateTransformFlags::None, RelativeQuat, Teleport);
	return true;
}

FTransform USceneComponent::CalcNewComponentToWorld(const FTransform& NewRelativeTransform) const
{
	if (AttachParent)
	{
		// The relative transform is applied first and the parent's socket transform second, which
		// gives the child's world transform.
		return NewRelativeTransform * AttachParent->GetSocketTransform(AttachSocketName);
	}
	return NewRelativeTransform;
}

void USceneComponent::UpdateComponentToWorld(const EUpdateTransformFlags UpdateTransformFlags,
											 const ETeleportType Teleport)
{
	UpdateComponentToWorldWithParent(AttachParent, AttachSocketName, UpdateTransformFlags,
									 RotatorToQuat(RelativeRotation), Teleport);
}

void USceneComponent::UpdateComponentToWorldWithParent(USceneComponent* Parent, const FName SocketName,
													   const EUpdateTransformFlags UpdateTransformFlags,
													   const FQuat& RelativeRotationQuat, const ETeleportType Teleport)
{
	// A parent that has never been placed is placed first (it places its children, this one among them).
	if (Parent && !Parent->bComponentToWorldUpdated)
	{
		// Updating a never-placed parent walks down to its children, this one included. If that
		// already placed this component, doing it again here would repeat the work.
		Parent->UpdateComponentToWorld();
		if (bComponentToWorldUpdated)
		{
			return;
		}
	}
	const bool bFirstUpdate = !bComponentToWorldUpdated;
	bComponentToWorldUpdated = true;

	const FTransform RelativeTransform(RelativeRotationQuat, RelativeLocation, RelativeScale3D);
	const FTransform NewTransform = CalcNewComponentToWorld(RelativeTransform);

	// The first update always counts as a change. After that, changes smaller than
	// TransformTolerance are ignored unless a teleport forces the update.
	const bool bHasChanged = bFirstUpdate || !TransformsNearlyEqual(ComponentToWorld, NewTransform, TransformTolerance);
	if (bHasChanged || Teleport != ETeleportType::None)
	{
		// On the first update there is no earlier placement, so the previous location is set to
		// the new one.
		PreviousComponentLocation = bFirstUpdate ? NewTransform.GetTranslation() : ComponentToWorld.GetTranslation();
		ComponentToWorld = NewTransform;
		OnUpdateTransform(UpdateTransformFlags, Teleport);
		// PropagateFromParent tells each child that the move came from its parent.
		UpdateChildTransforms(UpdateTransformFlags | EUpdateTransformFlags::PropagateFromParent, Teleport);
	}
	else
	{
		// The children are still visited, each checking its own transform, with default flags.
		UpdateChildTransforms();
	}
}

void USceneComponent::UpdateChildTransforms(const EUpdateTransformFlags UpdateTransformFlags,
											const ETeleportType Teleport)
{
	// Only the parent's own move reaches the children; a flag about skipping physics does not.
	const EUpdateTransformFlags ChildFlags = UpdateTransformFlags & ~EUpdateTransformFlags::SkipPhysicsUpdate;
	for (USceneComponent* const Child : AttachChildren)
	{
		// Null entries in AttachChildren are skipped.
		if (Child)
		{
			Child->UpdateComponentToWorld(ChildFlags, Teleport);
		}
	}
}

// Base hook that runs after each change to ComponentToWorld. It does nothing here.
void USceneComponent::OnUpdateTransform(EUpdateTransformFlags UpdateTransformFlags, ETeleportType Teleport) {}

// ----------------------------------------------------------------------------------------------
// Visibility.

void USceneComponent::SetVisibility(const bool bNewVisibility, const bool bPropagateToChildren)
{
	// OnVisibilityChanged fires only on a real change. Descendants are still set even when this
	// component's own flag was already correct.
	if (bVisible != bNewVisibility)
	{
		bVisible = bNewVisibility;
		OnVisibilityChanged();
	}
	if (bPropagateToChildren)
	{
		TArray<USceneComponent*> Descendants;
		GetChildrenComponents(true, Descendants);
		for (USceneComponent* const Child : Descendants)
		{
			// Each descendant is called with propagation off, because the breadth-first list
			// already holds every level of the tree.
			Child->SetVisibility(bNewVisibility, false);
		}
	}
}

void USceneComponent::ToggleVisibility(const bool bPropagateToChildren)
{
	SetVisibility(!bVisible, bPropagateToChildren);
}

// Follows the same pattern as SetVisibility, applied to bHiddenInGame.
void USceneComponent::SetHiddenInGame(const bool NewHidden, const bool bPropagateToChildren)
{
	if (bHiddenInGame != NewHidden)
	{
		bHiddenInGame = NewHidden;
		OnHiddenInGameChanged();
	}
	if (bPropagateToChildren)
	{
		TArray<USceneComponent*> Descendants;
		GetChildrenComponents(true, Descendants);
		for (USceneComponent* const Child : Descendants)
		{
			Child->SetHiddenInGame(NewHidden, false);
		}
	}
}

bool USceneComponent::IsVisible() const
{
	// A component counts as visible only when bVisible is set and bHiddenInGame is clear.
	return bVisible && !bHiddenInGame;
}
