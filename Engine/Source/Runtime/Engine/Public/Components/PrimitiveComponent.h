// UPrimitiveComponent: a scene component with a shape: it collides, overlaps others and carries materials.
#pragma once

#include "CoreMinimal.h"
#include "CollisionShape.h"
#include "Components/SceneComponent.h"
#include "Containers/ArrayView.h"
#include "Engine/EngineTypes.h"
#include "Physics/OverlapComponentList.h"
#include "Templates/SubclassOf.h"
#include "UObject/SparseDelegate.h"
#include "PrimitiveComponent.generated.h"

class AActor;
class FPhysScene;
class UMaterialInterface;
class UMaterialInstanceDynamic;
class UPrimitiveComponent;

namespace UE::Physics::Private
{
struct FOverlapUpdateBuffers;
}

// One overlap a component has: the other component and, when the overlap began during a sweep, where the
// sweep met it.
struct ENGINE_API FOverlapInfo
{
	bool bFromSweep = false;
	// The other component (Component, Actor) and, for a sweep, the hit.
	FHitResult OverlapInfo;

	FOverlapInfo() = default;
	explicit FOverlapInfo(const FHitResult& InSweepResult) : bFromSweep(true), OverlapInfo(InSweepResult) {}
	explicit FOverlapInfo(UPrimitiveComponent* InComponent, int32 InBodyIndex = INDEX_NONE);

	int32 GetBodyIndex() const { return OverlapInfo.Item; }

	// The same overlap: the same other component.
	friend bool operator==(const FOverlapInfo& A, const FOverlapInfo& B)
	{
		return A.OverlapInfo.Component == B.OverlapInfo.Component;
	}
};

using TOverlapArrayView = TArrayView<const FOverlapInfo>;

DECLARE_DYNAMIC_MULTICAST_SPARSE_DELEGATE_SixParams(FComponentBeginOverlapSignature, UPrimitiveComponent,
													OnComponentBeginOverlap, UPrimitiveComponent*, OverlappedComponent,
													AActor*, OtherActor, UPrimitiveComponent*, OtherComp, int32,
													OtherBodyIndex, bool, bFromSweep, const FHitResult&, SweepResult);
DECLARE_DYNAMIC_MULTICAST_SPARSE_DELEGATE_FourParams(FComponentEndOverlapSignature, UPrimitiveComponent,
													 OnComponentEndOverlap, UPrimitiveComponent*, OverlappedComponent,
													 AActor*, OtherActor, UPrimitiveComponent*, OtherComp, int32,
													 OtherBodyIndex);

