// The ship's reflected class as the editor and visual scripts see it.

#include <gtest/gtest.h>

#include "Components/BoxComponent.h"
#include "Components/StaticMeshComponent.h"
#include "CoreMinimal.h"
#include "GameFramework/Pawn.h"
#include "RegistrationExpectations.h"
#include "STGPawn.h"
#include "Support/TestPrinters.h"
#include "UObject/Class.h"
#include "UObject/UnrealType.h"
#include "UObject/UObjectGlobals.h"

DECLARE_CLASS_CONSTRUCTION_FUNCTIONS(ASTGPawn);

namespace
{
using PawnRegistration = TClassRegistrationTest<ASTGPawn>;
} // namespace

TEST_F(PawnRegistration, IsAPlaceablePawnClassOfTheModulesPackage)
{
	UClass* const Class = ClassUnderTest();
	// The class object must already be constructed by the time any test runs, with APawn as its
	// superclass.
	ExpectOneClassObject(CLASS_ACCESSORS(ASTGPawn), EClassConstruction::AlreadyConstructed);
	ExpectModuleClass(Class, {TEXT("STGPawn"), &APawn::StaticClass, TEXT("Game"), CLASS_None, TEXT("Navigation")});

	// No reflected functions: every operation is a plain member.
	EXPECT_EQ(Class->NativeFunctionLookupTable.Num(), 0);
	// Together with the empty lookup table, this shows the class declares no function of its own.
	EXPECT_EQ(NumOwnFields<UFunction>(Class), 0);
}

TEST_F(PawnRegistration, TheTwentyThreePropertiesInDeclarationOrder)
{
	using enum EPropertyAccess;
	// Rows follow member declaration order in the header: name, C++ type, access, category, then
	// the expected text or nullptr where none is expected; moving any member, such as HitEffect
	// between the Debug and Stats groups, breaks this table.
	const FExpectedProperty Expected[] = {
		{TEXT("ShipMesh"), TEXT("UStaticMeshComponent*"), VisibleReadOnly, TEXT("Components"),
		 TEXT("===== COMPONENTS =====")},
		{TEXT("Hitbox"), TEXT("UBoxComponent*"), VisibleReadOnly, TEXT("Components"), nullptr},
		{TEXT("HitboxIndicator"), TEXT("UStaticMeshComponent*"), VisibleReadOnly, TEXT("Components"), nullptr},
		{TEXT("DefaultMappingContext"), TEXT("UInputMappingContext*"), EditReadOnly, TEXT("Input"),
		 TEXT("===== ENHANCED INPUT =====")},
		{TEXT("MoveAction"), TEXT("UInputAction*"), EditReadOnly, TEXT("Input"), nullptr},
		{TEXT("FireAction"), TEXT("UInputAction*"), EditReadOnly, TEXT("Input"), nullptr},
		{TEXT("SpecialAction"), TEXT("UInputAction*"), EditReadOnly, TEXT("Input"), nullptr},
		{TEXT("CheatInvincibleAction"), TEXT("UInputAction*"), EditReadOnly, TEXT("Input"), nullptr},
		{TEXT("MoveSpeed"), TEXT("float"), EditReadWrite, TEXT("Stats"),
		 TEXT("===== MOVEMENT & BOUNDARIES =====\nDefaults from STGGameSettings - can be overridden in Blueprint")},
		{TEXT("BoundsMin"), TEXT("FVector2D"), EditReadWrite, TEXT("Stats"), nullptr},
		{TEXT("BoundsMax"), TEXT("FVector2D"), EditReadWrite, TEXT("Stats"), nullptr},
		{TEXT("bShowDebugBounds"), TEXT("bool"), EditReadWrite, TEXT("Debug"), TEXT("===== DEBUG =====")},
		{TEXT("bDebugInvincible"), TEXT("bool"), EditReadWrite, TEXT("Debug"), nullptr},
		{TEXT("HitEffect"), TEXT("UNiagaraSystem*"), EditReadWrite, TEXT("VFX"),
		 TEXT("===== VFX =====\nNiagara effect when player gets hit")},
		{TEXT("FireInterval"), TEXT("float"), EditReadWrite, TEXT("Stats"),
		 TEXT("===== FIRING =====\nDefaults from STGGameSettings (starts weak, upgrades with score)")},
		{TEXT("BulletSpeed"), TEXT("float"), EditReadWrite, TEXT("Stats"), nullptr},
		{TEXT("VolleySize"), TEXT("int32"), EditReadWrite, TEXT("Stats"), nullptr},
		{TEXT("VolleySpread"), TEXT("float"), EditReadWrite, TEXT("Stats"), nullptr},
		{TEXT("UpgradeLevel"), TEXT("int32"), VisibleReadOnly, TEXT("Stats"), TEXT("Current upgrade level (0-4)")},
		{TEXT("MaxLives"), TEXT("int32"), EditReadWrite, TEXT("Stats"), TEXT("===== LIVES & SCORE =====")},
		{TEXT("CurrentLives"), TEXT("int32"), VisibleReadOnly, TEXT("Stats"), nullptr},
		{TEXT("Score"), TEXT("int32"), VisibleReadOnly, TEXT("Stats"), nullptr},
		{TEXT("bSpecialUsed"), TEXT("bool"), VisibleReadOnly, TEXT("Stats"), TEXT("===== SPECIAL ABILITY =====")},
	};

	ExpectPropertyTable(ClassUnderTest(), TEXT("STGPawn.h"), Expected);
}

