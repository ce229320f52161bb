#include "Components/PrimitiveComponent.h"

#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "Materials/MaterialInstanceDynamic.h"
#include "Materials/MaterialInterface.h"
#include "Physics/CollisionGeometry.h"
#include "Physics/PhysScene.h"

DEFINE_LOG_CATEGORY_STATIC(LogPrimitiveComponent, Log, All);

using UE::Physics::Private::FWorldShape;

namespace
{
struct FCollisionProfile
{
	const TCHAR* Name;
	ECollisionEnabled::Type CollisionEnabled;
	ECollisionResponse Response;
};

// The profiles a component can take by name: each responds the same way to every channel.
constexpr FCollisionProfile CollisionProfiles[] = {
	{TEXT("NoCollision"), ECollisionEnabled::NoCollision, ECR_Ignore},
	{TEXT("OverlapAll"), ECollisionEnabled::QueryOnly, ECR_Overlap},
	{TEXT("OverlapAllDynamic"), ECollisionEnabled::QueryOnly, ECR_Overlap},
	{TEXT("BlockAll"), ECollisionEnabled::QueryAndPhysics, ECR_Block},
	{TEXT("BlockAllDynamic"), ECollisionEnabled::QueryAndPhysics, ECR_Block},
};

const FName CustomCollisionProfileName(TEXT("Custom"));

const FCollisionProfile* FindCollisionProfile(const FName Name)
{
	for (const FCollisionProfile& Profile : CollisionProfiles)
	{
		if (Name == FName(Profile.Name))
		{
			return &Profile;
		}
	}
	return nullptr;
}

FString GetCollisionProfileNames()
{
	TArray<FString> Names;
	for (const FCollisionProfile& Profile : CollisionProfiles)
	{
		Names.Add(Profile.Name);
	}
	return FString::Join(Names, TEXT(", "));
}

bool MakeWorldShape(const UPrimitiveComponent& Component, FWorldShape& OutShape)
{
	return FWorldShape::Make(Component.GetCollisionShape(), Component.GetComponentLocation(),
							 Component.GetComponentQuat(), OutShape);
}

bool IsOwnerAlive(const UActorComponent& Component)
{
	const AActor* const Owner = Component.GetOwner();
	return !Owner || (IsValid(Owner) && !Owner->IsActorBeingDestroyed());
}

// A sweep's meeting with another component: where the moving component was, and where and how it touched.
FHitResult MakeSweepHit(const FVector& Start, const FVector& Delta, const double Time, UPrimitiveComponent* Other,
						const FWorldShape& OtherShape)
{
	FHitResult Hit((float)Time);
	Hit.TraceStart = Start;
	Hit.TraceEnd = Start + Delta;
	Hit.Location = Start + Delta * Time;
	Hit.Distance = (float)(Delta.Size() * Time);
	Hit.ImpactPoint = OtherShape.GetClosestPoint(Hit.Location);
	Hit.Normal = (Hit.Location - Hit.ImpactPoint).GetSafeNormal(UE_SMALL_NUMBER, -Delta.GetSafeNormal());
	Hit.ImpactNormal = Hit.Normal;
	Hit.bStartPenetrating = Time <= 0.0;
	Hit.Component = Other;
	Hit.Actor = Other->GetOwner();
	return Hit;
}
} // namespace

FOverlapInfo::FOverlapInfo(UPrimitiveComponent* InComponent, const int32 InBodyIndex)
{
	OverlapInfo.Component = InComponent;
	OverlapInfo.Actor = InComponent ? InComponent->GetOwner() : nullptr;
	OverlapInfo.Item = InBodyIndex;
}

UPrimitiveComponent::UPrimitiveComponent(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
	CollisionProfileName = FName(TEXT("BlockAllDynamic"));
}

// ----------------------------------------------------------------------------------------------
// Collision settings.

