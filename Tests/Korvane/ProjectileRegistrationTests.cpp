// The bullet's reflected class as the editor and visual scripts see it, and what its constructors build.

#include <gtest/gtest.h>

#include "Components/SphereComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Engine/StaticMesh.h"
#include "GameFramework/ProjectileMovementComponent.h"
#include "RegistrationExpectations.h"
#include "STGProjectile.h"
#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObject/UnrealType.h"
#include "UObject/UObjectGlobals.h"

DECLARE_CLASS_CONSTRUCTION_FUNCTIONS(ASTGProjectile);

namespace
{
using ProjectileRegistration = TClassRegistrationTest<ASTGProjectile>;

// The object in a component property of an object.
UObject* ComponentIn(const UObject* Object, const TCHAR* PropertyName)
{
	// The lookup always searches ASTGProjectile's class, whatever Object's class is, and yields
	// null when the name is not a reflected object property there.
	const FObjectPropertyBase* const Property =
		FindFProperty<FObjectPropertyBase>(ASTGProjectile::StaticClass(), PropertyName);
	// A missing property gives null instead of a read at a bogus offset, so callers can ASSERT on
	// the result.
	return Property ? Property->GetObjectPropertyValue_InContainer(Object) : nullptr;
}
} // namespace

// Checked in a fresh process, before anything constructs the class.
TEST(ProjectileClassIdentity, AllAccessorsReturnOneObjectBeforeAndAfterConstruction)
{
	// EXPECT_EXIT reruns this test alone in a child process, where no earlier test can have
	// constructed the class; NotYetConstructed makes the check require CLASS_Constructed to be
	// clear until the construct function runs.
	ExpectInFreshProcess(
		[] { ExpectOneClassObject(CLASS_ACCESSORS(ASTGProjectile), EClassConstruction::NotYetConstructed); });
}

TEST_F(ProjectileRegistration, IsAnActorFoundByItsReflectedNameWithTheEngineConfig)
{
	// The reflected name drops the declared 'A' prefix. The defaults of FExpectedClass mean no
	// inherited flags, no hidden or shown categories and no class comment.
	ExpectModuleClass(ClassUnderTest(), {TEXT("STGProjectile"), &AActor::StaticClass, TEXT("Engine")});
}

TEST_F(ProjectileRegistration, TenPropertiesInDeclarationOrderWithAccessCategoryAndTooltip)
{
	using enum EPropertyAccess;
	// Rows must follow declaration order, because ExpectPropertyTable pairs the class's own fields
	// with rows by index; a new property needs its row at the same position. A null tooltip means
	// neither Comment nor ToolTip metadata.
	const FExpectedProperty Expected[] = {
		{TEXT("CollisionComp"), TEXT("USphereComponent*"), VisibleDefaultsOnly, TEXT("Projectile"),
		 TEXT("===== COMPONENTS =====")},
		{TEXT("MeshComp"), TEXT("UStaticMeshComponent*"), VisibleDefaultsOnly, TEXT("Projectile"), nullptr},
		{TEXT("ProjectileMovement"), TEXT("UProjectileMovementComponent*"), VisibleReadOnly, TEXT("Movement"), nullptr},
		{TEXT("bIsPlayerBullet"), TEXT("bool"), EditReadWrite, TEXT("Gameplay"),
		 TEXT("===== VARIABLES (defaults from STGGameSettings) =====")},
		{TEXT("Damage"), TEXT("float"), EditReadWrite, TEXT("Gameplay"), nullptr},
		{TEXT("BulletColor"), TEXT("FLinearColor"), EditReadWrite, TEXT("Gameplay"), nullptr},
		{TEXT("Lifetime"), TEXT("float"), EditReadWrite, TEXT("Gameplay"), nullptr},
		{TEXT("BulletScale"), TEXT("float"), EditReadWrite, TEXT("Gameplay"),
		 TEXT("Visual scale of the bullet mesh (player vs enemy have different defaults)")},
		{TEXT("CollisionRadius"), TEXT("float"), EditReadWrite, TEXT("Gameplay"),
		 TEXT("Collision radius (smaller than visual = allows \"grazing\" bullets)")},
		{TEXT("EmissiveIntensity"), TEXT("float"), EditReadWrite, TEXT("Gameplay"),
		 TEXT("Emissive intensity multiplier (higher = brighter glow)")},
	};
	ExpectPropertyTable(ClassUnderTest(), TEXT("STGProjectile.h"), Expected);

	// Every comment here is one line comment, kept whole with its markers.
	for (const FExpectedProperty& Want : Expected)
	{
		const FProperty* const Property = FindFProperty<FProperty>(ClassUnderTest(), Want.Name);
		// A property that is missing is skipped here because the table check above already failed
		// for it.
		if (Want.ToolTip && Property)
		{
			// For BulletScale this must be "// Visual scale of the bullet mesh (player vs enemy
			// have different defaults)\n", the marker and newline included.
			EXPECT_EQ(Property->GetMetaData(TEXT("Comment")), FString(TEXT("// ")) + Want.ToolTip + TEXT("\n"))
				<< TCHAR_TO_UTF8(Want.Name);
		}
	}
}

