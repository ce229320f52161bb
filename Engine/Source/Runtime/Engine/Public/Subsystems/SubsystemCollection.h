// FSubsystemCollection: the subsystems of one owner (a local player...), one per subsystem class.
#pragma once

#include "CoreMinimal.h"
#include "Templates/Casts.h"
#include "Templates/SubclassOf.h"

class USubsystem;
class UClass;
class UObject;

class ENGINE_API FSubsystemCollectionBase
{
public:
	virtual ~FSubsystemCollectionBase() = default;

	FSubsystemCollectionBase(const FSubsystemCollectionBase&) = delete;
	FSubsystemCollectionBase& operator=(const FSubsystemCollectionBase&) = delete;

	// Makes, as inner objects of the outer, one subsystem of every loaded, non-abstract class derived from the
	// base type that wants to be made for it (in the order the classes were registered), then initialises
	// each. A second call does nothing.
	void Initialize(UObject* NewOuter);
	// Deinitialises the subsystems, the last made first, and forgets them.
	void Deinitialize();
	bool IsInitialized() const { return Outer != nullptr; }

	// From a subsystem's Initialize: makes sure another one is initialised first.
	USubsystem* InitializeDependency(TSubclassOf<USubsystem> SubsystemClass);

	// The subsystem of that class, else the first one of a class derived from it, or null.
	USubsystem* GetSubsystemInternal(UClass* SubsystemClass) const;

	template<class TSubsystemClass>
	TSubsystemClass* GetSubsystem() const
	{
		return Cast<TSubsystemClass>(GetSubsystemInternal(TSubsystemClass::StaticClass()));
	}

	// Every subsystem, in the order they were made.
	const TArray<USubsystem*>& GetSubsystems() const { return Subsystems; }

protected:
	// The base type is asked for when the collection starts: collections are members of objects whose
	// default objects are made while classes are still being registered.
	explicit FSubsystemCollectionBase(UClass* (*InGetBaseType)()) : GetBaseType(InGetBaseType) {}

private:
	USubsystem* AddAndInitializeSubsystem(UClass* SubsystemClass);

	UClass* (*GetBaseType)() = nullptr;
	UClass* BaseType = nullptr;
	UObject* Outer = nullptr;
	TArray<USubsystem*> Subsystems;
	// Classes whose subsystem is being initialised, to refuse a dependency cycle.
	TArray<UClass*> Initializing;
};

// The subsystems of one owner whose classes derive from TBaseType.
template<typename TBaseType>
class FSubsystemCollection : public FSubsystemCollectionBase
{
public:
	FSubsystemCollection() : FSubsystemCollectionBase(&TBaseType::StaticClass) {}

	using FSubsystemCollectionBase::GetSubsystem;

	template<typename TSubsystemClass>
	TSubsystemClass* GetSubsystem(const TSubclassOf<TSubsystemClass>& SubsystemClass) const
	{
		return Cast<TSubsystemClass>(GetSubsystemInternal(SubsystemClass.Get()));
	}
};
