/*
 * Makes a sphere of radius 10 the root and records its overlaps.
 */
#include "TestSphereActor.h"

#include "Components/SphereComponent.h"

ATestSphereActor::ATestSphereActor()
{
	Sphere = CreateDefaultSubobject<USphereComponent>(TEXT("Sphere"));
	Sphere->InitSphereRadius(10.0f);
	SetRootComponent(Sphere);
	WatchOverlaps(Sphere);
}
