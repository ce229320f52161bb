// AGameModeBase: the rules of a game and the classes it plays with.
#pragma once

#include "CoreMinimal.h"
#include "Templates/SubclassOf.h"
#include "GameFramework/Info.h"
#include "GameModeBase.generated.h"

class APawn;
class APlayerController;

UCLASS(config = Game, NotPlaceable, BlueprintType, Blueprintable, Transient,
	   hidecategories = (Info, Rendering, MovementReplication, Replication, Actor))
class ENGINE_API AGameModeBase : public AInfo
{
	GENERATED_BODY()

public:
	AGameModeBase();

	// The pawn class a player gets.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Classes)
	TSubclassOf<APawn> DefaultPawnClass;

	// The controller class a player gets.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Classes)
	TSubclassOf<APlayerController> PlayerControllerClass;
};
