// The enemy's reflected class and its type enum, as the editor, levels and visual scripts see them.

#include <gtest/gtest.h>

#include "Components/BoxComponent.h"
#include "Components/StaticMeshComponent.h"
#include "CoreMinimal.h"
#include "Engine/StaticMesh.h"
#include "NiagaraSystem.h"
#include "RegistrationExpectations.h"
#include "STGEnemy.h"
#include "Support/TestPrinters.h"
#include "Support/TestWorld.h"
#include "UObject/Class.h"
#include "UObject/EnumProperty.h"
#include "UObject/UnrealType.h"
#include "UObject/UObjectGlobals.h"

namespace
{
// Suites are named after the class, so that a filter on "Enemy" finds them.
using EnemyRegistration = TClassRegistrationTest<ASTGEnemy>;
} // namespace

// Checks the reflected class name, its AActor parent, and that exactly one native function is
// reflected.
TEST_F(EnemyRegistration, IsAPlaceableActorClassOfTheModulesPackageWithOneNative)
{
	UClass* const Class = ClassUnderTest();
	ExpectModuleClass(Class, {TEXT("STGEnemy"), &AActor::StaticClass, TEXT("Engine")});
	// OnOverlapBegin is the only function the class exposes to reflection.
	EXPECT_EQ(NativeFunctionNames(Class), TArray<FString>({TEXT("OnOverlapBegin")}));
}

// Rows give the name, C++ type, access, category and tooltip. In each section only the first
// property's tooltip carries its banner text.
TEST_F(EnemyRegistration, TwentyPropertiesInDeclarationOrderWithAccessCategoryAndTooltip)
{
	using enum EPropertyAccess;
	// A nullptr tooltip means the property must have none.
	const FExpectedProperty Expected[] = {
		{TEXT("MeshComp"), TEXT("UStaticMeshComponent*"), VisibleReadOnly, TEXT("Components"),
		 TEXT("===== COMPONENTS =====")},
		{TEXT("CollisionComp"), TEXT("UBoxComponent*"), VisibleReadOnly, TEXT("Components"), nullptr},
		{TEXT("EnemyType"), TEXT("EEnemyType"), EditReadWrite, TEXT("Stats"), TEXT("===== ENEMY TYPE =====")},
		{TEXT("MaxHealth"), TEXT("int32"), EditReadWrite, TEXT("Stats"),
		 TEXT("===== HEALTH & SCORE =====\nDefaults from STGGameSettings (Fodder enemy type - easiest)")},
		{TEXT("CurrentHealth"), TEXT("int32"), VisibleReadOnly, TEXT("Stats"), nullptr},
		{TEXT("ScoreValue"), TEXT("int32"), EditReadWrite, TEXT("Stats"), nullptr},
		{TEXT("VerticalSpeed"), TEXT("float"), EditReadWrite, TEXT("Stats"), TEXT("===== MOVEMENT =====")},
		{TEXT("HorizontalAmplitude"), TEXT("float"), EditReadWrite, TEXT("Stats"), nullptr},
		{TEXT("HorizontalFrequency"), TEXT("float"), EditReadWrite, TEXT("Stats"), nullptr},
		{TEXT("DespawnY"), TEXT("float"), EditReadWrite, TEXT("Stats"), nullptr},
		{TEXT("BoundsMinY"), TEXT("float"), EditReadWrite, TEXT("Stats"), TEXT("===== BOUNDARIES =====")},
		{TEXT("BoundsMaxY"), TEXT("float"), EditReadWrite, TEXT("Stats"), nullptr},
		{TEXT("FireInterval"), TEXT("float"), EditReadWrite, TEXT("Stats"), TEXT("===== FIRING =====")},
		{TEXT("BulletsPerBurst"), TEXT("int32"), EditReadWrite, TEXT("Stats"), nullptr},
		{TEXT("BurstSpread"), TEXT("float"), EditReadWrite, TEXT("Stats"), nullptr},
		{TEXT("EnemyBulletSpeed"), TEXT("float"), EditReadWrite, TEXT("Stats"), nullptr},
		{TEXT("EnemyBulletLifetime"), TEXT("float"), EditReadWrite, TEXT("Stats"), nullptr},
		{TEXT("HitEffect"), TEXT("UNiagaraSystem*"), EditReadWrite, TEXT("VFX"),
		 TEXT("===== VFX =====\nNiagara effect for when enemy takes damage")},
		{TEXT("DeathEffect"), TEXT("UNiagaraSystem*"), EditReadWrite, TEXT("VFX"),
		 TEXT("Niagara effect for when enemy dies (GPU-heavy explosion)")},
		{TEXT("DeathParticleCount"), TEXT("int32"), EditReadWrite, TEXT("VFX"),
		 TEXT("Number of particles for death explosion (higher = more GPU load)")},
	};
	ExpectPropertyTable(ClassUnderTest(), TEXT("STGEnemy.h"), Expected);
}

