#include "STGEnemy.h"

#include "Components/BoxComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Engine/StaticMesh.h"
#include "Engine/World.h"
#include "Kismet/GameplayStatics.h"
#include "Materials/Material.h"
#include "Materials/MaterialInstanceDynamic.h"
#include "NiagaraComponent.h"
#include "NiagaraFunctionLibrary.h"
#include "NiagaraSystem.h"
#include "STGMath.h"
#include "STGPawn.h"
#include "STGProjectile.h"
#include "TimerManager.h"
#include "UObject/ConstructorHelpers.h"

namespace
{
const TCHAR* const CubeMeshPath = TEXT("/Engine/BasicShapes/Cube");
const TCHAR* const BasicShapeMaterialPath = TEXT("/Engine/BasicShapes/BasicShapeMaterial");

// A freshly armed fire timer waits this long before the first ring, whatever the interval.
constexpr float FirstRingDelay = 0.5f;
constexpr float DegreesToRadians = 0.017453292f;

constexpr float EnemyBulletScale = 0.25f;
constexpr float EnemyBulletCollisionRadius = 3.0f;
constexpr float EnemyBulletEmissiveIntensity = 8.0f;
constexpr FLinearColor EnemyBulletColor(1.0f, 0.3f, 0.1f, 1.0f);

// Everything a type decides about an enemy: its stats, then how its mesh looks.
struct FEnemyTypeRow
{
	int32 MaxHealth;
	int32 ScoreValue;
	float VerticalSpeed;
	float HorizontalAmplitude;
	float HorizontalFrequency;
	float FireInterval;
	int32 BulletsPerBurst;
	float BurstSpread;
	float EnemyBulletSpeed;
	float Scale[3];
	bool bTurned;
	FLinearColor Color;
};

// Indexed by EEnemyType, easiest first.
// clang-format off
constexpr FEnemyTypeRow EnemyTypeRows[] = {
	//  Health Score Speed   Amplitude Frequency Interval Bullets Spread   BulletSpeed Scale                    Turned Color
	{   1,     10,   80.0f,  100.0f,   0.5f,     0.0f,    0,      0.0f,    0.0f,       {0.25f, 0.25f, 0.05f},  false, FLinearColor(0.0f, 1.0f, 0.2f, 1.0f)}, // Fodder
	{   3,     25,   90.0f,  300.0f,   2.5f,     0.0f,    0,      0.0f,    0.0f,       {0.35f, 0.35f, 0.05f},  true,  FLinearColor(0.0f, 0.9f, 1.0f, 1.0f)}, // Runner
	{   15,    75,   60.0f,  80.0f,    0.4f,     1.2f,    4,      360.0f,  200.0f,     {0.5f, 0.5f, 0.08f},    false, FLinearColor(1.0f, 0.5f, 0.0f, 1.0f)}, // Turret
	{   50,    200,  40.0f,  50.0f,    0.3f,     0.3f,    20,     360.0f,  175.0f,     {0.4f, 0.8f, 0.1f},     false, FLinearColor(1.0f, 0.1f, 0.1f, 1.0f)}, // Tank
};
// clang-format on

// The runner's mesh is turned by half a right angle, so that it reads as a diamond.
const FRotator RunnerTurn(0.0, 45.0, 0.0);
} // namespace

