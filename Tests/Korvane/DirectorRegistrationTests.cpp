// The game director's reflected class as the editor and visual scripts see it.

#include <gtest/gtest.h>

#include "RegistrationExpectations.h"
#include "STGGameDirector.h"
#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObject/UnrealType.h"
#include "UObject/UObjectGlobals.h"

DECLARE_CLASS_CONSTRUCTION_FUNCTIONS(ASTGGameDirector);

namespace
{
using FDirectorRegistration = TClassRegistrationTest<ASTGGameDirector>;

const FExpectedClass DirectorRecord = {TEXT("STGGameDirector"), &AActor::StaticClass, TEXT("Engine")};
} // namespace

// Checked in a fresh process, before anything constructs the class.
TEST(DirectorClassIdentity, AllAccessorsReturnOneObjectBeforeAndAfterConstruction)
{
	// A separate process is needed because any earlier test in this binary that asks for the class
	// would already have constructed it, and the NotYetConstructed starting state could then never
	// be observed.
	ExpectInFreshProcess(
		[] { ExpectOneClassObject(CLASS_ACCESSORS(ASTGGameDirector), EClassConstruction::NotYetConstructed); });
}

TEST_F(FDirectorRegistration, IsFoundByItsReflectedNameOnly)
{
	ExpectClassIdentity(ClassUnderTest(), DirectorRecord);
}

TEST_F(FDirectorRegistration, ClassFlagsConfigAndMetadata)
{
	UClass* const Class = ClassUnderTest();
	ExpectClassFlags(Class, CLASS_None);
	EXPECT_EQ(Class->ClassConfigName, FName(TEXT("Engine")));
	ExpectClassMetaData(Class, DirectorRecord);
}

TEST_F(FDirectorRegistration, PropertiesInDeclarationOrderWithAccessCategoryAndTooltip)
{
	using enum EPropertyAccess;
	// Rows follow the member order of the header, so reordering members there changes this table.
	// The tunables are EditReadWrite, while the runtime state (ElapsedTime, bGameActive,
	// bInCleanupPhase) is VisibleReadOnly. A multi-line tooltip is the header's comment lines
	// joined with newline characters.
	const FExpectedProperty Expected[] = {
		{TEXT("PlayAreaMin"), TEXT("FVector2D"), EditReadWrite, TEXT("Play Area"),
		 TEXT("===== PLAY AREA BOUNDS =====\nCentral definition of play area - other systems read from here\n"
			  "Defaults come from STGGameSettings")},
		{TEXT("PlayAreaMax"), TEXT("FVector2D"), EditReadWrite, TEXT("Play Area"), nullptr},
		{TEXT("GameDuration"), TEXT("float"), EditReadWrite, TEXT("Game"), nullptr},
		{TEXT("bDebugQuickGame"), TEXT("bool"), EditReadWrite, TEXT("Debug"),
		 TEXT("Debug: Set to true for 10-second game (quick victory testing)")},
		{TEXT("ElapsedTime"), TEXT("float"), VisibleReadOnly, TEXT("Game"), nullptr},
		{TEXT("bGameActive"), TEXT("bool"), VisibleReadOnly, TEXT("Game"), nullptr},
		{TEXT("bInCleanupPhase"), TEXT("bool"), VisibleReadOnly, TEXT("Game"),
		 TEXT("Cleanup phase: spawning done, waiting for all enemies to clear")},
	};
	ExpectPropertyTable(ClassUnderTest(), TEXT("STGGameDirector.h"), Expected);
}

TEST_F(FDirectorRegistration, BooleanPropertiesAreWholeBytes)
{
	// Taking a pointer to a member does not compile for a bitfield, so these lines already require
	// plain bool members before the helper checks the reflected property.
	ExpectWholeByteBool(&ASTGGameDirector::bDebugQuickGame, TEXT("bDebugQuickGame"));
	ExpectWholeByteBool(&ASTGGameDirector::bGameActive, TEXT("bGameActive"));
	ExpectWholeByteBool(&ASTGGameDirector::bInCleanupPhase, TEXT("bInCleanupPhase"));
}

