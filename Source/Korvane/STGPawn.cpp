#include "STGPawn.h"

#include "Components/BoxComponent.h"
#include "Components/SceneComponent.h"
#include "Components/StaticMeshComponent.h"
#include "DrawDebugHelpers.h"
#include "Engine/Engine.h"
#include "Engine/LocalPlayer.h"
#include "Engine/StaticMesh.h"
#include "Engine/World.h"
#include "EnhancedInputComponent.h"
#include "EnhancedInputSubsystems.h"
#include "GameFramework/PlayerController.h"
#include "InputMappingContext.h"
#include "Kismet/GameplayStatics.h"
#include "NiagaraFunctionLibrary.h"
#include "NiagaraSystem.h"
#include "STGEnemy.h"
#include "STGGameDirector.h"
#include "STGHUDManager.h"
#include "STGMath.h"
#include "STGProjectile.h"
#include "TimerManager.h"
#include "UObject/ConstructorHelpers.h"

namespace
{
const TCHAR* const CylinderPath = TEXT("/Engine/BasicShapes/Cylinder");

// The ship mesh is the engine cylinder squashed into a small flat disc.
const FVector ShipMeshScale(0.08f, 0.08f, 0.001f);

// Every bullet of a volley leaves from this point ahead of the ship, whatever way the ship faces.
const FVector MuzzleOffset(50.0, 0.0, 0.0);

const FLinearColor PlayerBulletColor(0.2f, 0.8f, 0.3f, 1.0f);
constexpr float PlayerBulletScale = 0.06f;
constexpr float PlayerBulletEmissiveIntensity = 2.0f;

constexpr float HUDFirstRefreshDelay = 0.1f;

struct FUpgradeStep
{
	int32 VolleySize;
	float VolleySpread;
	float FireInterval;
};

// Indexed by upgrade level; level 0 keeps the ship's own firing values.
constexpr FUpgradeStep UpgradeSteps[] = {
	{0, 0.0f, 0.0f}, {2, 8.0f, 0.35f}, {3, 12.0f, 0.20f}, {4, 16.0f, 0.12f}, {5, 20.0f, 0.08f},
};

int32 UpgradeLevelForScore(const int32 Score)
{
	if (Score > 999)
	{
		return 4;
	}
	if (Score > 599)
	{
		return 3;
	}
	if (Score > 299)
	{
		return 2;
	}
	return Score >= 100 ? 1 : 0;
}

// A new on-screen line, newest on top; nothing without an engine.
void ShowMessage(const float Seconds, const FColor& Color, const FString& Text)
{
	if (GEngine)
	{
		GEngine->AddOnScreenDebugMessage(-1, Seconds, Color, Text, true, FVector2D::UnitVector);
	}
}

// The first actor of the class that the world lists, when it really is one.
template<class T>
T* FindFirstActor(const UObject* WorldContext)
{
	TArray<AActor*> Found;
	UGameplayStatics::GetAllActorsOfClass(WorldContext, T::StaticClass(), Found);
	if (Found.Num() == 0 || !Found[0] || !Found[0]->GetClass()->IsChildOf(T::StaticClass()))
	{
		return nullptr;
	}
	return static_cast<T*>(Found[0]);
}
} // namespace

