#include "STGProjectile.h"

#include "Components/SphereComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Engine/StaticMesh.h"
#include "GameFramework/ProjectileMovementComponent.h"
#include "Materials/MaterialInstanceDynamic.h"
#include "STGEnemy.h"
#include "STGPawn.h"
#include "UObject/ConstructorHelpers.h"

namespace
{
// The sphere before BeginPlay applies CollisionRadius; the movement before the spawning side's SetSpeed.
constexpr float DefaultSphereRadius = 5.0f;
constexpr float DefaultSpeed = 1200.0f;
// The engine sphere is 100 units across; a tenth of it until BeginPlay applies BulletScale.
constexpr double DefaultMeshScale = 0.1;
} // namespace

ASTGProjectile::ASTGProjectile()
{
	PrimaryActorTick.bCanEverTick = true;

	CollisionComp = CreateDefaultSubobject<USphereComponent>(TEXT("SphereComp"));
	CollisionComp->InitSphereRadius(DefaultSphereRadius);
	CollisionComp->SetCollisionProfileName(TEXT("OverlapAllDynamic"), true);
	CollisionComp->OnComponentBeginOverlap.AddDynamic(this, &ASTGProjectile::OnOverlapBegin);
	RootComponent = CollisionComp;

	MeshComp = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("MeshComp"));
	MeshComp->SetupAttachment(CollisionComp);
	MeshComp->SetCollisionEnabled(ECollisionEnabled::NoCollision);

	// Looked up once per process, normally while the class default object is built.
	static ConstructorHelpers::FObjectFinder<UStaticMesh> SphereMesh(TEXT("/Engine/BasicShapes/Sphere"));
	if (SphereMesh.Succeeded())
	{
		MeshComp->SetStaticMesh(SphereMesh.Object);
		MeshComp->SetRelativeScale3D(FVector(DefaultMeshScale, DefaultMeshScale, DefaultMeshScale));
	}

	ProjectileMovement = CreateDefaultSubobject<UProjectileMovementComponent>(TEXT("ProjectileComp"));
	ProjectileMovement->SetUpdatedComponent(CollisionComp);
	ProjectileMovement->InitialSpeed = DefaultSpeed;
	ProjectileMovement->MaxSpeed = DefaultSpeed;
	ProjectileMovement->bRotationFollowsVelocity = true;
	ProjectileMovement->bShouldBounce = false;
	ProjectileMovement->ProjectileGravityScale = 0.0f;
}

void ASTGProjectile::BeginPlay()
{
	Super::BeginPlay();

	SetLifeSpan(Lifetime);

	if (CollisionComp)
	{
		CollisionComp->SetSphereRadius(CollisionRadius, true);
	}

	if (MeshComp)
	{
		MeshComp->SetRelativeScale3D(FVector(BulletScale, BulletScale, BulletScale));
		DynamicMaterial = MeshComp->CreateDynamicMaterialInstance(0);
		ApplyColorToMaterial();
	}
}

void ASTGProjectile::Tick(float DeltaTime)
{
	Super::Tick(DeltaTime);
}

void ASTGProjectile::SetSpeed(float NewSpeed)
{
	if (ProjectileMovement)
	{
		ProjectileMovement->InitialSpeed = NewSpeed;
		ProjectileMovement->MaxSpeed = NewSpeed;
	}
}

void ASTGProjectile::SetBulletColor(FLinearColor NewColor)
{
	BulletColor = NewColor;
	ApplyColorToMaterial();
}

void ASTGProjectile::ApplyColorToMaterial()
{
	if (!DynamicMaterial)
	{
		return;
	}
	DynamicMaterial->SetVectorParameterValue(TEXT("BaseColor"), BulletColor);
	// Alpha is scaled too, so the glow's strength reaches materials that read it from there.
	DynamicMaterial->SetVectorParameterValue(TEXT("EmissiveColor"), BulletColor * EmissiveIntensity);
}

void ASTGProjectile::OnOverlapBegin(UPrimitiveComponent* OverlappedComp, AActor* OtherActor,
									UPrimitiveComponent* OtherComp, int32 OtherBodyIndex, bool bFromSweep,
									const FHitResult& SweepResult)
{
	if (!OtherActor || OtherActor == this)
	{
		return;
	}

	if (bIsPlayerBullet)
	{
		if (ASTGEnemy* const Enemy = Cast<ASTGEnemy>(OtherActor))
		{
			Enemy->HandleDamage(Damage);
			Destroy();
		}
		return;
	}

	if (ASTGPawn* const Ship = Cast<ASTGPawn>(OtherActor))
	{
		// An enemy bullet costs one life whatever its Damage; the ship decides whether the hit counts.
		Ship->TakeHit(1);
		Destroy();
	}
}