void UPrimitiveComponent::SetCollisionProfileName(const FName InCollisionProfileName, const bool bUpdateOverlaps)
{
	const FCollisionProfile* const Profile = FindCollisionProfile(InCollisionProfileName);
	if (!Profile)
	{
		UE_LOG(LogPrimitiveComponent, Error,
			   TEXT("SetCollisionProfileName: there is no collision profile named '%s' (for %s); known profiles: %s"),
			   *InCollisionProfileName.ToString(), *GetPathName(), *GetCollisionProfileNames());
		return;
	}
	CollisionProfileName = InCollisionProfileName;
	if (CollisionEnabled != Profile->CollisionEnabled || CollisionResponse != Profile->Response)
	{
		CollisionEnabled = Profile->CollisionEnabled;
		CollisionResponse = Profile->Response;
		OnComponentCollisionSettingsChanged(bUpdateOverlaps);
	}
}

void UPrimitiveComponent::SetCollisionEnabled(const ECollisionEnabled::Type NewType)
{
	if (CollisionEnabled == NewType)
	{
		return;
	}
	CollisionEnabled = NewType;
	CollisionProfileName = CustomCollisionProfileName;
	OnComponentCollisionSettingsChanged(true);
}

void UPrimitiveComponent::SetGenerateOverlapEvents(const bool bInGenerateOverlapEvents)
{
	if (bGenerateOverlapEvents == bInGenerateOverlapEvents)
	{
		return;
	}
	bGenerateOverlapEvents = bInGenerateOverlapEvents;
	OnComponentCollisionSettingsChanged(true);
}

void UPrimitiveComponent::OnComponentCollisionSettingsChanged(const bool bUpdateOverlaps)
{
	UpdatePhysSceneEntry();
	if (bUpdateOverlaps && IsRegistered())
	{
		UpdateOverlaps();
	}
}

void UPrimitiveComponent::OnCollisionShapeChanged(const bool bUpdateOverlaps)
{
	// A new shape changes the scene entry and the overlaps just as new settings do.
	OnComponentCollisionSettingsChanged(bUpdateOverlaps);
}

FCollisionShape UPrimitiveComponent::GetCollisionShape(float Inflation) const
{
	return FCollisionShape();
}

// ----------------------------------------------------------------------------------------------
// The collision scene.

void UPrimitiveComponent::UpdatePhysSceneEntry()
{
	UWorld* const World = IsRegistered() ? GetWorld() : nullptr;
	FPhysScene* const Scene = World ? World->GetPhysicsScene() : nullptr;
	FWorldShape Shape;
	const bool bBelongs = Scene && IsValid(this) && !IsBeingDestroyed() && IsOwnerAlive(*this) &&
						  IsQueryCollisionEnabled() && MakeWorldShape(*this, Shape);
	if (!bBelongs)
	{
		LeavePhysScene();
		return;
	}
	if (PhysScene && PhysScene != Scene)
	{
		LeavePhysScene();
	}
	FVector2D BoundsMin;
	FVector2D BoundsMax;
	Shape.GetBoundsXY(BoundsMin, BoundsMax);
	PhysSceneJoinOrder = Scene->AddOrUpdateComponent(this, BoundsMin, BoundsMax);
	PhysScene = Scene;
}

void UPrimitiveComponent::LeavePhysScene()
{
	if (PhysScene)
	{
		PhysScene->RemoveComponent(this);
		PhysScene = nullptr;
		PhysSceneJoinOrder = 0;
	}
}

void UPrimitiveComponent::OnRegister()
{
	Super::OnRegister();
	UpdatePhysSceneEntry();
}

void UPrimitiveComponent::OnUnregister()
{
	// The others hear the overlaps end; a world that is going away tells nobody.
	const UWorld* const World = GetWorld();
	const bool bDoNotifies = World && !World->IsTearingDown();
	LeavePhysScene();
	// The component leaving hears nothing itself: its actor may be going.
	ClearComponentOverlaps(bDoNotifies, /*bSkipNotifySelf*/ true);
	// A handler that changed this component's collision may have brought it back in.
	LeavePhysScene();
	Super::OnUnregister();
}

void UPrimitiveComponent::BeginPlay()
{
	Super::BeginPlay();
	// What it was placed or spawned inside of, it overlaps from the start.
	if (IsRegistered())
	{
		UpdateOverlaps();
	}
}

