#include "STGGameDirector.h"

#include "Engine/Engine.h"
#include "Kismet/GameplayStatics.h"
#include "STGEnemy.h"
#include "STGHUDManager.h"
#include "STGMath.h"

namespace
{
// Keys of the two lines the director rewrites every frame; -1 adds a new line each time.
constexpr int32 NewLineKey = -1;
constexpr int32 ElapsedTimeKey = 0;
constexpr int32 EnemyCountKey = 1;

void ShowMessage(int32 Key, float Seconds, const FColor& Color, const FString& Text)
{
	if (GEngine)
	{
		GEngine->AddOnScreenDebugMessage(Key, Seconds, Color, Text, true, FVector2D::UnitVector);
	}
}

int32 MinutesOf(float Seconds)
{
	return STGMath::FloorToInt32Saturated(Seconds / 60.0f);
}

int32 SecondsOf(float Seconds)
{
	return STGMath::FloorToInt32Saturated(FMath::Fmod(Seconds, 60.0f));
}

// The first HUD manager of the world, looked up afresh: the director keeps no pointer to it.
ASTGHUDManager* FindHUDManager(const UObject* WorldContext)
{
	TArray<AActor*> Found;
	UGameplayStatics::GetAllActorsOfClass(WorldContext, ASTGHUDManager::StaticClass(), Found);
	if (Found.Num() == 0 || !Found[0] || !Found[0]->GetClass()->IsChildOf(ASTGHUDManager::StaticClass()))
	{
		return nullptr;
	}
	return static_cast<ASTGHUDManager*>(Found[0]);
}
} // namespace

ASTGGameDirector::ASTGGameDirector()
{
	// Only the can-ever-tick switch: interval, group, start state and ticking while paused keep the
	// engine's defaults, so the director stands still while the game is paused.
	PrimaryActorTick.bCanEverTick = true;
}

void ASTGGameDirector::BeginPlay()
{
	Super::BeginPlay();

	ElapsedTime = 0.0f;
	bGameActive = true;

	if (bDebugQuickGame)
	{
		GameDuration = 10.0f;
		ShowMessage(NewLineKey, 3.0f, FColor::Yellow, TEXT("[DEBUG] Quick game mode: 10 seconds!"));
	}
}

void ASTGGameDirector::Tick(float DeltaTime)
{
	Super::Tick(DeltaTime);

	if (!bGameActive)
	{
		return;
	}

	ElapsedTime += DeltaTime;
	ShowMessage(ElapsedTimeKey, 0.0f, FColor::White,
				FString::Printf(TEXT("Time: %02d:%02d"), MinutesOf(ElapsedTime), SecondsOf(ElapsedTime)));

	if (ElapsedTime >= GameDuration && !bInCleanupPhase)
	{
		bInCleanupPhase = true;
		ShowMessage(NewLineKey, 3.0f, FColor::Yellow, TEXT("CLEANUP PHASE - Destroy all remaining enemies!"));
	}

	if (bInCleanupPhase)
	{
		CheckCleanupVictory();
	}

	// Also in the frame that has just ended the game in victory: the HUD's time runs below zero during the
	// cleanup phase and stops where the game ended.
	if (ASTGHUDManager* const HUDManager = FindHUDManager(this))
	{
		HUDManager->UpdateTimer(GameDuration - ElapsedTime);
	}
}

void ASTGGameDirector::CheckCleanupVictory()
{
	TArray<AActor*> Enemies;
	UGameplayStatics::GetAllActorsOfClass(this, ASTGEnemy::StaticClass(), Enemies);
	const int32 EnemiesRemaining = Enemies.Num();

	ShowMessage(EnemyCountKey, 0.0f, FColor::Yellow, FString::Printf(TEXT("Enemies remaining: %d"), EnemiesRemaining));

	if (EnemiesRemaining == 0)
	{
		OnVictory();
	}
}

void ASTGGameDirector::OnPlayerDied()
{
	OnGameOver();
}

void ASTGGameDirector::OnGameOver()
{
	// No guard against a second ending: each call repeats the message, the HUD result and the pause.
	bGameActive = false;
	ShowMessage(NewLineKey, 999.0f, FColor::Red,
				FString::Printf(TEXT("GAME OVER! Survived %02d:%02d"), MinutesOf(ElapsedTime), SecondsOf(ElapsedTime)));
	if (ASTGHUDManager* const HUDManager = FindHUDManager(this))
	{
		HUDManager->ShowGameOver();
	}
	UGameplayStatics::SetGamePaused(this, true);
}

void ASTGGameDirector::OnVictory()
{
	bGameActive = false;
	ShowMessage(
		NewLineKey, 999.0f, FColor::Green,
		FString::Printf(TEXT("VICTORY! You survived %02d:%02d!"), MinutesOf(ElapsedTime), SecondsOf(ElapsedTime)));
	if (ASTGHUDManager* const HUDManager = FindHUDManager(this))
	{
		HUDManager->ShowVictory();
	}
	UGameplayStatics::SetGamePaused(this, true);
}