ASTGPawn::ASTGPawn() : APawn(FObjectInitializer::Get())
{
	PrimaryActorTick.bCanEverTick = true;

	USceneComponent* const Root = CreateDefaultSubobject<USceneComponent>(TEXT("Root"));
	SetRootComponent(Root);

	ShipMesh = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("ShipMesh"));
	ShipMesh->SetupAttachment(Root);
	ShipMesh->SetCollisionProfileName(TEXT("NoCollision"));
	static ConstructorHelpers::FObjectFinder<UStaticMesh> CylinderMesh(CylinderPath);
	if (CylinderMesh.Succeeded())
	{
		ShipMesh->SetStaticMesh(CylinderMesh.Object);
		ShipMesh->SetRelativeScale3D(ShipMeshScale);
	}

	Hitbox = CreateDefaultSubobject<UBoxComponent>(TEXT("Hitbox"));
	Hitbox->SetupAttachment(Root);
	Hitbox->SetBoxExtent(FVector(4.0), true);
	Hitbox->SetCollisionProfileName(TEXT("OverlapAllDynamic"));
	Hitbox->SetGenerateOverlapEvents(true);

	// An empty slot for an editor subclass: never shown, never colliding.
	HitboxIndicator = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("HitboxIndicator"));
	HitboxIndicator->SetupAttachment(Root);
	HitboxIndicator->SetCollisionEnabled(ECollisionEnabled::NoCollision);
	HitboxIndicator->SetVisibility(false, false);
}

void ASTGPawn::BeginPlay()
{
	Super::BeginPlay();

	CurrentLives = MaxLives;
	SetupInputMappingContext();

	// The disc wins over whatever mesh, scale or rotation a subclass or the level gave the ship mesh.
	UStaticMesh* const Cylinder =
		Cast<UStaticMesh>(StaticLoadObject(UStaticMesh::StaticClass(), nullptr, CylinderPath));
	if (Cylinder && ShipMesh)
	{
		ShipMesh->SetStaticMesh(Cylinder);
		ShipMesh->SetRelativeScale3D(ShipMeshScale);
		ShipMesh->SetRelativeRotation(FRotator::ZeroRotator, false, nullptr, ETeleportType::None);
	}

	// The HUD manager may begin play after the ship: its first score and lives come a moment later. The handle
	// is not kept, since the timer fires once and is never cleared.
	FTimerHandle HUDTimerHandle;
	GetWorldTimerManager().SetTimer(HUDTimerHandle, this, &ASTGPawn::UpdateHUD, HUDFirstRefreshDelay, false, -1.0f);
}

void ASTGPawn::PossessedBy(AController* NewController)
{
	Super::PossessedBy(NewController);

	// Play may have begun before the ship had a controller.
	SetupInputMappingContext();
}

void ASTGPawn::SetupInputMappingContext()
{
	const APlayerController* const PlayerController = Cast<APlayerController>(GetController());
	if (!PlayerController)
	{
		return;
	}
	const ULocalPlayer* const LocalPlayer = PlayerController->GetLocalPlayer();
	if (!LocalPlayer)
	{
		return;
	}
	UEnhancedInputLocalPlayerSubsystem* const Subsystem =
		ULocalPlayer::GetSubsystem<UEnhancedInputLocalPlayerSubsystem>(LocalPlayer);
	if (!Subsystem || Subsystem->HasMappingContext(DefaultMappingContext))
	{
		return;
	}
	Subsystem->AddMappingContext(DefaultMappingContext, 0);
}

void ASTGPawn::SetupPlayerInputComponent(UInputComponent* PlayerInputComponent)
{
	UEnhancedInputComponent* const Input = Cast<UEnhancedInputComponent>(PlayerInputComponent);
	if (!Input)
	{
		return;
	}
	// Completed hands over the released value, (0, 0), which stops the ship.
	Input->BindAction(MoveAction, ETriggerEvent::Triggered, this, &ASTGPawn::Move);
	Input->BindAction(MoveAction, ETriggerEvent::Completed, this, &ASTGPawn::Move);
	Input->BindAction(FireAction, ETriggerEvent::Started, this, &ASTGPawn::StartFire);
	Input->BindAction(FireAction, ETriggerEvent::Completed, this, &ASTGPawn::StopFire);
	Input->BindAction(SpecialAction, ETriggerEvent::Started, this, &ASTGPawn::UseSpecial);
	Input->BindAction(CheatInvincibleAction, ETriggerEvent::Started, this, &ASTGPawn::ToggleInvincibility);
}

void ASTGPawn::Move(const FInputActionValue& Value)
{
	MoveInput = Value.Get<FVector2D>();
}

