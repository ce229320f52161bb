// UWorld's debug lines: the three line batchers and their advance at the start of each frame.

#include "Components/LineBatchComponent.h"
#include "Engine/World.h"
#include "UObject/UObjectGlobals.h"

void UWorld::CreateLineBatchers()
{
	LineBatcher = NewObject<ULineBatchComponent>(this, ULineBatchComponent::StaticClass(), TEXT("LineBatcher"));
	PersistentLineBatcher =
		NewObject<ULineBatchComponent>(this, ULineBatchComponent::StaticClass(), TEXT("PersistentLineBatcher"));
	ForegroundLineBatcher =
		NewObject<ULineBatchComponent>(this, ULineBatchComponent::StaticClass(), TEXT("ForegroundLineBatcher"));
}

void UWorld::TickLineBatchers(const float DeltaSeconds)
{
	// Every frame, paused or not: what a paused frame shows is what it draws.
	for (ULineBatchComponent* const Batcher :
		 {LineBatcher.Get(), PersistentLineBatcher.Get(), ForegroundLineBatcher.Get()})
	{
		if (Batcher)
		{
			Batcher->TickComponent(DeltaSeconds, LEVELTICK_All, nullptr);
		}
	}
}
