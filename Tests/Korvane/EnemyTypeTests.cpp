// Making a spawned enemy into one of the four types: its stats, its looks and a fresh start of its firing.

#include "Components/BoxComponent.h"
#include "Components/StaticMeshComponent.h"
#include "EnemyTestFixture.h"
#include "Engine/StaticMesh.h"
#include "Materials/Material.h"
#include "Materials/MaterialInstanceDynamic.h"
#include "NiagaraSystem.h"

namespace
{
using EnemyTypes = FEnemyPlayTest;

// One sixteenth of a second is exact in binary floating point, so multiples of the frame step add
// up without rounding. That is what lets the timing tests compare ring times with the reference
// timer's times by plain equality.
constexpr float TypeDeltaTime = 1.0f / 16.0f;

// The values that InitializeFromType must write for one type. Scale and Yaw are the mesh's
// relative scale and yaw, and Color is the vector parameter "Color" of the enemy's dynamic
// material.
struct FTypeRow
{
	EEnemyType Type;
	int32 MaxHealth;
	int32 ScoreValue;
	float VerticalSpeed;
	float HorizontalAmplitude;
	float HorizontalFrequency;
	float FireInterval;
	int32 BulletsPerBurst;
	float BurstSpread;
	float EnemyBulletSpeed;
	FVector Scale;
	double Yaw;
	FLinearColor Color;
};

// Fodder and Runner have a zero FireInterval and BulletsPerBurst. The test that turns a firing
// subclass into either type expects them to end up with no timer.
const FTypeRow TypeRows[] = {
	{EEnemyType::Fodder, 1, 10, 80.0f, 100.0f, 0.5f, 0.0f, 0, 0.0f, 0.0f, FVector(0.25f, 0.25f, 0.05f), 0.0,
	 FLinearColor(0.0f, 1.0f, 0.2f, 1.0f)},
	{EEnemyType::Runner, 3, 25, 90.0f, 300.0f, 2.5f, 0.0f, 0, 0.0f, 0.0f, FVector(0.35f, 0.35f, 0.05f), 45.0,
	 FLinearColor(0.0f, 0.9f, 1.0f, 1.0f)},
	{EEnemyType::Turret, 15, 75, 60.0f, 80.0f, 0.4f, 1.2f, 4, 360.0f, 200.0f, FVector(0.5f, 0.5f, 0.08f), 0.0,
	 FLinearColor(1.0f, 0.5f, 0.0f, 1.0f)},
	{EEnemyType::Tank, 50, 200, 40.0f, 50.0f, 0.3f, 0.3f, 20, 360.0f, 175.0f, FVector(0.4f, 0.8f, 0.1f), 0.0,
	 FLinearColor(1.0f, 0.1f, 0.1f, 1.0f)},
};

// Null when slot 0 does not hold a dynamic instance, so callers assert on the result before using
// it.
UMaterialInstanceDynamic* ColourMaterialOf(const ASTGEnemy& Enemy)
{
	return Cast<UMaterialInstanceDynamic>(Enemy.MeshComp->GetMaterial(0));
}

// Gives "none" for null, so a failed path comparison prints a readable value.
FString PathOf(const UObject* Object)
{
	return Object ? Object->GetPathName() : FString(TEXT("none"));
}
} // namespace