TEST_F(EnemyRegistration, TheTypeIsAnEnumPropertyOverItsUnderlyingByte)
{
	// EnemyType is reflected as an enum property wrapping a byte property.
	const FEnumProperty* const Property = FindFProperty<FEnumProperty>(ClassUnderTest(), TEXT("EnemyType"));
	ASSERT_NE(Property, nullptr);
	EXPECT_EQ(Property->GetEnum(), StaticEnum<EEnemyType>());
	ASSERT_NE(Property->GetUnderlyingProperty(), nullptr);
	EXPECT_TRUE(Property->GetUnderlyingProperty()->IsA<FByteProperty>());
	// One byte is all the value takes in the actor.
	EXPECT_EQ(Property->ElementSize, 1);

	// The byte is where the value lives: writing it through reflection changes the member.
	FTestWorld Test;
	ASTGEnemy* const Enemy = Test.Spawn<ASTGEnemy>();
	ASSERT_NE(Enemy, nullptr);
	// Writing 3 into the byte through reflection must make the member read Tank, which sits at
	// value 3 in the enumerator table below.
	Property->GetUnderlyingProperty()->SetIntPropertyValue(Property->ContainerPtrToValuePtr<void>(Enemy), (int64)3);
	EXPECT_EQ(Enemy->EnemyType, EEnemyType::Tank);
}

TEST_F(EnemyRegistration, TheEnumHasFourEnumeratorsByQualifiedNameWithTheirTooltips)
{
	UEnum* const Enum = StaticEnum<EEnemyType>();
	ASSERT_NE(Enum, nullptr);
	// The enum is registered in the module's script package under its own name.
	EXPECT_EQ(FindObject<UEnum>(nullptr, TEXT("/Script/Korvane.EEnemyType")), Enum);
	EXPECT_EQ(Enum->GetName(), TEXT("EEnemyType"));
	// A scoped enum class, which is why the enumerator names carry the EEnemyType:: prefix.
	EXPECT_EQ(Enum->GetCppForm(), UEnum::ECppForm::EnumClass);
	// Not a bit-flag enum.
	EXPECT_FALSE(Enum->HasAnyEnumFlags(EEnumFlags::Flags));
	EXPECT_EQ(Enum->GetMetaData(TEXT("BlueprintType")), TEXT("true"));
	EXPECT_EQ(Enum->GetMetaData(TEXT("ToolTip")), TEXT("Enemy types - ordered by difficulty (easiest to hardest)"));

	struct FExpectedEnumerator
	{
		const TCHAR* Name;
		int64 Value;
		const TCHAR* ToolTip;
	};
	// Values run 0 to 3 in declaration order. Tank is the one enumerator with no tooltip, which
	// the nullptr branch below checks.
	const FExpectedEnumerator Expected[] = {
		{TEXT("EEnemyType::Fodder"), 0, TEXT("Easiest: Very slow, no bullets, 1 HP")},
		{TEXT("EEnemyType::Runner"), 1, TEXT("Fast but harmless: Quick, no bullets, low HP")},
		{TEXT("EEnemyType::Turret"), 2, TEXT("Slow shooter: Slow, shoots lots, medium tanky")},
		{TEXT("EEnemyType::Tank"), 3, nullptr},
	};
	// The engine may add its own _MAX entry after the declared ones.
	ASSERT_GE(Enum->NumEnums(), int32(UE_ARRAY_COUNT(Expected)));
	for (int32 Index = 0; Index < int32(UE_ARRAY_COUNT(Expected)); ++Index)
	{
		const FExpectedEnumerator& Want = Expected[Index];
		SCOPED_TRACE(Want.Name);
		EXPECT_EQ(Enum->GetNameByIndex(Index), FName(Want.Name));
		EXPECT_EQ(Enum->GetValueByIndex(Index), Want.Value);
		// No enumerator has a display name of its own.
		EXPECT_FALSE(Enum->HasMetaData(TEXT("DisplayName"), Index));
		if (Want.ToolTip)
		{
			EXPECT_EQ(Enum->GetMetaData(TEXT("ToolTip"), Index), Want.ToolTip);
		}
		else
		{
			EXPECT_FALSE(Enum->HasMetaData(TEXT("ToolTip"), Index));
		}
	}
	// The C++ enum is one byte as well, matching the byte property.
	EXPECT_EQ(sizeof(EEnemyType), 1u);
}