void ASTGPawn::StartFire(const FInputActionValue& Value)
{
	bIsFiring = true;
	// The first volley comes at the next tick, so every press fires at once.
	FireCooldown = 0.0f;
}

void ASTGPawn::StopFire(const FInputActionValue& Value)
{
	bIsFiring = false;
}

void ASTGPawn::Tick(float DeltaTime)
{
	Super::Tick(DeltaTime);

	if (bShowDebugBounds)
	{
		DrawDebugBounds();
	}

	if (!MoveInput.IsZero())
	{
		MoveByInput(DeltaTime);
	}

	if (bIsFiring)
	{
		FireCooldown -= DeltaTime;
		// However long the frame, it fires one volley at most, and the overshoot is dropped.
		if (FireCooldown <= 0.0f)
		{
			FireShot();
			FireCooldown = FireInterval;
		}
	}
}

void ASTGPawn::DrawDebugBounds() const
{
	const double Z = (double)(float)GetActorLocation().Z;
	const FVector Corners[] = {
		FVector(BoundsMax.X, BoundsMin.Y, Z),
		FVector(BoundsMax.X, BoundsMax.Y, Z),
		FVector(BoundsMin.X, BoundsMax.Y, Z),
		FVector(BoundsMin.X, BoundsMin.Y, Z),
	};
	constexpr int32 NumCorners = UE_ARRAY_COUNT(Corners);
	for (int32 Index = 0; Index < NumCorners; ++Index)
	{
		DrawDebugLine(GetWorld(), Corners[Index], Corners[(Index + 1) % NumCorners], FColor::Green, false, -1.0f, 0,
					  3.0f);
	}
}

void ASTGPawn::MoveByInput(float DeltaTime)
{
	const FVector Location = GetActorLocation();
	const double Speed = MoveSpeed;
	const double Seconds = DeltaTime;
	// Input Y steers up the screen (world X), input X steers right (world Y). The upper bound is applied
	// first, so crossed bounds leave the ship on the lower one.
	const double NewX = FMath::Max(FMath::Min(Location.X + (MoveInput.Y * Speed) * Seconds, BoundsMax.X), BoundsMin.X);
	const double NewY = FMath::Max(FMath::Min(Location.Y + (MoveInput.X * Speed) * Seconds, BoundsMax.Y), BoundsMin.Y);
	SetActorLocation(FVector(NewX, NewY, Location.Z), false, nullptr, ETeleportType::None);
}

void ASTGPawn::FireShot()
{
	UWorld* const World = GetWorld();
	if (!World)
	{
		return;
	}
	const FVector SpawnLocation = GetActorLocation() + MuzzleOffset;
	for (int32 Index = 0; Index < VolleySize; ++Index)
	{
		// Symmetric about straight ahead, neighbours one spread apart.
		const float Yaw = ((float)(VolleySize - 1) * -0.5f + (float)Index) * VolleySpread;
		const FRotator SpawnRotation(0.0, Yaw, 0.0);
		const FTransform SpawnTransform(SpawnRotation, SpawnLocation);
		ASTGProjectile* const Bullet =
			World->SpawnActorDeferred<ASTGProjectile>(ASTGProjectile::StaticClass(), SpawnTransform);
		if (!Bullet)
		{
			continue;
		}
		// Set up before it begins play, so its first frame already flies, looks and hits as a player bullet.
		Bullet->bIsPlayerBullet = true;
		Bullet->BulletScale = PlayerBulletScale;
		Bullet->EmissiveIntensity = PlayerBulletEmissiveIntensity;
		Bullet->SetSpeed(BulletSpeed);
		Bullet->SetBulletColor(PlayerBulletColor);
		Bullet->FinishSpawning(SpawnTransform);
	}
}

void ASTGPawn::UpdateHUD()
{
	if (ASTGHUDManager* const HUDManager = FindFirstActor<ASTGHUDManager>(this))
	{
		HUDManager->UpdateScore(Score);
		HUDManager->UpdateLives(CurrentLives);
	}
}

