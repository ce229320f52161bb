// The game director's reflected class as the editor and visual scripts see it.

#include <gtest/gtest.h>

#include "STGGameDirector.h"
#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObject/UnrealType.h"
#include "UObject/UObjectGlobals.h"

UClass* Z_Construct_UClass_ASTGGameDirector();
UClass* Z_Construct_UClass_ASTGGameDirector_NoRegister();

namespace
{
	class FDirectorRegistration : public ::testing::Test
	{
	protected:
		static void SetUpTestSuite()
		{
			ProcessNewlyLoadedUObjects();
		}

		static UClass* DirectorClass()
		{
			return ASTGGameDirector::StaticClass();
		}
	};

	struct FExpectedProperty
	{
		const TCHAR* Name;
		const TCHAR* CppType;
		const TCHAR* Category;
		bool bReadOnly; // VisibleAnywhere, BlueprintReadOnly rather than EditAnywhere, BlueprintReadWrite
		const TCHAR* ToolTip;
	};
} // namespace

// Runs in its own process (one test per process under CTest), before anything constructs the class.
TEST(DirectorClassIdentity, AllAccessorsReturnOneObjectBeforeAndAfterConstruction)
{
	UClass* const Bare = ASTGGameDirector::StaticClass();
	ASSERT_NE(Bare, nullptr);
	EXPECT_EQ(Z_Construct_UClass_ASTGGameDirector_NoRegister(), Bare);
	EXPECT_EQ(StaticClass<ASTGGameDirector>(), Bare);
	EXPECT_FALSE(Bare->HasAnyClassFlags(CLASS_Constructed));

	EXPECT_EQ(Z_Construct_UClass_ASTGGameDirector(), Bare);
	EXPECT_TRUE(Bare->HasAnyClassFlags(CLASS_Constructed));
	EXPECT_EQ(ASTGGameDirector::StaticClass(), Bare);
	EXPECT_EQ(Z_Construct_UClass_ASTGGameDirector(), Bare);
}

TEST_F(FDirectorRegistration, IsFoundByItsReflectedNameOnly)
{
	EXPECT_EQ(FindObject<UClass>(nullptr, TEXT("/Script/Korvane.STGGameDirector")), DirectorClass());
	EXPECT_EQ(FindObject<UClass>(nullptr, TEXT("/Script/Korvane.ASTGGameDirector")), nullptr);
	EXPECT_EQ(DirectorClass()->GetName(), TEXT("STGGameDirector"));
	EXPECT_EQ(DirectorClass()->GetSuperClass(), AActor::StaticClass());
}

TEST_F(FDirectorRegistration, ClassFlagsConfigAndMetadata)
{
	UClass* const Class = DirectorClass();
	for (const EClassFlags Flag : {CLASS_Native, CLASS_MatchedSerializers, CLASS_Config, CLASS_RequiredAPI,
			 CLASS_HasInstancedReference})
	{
		EXPECT_TRUE(Class->HasAnyClassFlags(Flag)) << "missing class flag " << uint32(Flag);
	}
	EXPECT_FALSE(Class->HasAnyClassFlags(CLASS_Transient | CLASS_NotPlaceable | CLASS_Abstract));
	EXPECT_EQ(Class->ClassConfigName, FName(TEXT("Engine")));
	EXPECT_EQ(Class->GetMetaData(TEXT("IncludePath")), TEXT("STGGameDirector.h"));
	EXPECT_EQ(Class->GetMetaData(TEXT("ModuleRelativePath")), TEXT("STGGameDirector.h"));
	EXPECT_FALSE(Class->HasMetaData(TEXT("ToolTip")));
}

TEST_F(FDirectorRegistration, PropertiesInDeclarationOrderWithAccessCategoryAndTooltip)
{
	const FExpectedProperty Expected[] = {
		{TEXT("PlayAreaMin"), TEXT("FVector2D"), TEXT("Play Area"), false,
			TEXT("===== PLAY AREA BOUNDS =====\nCentral definition of play area - other systems read from here\n"
				 "Defaults come from STGGameSettings")},
		{TEXT("PlayAreaMax"), TEXT("FVector2D"), TEXT("Play Area"), false, nullptr},
		{TEXT("GameDuration"), TEXT("float"), TEXT("Game"), false, nullptr},
		{TEXT("bDebugQuickGame"), TEXT("bool"), TEXT("Debug"), false,
			TEXT("Debug: Set to true for 10-second game (quick victory testing)")},
		{TEXT("ElapsedTime"), TEXT("float"), TEXT("Game"), true, nullptr},
		{TEXT("bGameActive"), TEXT("bool"), TEXT("Game"), true, nullptr},
		{TEXT("bInCleanupPhase"), TEXT("bool"), TEXT("Game"), true,
			TEXT("Cleanup phase: spawning done, waiting for all enemies to clear")},
	};

	int32 Index = 0;
	for (TFieldIterator<FProperty> It(DirectorClass(), EFieldIteratorFlags::ExcludeSuper); It; ++It, ++Index)
	{
		ASSERT_LT(Index, int32(UE_ARRAY_COUNT(Expected))) << "unexpected property " << *It->GetName();
		const FExpectedProperty& Want = Expected[Index];
		const FProperty* const Property = *It;
		SCOPED_TRACE(Want.Name);
		EXPECT_EQ(Property->GetName(), Want.Name);
		EXPECT_EQ(Property->GetCPPType(), Want.CppType);
		EXPECT_EQ(Property->GetMetaData(TEXT("Category")), Want.Category);
		EXPECT_EQ(Property->GetMetaData(TEXT("ModuleRelativePath")), TEXT("STGGameDirector.h"));
		EXPECT_TRUE(Property->HasAllPropertyFlags(CPF_Edit | CPF_BlueprintVisible | CPF_NativeAccessSpecifierPublic));
		EXPECT_EQ(Property->HasAnyPropertyFlags(CPF_BlueprintReadOnly), Want.bReadOnly);
		EXPECT_EQ(Property->HasAnyPropertyFlags(CPF_EditConst), Want.bReadOnly);
		if (Want.ToolTip)
		{
			EXPECT_EQ(Property->GetMetaData(TEXT("ToolTip")), Want.ToolTip);
		}
		else
		{
			EXPECT_FALSE(Property->HasMetaData(TEXT("ToolTip")));
			EXPECT_FALSE(Property->HasMetaData(TEXT("Comment")));
		}
		EXPECT_FALSE(Property->HasMetaData(TEXT("ClampMin")));
		EXPECT_FALSE(Property->HasMetaData(TEXT("EditCondition")));
	}
	EXPECT_EQ(Index, int32(UE_ARRAY_COUNT(Expected)));
}

