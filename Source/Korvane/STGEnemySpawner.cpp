#include "STGEnemySpawner.h"

#include "Engine/World.h"
#include "Kismet/GameplayStatics.h"
#include "Math/UnrealMathUtility.h"

namespace
{
constexpr int32 OpeningWaveSize = 5;
constexpr float OpeningWaveX = 425.0f;
constexpr float OpeningWaveHalfWidth = 360.0f;
constexpr float SpawnLineX = 860.0f;

// The last seconds of the game spawn at this fixed, fast rate.
constexpr float FinalRushSeconds = 5.0f;
constexpr float FinalRushInterval = 0.03f;
// The linear fall of the interval ends here, and never goes below it before the final rush.
constexpr float MinSpawnInterval = 0.08f;
} // namespace

ASTGEnemySpawner::ASTGEnemySpawner()
{
	PrimaryActorTick.bCanEverTick = true;
}

void ASTGEnemySpawner::BeginPlay()
{
	Super::BeginPlay();

	ElapsedTime = 0.0f;
	SpawnTimer = 0.0f;
	CurrentSpawnInterval = BaseSpawnInterval;

	// An unset or unsuitable class falls back to the base enemy, and the property shows it.
	const UClass* const ConfiguredClass = EnemyClass.Get();
	if (!ConfiguredClass || !ConfiguredClass->IsChildOf(ASTGEnemy::StaticClass()))
	{
		EnemyClass = ASTGEnemy::StaticClass();
	}

	for (int32 Index = 0; Index < OpeningWaveSize; ++Index)
	{
		const float Y = FMath::FRand() * (2.0f * OpeningWaveHalfWidth) - OpeningWaveHalfWidth;
		if (ASTGEnemy* const Enemy = SpawnEnemyAt(FVector(OpeningWaveX, Y, 0.0f)))
		{
			Enemy->InitializeFromType(EEnemyType::Fodder);
		}
	}
}

void ASTGEnemySpawner::Tick(float DeltaTime)
{
	Super::Tick(DeltaTime);

	if (!bSpawningActive)
	{
		return;
	}

	ElapsedTime += DeltaTime;
	if (ElapsedTime >= GameDuration)
	{
		bSpawningActive = false;
		return;
	}

	CurrentSpawnInterval = CalculateSpawnInterval();
	SpawnTimer -= DeltaTime;
	if (SpawnTimer > 0.0f)
	{
		return;
	}

	// Counted only when an attempt is due: a fresh lookup costs a pass over the world's actors.
	TArray<AActor*> LiveEnemies;
	UGameplayStatics::GetAllActorsOfClass(this, ASTGEnemy::StaticClass(), LiveEnemies);
	if (LiveEnemies.Num() < MaxSimultaneousEnemies)
	{
		SpawnEnemy();
	}
	// Set rather than added to: a long frame must not bank spawns for the frames after it.
	SpawnTimer = CurrentSpawnInterval;
}

float ASTGEnemySpawner::CalculateSpawnInterval() const
{
	if (GameDuration - ElapsedTime <= FinalRushSeconds)
	{
		return FinalRushInterval;
	}
	const float Progress = ElapsedTime / GameDuration;
	return FMath::Max(BaseSpawnInterval + (MinSpawnInterval - BaseSpawnInterval) * Progress, MinSpawnInterval);
}

void ASTGEnemySpawner::SpawnEnemy()
{
	const FVector Location = GetRandomSpawnLocation();
	if (ASTGEnemy* const Enemy = SpawnEnemyAt(Location))
	{
		Enemy->InitializeFromType(GetRandomEnemyType(ElapsedTime / GameDuration));
	}
}

FVector ASTGEnemySpawner::GetRandomSpawnLocation() const
{
	const float Y = FMath::FRand() * (2.0f * SpawnAreaHalfWidth) - SpawnAreaHalfWidth;
	return FVector(SpawnLineX, Y, 0.0f);
}

EEnemyType ASTGEnemySpawner::GetRandomEnemyType(float Progress) const
{
	// Drawn in every band, so that the sequence of draws does not depend on the progress.
	const float Roll = FMath::FRand();

	if (Progress < 0.25f)
	{
		return EEnemyType::Fodder;
	}
	if (Progress < 0.5f)
	{
		return Roll < 0.85f ? EEnemyType::Fodder : EEnemyType::Runner;
	}
	if (Progress < 0.75f)
	{
		if (Roll < 0.70f)
		{
			return EEnemyType::Fodder;
		}
		return Roll < 0.90f ? EEnemyType::Runner : EEnemyType::Turret;
	}
	if (Roll < 0.55f)
	{
		return EEnemyType::Fodder;
	}
	if (Roll < 0.75f)
	{
		return EEnemyType::Runner;
	}
	return Roll < 0.90f ? EEnemyType::Turret : EEnemyType::Tank;
}

ASTGEnemy* ASTGEnemySpawner::SpawnEnemyAt(const FVector& Location) const
{
	UWorld* const World = GetWorld();
	if (!World)
	{
		return nullptr;
	}
	// The class reference reads null for a class outside ASTGEnemy, and the world then spawns nothing.
	return World->SpawnActor<ASTGEnemy>(EnemyClass, Location, FRotator::ZeroRotator);
}