void UPrimitiveComponent::BeginDestroy()
{
	// A component freed without leaving its world first (the world itself is going) leaves quietly.
	LeavePhysScene();
	ClearComponentOverlaps(/*bDoNotifies*/ false, /*bSkipNotifySelf*/ true);
	Super::BeginDestroy();
}

// ----------------------------------------------------------------------------------------------
// Moving.

bool UPrimitiveComponent::MoveComponentImpl(const FVector& Delta, const FQuat& NewRotation, const bool bSweep,
											FHitResult* OutHit, const EMoveComponentFlags MoveFlags,
											const ETeleportType Teleport)
{
	TGuardValue<bool> SweepGuard(bMoveIsSweep, bSweep);
	return Super::MoveComponentImpl(Delta, NewRotation, bSweep, OutHit, MoveFlags, Teleport);
}

void UPrimitiveComponent::OnUpdateTransform(const EUpdateTransformFlags UpdateTransformFlags,
											const ETeleportType Teleport)
{
	Super::OnUpdateTransform(UpdateTransformFlags, Teleport);
	if (!PhysScene)
	{
		// Not in the collision scene (not registered yet, or without query collision): nothing to overlap.
		return;
	}
	// A teleport jumps: only where it lands counts. Being carried by a parent is never a sweep of one's own.
	const bool bAlongTheWay = Teleport == ETeleportType::None;
	const bool bFromSweep =
		bMoveIsSweep && !EnumHasAnyFlags(UpdateTransformFlags, EUpdateTransformFlags::PropagateFromParent);
	UpdateOverlapsAfterMove(GetPreviousComponentLocation(), bAlongTheWay, bFromSweep);
}

void UPrimitiveComponent::UpdateOverlapsAfterMove(const FVector& Start, const bool bAlongTheWay, const bool bFromSweep)
{
	// Moving changes where the component is in the scene, not whether it belongs there.
	FWorldShape EndShape;
	if (!MakeWorldShape(*this, EndShape))
	{
		UpdatePhysSceneEntry();
		return;
	}
	FVector2D EndMin;
	FVector2D EndMax;
	EndShape.GetBoundsXY(EndMin, EndMax);
	PhysScene->AddOrUpdateComponent(this, EndMin, EndMax);

	const FVector Delta = GetComponentLocation() - Start;
	TArray<FOverlapInfo> Pending;
	TArray<UPrimitiveComponent*> Candidates;
	bool bCandidatesKnown = false;
	if (bAlongTheWay && !Delta.IsZero() && CanEverOverlap())
	{
		// Everything the shape touched on its way, in the order it touched them.
		FVector2D StartMin;
		FVector2D StartMax;
		EndShape.Translated(-Delta).GetBoundsXY(StartMin, StartMax);
		PhysScene->QueryBox(StartMin.ComponentMin(EndMin), StartMax.ComponentMax(EndMax), Candidates);
		bCandidatesKnown = true;

		struct FMet
		{
			double Time;
			uint64 JoinOrder;
			UPrimitiveComponent* Component;
			FWorldShape Shape;
		};
		TArray<FMet> Met;
		for (UPrimitiveComponent* const Other : Candidates)
		{
			FWorldShape OtherShape;
			double Time = 0.0;
			if (CanOverlapWith(Other) && IndexOfOverlap(Other) == INDEX_NONE && MakeWorldShape(*Other, OtherShape) &&
				UE::Physics::Private::SweepShapes(EndShape, Delta, OtherShape, Time))
			{
				Met.Add(FMet{Time, Other->PhysSceneJoinOrder, Other, OtherShape});
			}
		}
		Met.Sort([](const FMet& A, const FMet& B)
				 { return A.Time < B.Time || (A.Time == B.Time && A.JoinOrder < B.JoinOrder); });
		for (const FMet& Meeting : Met)
		{
			Pending.Add(bFromSweep
							? FOverlapInfo(MakeSweepHit(Start, Delta, Meeting.Time, Meeting.Component, Meeting.Shape))
							: FOverlapInfo(Meeting.Component));
		}
	}

	// What the sweep found around the way holds what is around the end, unless handlers ran meanwhile.
	const TOverlapArrayView PendingView(Pending);
	UpdateOverlapsImpl(&PendingView, /*bDoNotifies*/ true,
					   bCandidatesKnown && Pending.IsEmpty() ? &Candidates : nullptr);
}

