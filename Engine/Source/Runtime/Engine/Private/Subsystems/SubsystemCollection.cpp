/*
 * Creates and owns one subsystem per class under an outer object. Initialize creates every
 * concrete subclass of the base type, and a subsystem's own Initialize may pull in others through
 * InitializeDependency. Lookups prefer an exact class, and Deinitialize tears everything down in
 * reverse.
 */
#include "Subsystems/SubsystemCollection.h"

#include "EngineLogs.h"
#include "Subsystems/Subsystem.h"
#include "UObject/Class.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UObjectHash.h"

void FSubsystemCollectionBase::Initialize(UObject* NewOuter)
{
	// A second Initialize before Deinitialize does nothing, and so does one without an outer or a
	// base type getter.
	if (Outer || !NewOuter || !GetBaseType)
	{
		return;
	}
	Outer = NewOuter;
	BaseType = GetBaseType();

	// Every class loaded now, in the order it was registered, so the set and order are the same each run.
	TArray<UObject*> Classes;
	GetObjectsOfClass(UClass::StaticClass(), Classes, /*bIncludeDerivedClasses*/ true, RF_NoFlags);
	for (UObject* const Object : Classes)
	{
		UClass* const Class = static_cast<UClass*>(Object);
		if (Class != BaseType && Class->IsChildOf(BaseType) && !Class->HasAnyClassFlags(CLASS_Abstract))
		{
			AddAndInitializeSubsystem(Class);
		}
	}
}

void FSubsystemCollectionBase::Deinitialize()
{
	// Runs in reverse order of creation, so later subsystems shut down before earlier ones;
	// clearing the outer afterwards lets Initialize run again.
	for (int32 Index = Subsystems.Num() - 1; Index >= 0; --Index)
	{
		if (USubsystem* const Subsystem = Subsystems[Index])
		{
			Subsystem->Deinitialize();
		}
	}
	Subsystems.Reset();
	Outer = nullptr;
}

USubsystem* FSubsystemCollectionBase::InitializeDependency(TSubclassOf<USubsystem> SubsystemClass)
{
	UClass* const Class = SubsystemClass.Get();
	// Refused before Initialize, and for classes outside the base type or abstract ones.
	if (!Outer || !Class || !Class->IsChildOf(BaseType) || Class->HasAnyClassFlags(CLASS_Abstract))
	{
		return nullptr;
	}
	return AddAndInitializeSubsystem(Class);
}

USubsystem* FSubsystemCollectionBase::GetSubsystemInternal(UClass* SubsystemClass) const
{
	if (!SubsystemClass)
	{
		return nullptr;
	}
	for (USubsystem* const Subsystem : Subsystems)
	{
		if (Subsystem->GetClass() == SubsystemClass)
		{
			return Subsystem;
		}
	}
	// An exact class match is preferred over a subclass: with B derived from A stored before A,
	// asking for A gives A.
	for (USubsystem* const Subsystem : Subsystems)
	{
		if (Subsystem->IsA(SubsystemClass))
		{
			return Subsystem;
		}
	}
	return nullptr;
}

USubsystem* FSubsystemCollectionBase::AddAndInitializeSubsystem(UClass* SubsystemClass)
{
	for (USubsystem* const Existing : Subsystems)
	{
		if (Existing->GetClass() == SubsystemClass)
		{
			return Existing;
		}
	}
	if (Initializing.Contains(SubsystemClass))
	{
		UE_LOG(LogActor, Error, TEXT("Subsystem %s depends on itself through its dependencies"),
			   *SubsystemClass->GetName());
		return nullptr;
	}

	const USubsystem* const Defaults = SubsystemClass->GetDefaultObject<USubsystem>();
	// The class default object decides whether this outer gets one; if it refuses, the result is
	// null and nothing is stored.
	if (!Defaults || !Defaults->ShouldCreateSubsystem(Outer))
	{
		return nullptr;
	}

	USubsystem* const Subsystem = NewObject<USubsystem>(Outer, SubsystemClass);
	// Stored before Initialize runs, so a dependency that asks back for this class finds this same
	// object instead of creating another.
	Subsystems.Add(Subsystem);
	Initializing.Add(SubsystemClass);
	Subsystem->Initialize(*this);
	Initializing.Remove(SubsystemClass);
	return Subsystem;
}
