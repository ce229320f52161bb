/*
 * Looks up a mesh and an actor class at construction from the static paths, storing each result
 * and whether it was found.
 */
#include "TestFinderObject.h"

#include "Engine/StaticMesh.h"
#include "GameFramework/Actor.h"
#include "UObject/ConstructorHelpers.h"

// These are static, so a test can change them before constructing the next object.
FString UTestFinderObject::MeshPath = TEXT("/Engine/BasicShapes/Cube");
FString UTestFinderObject::ActorClassPath = TEXT("/Script/Engine.Actor");

UTestFinderObject::UTestFinderObject()
{
	ConstructorHelpers::FObjectFinder<UStaticMesh> MeshFinder(*MeshPath);
	FoundMesh = MeshFinder.Object;
	bMeshFound = MeshFinder.Succeeded();

	ConstructorHelpers::FClassFinder<AActor> ClassFinder(*ActorClassPath);
	FoundActorClass = ClassFinder.Class;
	bActorClassFound = ClassFinder.Succeeded();
}