// The firing subclass's defaults differ from the native class in every field. A row value that
// shows up on both classes therefore comes from InitializeFromType and not from the class.
TEST_F(EnemyTypes, EachTypeWritesItsRowAndLooksOverTheClassValuesAndLeavesTheRestAlone)
{
	UClass* const FiringClass = LoadEnemyClass(FiringEnemyClass);
	ASSERT_NE(FiringClass, nullptr);
	Test.BeginPlay();

	int32 Place = 0;
	for (UClass* const Class : {ASTGEnemy::StaticClass(), FiringClass})
	{
		const ASTGEnemy* const Defaults = Class->GetDefaultObject<ASTGEnemy>();
		for (const FTypeRow& Row : TypeRows)
		{
			SCOPED_TRACE(testing::Message()
						 << TCHAR_TO_UTF8(*Class->GetName()) << " made "
						 << TCHAR_TO_UTF8(*StaticEnum<EEnemyType>()->GetNameByValue((int64)Row.Type).ToString()));
			// Place runs on across both classes, so the eight enemies stand 100 apart at Y = -400,
			// -300, ... 300 and never overlap.
			ASTGEnemy* const Enemy = SpawnEnemy(FVector(500.0, -400.0 + 100.0 * Place++, 0.0), FString(), Class);
			ASSERT_NE(Enemy, nullptr);
			Enemy->InitializeFromType(Row.Type);

			EXPECT_EQ(Enemy->EnemyType, Row.Type);
			EXPECT_EQ(Enemy->MaxHealth, Row.MaxHealth);
			// Health is refilled to the row's maximum, not only the maximum raised.
			EXPECT_EQ(Enemy->CurrentHealth, Row.MaxHealth);
			EXPECT_EQ(Enemy->ScoreValue, Row.ScoreValue);
			EXPECT_EQ(Enemy->VerticalSpeed, Row.VerticalSpeed);
			EXPECT_EQ(Enemy->HorizontalAmplitude, Row.HorizontalAmplitude);
			EXPECT_EQ(Enemy->HorizontalFrequency, Row.HorizontalFrequency);
			EXPECT_EQ(Enemy->FireInterval, Row.FireInterval);
			EXPECT_EQ(Enemy->BulletsPerBurst, Row.BulletsPerBurst);
			EXPECT_EQ(Enemy->BurstSpread, Row.BurstSpread);
			EXPECT_EQ(Enemy->EnemyBulletSpeed, Row.EnemyBulletSpeed);

			// What the class supplies stays the class's.
			EXPECT_EQ(Enemy->DespawnY, Defaults->DespawnY);
			EXPECT_EQ(Enemy->BoundsMinY, Defaults->BoundsMinY);
			EXPECT_EQ(Enemy->BoundsMaxY, Defaults->BoundsMaxY);
			EXPECT_EQ(Enemy->EnemyBulletLifetime, Defaults->EnemyBulletLifetime);
			EXPECT_EQ(Enemy->HitEffect, Defaults->HitEffect);
			EXPECT_EQ(Enemy->DeathEffect, Defaults->DeathEffect);
			EXPECT_EQ(Enemy->DeathParticleCount, Defaults->DeathParticleCount);
			// Only the mesh takes the type's scale; the collision box keeps its own extent and
			// unit scale.
			EXPECT_EQ(Enemy->CollisionComp->GetUnscaledBoxExtent(), FVector(30.0, 30.0, 10.0));
			EXPECT_EQ(Enemy->CollisionComp->GetRelativeScale3D(), FVector(1.0));

			EXPECT_EQ(PathOf(Enemy->MeshComp->GetStaticMesh()), TEXT("/Engine/BasicShapes/Cube.Cube"));
			EXPECT_EQ(Enemy->MeshComp->GetRelativeScale3D(), Row.Scale);
			EXPECT_TRUE(Enemy->MeshComp->GetRelativeRotation().Equals(FRotator(0.0, Row.Yaw, 0.0), 1e-9))
				<< *Enemy->MeshComp->GetRelativeRotation().ToString();
			UMaterialInstanceDynamic* const Material = ColourMaterialOf(*Enemy);
			ASSERT_NE(Material, nullptr);
			// The material is owned by this enemy, so each enemy gets its own instance and its own
			// colour.
			EXPECT_EQ(Material->GetOuter(), Enemy);
			EXPECT_EQ(PathOf(Material->Parent), TEXT("/Engine/BasicShapes/BasicShapeMaterial.BasicShapeMaterial"));
			EXPECT_EQ(Material->K2_GetVectorParameterValue(TEXT("Color")), Row.Color);
		}
	}
	// Without its own HitEffect on the subclass, the "stays the class's" checks above would pass
	// even if the call reset the effects to the native values.
	EXPECT_EQ(PathOf(FiringClass->GetDefaultObject<ASTGEnemy>()->HitEffect),
			  TEXT("/Game/Effects/NS_TestHit.NS_TestHit"))
		<< "the subclass does carry values of its own";
}