TEST_F(EnemyRegistration, TheOverlapHandlerTakesTheBeginOverlapParameters)
{
	const UFunction* const Function = ClassUnderTest()->FindFunctionByName(TEXT("OnOverlapBegin"));
	ASSERT_NE(Function, nullptr);
	// FUNC_HasOutParms comes from SweepResult, a const reference parameter that reflection marks
	// as an out parameter.
	EXPECT_TRUE(Function->HasAllFunctionFlags(FUNC_Native | FUNC_Final | FUNC_Public | FUNC_HasOutParms));
	// Scripts can neither call it nor treat it as pure, and it is not const.
	EXPECT_FALSE(Function->HasAnyFunctionFlags(FUNC_BlueprintCallable | FUNC_BlueprintPure | FUNC_Const));

	TArray<FString> Names;
	// Iterating a function's fields yields its parameters in declaration order.
	for (TFieldIterator<FProperty> It(Function); It; ++It)
	{
		Names.Add(It->GetName());
	}
	EXPECT_EQ(Names, TArray<FString>({TEXT("OverlappedComp"), TEXT("OtherActor"), TEXT("OtherComp"),
									  TEXT("OtherBodyIndex"), TEXT("bFromSweep"), TEXT("SweepResult")}));
	const FProperty* const SweepResult = Function->FindPropertyByName(TEXT("SweepResult"));
	ASSERT_NE(SweepResult, nullptr);
	// A const reference parameter: const, reference and out, and tagged NativeConst.
	EXPECT_TRUE(SweepResult->HasAllPropertyFlags(CPF_ConstParm | CPF_ReferenceParm | CPF_OutParm));
	EXPECT_TRUE(SweepResult->HasMetaData(TEXT("NativeConst")));
	// OverlappedComp, a component pointer parameter, carries EditInline metadata.
	EXPECT_EQ(Function->FindPropertyByName(TEXT("OverlappedComp"))->GetMetaData(TEXT("EditInline")), TEXT("true"));
}

