#include "Components/PrimitiveComponent.h"

#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "Materials/MaterialInstanceDynamic.h"
#include "Materials/MaterialInterface.h"
#include "Physics/CollisionGeometry.h"
#include "Physics/PhysScene.h"

#include <algorithm>
#include <memory>
#include <vector>

DEFINE_LOG_CATEGORY_STATIC(LogPrimitiveComponent, Log, All);

namespace UE::Physics::Private
{
// What an overlap update works in. The buffers are kept from one update to the next, so that a moving
// component allocates nothing once a game runs.
struct FOverlapUpdateBuffers
{
	// A component found around the moving one, with its shape.
	struct FCandidate
	{
		UPrimitiveComponent* Component = nullptr;
		FWorldShape Shape;
		// Whether it can overlap the moving component and has a shape.
		bool bUsable = false;
	};
	// A candidate met on the way, and when.
	struct FMet
	{
		double Time;
		uint64 JoinOrder;
		int32 Candidate;
	};

	FWorldShape Shape;
	TArray<UPrimitiveComponent*> Found;
	TArray<FCandidate> Candidates;
	TArray<FMet> Met;
	TArray<FOverlapInfo> Pending;
	TArray<UPrimitiveComponent*> AtEnd;
	TArray<UPrimitiveComponent*> AtEndByAddress;
	TArray<UPrimitiveComponent*> Previous;
};
} // namespace UE::Physics::Private

using UE::Physics::Private::FOverlapUpdateBuffers;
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

// The buffers of the updates under way, one set for each: a handler of one may move another component, whose
// update takes the next set while the first waits.
class FOverlapUpdateBuffersScope
{
public:
	FOverlapUpdateBuffersScope()
	{
		if (Depth == Stack.size())
		{
			Stack.push_back(std::make_unique<FOverlapUpdateBuffers>());
		}
		Buffers = Stack[Depth++].get();
		Buffers->Found.Reset();
		Buffers->Candidates.Reset();
		Buffers->Met.Reset();
		Buffers->Pending.Reset();
	}
	~FOverlapUpdateBuffersScope() { --Depth; }

	FOverlapUpdateBuffersScope(const FOverlapUpdateBuffersScope&) = delete;
	FOverlapUpdateBuffersScope& operator=(const FOverlapUpdateBuffersScope&) = delete;

	FOverlapUpdateBuffers& Get() const { return *Buffers; }

private:
	static inline std::vector<std::unique_ptr<FOverlapUpdateBuffers>> Stack;
	static inline size_t Depth = 0;
	FOverlapUpdateBuffers* Buffers = nullptr;
};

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
	if (PhysScene)
	{
		PhysScene->UpdateComponent(PhysSceneEntry, BoundsMin, BoundsMax);
		return;
	}
	PhysSceneEntry = Scene->AddComponent(this, BoundsMin, BoundsMax, PhysSceneJoinOrder);
	PhysScene = Scene;
}