TEST_F(EnemyTypes, FiringTypesFireHalfASecondAfterTheCallThenEveryIntervalOfTheirType)
{
	struct FCase
	{
		EEnemyType Type;
		float FireInterval;
		int32 BulletsPerBurst;
	};
	const FCase Cases[] = {{EEnemyType::Turret, 1.2f, 4}, {EEnemyType::Tank, 0.3f, 20}};
	Test.BeginPlay();
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.BulletsPerBurst);
		// The native default drift would carry the enemy past its despawn line during the four
		// recorded seconds. A far-off DespawnY keeps it alive.
		ASTGEnemy* const Enemy = SpawnEnemy(FVector(600.0, 0.0, 0.0), TEXT(R"({ "DespawnY": -100000 })"));
		ASSERT_NE(Enemy, nullptr);
		// Some play time passes first, so the first ring is timed from the call and not from the
		// start of play.
		Test.RunFor(0.25, TypeDeltaTime);

		const double CallTime = Test.GetTimeSeconds();
		Enemy->InitializeFromType(Case.Type);
		// Armed in the same frame as the enemy's timer, with the same rate and a 0.5 s first
		// delay, so both must go off in the same frames.
		const TArray<double>& Reference = StartReferenceTimer(Case.FireInterval, 0.5f);

		// For the Turret, rings fall about 0.5, 1.7 and 2.9 s after the call, which is why at
		// least three are required.
		const TArray<FEnemyRing> Rings = RecordRings(4.0, TypeDeltaTime);
		ASSERT_GE(Rings.Num(), 3);
		EXPECT_EQ(TimesOf(Rings), Reference);
		// A ring is seen only after the step in which the timer fires, so it lands strictly after
		// the half second and at most two frames later.
		EXPECT_GT(Rings[0].GameTime, CallTime + 0.5);
		EXPECT_LE(Rings[0].GameTime, CallTime + 0.5 + 2.0 * TypeDeltaTime);
		// The mean spacing from the first ring to the last must match the type's interval to
		// within one frame.
		EXPECT_NEAR((Rings.Last().GameTime - Rings[0].GameTime) / (Rings.Num() - 1), Case.FireInterval, TypeDeltaTime);
		for (const FEnemyRing& Ring : Rings)
		{
			EXPECT_EQ(Ring.Bullets.Num(), Case.BulletsPerBurst);
		}
		// SeenBullets persists across cases, so this case's bullets are not counted again in the
		// next case's rings.
		Enemy->Destroy();
	}
}

TEST_F(EnemyTypes, AFiringSubclassMadeFodderOrRunnerNeverFires)
{
	UClass* const FiringClass = LoadEnemyClass(FiringEnemyClass);
	ASSERT_NE(FiringClass, nullptr);
	Test.BeginPlay();
	ASTGEnemy* const Fodder = SpawnEnemy(FVector(300.0, -100.0, 0.0), FString(), FiringClass);
	ASTGEnemy* const Runner = SpawnEnemy(FVector(300.0, 100.0, 0.0), FString(), FiringClass);
	ASSERT_NE(Fodder, nullptr);
	ASSERT_NE(Runner, nullptr);
	// The subclass's 0.25 s FireInterval gives each spawned enemy a fire timer.
	ASSERT_EQ(Test.GetWorld()->GetTimerManager().GetNumTimers(), 2) << "its class values fire";

	Fodder->InitializeFromType(EEnemyType::Fodder);
	Runner->InitializeFromType(EEnemyType::Runner);
	// Both timers are cleared, and a zero interval sets no new one.
	EXPECT_EQ(Test.GetWorld()->GetTimerManager().GetNumTimers(), 0);
	EXPECT_TRUE(RecordRings(3.0, TypeDeltaTime).IsEmpty());
}

