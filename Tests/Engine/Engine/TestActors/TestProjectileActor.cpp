/*
 * Builds a sphere of radius 5 as the root, watched for overlaps and moved by a projectile movement
 * component.
 */
#include "TestProjectileActor.h"

#include "Components/SphereComponent.h"
#include "GameFramework/ProjectileMovementComponent.h"

ATestProjectileActor::ATestProjectileActor()
{
	Collision = CreateDefaultSubobject<USphereComponent>(TEXT("Collision"));
	Collision->InitSphereRadius(5.0f);
	SetRootComponent(Collision);
	WatchOverlaps(Collision);

	Movement = CreateDefaultSubobject<UProjectileMovementComponent>(TEXT("Movement"));
	Movement->UpdatedComponent = Collision;
	// Gravity stays off unless a test sets a scale.
	Movement->ProjectileGravityScale = 0.0f;
}