ASTGEnemy::ASTGEnemy()
{
	PrimaryActorTick.bCanEverTick = true;

	RootComponent = CreateDefaultSubobject<USceneComponent>(TEXT("Root"));

	CollisionComp = CreateDefaultSubobject<UBoxComponent>(TEXT("CollisionComp"));
	CollisionComp->SetupAttachment(RootComponent);
	CollisionComp->SetBoxExtent(FVector(30.0, 30.0, 10.0));
	CollisionComp->SetCollisionProfileName(TEXT("OverlapAllDynamic"));
	CollisionComp->SetGenerateOverlapEvents(true);
	CollisionComp->OnComponentBeginOverlap.AddDynamic(this, &ASTGEnemy::OnOverlapBegin);

	MeshComp = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("MeshComp"));
	MeshComp->SetupAttachment(RootComponent);
	MeshComp->SetCollisionProfileName(TEXT("NoCollision"));

	// Held static so that only the first construction (the class default object) pays for the lookup.
	static ConstructorHelpers::FObjectFinder<UStaticMesh> CubeMesh(CubeMeshPath);
	if (CubeMesh.Succeeded())
	{
		MeshComp->SetStaticMesh(CubeMesh.Object);
		MeshComp->SetRelativeScale3D(FVector(0.6f, 0.6f, 0.1f));
	}
}

void ASTGEnemy::BeginPlay()
{
	Super::BeginPlay();

	CurrentHealth = MaxHealth;
	StartY = static_cast<float>(GetActorLocation().Y);
	WavePhaseOffset = FMath::FRand() * 1000.0f;
	TimeAlive = 0.0f;
	StartFireTimer();
}

void ASTGEnemy::Tick(float DeltaTime)
{
	Super::Tick(DeltaTime);

	TimeAlive += DeltaTime;

	const FVector Location = GetActorLocation();
	const double NewX = Location.X - static_cast<double>(DeltaTime * VerticalSpeed);
	// The sway is recomputed from time alone, so it never drifts from its centre.
	float NewY = FMath::Sin((TimeAlive + WavePhaseOffset) * HorizontalFrequency) * HorizontalAmplitude + StartY;
	NewY = FMath::Min(NewY, BoundsMaxY);
	NewY = FMath::Max(NewY, BoundsMinY);
	SetActorLocation(FVector(NewX, static_cast<double>(NewY), Location.Z));

	if (NewX < static_cast<double>(DespawnY))
	{
		Destroy();
	}
}

void ASTGEnemy::HandleDamage(float DamageAmount)
{
	CurrentHealth = STGMath::TruncToInt32Saturated(static_cast<float>(CurrentHealth) - DamageAmount);
	SpawnHitEffect();
	if (CurrentHealth > 0)
	{
		return;
	}

	if (ASTGPawn* const Ship = Cast<ASTGPawn>(UGameplayStatics::GetPlayerPawn(GetWorld(), 0)))
	{
		Ship->AddScore(ScoreValue);
	}
	SpawnDeathEffect();
	Destroy();
}

void ASTGEnemy::InitializeFromType(EEnemyType Type)
{
	EnemyType = Type;

	UStaticMesh* const Cube = Cast<UStaticMesh>(StaticLoadObject(UStaticMesh::StaticClass(), nullptr, CubeMeshPath));
	UMaterial* const Material =
		Cast<UMaterial>(StaticLoadObject(UMaterial::StaticClass(), nullptr, BasicShapeMaterialPath));

	UMaterialInstanceDynamic* DynamicMaterial = nullptr;
	if (Material && MeshComp)
	{
		DynamicMaterial = UMaterialInstanceDynamic::Create(Material, this);
		MeshComp->SetMaterial(0, DynamicMaterial);
	}

	const uint8 TypeIndex = static_cast<uint8>(Type);
	if (TypeIndex < UE_ARRAY_COUNT(EnemyTypeRows))
	{
		const FEnemyTypeRow& Row = EnemyTypeRows[TypeIndex];
		MaxHealth = Row.MaxHealth;
		ScoreValue = Row.ScoreValue;
		VerticalSpeed = Row.VerticalSpeed;
		HorizontalAmplitude = Row.HorizontalAmplitude;
		HorizontalFrequency = Row.HorizontalFrequency;
		FireInterval = Row.FireInterval;
		BulletsPerBurst = Row.BulletsPerBurst;
		BurstSpread = Row.BurstSpread;
		EnemyBulletSpeed = Row.EnemyBulletSpeed;

		if (MeshComp)
		{
			if (Cube)
			{
				MeshComp->SetStaticMesh(Cube);
			}
			MeshComp->SetRelativeScale3D(FVector(Row.Scale[0], Row.Scale[1], Row.Scale[2]));
			if (Row.bTurned)
			{
				MeshComp->SetRelativeRotation(RunnerTurn);
			}
		}
		if (DynamicMaterial)
		{
			DynamicMaterial->SetVectorParameterValue(TEXT("Color"), Row.Color);
		}
	}

	CurrentHealth = MaxHealth;

	// A new type starts its firing afresh, with the first-ring delay, or stops it for good.
	GetWorldTimerManager().ClearTimer(FireTimerHandle);
	StartFireTimer();
}