// ----------------------------------------------------------------------------------------------
// Overlaps.

bool UPrimitiveComponent::CanEverOverlap() const
{
	return PhysScene && IsRegistered() && IsValid(this) && !IsBeingDestroyed() && IsOwnerAlive(*this) &&
		   bGenerateOverlapEvents && IsQueryCollisionEnabled() && CollisionResponse != ECR_Ignore;
}

bool UPrimitiveComponent::TakesPartInOverlaps() const
{
	return PhysScene && bGenerateOverlapEvents && IsQueryCollisionEnabled() && CollisionResponse != ECR_Ignore;
}

bool UPrimitiveComponent::CanOverlapWith(const UPrimitiveComponent* Other) const
{
	return Other != this && Other->TakesPartInOverlaps() && Other->PhysScene == PhysScene &&
		   Other->GetOwner() != GetOwner() && FMath::Min(CollisionResponse, Other->CollisionResponse) == ECR_Overlap;
}

bool UPrimitiveComponent::CanComponentsGenerateOverlap(const UPrimitiveComponent* A, const UPrimitiveComponent* B)
{
	return A && B && A->CanEverOverlap() && B->CanEverOverlap() && A->CanOverlapWith(B);
}

int32 UPrimitiveComponent::IndexOfOverlap(const UPrimitiveComponent* OtherComp) const
{
	for (int32 Index = 0; Index < OverlappingComponents.Num(); ++Index)
	{
		if (OverlappingComponents[Index].OverlapInfo.Component.Get(/*bEvenIfGarbage*/ true) == OtherComp)
		{
			return Index;
		}
	}
	return INDEX_NONE;
}

void UPrimitiveComponent::FindOverlapsAtCurrentPlace(TArray<UPrimitiveComponent*>& OutComponents,
													 const TArray<UPrimitiveComponent*>* KnownCandidates) const
{
	OutComponents.Reset();
	FWorldShape Shape;
	if (!CanEverOverlap() || !MakeWorldShape(*this, Shape))
	{
		return;
	}
	TArray<UPrimitiveComponent*> Found;
	if (!KnownCandidates)
	{
		FVector2D BoundsMin;
		FVector2D BoundsMax;
		Shape.GetBoundsXY(BoundsMin, BoundsMax);
		PhysScene->QueryBox(BoundsMin, BoundsMax, Found);
		KnownCandidates = &Found;
	}
	for (UPrimitiveComponent* const Other : *KnownCandidates)
	{
		FWorldShape OtherShape;
		if (CanOverlapWith(Other) && MakeWorldShape(*Other, OtherShape) &&
			UE::Physics::Private::ShapesOverlap(Shape, OtherShape))
		{
			OutComponents.Add(Other);
		}
	}
	OutComponents.Sort([](const UPrimitiveComponent& A, const UPrimitiveComponent& B)
					   { return A.PhysSceneJoinOrder < B.PhysSceneJoinOrder; });
}

bool UPrimitiveComponent::UpdateOverlaps(const TOverlapArrayView* PendingOverlaps, const bool bDoNotifies,
										 const TOverlapArrayView* OverlapsAtEndLocation)
{
	return UpdateOverlapsImpl(PendingOverlaps, bDoNotifies, nullptr);
}