void ASTGPawn::TakeHit(int32 DamageAmount)
{
	if (bDebugInvincible)
	{
		ShowMessage(0.3f, FColor::Cyan, TEXT("[INVINCIBLE] Hit ignored!"));
		return;
	}

	// Negative damage heals, but never past the maximum. The difference is taken in 64 bits: any damage is
	// clamped, not wrapped round.
	CurrentLives = STGMath::SaturateToInt32(
		FMath::Max<int64>(FMath::Min<int64>((int64)CurrentLives - (int64)DamageAmount, MaxLives), 0));
	UpdateHUD();

	if (HitEffect)
	{
		UNiagaraFunctionLibrary::SpawnSystemAtLocation(this, HitEffect, GetActorLocation(), FRotator::ZeroRotator,
													   FVector(1.0f), true, true, ENCPoolMethod::None, true);
	}

	ShowMessage(1.0f, FColor::Red, FString::Printf(TEXT("Player hit! Lives remaining: %d"), CurrentLives));

	if (CurrentLives <= 0)
	{
		HandleDeath();
	}
}

void ASTGPawn::HandleDeath()
{
	// The ship stays in the world: only its looks go.
	SetActorHiddenInGame(true);

	if (ASTGGameDirector* const Director = FindFirstActor<ASTGGameDirector>(this))
	{
		Director->OnPlayerDied();
	}
}

void ASTGPawn::AddScore(int32 Points)
{
	Score = STGMath::AddSaturated(Score, Points);
	CheckUpgrades();
	UpdateHUD();
}

void ASTGPawn::CheckUpgrades()
{
	const int32 NewLevel = UpgradeLevelForScore(Score);
	if (NewLevel <= UpgradeLevel)
	{
		return;
	}

	// A gain that crosses several thresholds goes straight to the highest one, with one message.
	UpgradeLevel = NewLevel;
	const FUpgradeStep& Step = UpgradeSteps[NewLevel];
	VolleySize = Step.VolleySize;
	VolleySpread = Step.VolleySpread;
	FireInterval = Step.FireInterval;

	ShowMessage(3.0f, FColor::Yellow,
				FString::Printf(TEXT("POWER UP! Level %d - %d bullets, %.2fs fire rate"), UpgradeLevel, VolleySize,
								(double)FireInterval));
}

void ASTGPawn::UseSpecial(const FInputActionValue& Value)
{
	if (bSpecialUsed)
	{
		return;
	}
	bSpecialUsed = true;

	TArray<AActor*> Enemies;
	UGameplayStatics::GetAllActorsOfClass(this, ASTGEnemy::StaticClass(), Enemies);
	for (AActor* const Enemy : Enemies)
	{
		if (Enemy)
		{
			Enemy->Destroy();
		}
	}

	// Only the enemies' bullets go; the ship's own fly on.
	TArray<AActor*> Bullets;
	UGameplayStatics::GetAllActorsOfClass(this, ASTGProjectile::StaticClass(), Bullets);
	for (AActor* const Actor : Bullets)
	{
		ASTGProjectile* const Bullet = Cast<ASTGProjectile>(Actor);
		if (Bullet && !Bullet->bIsPlayerBullet)
		{
			Bullet->Destroy();
		}
	}

	UE_LOG(LogTemp, Warning, TEXT("SPECIAL ABILITY - Screen Cleared!"));
}

void ASTGPawn::ToggleInvincibility(const FInputActionValue& Value)
{
	bDebugInvincible = !bDebugInvincible;
	if (bDebugInvincible)
	{
		ShowMessage(2.0f, FColor::Cyan, TEXT("[CHEAT] INVINCIBILITY ON"));
	}
	else
	{
		ShowMessage(2.0f, FColor::Yellow, TEXT("[CHEAT] INVINCIBILITY OFF"));
	}
}