void ASTGEnemy::OnOverlapBegin(UPrimitiveComponent* OverlappedComp, AActor* OtherActor, UPrimitiveComponent* OtherComp,
							   int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult)
{
	if (!OtherActor || OtherActor == this)
	{
		return;
	}

	// Ramming costs the ship a life and the enemy itself, with nothing scored.
	if (ASTGPawn* const Ship = Cast<ASTGPawn>(OtherActor))
	{
		Ship->TakeHit(1);
		Destroy();
	}
}

void ASTGEnemy::Fire()
{
	UWorld* const World = GetWorld();
	if (!World)
	{
		return;
	}

	// The count is read before every bullet, so the ring follows a change made while it is being fired.
	for (int32 Index = 0; Index < BulletsPerBurst; ++Index)
	{
		const float Angle =
			static_cast<float>(Index) * (BurstSpread / static_cast<float>(BulletsPerBurst)) * DegreesToRadians;
		float Sin = 0.0f;
		float Cos = 0.0f;
		FMath::SinCos(&Sin, &Cos, Angle);
		const FVector Direction(static_cast<double>(Cos), static_cast<double>(Sin), 0.0);
		const FTransform SpawnTransform(Direction.ToOrientationRotator(), GetActorLocation());

		// Deferred, so that the bullet begins play and starts to move with the enemy's values already in place.
		ASTGProjectile* const Bullet =
			World->SpawnActorDeferred<ASTGProjectile>(ASTGProjectile::StaticClass(), SpawnTransform);
		if (!Bullet)
		{
			continue;
		}
		Bullet->bIsPlayerBullet = false;
		Bullet->BulletScale = EnemyBulletScale;
		Bullet->CollisionRadius = EnemyBulletCollisionRadius;
		Bullet->EmissiveIntensity = EnemyBulletEmissiveIntensity;
		Bullet->SetSpeed(EnemyBulletSpeed);
		Bullet->SetBulletColor(EnemyBulletColor);
		Bullet->FinishSpawning(SpawnTransform);
	}
}

void ASTGEnemy::SpawnHitEffect()
{
	if (!HitEffect)
	{
		return;
	}
	UNiagaraFunctionLibrary::SpawnSystemAtLocation(GetWorld(), HitEffect, GetActorLocation(), FRotator::ZeroRotator,
												   FVector(1.0), true, true, ENCPoolMethod::None, true);
}

void ASTGEnemy::SpawnDeathEffect()
{
	if (!DeathEffect)
	{
		return;
	}
	UNiagaraComponent* const Effect = UNiagaraFunctionLibrary::SpawnSystemAtLocation(
		GetWorld(), DeathEffect, GetActorLocation(), FRotator::ZeroRotator, FVector(1.0), true, true,
		ENCPoolMethod::None, true);
	if (Effect)
	{
		Effect->SetVariableInt(TEXT("SpawnCount"), DeathParticleCount);
	}
}

void ASTGEnemy::StartFireTimer()
{
	if (BulletsPerBurst > 0 && FireInterval > 0.0f)
	{
		// The timer holds the enemy weakly: once the enemy is gone it is dropped without a call.
		GetWorldTimerManager().SetTimer(FireTimerHandle, this, &ASTGEnemy::Fire, FireInterval, true, FirstRingDelay);
	}
}
