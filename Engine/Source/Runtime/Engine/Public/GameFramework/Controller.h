// AController: an actor that possesses a pawn.
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectPtr.h"
#include "GameFramework/Actor.h"
#include "Controller.generated.h"

class APawn;

// A controller joins its world's controllers when it is initialised and leaves them when it ends play.
UCLASS(Abstract, NotPlaceable, NotBlueprintable, HideCategories = (Collision, Rendering, Transformation))
class ENGINE_API AController : public AActor
{
	GENERATED_BODY()

public:
	AController();

	// The pawn it possesses, or null.
	APawn* GetPawn() const { return Pawn; }
	template<class T>
	T* GetPawn() const
	{
		return Cast<T>(GetPawn());
	}

	virtual void PostInitializeComponents() override;
	virtual void EndPlay(const EEndPlayReason::Type EndPlayReason) override;

protected:
	UPROPERTY(Transient)
	TObjectPtr<APawn> Pawn;
};