// Collision: a component takes part in queries when its collision is enabled for them, and overlaps another
// when both take part in queries, both generate overlap events, neither ignores the other, they belong to
// different actors and their shapes meet. A registered component that takes part in queries is in its
// world's collision scene; every change of its world transform updates its overlaps along the way it moved
// (only at the end for a teleport), so a fast component cannot pass through another between two frames. A
// pair that starts overlapping calls OnComponentBeginOverlap on both components, the one whose change found
// it first, once, until the pair parts (OnComponentEndOverlap, on both); a pair that meets again calls it
// again. A component's first overlaps are found when it begins play.
UCLASS(abstract, HideCategories = (Mobility, VirtualTexture), ShowCategories = (PhysicsVolume))
class ENGINE_API UPrimitiveComponent : public USceneComponent
{
	GENERATED_BODY()

public:
	UPrimitiveComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Called with (this, the other actor, the other component, 0, bFromSweep, the sweep's hit or an empty one).
	FComponentBeginOverlapSignature OnComponentBeginOverlap;
	// Called with (this, the other actor, the other component, 0).
	FComponentEndOverlapSignature OnComponentEndOverlap;

	// Collision settings.
	// Takes the settings of a profile: "NoCollision", "OverlapAll", "OverlapAllDynamic", "BlockAll" or
	// "BlockAllDynamic". An unknown name changes nothing and is an Error naming the profile and the component.
	virtual void SetCollisionProfileName(FName InCollisionProfileName, bool bUpdateOverlaps = true);
	// The profile the settings came from; "Custom" once they were changed one by one.
	FName GetCollisionProfileName() const { return CollisionProfileName; }
	virtual void SetCollisionEnabled(ECollisionEnabled::Type NewType);
	virtual ECollisionEnabled::Type GetCollisionEnabled() const { return CollisionEnabled; }
	bool IsCollisionEnabled() const { return CollisionEnabled != ECollisionEnabled::NoCollision; }
	bool IsQueryCollisionEnabled() const { return CollisionEnabledHasQuery(CollisionEnabled); }
	void SetGenerateOverlapEvents(bool bInGenerateOverlapEvents);
	bool GetGenerateOverlapEvents() const { return bGenerateOverlapEvents; }

	// The shape it collides with, in its own space with its world scale applied (a line: none).
	virtual FCollisionShape GetCollisionShape(float Inflation = 0.0f) const;

	// Overlaps.
	// The distinct actors of the components it overlaps (of ClassFilter or a class derived from it).
	void GetOverlappingActors(TArray<AActor*>& OverlappingActors, TSubclassOf<AActor> ClassFilter = nullptr) const;
	void GetOverlappingComponents(TArray<UPrimitiveComponent*>& OutOverlappingComponents) const;
	const TArray<FOverlapInfo>& GetOverlapInfos() const { return OverlappingComponents; }
	bool IsOverlappingActor(const AActor* Other) const;
	bool IsOverlappingComponent(const UPrimitiveComponent* OtherComp) const;

	// Brings the overlaps up to date where the component is now: first begins PendingOverlaps (overlaps met
	// on the way here), then ends those it no longer has and begins the new ones. OverlapsAtEndLocation is
	// a hint the engine may use; here the overlaps at the end are always found again. With bDoNotifies false
	// nothing is called. False when a handler moved or removed the component before it was done (that change
	// brought the overlaps up to date itself).
	bool UpdateOverlaps(const TOverlapArrayView* PendingOverlaps = nullptr, bool bDoNotifies = true,
						const TOverlapArrayView* OverlapsAtEndLocation = nullptr);
	// Begins the overlap with another component, on both, when the two can overlap and do not yet.
	void BeginComponentOverlap(const FOverlapInfo& OtherOverlap, bool bDoNotifies);
	// Ends the overlap with another component, on both.
	void EndComponentOverlap(const FOverlapInfo& OtherOverlap, bool bDoNotifies = true, bool bSkipNotifySelf = false);
	void ClearComponentOverlaps(bool bDoNotifies, bool bSkipNotifySelf);

	// Materials, by element (slot) index.
	virtual int32 GetNumMaterials() const { return 0; }
	virtual UMaterialInterface* GetMaterial(int32 ElementIndex) const { return nullptr; }
	virtual void SetMaterial(int32 ElementIndex, UMaterialInterface* Material) {}
	// Sets SourceMaterial on the slot when given, then replaces the slot's material by a dynamic instance of
	// it (the slot's dynamic instance stays when it has one already) and returns it; null, with a warning,
	// when the slot has no material.
	UMaterialInstanceDynamic* CreateDynamicMaterialInstance(int32 ElementIndex,
															UMaterialInterface* SourceMaterial = nullptr,
															FName OptionalName = NAME_None);

	virtual void OnRegister() override;
	virtual void BeginPlay() override;
	virtual void BeginDestroy() override;

protected:
	virtual void OnUnregister() override;
	virtual void OnUpdateTransform(EUpdateTransformFlags UpdateTransformFlags,
								   ETeleportType Teleport = ETeleportType::None) override;
	virtual bool MoveComponentImpl(const FVector& Delta, const FQuat& NewRotation, bool bSweep, FHitResult* OutHit,
								   EMoveComponentFlags MoveFlags, ETeleportType Teleport) override;

	// The collision settings changed: the component joins or leaves the collision scene, and its overlaps
	// follow when asked.
	virtual void OnComponentCollisionSettingsChanged(bool bUpdateOverlaps = true);
	// The collision shape changed (a radius, an extent, a mesh): the same.
	void OnCollisionShapeChanged(bool bUpdateOverlaps);

	// Whether it overlaps others when the shapes meet.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Collision)
	bool bGenerateOverlapEvents = true;

private:
	// Whether the component, as it is now, can overlap anything.
	bool CanEverOverlap() const;
	// The same for a component found in the collision scene (which only holds live, registered components).
	bool TakesPartInOverlaps() const;
	// Whether this component (which can overlap) and another found in the scene can overlap each other.
	bool CanOverlapWith(const UPrimitiveComponent* Other) const;
	static bool CanComponentsGenerateOverlap(const UPrimitiveComponent* A, const UPrimitiveComponent* B);
	// Joins, moves in or leaves the world's collision scene, as the component now is.
	void UpdatePhysSceneEntry();
	void LeavePhysScene();
	// After the world transform changed from a place that had Start as its location.
	void UpdateOverlapsAfterMove(const FVector& Start, bool bAlongTheWay, bool bFromSweep);
	// UpdateOverlaps in the given buffers. With bCandidatesKnown, the buffers hold the components around the
	// component now with their shapes, and its own shape, found with nothing moved or run since.
	bool UpdateOverlapsImpl(UE::Physics::Private::FOverlapUpdateBuffers& Buffers,
							const TOverlapArrayView* PendingOverlaps, bool bDoNotifies, bool bCandidatesKnown);
	// Fills the buffers' AtEnd with the components it overlaps where it is now, in the order they joined the
	// collision scene: among the known candidates, else among those the scene finds around it.
	void FindOverlapsAtCurrentPlace(UE::Physics::Private::FOverlapUpdateBuffers& Buffers, bool bCandidatesKnown) const;
	// Ends the overlap with another component, on both, when there is one.
	void EndOverlapWith(UPrimitiveComponent* OtherComp, bool bDoNotifies, bool bSkipNotifySelf);

	FName CollisionProfileName;
	ECollisionEnabled::Type CollisionEnabled = ECollisionEnabled::QueryAndPhysics;
	ECollisionResponse CollisionResponse = ECR_Block;
	TArray<FOverlapInfo> OverlappingComponents;
	// The other component of each record of OverlappingComponents, in the same order.
	FOverlapComponentList OverlapComponents;
	// The collision scene the component is in, or null, its entry there and when it joined it.
	FPhysScene* PhysScene = nullptr;
	int32 PhysSceneEntry = INDEX_NONE;
	uint64 PhysSceneJoinOrder = 0;
	// Counts the overlap updates begun, so an update can tell that a handler started a newer one.
	uint32 OverlapUpdateCount = 0;
	// Whether the move under way asked for a sweep.
	bool bMoveIsSweep = false;
	// While this component's begin-overlap handlers run, the other component of that overlap, which has not
	// heard of it yet; and whether the overlap ended meanwhile (the other then hears of the end after).
	UPrimitiveComponent* BeginNotifyPendingFor = nullptr;
	bool bEndNotifyDeferred = false;
};
