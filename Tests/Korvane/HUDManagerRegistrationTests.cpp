// The HUD manager's reflected class as the editor and visual scripts see it.

#include <gtest/gtest.h>

#include "Blueprint/UserWidget.h"
#include "CoreMinimal.h"
#include "STGHUDManager.h"
#include "Support/TestPrinters.h"
#include "UObject/Class.h"
#include "UObject/UnrealType.h"
#include "UObject/UObjectGlobals.h"

namespace
{
class FHUDManagerRegistration : public ::testing::Test
{
protected:
	static void SetUpTestSuite() { ProcessNewlyLoadedUObjects(); }

	static UClass* ManagerClass() { return ASTGHUDManager::StaticClass(); }
};
} // namespace

TEST_F(FHUDManagerRegistration, IsAPlaceableActorClassOfTheModulesPackage)
{
	UClass* const Class = ManagerClass();
	EXPECT_EQ(FindObject<UClass>(nullptr, TEXT("/Script/Korvane.STGHUDManager")), Class);
	EXPECT_EQ(Class->GetName(), TEXT("STGHUDManager"));
	EXPECT_EQ(Class->GetSuperClass(), AActor::StaticClass());
	for (const EClassFlags Flag :
		 {CLASS_Native, CLASS_MatchedSerializers, CLASS_Config, CLASS_RequiredAPI, CLASS_HasInstancedReference})
	{
		EXPECT_TRUE(Class->HasAnyClassFlags(Flag)) << "missing class flag " << uint32(Flag);
	}
	EXPECT_FALSE(Class->HasAnyClassFlags(CLASS_Transient | CLASS_NotPlaceable | CLASS_Abstract));
	EXPECT_EQ(Class->ClassConfigName, FName(TEXT("Engine")));
	EXPECT_EQ(Class->GetMetaData(TEXT("IncludePath")), TEXT("STGHUDManager.h"));
	EXPECT_EQ(Class->GetMetaData(TEXT("ModuleRelativePath")), TEXT("STGHUDManager.h"));
	EXPECT_FALSE(Class->HasMetaData(TEXT("ToolTip")));
	EXPECT_FALSE(Class->HasMetaData(TEXT("Comment")));
}

TEST_F(FHUDManagerRegistration, HasOnePropertyTheUserWidgetClass)
{
	TArray<const FProperty*> Properties;
	for (TFieldIterator<FProperty> It(ManagerClass(), EFieldIteratorFlags::ExcludeSuper); It; ++It)
	{
		Properties.Add(*It);
	}
	ASSERT_EQ(Properties.Num(), 1);
	const FClassProperty* const Property = CastField<FClassProperty>(Properties[0]);
	ASSERT_NE(Property, nullptr);
	EXPECT_EQ(Property->GetName(), TEXT("HUDWidgetClass"));
	EXPECT_EQ(Property->MetaClass, UUserWidget::StaticClass());
	EXPECT_TRUE(Property->HasAllPropertyFlags(CPF_Edit | CPF_BlueprintVisible | CPF_NativeAccessSpecifierPublic));
	EXPECT_FALSE(Property->HasAnyPropertyFlags(CPF_BlueprintReadOnly | CPF_EditConst | CPF_DisableEditOnInstance |
											   CPF_DisableEditOnTemplate | CPF_Config | CPF_Transient));
	EXPECT_EQ(Property->GetMetaData(TEXT("Category")), TEXT("UI"));
	EXPECT_EQ(Property->GetMetaData(TEXT("ModuleRelativePath")), TEXT("STGHUDManager.h"));
	EXPECT_FALSE(Property->HasMetaData(TEXT("ToolTip")));

	const ASTGHUDManager* const Defaults = GetDefault<ASTGHUDManager>();
	ASSERT_NE(Defaults, nullptr);
	EXPECT_EQ(*Defaults->HUDWidgetClass, nullptr);
	EXPECT_TRUE(Defaults->PrimaryActorTick.bCanEverTick);
}

TEST_F(FHUDManagerRegistration, RegistersItsFiveNativesInAlphabeticalOrder)
{
	UClass* const Class = ManagerClass();
	TArray<FString> Natives;
	for (const FNativeFunctionLookup& Native : Class->NativeFunctionLookupTable)
	{
		Natives.Add(Native.Name.ToString());
	}
	const TArray<FString> Expected = {TEXT("ShowGameOver"), TEXT("ShowVictory"), TEXT("UpdateLives"),
									  TEXT("UpdateScore"), TEXT("UpdateTimer")};
	EXPECT_EQ(Natives, Expected);

	TArray<FString> Listed;
	for (const UField* Field = Class->Children; Field; Field = Field->Next)
	{
		Listed.Add(Field->GetName());
	}
	EXPECT_EQ(Listed, Expected);
}

TEST_F(FHUDManagerRegistration, EachFunctionIsABlueprintCallableUIFunctionWithPlainInputs)
{
	struct FExpectedFunction
	{
		const TCHAR* Name;
		const TCHAR* Parameter; // null: none
		const TCHAR* CppType;
	};
	const FExpectedFunction Expected[] = {
		{TEXT("ShowGameOver"), nullptr, nullptr},
		{TEXT("ShowVictory"), nullptr, nullptr},
		{TEXT("UpdateLives"), TEXT("NewLives"), TEXT("int32")},
		{TEXT("UpdateScore"), TEXT("NewScore"), TEXT("int32")},
		{TEXT("UpdateTimer"), TEXT("TimeRemaining"), TEXT("float")},
	};
	for (const FExpectedFunction& Want : Expected)
	{
		SCOPED_TRACE(Want.Name);
		const UFunction* const Function = ManagerClass()->FindFunctionByName(Want.Name);
		ASSERT_NE(Function, nullptr);
		EXPECT_TRUE(Function->HasAllFunctionFlags(FUNC_Native | FUNC_Final | FUNC_Public | FUNC_BlueprintCallable));
		EXPECT_FALSE(Function->HasAnyFunctionFlags(FUNC_BlueprintPure | FUNC_Const | FUNC_HasOutParms | FUNC_Protected |
												   FUNC_Private));
		EXPECT_EQ(Function->GetMetaData(TEXT("Category")), TEXT("UI"));
		EXPECT_FALSE(Function->HasMetaData(TEXT("ToolTip")));
		EXPECT_EQ(Function->GetReturnProperty(), nullptr);
		EXPECT_EQ(Function->NumParms, Want.Parameter ? 1 : 0);
		if (Want.Parameter)
		{
			const FProperty* const Parameter = CastField<FProperty>(Function->ChildProperties);
			ASSERT_NE(Parameter, nullptr);
			EXPECT_EQ(Parameter->GetName(), Want.Parameter);
			EXPECT_EQ(Parameter->GetCPPType(), Want.CppType);
			EXPECT_TRUE(Parameter->HasAnyPropertyFlags(CPF_Parm));
			EXPECT_FALSE(Parameter->HasAnyPropertyFlags(CPF_OutParm | CPF_ReferenceParm | CPF_ReturnParm));
		}
	}
}
