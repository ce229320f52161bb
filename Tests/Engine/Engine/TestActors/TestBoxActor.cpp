/*
 * Makes a box of half size 10 the root and records its overlaps.
 */
#include "TestBoxActor.h"

#include "Components/BoxComponent.h"

ATestBoxActor::ATestBoxActor()
{
	Box = CreateDefaultSubobject<UBoxComponent>(TEXT("Box"));
	Box->InitBoxExtent(FVector(10.0, 10.0, 10.0));
	SetRootComponent(Box);
	WatchOverlaps(Box);
}
