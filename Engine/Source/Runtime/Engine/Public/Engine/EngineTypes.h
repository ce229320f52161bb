// Value types shared across the Engine: teleport kinds, end-of-play reasons, spawn collision handling and
// the attachment rules.
#pragma once

#include "CoreMinimal.h"
#include "Engine/HitResult.h"

// Whether a move is a teleport, for what reacts to motion (physics, swept overlaps).
enum class ETeleportType : uint8
{
	// A regular move.
	None,
	// Jumps to the new place; what reacts to motion does not see the way in between.
	TeleportPhysics,
	// As a teleport, and also resets what reacts to motion.
	ResetPhysics,
};

// Why an actor or a component stops playing.
namespace EEndPlayReason
{
enum Type : int
{
	// Destroyed explicitly.
	Destroyed,
	// The world changes level.
	LevelTransition,
	// Play in the editor ends.
	EndPlayInEditor,
	// Its level leaves the world.
	RemovedFromWorld,
	// The game (or its world) shuts down.
	Quit,
};
} // namespace EEndPlayReason

// What SpawnActor does when the new actor would collide with something. Nothing blocks here, so every
// method spawns.
enum class ESpawnActorCollisionHandlingMethod : uint8
{
	Undefined,
	AlwaysSpawn,
	AdjustIfPossibleButAlwaysSpawn,
	AdjustIfPossibleButDontSpawnIfColliding,
	DontSpawnIfColliding,
};

// How one part of the transform (location, rotation, scale) is taken when attaching.
enum class EAttachmentRule : uint8
{
	// Keeps the relative value: the world value follows the new parent.
	KeepRelative,
	// Keeps the world value: the relative value becomes the one against the new parent.
	KeepWorld,
	// Takes the parent's (the relative value becomes identity).
	SnapToTarget,
};

struct ENGINE_API FAttachmentTransformRules
{
	static FAttachmentTransformRules KeepRelativeTransform;
	static FAttachmentTransformRules KeepWorldTransform;
	static FAttachmentTransformRules SnapToTargetNotIncludingScale;
	static FAttachmentTransformRules SnapToTargetIncludingScale;

	FAttachmentTransformRules(EAttachmentRule InRule, bool bInWeldSimulatedBodies)
		: LocationRule(InRule), RotationRule(InRule), ScaleRule(InRule), bWeldSimulatedBodies(bInWeldSimulatedBodies)
	{
	}

	FAttachmentTransformRules(EAttachmentRule InLocationRule, EAttachmentRule InRotationRule,
							  EAttachmentRule InScaleRule, bool bInWeldSimulatedBodies)
		: LocationRule(InLocationRule), RotationRule(InRotationRule), ScaleRule(InScaleRule),
		  bWeldSimulatedBodies(bInWeldSimulatedBodies)
	{
	}

	EAttachmentRule LocationRule;
	EAttachmentRule RotationRule;
	EAttachmentRule ScaleRule;
	bool bWeldSimulatedBodies;
};

// How one part of the transform is taken when detaching.
enum class EDetachmentRule : uint8
{
	// Keeps the relative value, which becomes the world value.
	KeepRelative,
	// Keeps the world value.
	KeepWorld,
};

struct ENGINE_API FDetachmentTransformRules
{
	static FDetachmentTransformRules KeepRelativeTransform;
	static FDetachmentTransformRules KeepWorldTransform;

	FDetachmentTransformRules(EDetachmentRule InRule, bool bInCallModify)
		: LocationRule(InRule), RotationRule(InRule), ScaleRule(InRule), bCallModify(bInCallModify)
	{
	}

	FDetachmentTransformRules(const FAttachmentTransformRules& AttachmentRules, bool bInCallModify)
		: LocationRule(AttachmentRules.LocationRule == EAttachmentRule::KeepRelative ? EDetachmentRule::KeepRelative
																					 : EDetachmentRule::KeepWorld),
		  RotationRule(AttachmentRules.RotationRule == EAttachmentRule::KeepRelative ? EDetachmentRule::KeepRelative
																					 : EDetachmentRule::KeepWorld),
		  ScaleRule(AttachmentRules.ScaleRule == EAttachmentRule::KeepRelative ? EDetachmentRule::KeepRelative
																			   : EDetachmentRule::KeepWorld),
		  bCallModify(bInCallModify)
	{
	}

	EDetachmentRule LocationRule;
	EDetachmentRule RotationRule;
	EDetachmentRule ScaleRule;
	bool bCallModify;
};

// Whether a primitive component takes part in queries (overlaps, traces, sweeps) and in physics.
namespace ECollisionEnabled
{
enum Type : int
{
	// Neither queries nor physics.
	NoCollision,
	// Queries only: what an overlap trigger needs.
	QueryOnly,
	// Physics only: invisible to queries, so it never overlaps.
	PhysicsOnly,
	// Both.
	QueryAndPhysics,
};
} // namespace ECollisionEnabled

inline bool CollisionEnabledHasQuery(const ECollisionEnabled::Type CollisionEnabled)
{
	return CollisionEnabled == ECollisionEnabled::QueryOnly || CollisionEnabled == ECollisionEnabled::QueryAndPhysics;
}

inline bool CollisionEnabledHasPhysics(const ECollisionEnabled::Type CollisionEnabled)
{
	return CollisionEnabled == ECollisionEnabled::PhysicsOnly || CollisionEnabled == ECollisionEnabled::QueryAndPhysics;
}

// How a primitive responds to others. A pair responds with the weaker of its two responses: overlap against
// block is an overlap.
enum ECollisionResponse : int
{
	ECR_Ignore,
	ECR_Overlap,
	ECR_Block,
	ECR_MAX,
};