TEST_F(FDirectorRegistration, DefaultObjectCarriesTheDefaults)
{
	const ASTGGameDirector* const Defaults = GetDefault<ASTGGameDirector>();
	ASSERT_NE(Defaults, nullptr);
	EXPECT_EQ(Defaults->PlayAreaMin, FVector2D(-850.0, -450.0));
	EXPECT_EQ(Defaults->PlayAreaMax, FVector2D(850.0, 450.0));
	EXPECT_FLOAT_EQ(Defaults->GameDuration, 60.0f);
	EXPECT_FALSE(Defaults->bDebugQuickGame);
	EXPECT_FLOAT_EQ(Defaults->ElapsedTime, 0.0f);
	EXPECT_TRUE(Defaults->bGameActive);
	EXPECT_FALSE(Defaults->bInCleanupPhase);
	EXPECT_TRUE(Defaults->PrimaryActorTick.bCanEverTick);
}

TEST_F(FDirectorRegistration, HotReloadConstructorKeepsMemberDefaults)
{
	// Construction on the hot-reload path must still apply the member initializers, and two of
	// them are checked here.
	ASTGGameDirector* const Director = ConstructForHotReload<ASTGGameDirector>();
	ASSERT_NE(Director, nullptr);
	EXPECT_EQ(Director->PlayAreaMax, FVector2D(850.0, 450.0));
	EXPECT_TRUE(Director->bGameActive);
	DiscardHotReloadObject(Director);
}

TEST_F(FDirectorRegistration, GetPlayAreaSizeIsItsOneNativeAndRunsThroughProcessEvent)
{
	UClass* const Class = ClassUnderTest();
	// Exactly one entry means GetPlayAreaSize is the only function with a native thunk registered
	// on the class.
	ASSERT_EQ(Class->NativeFunctionLookupTable.Num(), 1);
	EXPECT_EQ(Class->NativeFunctionLookupTable[0].Name, FName(TEXT("GetPlayAreaSize")));

	UFunction* const Function = Class->FindFunctionByName(TEXT("GetPlayAreaSize"));
	ASSERT_NE(Function, nullptr);
	EXPECT_TRUE(Function->HasAllFunctionFlags(FUNC_Native | FUNC_Final | FUNC_Public | FUNC_BlueprintCallable |
											  FUNC_BlueprintPure | FUNC_Const));
	EXPECT_EQ(Function->GetMetaData(TEXT("Category")), TEXT("Play Area"));
	EXPECT_EQ(Function->GetMetaData(TEXT("ToolTip")), TEXT("Get the play area dimensions"));
	const FProperty* const Return = Function->GetReturnProperty();
	ASSERT_NE(Return, nullptr);
	EXPECT_EQ(Return->GetName(), TEXT("ReturnValue"));

	// FParms mirrors the parameter block that ProcessEvent writes into. The size check before the
	// call keeps a mismatched layout from being overwritten.
	struct FParms
	{
		FVector2D ReturnValue;
	};
	ASSERT_EQ(Function->ParmsSize, sizeof(FParms));

	ASTGGameDirector* const Director = NewObject<ASTGGameDirector>();
	// The -1 fill means a call that writes nothing is caught, because a stale value would not
	// equal the expected result.
	FParms Parms{FVector2D(-1.0, -1.0)};
	Director->ProcessEvent(Function, &Parms);
	EXPECT_EQ(Parms.ReturnValue, FVector2D(1700.0, 900.0));

	// Crossed corners give negative components.
	Director->PlayAreaMin = FVector2D(100.0, 50.0);
	Director->PlayAreaMax = FVector2D(-100.0, -50.0);
	Director->ProcessEvent(Function, &Parms);
	// No clamping takes place: (-100 - 100, -50 - 50) gives (-200, -100).
	EXPECT_EQ(Parms.ReturnValue, FVector2D(-200.0, -100.0));

	// The director came from NewObject rather than a spawn, so it is marked and collected here so
	// that it does not outlive the test.
	Director->MarkAsGarbage();
	CollectGarbage(RF_NoFlags);
}

TEST_F(FDirectorRegistration, PackageCarriesOnlyTheCompiledInFlag)
{
	UPackage* const Package = ClassUnderTest()->GetOutermost();
	ASSERT_NE(Package, nullptr);
	EXPECT_EQ(Package->GetName(), TEXT("/Script/Korvane"));
	EXPECT_EQ(Package->GetPackageFlags(), PKG_CompiledIn);
}