TEST_F(FDirectorRegistration, BooleanPropertiesAreWholeBytes)
{
	for (const TCHAR* Name : {TEXT("bDebugQuickGame"), TEXT("bGameActive"), TEXT("bInCleanupPhase")})
	{
		SCOPED_TRACE(Name);
		const FBoolProperty* const Property = FindFProperty<FBoolProperty>(DirectorClass(), Name);
		ASSERT_NE(Property, nullptr);
		EXPECT_TRUE(Property->IsNativeBool());
		EXPECT_EQ(Property->ElementSize, 1);
		EXPECT_EQ(Property->GetSize(), 1);

		// The storage was located by the generated setter: it must be exactly the member's byte.
		uint8 Block[sizeof(ASTGGameDirector)] = {};
		Property->SetPropertyValue_InContainer(Block, true);
		int32 NonZero = 0;
		for (const uint8 Byte : Block)
		{
			NonZero += Byte != 0;
		}
		EXPECT_EQ(NonZero, 1);
		EXPECT_EQ(Block[Property->GetOffset_ForInternal()], 1);
	}
	const ASTGGameDirector* const Defaults = GetDefault<ASTGGameDirector>();
	const int32 MemberOffset = int32(reinterpret_cast<const uint8*>(&Defaults->bDebugQuickGame) -
		reinterpret_cast<const uint8*>(Defaults));
	EXPECT_EQ(FindFProperty<FBoolProperty>(DirectorClass(), TEXT("bDebugQuickGame"))->GetOffset_ForInternal(),
		MemberOffset);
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
	FVTableHelper Helper;
	UObject* const Object = DirectorClass()->ClassVTableHelperCtorCaller(Helper);
	ASTGGameDirector* const Director = static_cast<ASTGGameDirector*>(Object);
	ASSERT_NE(Director, nullptr);
	EXPECT_EQ(Director->GetClass(), DirectorClass());
	EXPECT_TRUE(Director->HasAnyFlags(RF_ClassDefaultObject));
	EXPECT_EQ(Director->GetOuter(), GetTransientPackage());
	EXPECT_EQ(Director->PlayAreaMax, FVector2D(850.0, 450.0));
	EXPECT_TRUE(Director->bGameActive);
	Director->MarkAsGarbage();
	CollectGarbage(RF_NoFlags);
}

TEST_F(FDirectorRegistration, GetPlayAreaSizeIsItsOneNativeAndRunsThroughProcessEvent)
{
	UClass* const Class = DirectorClass();
	ASSERT_EQ(Class->NativeFunctionLookupTable.Num(), 1);
	EXPECT_EQ(Class->NativeFunctionLookupTable[0].Name, FName(TEXT("GetPlayAreaSize")));

	UFunction* const Function = Class->FindFunctionByName(TEXT("GetPlayAreaSize"));
	ASSERT_NE(Function, nullptr);
	EXPECT_TRUE(Function->HasAllFunctionFlags(
		FUNC_Native | FUNC_Final | FUNC_Public | FUNC_BlueprintCallable | FUNC_BlueprintPure | FUNC_Const));
	EXPECT_EQ(Function->GetMetaData(TEXT("Category")), TEXT("Play Area"));
	EXPECT_EQ(Function->GetMetaData(TEXT("ToolTip")), TEXT("Get the play area dimensions"));
	const FProperty* const Return = Function->GetReturnProperty();
	ASSERT_NE(Return, nullptr);
	EXPECT_EQ(Return->GetName(), TEXT("ReturnValue"));

	struct FParms
	{
		FVector2D ReturnValue;
	};
	ASSERT_EQ(Function->ParmsSize, sizeof(FParms));

	ASTGGameDirector* const Director = NewObject<ASTGGameDirector>();
	FParms Parms{FVector2D(-1.0, -1.0)};
	Director->ProcessEvent(Function, &Parms);
	EXPECT_EQ(Parms.ReturnValue, FVector2D(1700.0, 900.0));

	// Crossed corners give negative components.
	Director->PlayAreaMin = FVector2D(100.0, 50.0);
	Director->PlayAreaMax = FVector2D(-100.0, -50.0);
	Director->ProcessEvent(Function, &Parms);
	EXPECT_EQ(Parms.ReturnValue, FVector2D(-200.0, -100.0));

	Director->MarkAsGarbage();
	CollectGarbage(RF_NoFlags);
}

TEST_F(FDirectorRegistration, PackageCarriesOnlyTheCompiledInFlag)
{
	UPackage* const Package = DirectorClass()->GetOutermost();
	ASSERT_NE(Package, nullptr);
	EXPECT_EQ(Package->GetName(), TEXT("/Script/Korvane"));
	EXPECT_EQ(Package->GetPackageFlags(), PKG_CompiledIn);
}