void UPrimitiveComponent::LeavePhysScene()
{
	if (PhysScene)
	{
		PhysScene->RemoveComponent(PhysSceneEntry);
		PhysScene = nullptr;
		PhysSceneEntry = INDEX_NONE;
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
	const FOverlapUpdateBuffersScope Scope;
	FOverlapUpdateBuffers& Buffers = Scope.Get();
	// Moving changes where the component is in the scene, not whether it belongs there.
	const FWorldShape& EndShape = Buffers.Shape;
	if (!MakeWorldShape(*this, Buffers.Shape))
	{
		UpdatePhysSceneEntry();
		return;
	}
	FVector2D EndMin;
	FVector2D EndMax;
	EndShape.GetBoundsXY(EndMin, EndMax);
	PhysScene->UpdateComponent(PhysSceneEntry, EndMin, EndMax);

	const FVector Delta = GetComponentLocation() - Start;
	bool bCandidatesKnown = false;
	if (bAlongTheWay && !Delta.IsZero() && CanEverOverlap())
	{
		// Everything the shape touched on its way, in the order it touched them.
		FVector2D StartMin;
		FVector2D StartMax;
		EndShape.Translated(-Delta).GetBoundsXY(StartMin, StartMax);
		PhysScene->QueryBox(StartMin.ComponentMin(EndMin), StartMax.ComponentMax(EndMax), Buffers.Found);
		bCandidatesKnown = true;

		for (int32 Index = 0; Index < Buffers.Found.Num(); ++Index)
		{
			FOverlapUpdateBuffers::FCandidate& Candidate = Buffers.Candidates.AddDefaulted_GetRef();
			UPrimitiveComponent* const Other = Buffers.Found[Index];
			Candidate.Component = Other;
			Candidate.bUsable = CanOverlapWith(Other) && MakeWorldShape(*Other, Candidate.Shape);
			double Time = 0.0;
			if (Candidate.bUsable && !OverlapComponents.Contains(Other) &&
				UE::Physics::Private::SweepShapes(EndShape, Delta, Candidate.Shape, Time))
			{
				Buffers.Met.Add(FOverlapUpdateBuffers::FMet{Time, Other->PhysSceneJoinOrder, Index});
			}
		}
		Buffers.Met.Sort([](const FOverlapUpdateBuffers::FMet& A, const FOverlapUpdateBuffers::FMet& B)
						 { return A.Time < B.Time || (A.Time == B.Time && A.JoinOrder < B.JoinOrder); });
		for (const FOverlapUpdateBuffers::FMet& Meeting : Buffers.Met)
		{
			const FOverlapUpdateBuffers::FCandidate& Candidate = Buffers.Candidates[Meeting.Candidate];
			Buffers.Pending.Add(bFromSweep ? FOverlapInfo(MakeSweepHit(Start, Delta, Meeting.Time, Candidate.Component,
																	   Candidate.Shape))
										   : FOverlapInfo(Candidate.Component));
		}
	}

	// What the sweep found around the way holds what is around the end, unless handlers ran meanwhile.
	const TOverlapArrayView PendingView(Buffers.Pending);
	UpdateOverlapsImpl(Buffers, &PendingView, /*bDoNotifies*/ true, bCandidatesKnown && Buffers.Pending.IsEmpty());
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

void UPrimitiveComponent::FindOverlapsAtCurrentPlace(FOverlapUpdateBuffers& Buffers, const bool bCandidatesKnown) const
{
	TArray<UPrimitiveComponent*>& AtEnd = Buffers.AtEnd;
	AtEnd.Reset();
	if (bCandidatesKnown)
	{
		// Nothing ran since they were found: the candidates, their shapes and this one's still hold.
		for (const FOverlapUpdateBuffers::FCandidate& Candidate : Buffers.Candidates)
		{
			if (Candidate.bUsable && UE::Physics::Private::ShapesOverlap(Buffers.Shape, Candidate.Shape))
			{
				AtEnd.Add(Candidate.Component);
			}
		}
	}
	else
	{
		FWorldShape& Shape = Buffers.Shape;
		if (!CanEverOverlap() || !MakeWorldShape(*this, Shape))
		{
			return;
		}
		FVector2D BoundsMin;
		FVector2D BoundsMax;
		Shape.GetBoundsXY(BoundsMin, BoundsMax);
		Buffers.Found.Reset();
		PhysScene->QueryBox(BoundsMin, BoundsMax, Buffers.Found);
		for (UPrimitiveComponent* const Other : Buffers.Found)
		{
			FWorldShape OtherShape;
			if (CanOverlapWith(Other) && MakeWorldShape(*Other, OtherShape) &&
				UE::Physics::Private::ShapesOverlap(Shape, OtherShape))
			{
				AtEnd.Add(Other);
			}
		}
	}
	AtEnd.Sort([](const UPrimitiveComponent& A, const UPrimitiveComponent& B)
			   { return A.PhysSceneJoinOrder < B.PhysSceneJoinOrder; });
}

bool UPrimitiveComponent::UpdateOverlaps(const TOverlapArrayView* PendingOverlaps, const bool bDoNotifies,
										 const TOverlapArrayView* OverlapsAtEndLocation)
{
	const FOverlapUpdateBuffersScope Scope;
	return UpdateOverlapsImpl(Scope.Get(), PendingOverlaps, bDoNotifies, /*bCandidatesKnown*/ false);
}

bool UPrimitiveComponent::UpdateOverlapsImpl(FOverlapUpdateBuffers& Buffers, const TOverlapArrayView* PendingOverlaps,
											 const bool bDoNotifies, const bool bCandidatesKnown)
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

	FindOverlapsAtCurrentPlace(Buffers, bCandidatesKnown);
	const TArray<UPrimitiveComponent*>& AtEnd = Buffers.AtEnd;

	// Handlers may end other overlaps as these are ended: each is looked up again before it is ended.
	TArray<UPrimitiveComponent*>& Previous = Buffers.Previous;
	Previous.Reset();
	Previous.Append(OverlapComponents.GetComponents());
	if (Previous.Num() > 0)
	{
		TArray<UPrimitiveComponent*>& AtEndByAddress = Buffers.AtEndByAddress;
		AtEndByAddress.Reset();
		AtEndByAddress.Append(AtEnd);
		std::sort(AtEndByAddress.GetData(), AtEndByAddress.GetData() + AtEndByAddress.Num());
		for (UPrimitiveComponent* const Other : Previous)
		{
			if (!std::binary_search(AtEndByAddress.GetData(), AtEndByAddress.GetData() + AtEndByAddress.Num(), Other))
			{
				EndOverlapWith(Other, bDoNotifies, /*bSkipNotifySelf*/ false);
				if (IsSuperseded())
				{
					return false;
				}
			}
		}
	}

	for (UPrimitiveComponent* const Other : AtEnd)
	{
		if (!OverlapComponents.Contains(Other) && CanComponentsGenerateOverlap(this, Other))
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
	if (!OtherComp || OverlapComponents.Contains(OtherComp) || !CanComponentsGenerateOverlap(this, OtherComp))
	{
		return;
	}
	AActor* const MyActor = GetOwner();
	AActor* const OtherActor = OtherComp->GetOwner();

	OverlappingComponents.Add(OtherOverlap);
	OverlapComponents.Add(OtherComp);
	OtherComp->OverlappingComponents.Add(FOverlapInfo(this));
	OtherComp->OverlapComponents.Add(this);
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
	EndOverlapWith(OtherOverlap.OverlapInfo.Component.Get(/*bEvenIfGarbage*/ true), bDoNotifies, bSkipNotifySelf);
}

void UPrimitiveComponent::EndOverlapWith(UPrimitiveComponent* const OtherComp, const bool bDoNotifies,
										 const bool bSkipNotifySelf)
{
	const int32 Index = OverlapComponents.IndexOf(OtherComp);
	if (Index == INDEX_NONE)
	{
		return;
	}
	OverlappingComponents.RemoveAt(Index);
	OverlapComponents.RemoveAt(Index);
	const int32 OtherIndex = OtherComp->OverlapComponents.IndexOf(this);
	if (OtherIndex != INDEX_NONE)
	{
		OtherComp->OverlappingComponents.RemoveAt(OtherIndex);
		OtherComp->OverlapComponents.RemoveAt(OtherIndex);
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
	const TArray<UPrimitiveComponent*> Others = OverlapComponents.GetComponents();
	for (UPrimitiveComponent* const Other : Others)
	{
		EndOverlapWith(Other, bDoNotifies, bSkipNotifySelf);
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
	return OtherComp && OverlapComponents.Contains(OtherComp);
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