// The class defaults match the Fodder type, with a zero interval and zero bullets so the class
// never fires.
TEST_F(EnemyRegistration, ClassDefaultsAreThoseOfTheEasiestTypeAndNeverFire)
{
	const ASTGEnemy* const Defaults = GetDefault<ASTGEnemy>();
	ASSERT_NE(Defaults, nullptr);
	EXPECT_TRUE(Defaults->PrimaryActorTick.bCanEverTick);
	EXPECT_EQ(Defaults->EnemyType, EEnemyType::Fodder);
	EXPECT_EQ(Defaults->MaxHealth, 1);
	EXPECT_EQ(Defaults->CurrentHealth, 1);
	EXPECT_EQ(Defaults->ScoreValue, 10);
	EXPECT_EQ(Defaults->VerticalSpeed, 80.0f);
	EXPECT_EQ(Defaults->HorizontalAmplitude, 100.0f);
	EXPECT_EQ(Defaults->HorizontalFrequency, 0.5f);
	EXPECT_EQ(Defaults->DespawnY, -950.0f);
	EXPECT_EQ(Defaults->BoundsMinY, -450.0f);
	EXPECT_EQ(Defaults->BoundsMaxY, 450.0f);
	EXPECT_EQ(Defaults->FireInterval, 0.0f);
	EXPECT_EQ(Defaults->BulletsPerBurst, 0);
	EXPECT_EQ(Defaults->BurstSpread, 0.0f);
	EXPECT_EQ(Defaults->EnemyBulletSpeed, 0.0f);
	// This is the enemy's own value, but the firing tests show bullets keep their own 4 s
	// lifetime.
	EXPECT_EQ(Defaults->EnemyBulletLifetime, 10.0f);
	EXPECT_EQ(Defaults->HitEffect, nullptr);
	EXPECT_EQ(Defaults->DeathEffect, nullptr);
	EXPECT_EQ(Defaults->DeathParticleCount, 500);
}

TEST_F(EnemyRegistration, ComponentsAreARootABoxThatReportsOverlapsAndAFlatCube)
{
	const ASTGEnemy* const Enemy = GetDefault<ASTGEnemy>();
	USceneComponent* const Root = Enemy->GetRootComponent();
	ASSERT_NE(Root, nullptr);
	// The root is a plain scene component named Root, with both the box and the mesh attached to
	// it.
	EXPECT_EQ(Root->GetFName(), FName(TEXT("Root")));
	EXPECT_EQ(Root->GetClass(), USceneComponent::StaticClass());

	UBoxComponent* const Box = Enemy->CollisionComp;
	ASSERT_NE(Box, nullptr);
	EXPECT_EQ(Box->GetFName(), FName(TEXT("CollisionComp")));
	EXPECT_EQ(Box->GetAttachParent(), Root);
	// Unscaled half-extents of 30 by 30 by 10.
	EXPECT_EQ(Box->GetUnscaledBoxExtent(), FVector(30.0, 30.0, 10.0));
	EXPECT_EQ(Box->GetCollisionProfileName(), FName(TEXT("OverlapAllDynamic")));
	EXPECT_TRUE(Box->GetGenerateOverlapEvents());
	// The overlap event is bound to OnOverlapBegin already in the class defaults, so every enemy
	// carries the binding.
	EXPECT_TRUE(Box->OnComponentBeginOverlap.Contains(Enemy, TEXT("OnOverlapBegin")));

	UStaticMeshComponent* const Mesh = Enemy->MeshComp;
	ASSERT_NE(Mesh, nullptr);
	EXPECT_EQ(Mesh->GetFName(), FName(TEXT("MeshComp")));
	EXPECT_EQ(Mesh->GetAttachParent(), Root);
	EXPECT_EQ(Mesh->GetCollisionProfileName(), FName(TEXT("NoCollision")));
	ASSERT_NE(Mesh->GetStaticMesh(), nullptr);
	// The engine's basic cube, flattened by the scale below, and set to no collision so only the
	// box reports overlaps.
	EXPECT_EQ(Mesh->GetStaticMesh()->GetPathName(), TEXT("/Engine/BasicShapes/Cube.Cube"));
	// The spawner tests show a spawned Fodder rescaled to 0.25, 0.25, 0.05 from these class looks.
	EXPECT_EQ(Mesh->GetRelativeScale3D(), FVector(0.6f, 0.6f, 0.1f)) << "single-precision values, widened";
}