TEST_F(PawnRegistration, BooleanPropertiesAreWholeBytes)
{
	// A pointer to a bit-field member would not compile, so these lines also pin the three flags
	// as plain bool members.
	ExpectWholeByteBool(&ASTGPawn::bShowDebugBounds, TEXT("bShowDebugBounds"));
	ExpectWholeByteBool(&ASTGPawn::bDebugInvincible, TEXT("bDebugInvincible"));
	ExpectWholeByteBool(&ASTGPawn::bSpecialUsed, TEXT("bSpecialUsed"));
}

TEST_F(PawnRegistration, TheDefaultObjectCarriesTheDefaultsAndItsComponents)
{
	// The class default object carries only the C++ values; the input assets stay null here and
	// are set by the blueprint subclass the input tests use.
	const ASTGPawn* const Defaults = GetDefault<ASTGPawn>();
	ASSERT_NE(Defaults, nullptr);
	EXPECT_TRUE(Defaults->PrimaryActorTick.bCanEverTick);
	EXPECT_FLOAT_EQ(Defaults->MoveSpeed, 750.0f);
	// The play area spans 1700 by 900 units, centred on the origin.
	EXPECT_EQ(Defaults->BoundsMin, FVector2D(-850.0, -450.0));
	EXPECT_EQ(Defaults->BoundsMax, FVector2D(850.0, 450.0));
	EXPECT_TRUE(Defaults->bShowDebugBounds);
	EXPECT_FALSE(Defaults->bDebugInvincible);
	EXPECT_EQ(Defaults->HitEffect, nullptr);
	EXPECT_FLOAT_EQ(Defaults->FireInterval, 0.5f);
	EXPECT_FLOAT_EQ(Defaults->BulletSpeed, 2200.0f);
	EXPECT_EQ(Defaults->VolleySize, 1);
	EXPECT_FLOAT_EQ(Defaults->VolleySpread, 0.0f);
	EXPECT_EQ(Defaults->UpgradeLevel, 0);
	EXPECT_EQ(Defaults->MaxLives, 3);
	// Lives start full, with CurrentLives equal to MaxLives (3).
	EXPECT_EQ(Defaults->CurrentLives, 3);
	EXPECT_EQ(Defaults->Score, 0);
	EXPECT_FALSE(Defaults->bSpecialUsed);
	for (const UObject* const Asset :
		 {(const UObject*)Defaults->DefaultMappingContext, (const UObject*)Defaults->MoveAction,
		  (const UObject*)Defaults->FireAction, (const UObject*)Defaults->SpecialAction,
		  (const UObject*)Defaults->CheatInvincibleAction})
	{
		EXPECT_EQ(Asset, nullptr);
	}
	// These are ASSERTs because the name checks below dereference the components.
	ASSERT_NE(Defaults->ShipMesh, nullptr);
	ASSERT_NE(Defaults->Hitbox, nullptr);
	ASSERT_NE(Defaults->HitboxIndicator, nullptr);
	// The checks go by name, so renaming a subobject in the constructor fails here.
	EXPECT_EQ(Defaults->ShipMesh->GetFName(), FName(TEXT("ShipMesh")));
	EXPECT_EQ(Defaults->Hitbox->GetFName(), FName(TEXT("Hitbox")));
	EXPECT_EQ(Defaults->HitboxIndicator->GetFName(), FName(TEXT("HitboxIndicator")));
}

TEST_F(PawnRegistration, TheHotReloadConstructorKeepsMemberDefaultsAndMakesNoComponents)
{
	// The in-class initialisers (750, 3, true) still apply, but no components are made, so the
	// root component is null too.
	ASTGPawn* const Pawn = ConstructForHotReload<ASTGPawn>();
	ASSERT_NE(Pawn, nullptr);
	EXPECT_FLOAT_EQ(Pawn->MoveSpeed, 750.0f);
	EXPECT_EQ(Pawn->MaxLives, 3);
	EXPECT_TRUE(Pawn->bShowDebugBounds);
	EXPECT_EQ(Pawn->ShipMesh, nullptr);
	EXPECT_EQ(Pawn->Hitbox, nullptr);
	EXPECT_EQ(Pawn->GetRootComponent(), nullptr);
	DiscardHotReloadObject(Pawn);
}
