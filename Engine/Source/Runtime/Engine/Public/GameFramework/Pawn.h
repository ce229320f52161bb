// APawn: an actor a controller can possess.
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectPtr.h"
#include "GameFramework/Actor.h"
#include "Pawn.generated.h"

class AController;

UCLASS(config = Game, BlueprintType, Blueprintable, hidecategories = (Navigation))
class ENGINE_API APawn : public AActor
{
	GENERATED_BODY()

public:
	APawn();

	// The controller possessing the pawn, or null.
	AController* GetController() const { return Controller; }
	template<class T>
	T* GetController() const
	{
		return Cast<T>(GetController());
	}

protected:
	UPROPERTY(Transient)
	TObjectPtr<AController> Controller;
};
