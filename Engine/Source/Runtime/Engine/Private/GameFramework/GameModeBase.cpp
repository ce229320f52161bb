/*
 * Creates a player controller for each joining player and gives it a pawn at a start spot. Login
 * spawns the controller from PlayerControllerClass and fills an error string on failure. PostLogin
 * then restarts the player unless players start as spectators. RestartPlayer picks a start through
 * FindPlayerStart and spawns a default pawn only when the controller has none. It then hands the
 * pawn to FinishRestartPlayer, which possesses it and sets the control rotation. Controllers and
 * pawns spawned here carry RF_Transient.
 */
#include "GameFramework/GameModeBase.h"

#include "Engine/Player.h"
#include "Engine/World.h"
#include "EngineLogs.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/PlayerStart.h"

AGameModeBase::AGameModeBase(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
	PlayerControllerClass = APlayerController::StaticClass();
	DefaultPawnClass = APawn::StaticClass();
	bUseSeamlessTravel = false;
	bStartPlayersAsSpectators = false;
	bPauseable = true;
}

// ----------------------------------------------------------------------------------------------
// Logging in.

APlayerController* AGameModeBase::Login(UPlayer* NewPlayer, FString& OutErrorMessage)
{
	APlayerController* const NewPlayerController = SpawnPlayerController();
	if (!NewPlayerController)
	{
		// The return value is null here as well, so a caller sees both the null controller and the
		// message.
		OutErrorMessage =
			FString::Printf(TEXT("%s could not spawn a player controller of class %s"), *GetName(),
							PlayerControllerClass.Get() ? *PlayerControllerClass->GetName() : TEXT("None"));
	}
	return NewPlayerController;
}

APlayerController* AGameModeBase::SpawnPlayerController()
{
	UClass* const Class = PlayerControllerClass.Get();
	if (!Class)
	{
		return nullptr;
	}
	FActorSpawnParameters Params;
	Params.Instigator = GetInstigator();
	// RF_Transient keeps the spawned controller out of anything saved with the level.
	Params.ObjectFlags |= RF_Transient;
	return GetWorld()->SpawnActor<APlayerController>(Class, FVector::ZeroVector, FRotator::ZeroRotator, Params);
}

void AGameModeBase::PostLogin(APlayerController* NewPlayer)
{
	HandleStartingNewPlayer(NewPlayer);
}

void AGameModeBase::HandleStartingNewPlayer(APlayerController* NewPlayer)
{
	if (!bStartPlayersAsSpectators && PlayerCanRestart(NewPlayer))
	{
		RestartPlayer(NewPlayer);
	}
}

// ----------------------------------------------------------------------------------------------
// Restarting.

bool AGameModeBase::PlayerCanRestart(APlayerController* Player)
{
	return Player && !Player->IsActorBeingDestroyed();
}

void AGameModeBase::RestartPlayer(AController* NewPlayer)
{
	if (!NewPlayer || NewPlayer->IsActorBeingDestroyed())
	{
		return;
	}
	APlayerController* const PlayerController = Cast<APlayerController>(NewPlayer);
	if (PlayerController && !PlayerCanRestart(PlayerController))
	{
		return;
	}

	AActor* const StartSpot = FindPlayerStart(NewPlayer);
	// Only the start's yaw is kept, so a tilted start still gives a level control rotation; with
	// no start the player faces yaw 0.
	const FRotator SpawnRotation(0.0, StartSpot ? StartSpot->GetActorRotation().Yaw : 0.0, 0.0);
	// A pawn already set on the controller is reused, and the class check stops a spawn from being
	// tried when no default pawn class is set.
	if (!NewPlayer->GetPawn() && GetDefaultPawnClassForController(NewPlayer))
	{
		// SetPawn only stores the pointer; the pawn's own Controller link is made later by Possess
		// in FinishRestartPlayer.
		NewPlayer->SetPawn(SpawnDefaultPawnFor(NewPlayer, StartSpot));
	}
	// Reached with no pawn when the class is missing or SpawnActor returned null; the player is
	// then left without a pawn.
	if (!NewPlayer->GetPawn())
	{
		UE_LOG(LogSpawn, Warning, TEXT("%s: no pawn for %s (no default pawn class, or its spawn failed)"), *GetName(),
			   *NewPlayer->GetName());
		return;
	}
	FinishRestartPlayer(NewPlayer, SpawnRotation);
}

void AGameModeBase::FinishRestartPlayer(AController* NewPlayer, const FRotator& StartRotation)
{
	NewPlayer->Possess(NewPlayer->GetPawn());
	NewPlayer->SetControlRotation(StartRotation);
}

AActor* AGameModeBase::FindPlayerStart(AController* Player, const FString& IncomingName)
{
	UWorld* const World = GetWorld();
	// A non-empty name is matched against each start's PlayerStartTag; an empty name or no match
	// falls back to ChoosePlayerStart.
	if (!IncomingName.IsEmpty())
	{
		TArray<AActor*> Starts;
		World->GetActorsOfClass(APlayerStart::StaticClass(), Starts);
		const FName IncomingPlayerStartTag(*IncomingName);
		for (AActor* const Start : Starts)
		{
			// The static_cast relies on GetActorsOfClass returning only APlayerStart actors.
			if (static_cast<APlayerStart*>(Start)->PlayerStartTag == IncomingPlayerStartTag)
			{
				return Start;
			}
		}
	}
	return ChoosePlayerStart(Player);
}

AActor* AGameModeBase::ChoosePlayerStart(AController* Player)
{
	TArray<AActor*> Starts;
	GetWorld()->GetActorsOfClass(APlayerStart::StaticClass(), Starts);
	// The first start the world lists is taken; with none, the caller gets null and the pawn
	// spawns at the origin.
	return Starts.Num() > 0 ? Starts[0] : nullptr;
}

UClass* AGameModeBase::GetDefaultPawnClassForController(AController* InController)
{
	return DefaultPawnClass.Get();
}

APawn* AGameModeBase::SpawnDefaultPawnFor(AController* NewPlayer, AActor* StartSpot)
{
	UClass* const PawnClass = GetDefaultPawnClassForController(NewPlayer);
	if (!PawnClass)
	{
		return nullptr;
	}
	// A null start spot puts the pawn at the world origin, facing yaw 0.
	const FVector Location = StartSpot ? StartSpot->GetActorLocation() : FVector::ZeroVector;
	const FRotator Rotation(0.0, StartSpot ? StartSpot->GetActorRotation().Yaw : 0.0, 0.0);
	FActorSpawnParameters Params;
	Params.Instigator = GetInstigator();
	Params.ObjectFlags |= RF_Transient;
	return GetWorld()->SpawnActor<APawn>(PawnClass, Location, Rotation, Params);
}