TEST_F(ProjectileRegistration, IsPlayerBulletIsAWholeByte)
{
	// Checks that the reflected bool fills one byte and that this byte is the one at the member's
	// own offset in the default object.
	ExpectWholeByteBool(&ASTGProjectile::bIsPlayerBullet, TEXT("bIsPlayerBullet"));
}

TEST_F(ProjectileRegistration, OnOverlapBeginIsItsOneNativeWithTheSixOverlapParameters)
{
	UClass* const Class = ClassUnderTest();
	// Exactly one native is registered, so any new reflected function changes this count.
	ASSERT_EQ(Class->NativeFunctionLookupTable.Num(), 1);
	EXPECT_EQ(Class->NativeFunctionLookupTable[0].Name, FName(TEXT("OnOverlapBegin")));

	const UFunction* const Function = Class->FindFunctionByName(TEXT("OnOverlapBegin"));
	ASSERT_NE(Function, nullptr);
	// The class's Children list starts at this function, and a null Next below means no other
	// function follows it.
	EXPECT_EQ(Class->Children, Function);
	EXPECT_EQ(Function->Next, nullptr);
	// FUNC_HasOutParms comes from the const FHitResult& parameter, which is flagged as a reference
	// out parameter. Without BlueprintCallable or Pure, visual scripts cannot call it.
	EXPECT_TRUE(Function->HasAllFunctionFlags(FUNC_Native | FUNC_Final | FUNC_Public | FUNC_HasOutParms));
	EXPECT_FALSE(Function->HasAnyFunctionFlags(FUNC_BlueprintCallable | FUNC_BlueprintPure | FUNC_Const |
											   FUNC_Protected | FUNC_Private | FUNC_Event));
	// The tooltip is the section marker written above the declaration.
	EXPECT_EQ(Function->GetMetaData(TEXT("ToolTip")), TEXT("===== FUNCTIONS ====="));
	EXPECT_EQ(Function->GetMetaData(TEXT("ModuleRelativePath")), TEXT("STGProjectile.h"));
	// No return property means the function returns void.
	EXPECT_EQ(Function->GetReturnProperty(), nullptr);

	struct FExpectedParameter
	{
		const TCHAR* Name;
		const TCHAR* CppType;
		bool bEditInline;
		bool bConstRef;
	};
	const FExpectedParameter Expected[] = {
		{TEXT("OverlappedComp"), TEXT("UPrimitiveComponent*"), true, false},
		{TEXT("OtherActor"), TEXT("AActor*"), false, false},
		{TEXT("OtherComp"), TEXT("UPrimitiveComponent*"), true, false},
		{TEXT("OtherBodyIndex"), TEXT("int32"), false, false},
		{TEXT("bFromSweep"), TEXT("bool"), false, false},
		{TEXT("SweepResult"), TEXT("FHitResult"), false, true},
	};
	int32 Index = 0;
	for (TFieldIterator<FProperty> It(Function); It; ++It, ++Index)
	{
		// Stops before Expected is indexed out of range if the function has more than six
		// parameters.
		ASSERT_LT(Index, int32(UE_ARRAY_COUNT(Expected)));
		const FExpectedParameter& Want = Expected[Index];
		const FProperty* const Parameter = *It;
		SCOPED_TRACE(Want.Name);
		EXPECT_EQ(Parameter->GetName(), Want.Name);
		EXPECT_EQ(Parameter->GetCPPType(), Want.CppType);
		EXPECT_TRUE(Parameter->HasAnyPropertyFlags(CPF_Parm));
		EXPECT_FALSE(Parameter->HasAnyPropertyFlags(CPF_ReturnParm));
		// Only SweepResult carries all of const, out and reference; the two lines together require
		// that the others carry neither out nor reference.
		EXPECT_EQ(Parameter->HasAllPropertyFlags(CPF_ConstParm | CPF_OutParm | CPF_ReferenceParm), Want.bConstRef);
		EXPECT_EQ(Parameter->HasAnyPropertyFlags(CPF_OutParm | CPF_ReferenceParm), Want.bConstRef);
		EXPECT_EQ(Parameter->HasMetaData(TEXT("NativeConst")), Want.bConstRef);
		// EditInline appears on the two UPrimitiveComponent* parameters only, not on AActor*.
		EXPECT_EQ(Parameter->HasMetaData(TEXT("EditInline")), Want.bEditInline);
		if (Want.bEditInline)
		{
			EXPECT_EQ(Parameter->GetMetaData(TEXT("EditInline")), TEXT("true"));
		}
	}
	EXPECT_EQ(Index, int32(UE_ARRAY_COUNT(Expected)));
	EXPECT_EQ(Function->NumParms, int32(UE_ARRAY_COUNT(Expected)));
}