bool UPrimitiveComponent::UpdateOverlapsImpl(const TOverlapArrayView* PendingOverlaps, const bool bDoNotifies,
											 const TArray<UPrimitiveComponent*>* KnownCandidates)
{
	// A handler may move this component, change its collision or remove it: the update it starts then is the
	// one that counts, and this one stops.
	const uint32 ThisUpdate = ++OverlapUpdateCount;
	const auto IsSuperseded = [this, ThisUpdate]()
	{
		return OverlapUpdateCount != ThisUpdate || !IsRegistered();
	};

	if (PendingOverlaps)
	{
		for (const FOverlapInfo& Pending : *PendingOverlaps)
		{
			BeginComponentOverlap(Pending, bDoNotifies);
			if (IsSuperseded())
			{
				return false;
			}
		}
	}

	TArray<UPrimitiveComponent*> AtEnd;
	FindOverlapsAtCurrentPlace(AtEnd, KnownCandidates);

	// Handlers may end other overlaps as these are ended: each is looked up again before it is ended.
	const TArray<FOverlapInfo> Previous = OverlappingComponents;
	for (const FOverlapInfo& Overlap : Previous)
	{
		UPrimitiveComponent* const Other = Overlap.OverlapInfo.Component.Get(/*bEvenIfGarbage*/ true);
		if (!AtEnd.Contains(Other) && IndexOfOverlap(Other) != INDEX_NONE)
		{
			EndComponentOverlap(Overlap, bDoNotifies, /*bSkipNotifySelf*/ false);
			if (IsSuperseded())
			{
				return false;
			}
		}
	}

	for (UPrimitiveComponent* const Other : AtEnd)
	{
		if (IndexOfOverlap(Other) == INDEX_NONE && CanComponentsGenerateOverlap(this, Other))
		{
			BeginComponentOverlap(FOverlapInfo(Other), bDoNotifies);
			if (IsSuperseded())
			{
				return false;
			}
		}
	}
	return true;
}

void UPrimitiveComponent::BeginComponentOverlap(const FOverlapInfo& OtherOverlap, const bool bDoNotifies)
{
	UPrimitiveComponent* const OtherComp = OtherOverlap.OverlapInfo.Component.Get();
	if (!OtherComp || IndexOfOverlap(OtherComp) != INDEX_NONE || !CanComponentsGenerateOverlap(this, OtherComp))
	{
		return;
	}
	AActor* const MyActor = GetOwner();
	AActor* const OtherActor = OtherComp->GetOwner();

	OverlappingComponents.Add(OtherOverlap);
	OtherComp->OverlappingComponents.Add(FOverlapInfo(this));
	if (!bDoNotifies)
	{
		return;
	}

	// Until the other component hears of this overlap, an end of it (a handler destroying this actor, say)
	// is kept for after: the other hears the begin first.
	UPrimitiveComponent* const OuterBeginNotifyPendingFor = BeginNotifyPendingFor;
	const bool bOuterEndNotifyDeferred = bEndNotifyDeferred;
	BeginNotifyPendingFor = OtherComp;
	bEndNotifyDeferred = false;

	// Without a sweep there is nothing to tell about where they met.
	const FHitResult SweepResult = OtherOverlap.bFromSweep ? OtherOverlap.OverlapInfo : FHitResult();
	if (IsValid(this))
	{
		OnComponentBeginOverlap.Broadcast(this, OtherActor, OtherComp, 0, OtherOverlap.bFromSweep, SweepResult);
	}

	BeginNotifyPendingFor = nullptr;
	const bool bEndedMeanwhile = bEndNotifyDeferred;
	// The first handler may have destroyed the other actor: then its components hear nothing more.
	if (IsValid(OtherComp) && IsOwnerAlive(*OtherComp))
	{
		const FHitResult OtherSweepResult =
			OtherOverlap.bFromSweep ? FHitResult::GetReversedHit(OtherOverlap.OverlapInfo) : FHitResult();
		OtherComp->OnComponentBeginOverlap.Broadcast(OtherComp, MyActor, this, 0, OtherOverlap.bFromSweep,
													 OtherSweepResult);
		if (bEndedMeanwhile && IsValid(OtherComp))
		{
			OtherComp->OnComponentEndOverlap.Broadcast(OtherComp, MyActor, this, 0);
		}
	}
	BeginNotifyPendingFor = OuterBeginNotifyPendingFor;
	bEndNotifyDeferred = bOuterEndNotifyDeferred;
}

