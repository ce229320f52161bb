// USubsystem: an object made and destroyed with the object that owns its collection (a local player...).
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Subsystem.generated.h"

class FSubsystemCollectionBase;

// A collection makes one subsystem of each loaded, non-abstract class derived from its base type whose
// default object agrees (ShouldCreateSubsystem), initialises them when its owner starts and deinitialises
// them when it goes.
UCLASS(Abstract)
class ENGINE_API USubsystem : public UObject
{
	GENERATED_BODY()

public:
	USubsystem();

	// Asked of the class default object: whether to make the subsystem for this outer.
	virtual bool ShouldCreateSubsystem(UObject* Outer) const { return true; }
	virtual void Initialize(FSubsystemCollectionBase& Collection) {}
	virtual void Deinitialize() {}
};