TEST_F(ProjectileRegistration, DefaultObjectCarriesTheDefaultsAndItsThreeComponents)
{
	// The default object is built by the normal constructor, so these values are what that
	// constructor leaves.
	const ASTGProjectile* const Defaults = GetDefault<ASTGProjectile>();
	ASSERT_NE(Defaults, nullptr);
	EXPECT_FALSE(Defaults->bIsPlayerBullet);
	EXPECT_FLOAT_EQ(Defaults->Damage, 1.0f);
	EXPECT_EQ(Defaults->BulletColor, FLinearColor(0.0f, 1.0f, 0.0f, 1.0f));
	EXPECT_FLOAT_EQ(Defaults->Lifetime, 4.0f);
	EXPECT_FLOAT_EQ(Defaults->BulletScale, 0.06f);
	EXPECT_FLOAT_EQ(Defaults->CollisionRadius, 5.0f);
	EXPECT_FLOAT_EQ(Defaults->EmissiveIntensity, 2.0f);
	EXPECT_TRUE(Defaults->PrimaryActorTick.bCanEverTick);

	// The reflected component properties reach the sub-objects by their fixed names.
	const struct
	{
		const TCHAR* Property;
		const TCHAR* SubobjectName;
		UClass* Class;
	} Components[] = {
		{TEXT("CollisionComp"), TEXT("SphereComp"), USphereComponent::StaticClass()},
		{TEXT("MeshComp"), TEXT("MeshComp"), UStaticMeshComponent::StaticClass()},
		{TEXT("ProjectileMovement"), TEXT("ProjectileComp"), UProjectileMovementComponent::StaticClass()},
	};
	for (const auto& Want : Components)
	{
		SCOPED_TRACE(Want.Property);
		const UObject* const Component = ComponentIn(Defaults, Want.Property);
		ASSERT_NE(Component, nullptr);
		EXPECT_EQ(Component->GetName(), Want.SubobjectName);
		EXPECT_EQ(Component->GetClass(), Want.Class);
		// The default object itself is each component's outer, so they are its own sub-objects and
		// not shared.
		EXPECT_EQ(Component->GetOuter(), Defaults);
	}
	EXPECT_EQ(Defaults->GetRootComponent(), Defaults->CollisionComp);
}

TEST_F(ProjectileRegistration, HotReloadConstructorKeepsTheValueDefaultsAndBuildsNoComponents)
{
	// The hot-reload constructor yields a default-flagged object in the transient package; value
	// members keep their defaults but no component is created.
	ASTGProjectile* const Bullet = ConstructForHotReload<ASTGProjectile>();
	ASSERT_NE(Bullet, nullptr);
	EXPECT_FALSE(Bullet->bIsPlayerBullet);
	EXPECT_FLOAT_EQ(Bullet->Damage, 1.0f);
	// FLinearColor::Green equals the (0, 1, 0, 1) checked on the default object.
	EXPECT_EQ(Bullet->BulletColor, FLinearColor::Green);
	EXPECT_FLOAT_EQ(Bullet->Lifetime, 4.0f);
	EXPECT_FLOAT_EQ(Bullet->BulletScale, 0.06f);
	EXPECT_FLOAT_EQ(Bullet->CollisionRadius, 5.0f);
	EXPECT_FLOAT_EQ(Bullet->EmissiveIntensity, 2.0f);
	EXPECT_EQ(Bullet->CollisionComp, nullptr);
	EXPECT_EQ(Bullet->MeshComp, nullptr);
	EXPECT_EQ(Bullet->ProjectileMovement, nullptr);
	EXPECT_EQ(Bullet->GetRootComponent(), nullptr);
	// Marking the object as garbage and collecting removes this extra default-flagged object, so
	// later tests do not find it.
	DiscardHotReloadObject(Bullet);
}
