// UTestFinderObject: an object whose constructor finds a mesh and an actor class with the constructor helpers,
// at paths a test chooses.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "TestFinderObject.generated.h"

class UStaticMesh;

UCLASS()
class ENGINETESTS_API UTestFinderObject : public UObject
{
	GENERATED_BODY()

public:
	UTestFinderObject();

	// The paths the next constructions look at.
	static FString MeshPath;
	static FString ActorClassPath;

	UStaticMesh* FoundMesh = nullptr;
	bool bMeshFound = false;
	UClass* FoundActorClass = nullptr;
	bool bActorClassFound = false;
};
