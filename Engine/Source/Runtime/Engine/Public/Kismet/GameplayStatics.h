// UGameplayStatics: static helpers that find the world from a context object.
#pragma once

#include "CoreMinimal.h"
#include "Templates/SubclassOf.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "GameplayStatics.generated.h"

class AActor;
class APawn;
class APlayerController;
class UWorld;

UCLASS()
class ENGINE_API UGameplayStatics : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	// Every live actor of the class (or a class derived from it) in the context object's world, in the order
	// they entered it: the first is the earliest spawned. No class finds nothing.
	static void GetAllActorsOfClass(const UObject* WorldContextObject, TSubclassOf<AActor> ActorClass,
									TArray<AActor*>& OutActors);
	// The earliest spawned live actor of the class, or null.
	static AActor* GetActorOfClass(const UObject* WorldContextObject, TSubclassOf<AActor> ActorClass);

	// Pauses or resumes the world's game; true when the world took the request.
	static bool SetGamePaused(const UObject* WorldContextObject, bool bPaused);
	static bool IsGamePaused(const UObject* WorldContextObject);

	// The player controller of that index (in the order they joined the world), or null.
	static APlayerController* GetPlayerController(const UObject* WorldContextObject, int32 PlayerIndex);
	// The pawn that player controller controls, or null.
	static APawn* GetPlayerPawn(const UObject* WorldContextObject, int32 PlayerIndex);

	// The world of the context object, through GEngine when there is one.
	static UWorld* GetWorldFromContext(const UObject* WorldContextObject);
};