TEST_F(EnemyTypes, AnUnknownTypeKeepsTheStatsAndLooksButFillsTheHealthAndRestartsTheFiring)
{
	UClass* const FiringClass = LoadEnemyClass(FiringEnemyClass);
	ASSERT_NE(FiringClass, nullptr);
	Test.BeginPlay();
	ASTGEnemy* const Enemy = SpawnEnemy(FVector(300.0, 0.0, 0.0), FString(), FiringClass);
	ASSERT_NE(Enemy, nullptr);
	Test.RunFor(0.25, TypeDeltaTime);
	// 7 - 3 leaves 4.
	Enemy->HandleDamage(3.0f);
	ASSERT_EQ(Enemy->CurrentHealth, 4);

	// A value beyond the four rows in the table.
	Enemy->InitializeFromType(static_cast<EEnemyType>(4));
	// The class's 0.25 s interval and the usual 0.5 s first delay, so the fire timer restarts from
	// the call.
	const TArray<double>& Reference = StartReferenceTimer(0.25f, 0.5f);
	EXPECT_EQ(static_cast<uint8>(Enemy->EnemyType), 4);
	EXPECT_EQ(Enemy->CurrentHealth, 7);
	EXPECT_EQ(Enemy->MaxHealth, 7);
	EXPECT_EQ(Enemy->ScoreValue, 70);
	EXPECT_EQ(Enemy->VerticalSpeed, 11.0f);
	EXPECT_EQ(Enemy->BulletsPerBurst, 4);
	EXPECT_EQ(Enemy->FireInterval, 0.25f);
	EXPECT_EQ(Enemy->EnemyBulletSpeed, 150.0f);
	// A scale none of the four rows uses, with zero yaw and the material's own white colour.
	EXPECT_EQ(Enemy->MeshComp->GetRelativeScale3D(), FVector(0.6f, 0.6f, 0.1f));
	EXPECT_EQ(Enemy->MeshComp->GetRelativeRotation(), FRotator::ZeroRotator);
	UMaterialInstanceDynamic* const Material = ColourMaterialOf(*Enemy);
	ASSERT_NE(Material, nullptr);
	EXPECT_EQ(Material->GetOuter(), Enemy);
	EXPECT_EQ(Material->K2_GetVectorParameterValue(TEXT("Color")), FLinearColor::White) << "the material's own colour";

	const TArray<FEnemyRing> Rings = RecordRings(1.5, TypeDeltaTime);
	ASSERT_GE(Rings.Num(), 2);
	EXPECT_EQ(TimesOf(Rings), Reference);
}

TEST_F(EnemyTypes, ASecondCallGivesANewMaterialFullHealthAndFiringFromTheStartAgain)
{
	Test.BeginPlay();
	ASTGEnemy* const Enemy = SpawnEnemy(FVector(500.0, 0.0, 0.0));
	ASSERT_NE(Enemy, nullptr);
	Enemy->InitializeFromType(EEnemyType::Tank);
	UMaterialInstanceDynamic* const FirstMaterial = ColourMaterialOf(*Enemy);
	ASSERT_NE(FirstMaterial, nullptr);

	// Just before the first ring would come.
	ASSERT_TRUE(RecordRings(0.5, TypeDeltaTime).IsEmpty());
	Enemy->HandleDamage(10.0f);
	// 50 - 10.
	ASSERT_EQ(Enemy->CurrentHealth, 40);

	Enemy->InitializeFromType(EEnemyType::Tank);
	// The timer from the first call would have fired in the very next step. The reference shows
	// the second call replaces it with a fresh one.
	const TArray<double>& Reference = StartReferenceTimer(0.3f, 0.5f);
	UMaterialInstanceDynamic* const SecondMaterial = ColourMaterialOf(*Enemy);
	ASSERT_NE(SecondMaterial, nullptr);
	EXPECT_NE(SecondMaterial, FirstMaterial);
	EXPECT_EQ(SecondMaterial->K2_GetVectorParameterValue(TEXT("Color")), FLinearColor(1.0f, 0.1f, 0.1f, 1.0f));
	EXPECT_EQ(Enemy->CurrentHealth, 50);

	const TArray<FEnemyRing> Rings = RecordRings(1.5, TypeDeltaTime);
	ASSERT_GE(Rings.Num(), 2);
	EXPECT_EQ(TimesOf(Rings), Reference);
	EXPECT_GT(Rings[0].GameTime, 1.0) << "the first call's timer is gone";
}
