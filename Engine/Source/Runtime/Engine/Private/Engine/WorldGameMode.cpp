// UWorld's play with a game mode: the game mode, local player 0, its controller and its pawn.

#include "Engine/LocalPlayer.h"
#include "Engine/World.h"
#include "EngineLogs.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/PlayerController.h"
#include "UObject/UObjectGlobals.h"

bool UWorld::SetGameMode()
{
	if (AuthorityGameMode)
	{
		return true;
	}
	UClass* const GameModeClass = DefaultGameMode.Get();
	if (!GameModeClass)
	{
		return false;
	}
	FActorSpawnParameters Params;
	Params.ObjectFlags |= RF_Transient;
	AuthorityGameMode = SpawnActor<AGameModeBase>(GameModeClass, Params);
	if (!AuthorityGameMode)
	{
		UE_LOG(LogWorld, Error, TEXT("The game mode %s could not be spawned"), *GameModeClass->GetName());
		return false;
	}
	return true;
}

APlayerController* UWorld::SpawnPlayActor(UPlayer* NewPlayer, FString& Error)
{
	if (!NewPlayer)
	{
		Error = TEXT("no player to log in");
		return nullptr;
	}
	AGameModeBase* const GameMode = GetAuthGameMode();
	if (!GameMode)
	{
		Error = TEXT("the world has no game mode to log a player in");
		return nullptr;
	}
	APlayerController* const NewPlayerController = GameMode->Login(NewPlayer, Error);
	if (!NewPlayerController)
	{
		return nullptr;
	}
	NewPlayerController->SetPlayer(NewPlayer);
	GameMode->PostLogin(NewPlayerController);
	return NewPlayerController;
}

ULocalPlayer* UWorld::GetFirstLocalPlayerFromController() const
{
	for (const TWeakObjectPtr<APlayerController>& Controller : PlayerControllerList)
	{
		if (const APlayerController* const PlayerController = Controller.Get())
		{
			if (ULocalPlayer* const LocalPlayer = PlayerController->GetLocalPlayer())
			{
				return LocalPlayer;
			}
		}
	}
	return nullptr;
}

void UWorld::StartPlayersForPlay()
{
	// Only the first start makes the game mode and logs the player in; without a game mode class, nobody plays.
	if (AuthorityGameMode || !SetGameMode())
	{
		return;
	}
	// The player lives with the world: tearing the world down removes it.
	ULocalPlayer* const LocalPlayer =
		NewObject<ULocalPlayer>(this, ULocalPlayer::StaticClass(), TEXT("LocalPlayer_0"), RF_Transient);
	LocalPlayer->PlayerAdded();
	FString Error;
	if (!SpawnPlayActor(LocalPlayer, Error))
	{
		UE_LOG(LogWorld, Error, TEXT("Local player 0 could not join the game: %s"), *Error);
	}
}
