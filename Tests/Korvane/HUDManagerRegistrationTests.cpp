// The HUD manager's reflected class as the editor and visual scripts see it.

#include <gtest/gtest.h>

#include "Blueprint/UserWidget.h"
#include "CoreMinimal.h"
#include "RegistrationExpectations.h"
#include "STGHUDManager.h"
#include "Support/TestPrinters.h"
#include "UObject/Class.h"
#include "UObject/UnrealType.h"
#include "UObject/UObjectGlobals.h"

namespace
{
using FHUDManagerRegistration = TClassRegistrationTest<ASTGHUDManager>;
} // namespace

TEST_F(FHUDManagerRegistration, IsAPlaceableActorClassOfTheModulesPackage)
{
	// Parent AActor and package "Engine". The other descriptor fields keep whatever defaults
	// ExpectModuleClass uses.
	ExpectModuleClass(ClassUnderTest(), {TEXT("STGHUDManager"), &AActor::StaticClass, TEXT("Engine")});
}

TEST_F(FHUDManagerRegistration, HasOnePropertyTheUserWidgetClass)
{
	// Exactly one property: editable, readable and writable in the UI category, with no further
	// metadata.
	const FExpectedProperty Expected[] = {
		{TEXT("HUDWidgetClass"), TEXT("TSubclassOf<UUserWidget>"), EPropertyAccess::EditReadWrite, TEXT("UI"), nullptr},
	};
	ExpectPropertyTable(ClassUnderTest(), TEXT("STGHUDManager.h"), Expected);
	const FClassProperty* const Property = FindFProperty<FClassProperty>(ClassUnderTest(), TEXT("HUDWidgetClass"));
	ASSERT_NE(Property, nullptr);
	// MetaClass limits editor picks to user widget classes. Code can still store another class, as
	// HUDManagerTests does.
	EXPECT_EQ(Property->MetaClass, UUserWidget::StaticClass());

	const ASTGHUDManager* const Defaults = GetDefault<ASTGHUDManager>();
	ASSERT_NE(Defaults, nullptr);
	// No widget class by default, and ticking is on, even though no test shows a tick doing
	// anything.
	EXPECT_EQ(*Defaults->HUDWidgetClass, nullptr);
	EXPECT_TRUE(Defaults->PrimaryActorTick.bCanEverTick);
}

TEST_F(FHUDManagerRegistration, RegistersItsFiveNativesInAlphabeticalOrder)
{
	UClass* const Class = ClassUnderTest();
	const TArray<FString> Expected = {TEXT("ShowGameOver"), TEXT("ShowVictory"), TEXT("UpdateLives"),
									  TEXT("UpdateScore"), TEXT("UpdateTimer")};
	// The native table lists the five functions alphabetically.
	EXPECT_EQ(NativeFunctionNames(Class), Expected);

	TArray<FString> Listed;
	// The reflected child list must follow the same order; any extra field would also fail the
	// comparison.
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
		// A null Parameter also means a null CppType, and the function takes no parameter.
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
		const UFunction* const Function = ClassUnderTest()->FindFunctionByName(Want.Name);
		ASSERT_NE(Function, nullptr);
		// Each function is native, final, public and callable from visual scripts.
		EXPECT_TRUE(Function->HasAllFunctionFlags(FUNC_Native | FUNC_Final | FUNC_Public | FUNC_BlueprintCallable));
		// None of them is pure or const, none has out parameters, and none is protected or
		// private.
		EXPECT_FALSE(Function->HasAnyFunctionFlags(FUNC_BlueprintPure | FUNC_Const | FUNC_HasOutParms | FUNC_Protected |
												   FUNC_Private));
		EXPECT_EQ(Function->GetMetaData(TEXT("Category")), TEXT("UI"));
		EXPECT_FALSE(Function->HasMetaData(TEXT("ToolTip")));
		EXPECT_EQ(Function->GetReturnProperty(), nullptr);
		// A function with a parameter has exactly one. The functions without one have none at all.
		EXPECT_EQ(Function->NumParms, Want.Parameter ? 1 : 0);
		if (Want.Parameter)
		{
			// ChildProperties starts the parameter list, so with one parameter it is that
			// parameter.
			const FProperty* const Parameter = CastField<FProperty>(Function->ChildProperties);
			ASSERT_NE(Parameter, nullptr);
			EXPECT_EQ(Parameter->GetName(), Want.Parameter);
			EXPECT_EQ(Parameter->GetCPPType(), Want.CppType);
			EXPECT_TRUE(Parameter->HasAnyPropertyFlags(CPF_Parm));
			// The value is passed by value: not out, not by reference, not a return.
			EXPECT_FALSE(Parameter->HasAnyPropertyFlags(CPF_OutParm | CPF_ReferenceParm | CPF_ReturnParm));
		}
	}
}