void UPrimitiveComponent::EndComponentOverlap(const FOverlapInfo& OtherOverlap, const bool bDoNotifies,
											  const bool bSkipNotifySelf)
{
	UPrimitiveComponent* const OtherComp = OtherOverlap.OverlapInfo.Component.Get(/*bEvenIfGarbage*/ true);
	const int32 Index = IndexOfOverlap(OtherComp);
	if (Index == INDEX_NONE)
	{
		return;
	}
	OverlappingComponents.RemoveAt(Index);
	if (!OtherComp)
	{
		return;
	}
	const int32 OtherIndex = OtherComp->IndexOfOverlap(this);
	if (OtherIndex != INDEX_NONE)
	{
		OtherComp->OverlappingComponents.RemoveAt(OtherIndex);
	}
	if (!bDoNotifies)
	{
		return;
	}

	// A side still waiting to hear that the overlap began hears of its end right after.
	const auto NotifyEnd = [](UPrimitiveComponent* Target, UPrimitiveComponent* Partner)
	{
		if (!IsValid(Target))
		{
			return;
		}
		if (Partner->BeginNotifyPendingFor == Target)
		{
			Partner->bEndNotifyDeferred = true;
			return;
		}
		Target->OnComponentEndOverlap.Broadcast(Target, Partner->GetOwner(), Partner, 0);
	};
	if (!bSkipNotifySelf)
	{
		NotifyEnd(this, OtherComp);
	}
	NotifyEnd(OtherComp, this);
}

void UPrimitiveComponent::ClearComponentOverlaps(const bool bDoNotifies, const bool bSkipNotifySelf)
{
	const TArray<FOverlapInfo> Overlaps = OverlappingComponents;
	for (const FOverlapInfo& Overlap : Overlaps)
	{
		EndComponentOverlap(Overlap, bDoNotifies, bSkipNotifySelf);
	}
}

void UPrimitiveComponent::GetOverlappingActors(TArray<AActor*>& OverlappingActors,
											   const TSubclassOf<AActor> ClassFilter) const
{
	OverlappingActors.Reset();
	UClass* const Filter = ClassFilter.Get();
	for (const FOverlapInfo& Overlap : OverlappingComponents)
	{
		const UPrimitiveComponent* const OtherComp = Overlap.OverlapInfo.Component.Get();
		AActor* const OtherActor = OtherComp ? OtherComp->GetOwner() : nullptr;
		if (IsValid(OtherActor) && (!Filter || OtherActor->IsA(Filter)))
		{
			OverlappingActors.AddUnique(OtherActor);
		}
	}
}

void UPrimitiveComponent::GetOverlappingComponents(TArray<UPrimitiveComponent*>& OutOverlappingComponents) const
{
	OutOverlappingComponents.Reset();
	for (const FOverlapInfo& Overlap : OverlappingComponents)
	{
		if (UPrimitiveComponent* const OtherComp = Overlap.OverlapInfo.Component.Get())
		{
			OutOverlappingComponents.AddUnique(OtherComp);
		}
	}
}

bool UPrimitiveComponent::IsOverlappingActor(const AActor* Other) const
{
	if (!Other)
	{
		return false;
	}
	for (const FOverlapInfo& Overlap : OverlappingComponents)
	{
		const UPrimitiveComponent* const OtherComp = Overlap.OverlapInfo.Component.Get();
		if (OtherComp && OtherComp->GetOwner() == Other)
		{
			return true;
		}
	}
	return false;
}

bool UPrimitiveComponent::IsOverlappingComponent(const UPrimitiveComponent* OtherComp) const
{
	return OtherComp && IndexOfOverlap(OtherComp) != INDEX_NONE;
}

// ----------------------------------------------------------------------------------------------
// Materials.

UMaterialInstanceDynamic* UPrimitiveComponent::CreateDynamicMaterialInstance(const int32 ElementIndex,
																			 UMaterialInterface* SourceMaterial,
																			 const FName OptionalName)
{
	if (SourceMaterial)
	{
		SetMaterial(ElementIndex, SourceMaterial);
	}
	UMaterialInterface* const Material = GetMaterial(ElementIndex);
	UMaterialInstanceDynamic* Dynamic = Cast<UMaterialInstanceDynamic>(Material);
	if (Material && !Dynamic)
	{
		Dynamic = UMaterialInstanceDynamic::Create(Material, this, OptionalName);
		SetMaterial(ElementIndex, Dynamic);
	}
	else if (!Material)
	{
		UE_LOG(LogPrimitiveComponent, Warning,
			   TEXT("CreateDynamicMaterialInstance on %s: material index %d has no material."), *GetPathName(),
			   ElementIndex);
	}
	return Dynamic;
}
