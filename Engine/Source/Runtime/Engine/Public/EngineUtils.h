// TActorIterator: the live actors of a world of a class, in the order they entered the world.
#pragma once

#include "CoreMinimal.h"
#include "Templates/SubclassOf.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"

// The actors are gathered when the iterator is made; an actor destroyed while iterating is skipped.
template<typename ActorType>
class TActorIterator
{
public:
	explicit TActorIterator(const UWorld* InWorld, const TSubclassOf<ActorType> InClass = ActorType::StaticClass())
	{
		if (InWorld)
		{
			UClass* const Class = InClass.Get();
			if (Class)
			{
				InWorld->GetActorsOfClass(Class, Actors);
			}
		}
		SkipDestroyed();
	}

	explicit operator bool() const { return Actors.IsValidIndex(Index); }
	bool operator!() const { return !Actors.IsValidIndex(Index); }

	TActorIterator& operator++()
	{
		++Index;
		SkipDestroyed();
		return *this;
	}

	ActorType* operator*() const { return static_cast<ActorType*>(Actors[Index]); }
	ActorType* operator->() const { return static_cast<ActorType*>(Actors[Index]); }

private:
	void SkipDestroyed()
	{
		while (Actors.IsValidIndex(Index) && Actors[Index]->IsActorBeingDestroyed())
		{
			++Index;
		}
	}

	TArray<AActor*> Actors;
	int32 Index = 0;
};

// A range over the same actors, for range-based for loops; an actor destroyed while iterating is skipped.
template<typename ActorType>
class TActorRange
{
public:
	explicit TActorRange(const UWorld* InWorld, const TSubclassOf<ActorType> InClass = ActorType::StaticClass())
		: World(InWorld), Class(InClass)
	{
	}

	struct FIterator
	{
		TActorIterator<ActorType> It;

		bool operator!=(const FIterator&) const { return (bool)It; }
		FIterator& operator++()
		{
			++It;
			return *this;
		}
		ActorType* operator*() const { return *It; }
	};

	FIterator begin() const { return FIterator{TActorIterator<ActorType>(World, Class)}; }
	FIterator end() const { return FIterator{TActorIterator<ActorType>(nullptr)}; }

private:
	const UWorld* World;
	TSubclassOf<ActorType> Class;
};
