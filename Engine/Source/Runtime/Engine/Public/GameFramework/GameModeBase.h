// AGameModeBase: the rules of a game and the classes it plays with.
#pragma once

#include "CoreMinimal.h"
#include "Templates/SubclassOf.h"
#include "GameFramework/Info.h"
#include "GameModeBase.generated.h"

class AController;
class APawn;
class APlayerController;
class UPlayer;

// The world spawns its game mode when play begins (UWorld::BeginPlay), before any placed actor plays. Each
// local player then logs in: the game mode spawns a player controller (PlayerControllerClass) and, unless
// players start as spectators, restarts the player: spawns the default pawn at the first player start (else
// at the origin) and has the controller possess it. So a pawn is possessed before it begins play; a player
// restarted after play has begun (RestartPlayer) gets a pawn that begins play first.
UCLASS(config = Game, NotPlaceable, BlueprintType, Blueprintable, Transient,
	   hidecategories = (Info, Rendering, MovementReplication, Replication, Actor))
class ENGINE_API AGameModeBase : public AInfo
{
	GENERATED_BODY()

public:
	AGameModeBase(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// The controller class a player gets.
	UPROPERTY(EditAnywhere, NoClear, BlueprintReadOnly, Category = Classes)
	TSubclassOf<APlayerController> PlayerControllerClass;

	// The pawn class a player gets.
	UPROPERTY(EditAnywhere, NoClear, BlueprintReadOnly, Category = Classes)
	TSubclassOf<APawn> DefaultPawnClass;

	// Whether players travel between levels without a loading screen.
	uint32 bUseSeamlessTravel : 1;
	// Whether players start without a pawn (RestartPlayer gives them one later).
	uint32 bStartPlayersAsSpectators : 1;
	// Whether the game can be paused.
	uint32 bPauseable : 1;

	// Logging in: a controller for the player, which then gets its player.
	virtual APlayerController* Login(UPlayer* NewPlayer, FString& OutErrorMessage);
	virtual void PostLogin(APlayerController* NewPlayer);
	virtual void HandleStartingNewPlayer(APlayerController* NewPlayer);
	virtual APlayerController* SpawnPlayerController();

	// Gives the player a pawn at a player start and has its controller possess it.
	virtual void RestartPlayer(AController* NewPlayer);
	virtual bool PlayerCanRestart(APlayerController* Player);
	// The player start named IncomingName (by its tag), else the one ChoosePlayerStart picks; null for none.
	virtual AActor* FindPlayerStart(AController* Player, const FString& IncomingName = TEXT(""));
	// The first player start of the level.
	virtual AActor* ChoosePlayerStart(AController* Player);
	virtual UClass* GetDefaultPawnClassForController(AController* InController);
	// The default pawn at the start spot (at the origin without one), facing its yaw.
	virtual APawn* SpawnDefaultPawnFor(AController* NewPlayer, AActor* StartSpot);
	virtual void FinishRestartPlayer(AController* NewPlayer, const FRotator& StartRotation);
};
