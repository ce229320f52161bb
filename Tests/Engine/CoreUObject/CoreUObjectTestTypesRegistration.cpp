// Written by hand in the shape HeaderTool generates for CoreUObjectTestTypes.h (its X.gen.cpp).
#include "UObject/GeneratedCppIncludes.h"
#include "CoreUObjectTestTypes.h"

// Everything up to the matching enable at the end of the file compiles with deprecation warnings
// off.
PRAGMA_DISABLE_DEPRECATION_WARNINGS
void EmptyLinkFunctionForGeneratedCodeCoreUObjectTestTypes() {}

// Begin Cross Module References
UScriptStruct* Z_Construct_UScriptStruct_FVector2D();
// These are declared ahead so the parameter tables below can store these construct functions in
// any order. The package one is defined in CoreUObjectTestPackage.cpp, and the UObject, UClass and
// FVector2D ones are defined in the engine.
UClass* Z_Construct_UClass_UObject();
UClass* Z_Construct_UClass_UObject_NoRegister();
UClass* Z_Construct_UClass_UClass();
UClass* Z_Construct_UClass_UCoreTestPart();
UClass* Z_Construct_UClass_UCoreTestPart_NoRegister();
UClass* Z_Construct_UClass_UCoreTestBase();
UClass* Z_Construct_UClass_UCoreTestBase_NoRegister();
UClass* Z_Construct_UClass_UCoreTestObject();
UClass* Z_Construct_UClass_UCoreTestObject_NoRegister();
UEnum* Z_Construct_UEnum_CoreUObjectTests_ECoreTestKind();
UPackage* Z_Construct_UPackage__Script_CoreUObjectTests();
// End Cross Module References

// Begin Enum ECoreTestKind
static FEnumRegistrationInfo Z_Registration_Info_UEnum_ECoreTestKind;
// Caches the UEnum in OuterSingleton on the first call. GetStaticEnum receives the construct
// function, the test package as outer and the enum name, and later calls return the cached
// pointer.
static UEnum* ECoreTestKind_StaticEnum()
{
	if (!Z_Registration_Info_UEnum_ECoreTestKind.OuterSingleton)
	{
		Z_Registration_Info_UEnum_ECoreTestKind.OuterSingleton =
			GetStaticEnum(Z_Construct_UEnum_CoreUObjectTests_ECoreTestKind,
						  (UObject*)Z_Construct_UPackage__Script_CoreUObjectTests(), TEXT("ECoreTestKind"));
	}
	return Z_Registration_Info_UEnum_ECoreTestKind.OuterSingleton;
}
// Lets template code call StaticEnum<ECoreTestKind>() and reach the same cached UEnum.
template<>
NO_API UEnum* StaticEnum<ECoreTestKind>()
{
	return ECoreTestKind_StaticEnum();
}
struct Z_Construct_UEnum_CoreUObjectTests_ECoreTestKind_Statics
{
	// Per-value entries are keyed by enumerator name plus a dot. Each ToolTip is the matching
	// header comment without its slashes and trailing newline.
	static constexpr UECodeGen_Private::FMetaDataPairParam Enum_MetaDataParams[] = {
		{"BlueprintType", "true"},
		{"Comment", "// Kinds of test enemies\n"},
		{"Fodder.Comment", "// The slowest\n"},
		{"Fodder.Name", "ECoreTestKind::Fodder"},
		{"Fodder.ToolTip", "The slowest"},
		{"ModuleRelativePath", "CoreUObjectTestTypes.h"},
		{"Runner.DisplayName", "Fast Runner"},
		{"Runner.Name", "ECoreTestKind::Runner"},
		{"Runner.ToolTip", "Runs at the player"},
		{"Tank.Name", "ECoreTestKind::Tank"},
		{"ToolTip", "Kinds of test enemies"},
		{"Turret.Name", "ECoreTestKind::Turret"},
	};
	// The casts store each enumerator's real value, 0, 1, 5 and 6: Turret = 5 restarts the count
	// and Tank follows at 6.
	static constexpr UECodeGen_Private::FEnumeratorParam Enumerators[] = {
		{"ECoreTestKind::Fodder", (int64)ECoreTestKind::Fodder},
		{"ECoreTestKind::Runner", (int64)ECoreTestKind::Runner},
		{"ECoreTestKind::Turret", (int64)ECoreTestKind::Turret},
		{"ECoreTestKind::Tank", (int64)ECoreTestKind::Tank},
	};
	static const UECodeGen_Private::FEnumParams EnumParams;
};
// The fields are positional: outer function, source and C++ names, enumerator table and count,
// object flags, enum flags, C++ form and metadata. The EnumClass form matches the
// "ECoreTestKind::" prefix on every enumerator name.
const UECodeGen_Private::FEnumParams Z_Construct_UEnum_CoreUObjectTests_ECoreTestKind_Statics::EnumParams = {
	(UObject * (*)()) Z_Construct_UPackage__Script_CoreUObjectTests,
	"ECoreTestKind",
	"ECoreTestKind",
	Z_Construct_UEnum_CoreUObjectTests_ECoreTestKind_Statics::Enumerators,
	UE_ARRAY_COUNT(Z_Construct_UEnum_CoreUObjectTests_ECoreTestKind_Statics::Enumerators),
	RF_Public | RF_Transient | RF_MarkAsNative,
	EEnumFlags::None,
	(uint8)UEnum::ECppForm::EnumClass,
	METADATA_PARAMS(UE_ARRAY_COUNT(Z_Construct_UEnum_CoreUObjectTests_ECoreTestKind_Statics::Enum_MetaDataParams),
					Z_Construct_UEnum_CoreUObjectTests_ECoreTestKind_Statics::Enum_MetaDataParams)};
// Builds the UEnum into InnerSingleton once. ECoreTestKind_StaticEnum reaches it through
// GetStaticEnum and keeps its own cached pointer in OuterSingleton.
UEnum* Z_Construct_UEnum_CoreUObjectTests_ECoreTestKind()
{
	if (!Z_Registration_Info_UEnum_ECoreTestKind.InnerSingleton)
	{
		UECodeGen_Private::ConstructUEnum(Z_Registration_Info_UEnum_ECoreTestKind.InnerSingleton,
										  Z_Construct_UEnum_CoreUObjectTests_ECoreTestKind_Statics::EnumParams);
	}
	return Z_Registration_Info_UEnum_ECoreTestKind.InnerSingleton;
}
// End Enum ECoreTestKind

// Begin Class UCoreTestPart
void UCoreTestPart::StaticRegisterNativesUCoreTestPart() {}
// Provides StaticClass and the Z_Registration_Info_UClass_UCoreTestPart record used below. The
// class is registered through the list at the end of the file instead of its own registration
// object.
IMPLEMENT_CLASS_NO_AUTO_REGISTRATION(UCoreTestPart);
// Returns the class object without running Z_Construct_UClass_UCoreTestPart. It serves tables that
// only need a pointer to the class, such as UCoreTestObject's Part property, and does not force
// the class to be fully built.
UClass* Z_Construct_UClass_UCoreTestPart_NoRegister()
{
	return UCoreTestPart::StaticClass();
}
// Holds every table ConstructUClass needs for UCoreTestPart; the members are defined out of line
// below because they refer to one another.
struct Z_Construct_UClass_UCoreTestPart_Statics
{
	static constexpr UECodeGen_Private::FMetaDataPairParam Class_MetaDataParams[] = {
		{"IncludePath", "CoreUObjectTestTypes.h"},
		{"ModuleRelativePath", "CoreUObjectTestTypes.h"},
	};
	static constexpr UECodeGen_Private::FMetaDataPairParam NewProp_Level_MetaData[] = {
		{"Category", "Part"},
		{"ModuleRelativePath", "CoreUObjectTestTypes.h"},
	};
	static const UECodeGen_Private::FGenericPropertyParams NewProp_Level;
	static const UECodeGen_Private::FPropertyParamsBase* const PropPointers[];
	static UObject* (*const DependentSingletons[])();
	// Tells the class constructor whether UCoreTestPart is abstract, taken from its C++ type
	// traits.
	static constexpr UECodeGen_Private::FCppClassTypeInfoStatic StaticCppClassTypeInfo = {
		TCppClassTypeTraits<UCoreTestPart>::IsAbstract,
	};
	static const UECodeGen_Private::FClassParams ClassParams;
};
// Reflection reads and writes Level at this byte offset inside the object, so the name string and
// the field must stay paired.
const UECodeGen_Private::FGenericPropertyParams Z_Construct_UClass_UCoreTestPart_Statics::NewProp_Level = {
	{{"Level", nullptr, (EPropertyFlags)0x0010000000000001ull, UECodeGen_Private::EPropertyGenFlags::Int,
	  RF_Public | RF_Transient | RF_MarkAsNative, 1},
	 STRUCT_OFFSET(UCoreTestPart, Level)},
	METADATA_PARAMS(UE_ARRAY_COUNT(NewProp_Level_MetaData), NewProp_Level_MetaData)};
const UECodeGen_Private::FPropertyParamsBase* const Z_Construct_UClass_UCoreTestPart_Statics::PropPointers[] = {
	(const UECodeGen_Private::FPropertyParamsBase*)&Z_Construct_UClass_UCoreTestPart_Statics::NewProp_Level,
};
// These are built before this class: the superclass UObject and the owning package.
UObject* (*const Z_Construct_UClass_UCoreTestPart_Statics::DependentSingletons[])() = {
	(UObject * (*)()) Z_Construct_UClass_UObject,
	(UObject * (*)()) Z_Construct_UPackage__Script_CoreUObjectTests,
};
// The fields are positional: StaticClass, config name, type info, dependent singletons, no
// function table, properties, no interfaces, then the counts (dependents, 0 functions, properties,
// 0 interfaces), the class flags and metadata. UCoreTestPart declares no config name of its own,
// so StaticConfigName comes from its base.
const UECodeGen_Private::FClassParams Z_Construct_UClass_UCoreTestPart_Statics::ClassParams = {
	&UCoreTestPart::StaticClass,
	UCoreTestPart::StaticConfigName(),
	&StaticCppClassTypeInfo,
	DependentSingletons,
	nullptr,
	PropPointers,
	nullptr,
	UE_ARRAY_COUNT(DependentSingletons),
	0,
	UE_ARRAY_COUNT(PropPointers),
	0,
	0x000000A0u,
	METADATA_PARAMS(UE_ARRAY_COUNT(Class_MetaDataParams), Class_MetaDataParams)};
// Builds the full class on the first call, after its dependent singletons, and returns the cached
// pointer after that.
UClass* Z_Construct_UClass_UCoreTestPart()
{
	if (!Z_Registration_Info_UClass_UCoreTestPart.OuterSingleton)
	{
		UECodeGen_Private::ConstructUClass(Z_Registration_Info_UClass_UCoreTestPart.OuterSingleton,
										   Z_Construct_UClass_UCoreTestPart_Statics::ClassParams);
	}
	return Z_Registration_Info_UClass_UCoreTestPart.OuterSingleton;
}
// This specialization is declared in the generated header and forwards to the member StaticClass.
template<>
NO_API UClass* StaticClass<UCoreTestPart>()
{
	return UCoreTestPart::StaticClass();
}
// Defines the vtable helper constructor that the generated header declares.
DEFINE_VTABLE_PTR_HELPER_CTOR(UCoreTestPart);
UCoreTestPart::~UCoreTestPart() {}
// End Class UCoreTestPart

// Begin Class UCoreTestBase
void UCoreTestBase::StaticRegisterNativesUCoreTestBase() {}
// Follows the same pattern as UCoreTestPart: StaticClass and the registration record here, with
// registration taken from the list at the end of the file.
IMPLEMENT_CLASS_NO_AUTO_REGISTRATION(UCoreTestBase);
UClass* Z_Construct_UClass_UCoreTestBase_NoRegister()
{
	return UCoreTestBase::StaticClass();
}
struct Z_Construct_UClass_UCoreTestBase_Statics
{
	// HideCategories holds the class specifier hidecategories = (Rendering, Physics), joined by a
	// space.
	static constexpr UECodeGen_Private::FMetaDataPairParam Class_MetaDataParams[] = {
		{"HideCategories", "Rendering Physics"},
		{"IncludePath", "CoreUObjectTestTypes.h"},
		{"ModuleRelativePath", "CoreUObjectTestTypes.h"},
	};
	static constexpr UECodeGen_Private::FMetaDataPairParam NewProp_BaseValue_MetaData[] = {
		{"Category", "Base"},
		{"ModuleRelativePath", "CoreUObjectTestTypes.h"},
	};
	static const UECodeGen_Private::FGenericPropertyParams NewProp_BaseValue;
	static const UECodeGen_Private::FPropertyParamsBase* const PropPointers[];
	static UObject* (*const DependentSingletons[])();
	static constexpr UECodeGen_Private::FCppClassTypeInfoStatic StaticCppClassTypeInfo = {
		TCppClassTypeTraits<UCoreTestBase>::IsAbstract,
	};
	static const UECodeGen_Private::FClassParams ClassParams;
};
const UECodeGen_Private::FGenericPropertyParams Z_Construct_UClass_UCoreTestBase_Statics::NewProp_BaseValue = {
	{{"BaseValue", nullptr, (EPropertyFlags)0x0010000000000001ull, UECodeGen_Private::EPropertyGenFlags::Int,
	  RF_Public | RF_Transient | RF_MarkAsNative, 1},
	 STRUCT_OFFSET(UCoreTestBase, BaseValue)},
	METADATA_PARAMS(UE_ARRAY_COUNT(NewProp_BaseValue_MetaData), NewProp_BaseValue_MetaData)};
const UECodeGen_Private::FPropertyParamsBase* const Z_Construct_UClass_UCoreTestBase_Statics::PropPointers[] = {
	(const UECodeGen_Private::FPropertyParamsBase*)&Z_Construct_UClass_UCoreTestBase_Statics::NewProp_BaseValue,
};
UObject* (*const Z_Construct_UClass_UCoreTestBase_Statics::DependentSingletons[])() = {
	(UObject * (*)()) Z_Construct_UClass_UObject,
	(UObject * (*)()) Z_Construct_UPackage__Script_CoreUObjectTests,
};
// Laid out like UCoreTestPart's table; the config name here is the "Game" returned by the
// StaticConfigName that the generated header declares for this class.
const UECodeGen_Private::FClassParams Z_Construct_UClass_UCoreTestBase_Statics::ClassParams = {
	&UCoreTestBase::StaticClass,
	UCoreTestBase::StaticConfigName(),
	&StaticCppClassTypeInfo,
	DependentSingletons,
	nullptr,
	PropPointers,
	nullptr,
	UE_ARRAY_COUNT(DependentSingletons),
	0,
	UE_ARRAY_COUNT(PropPointers),
	0,
	0x000000A4u,
	METADATA_PARAMS(UE_ARRAY_COUNT(Class_MetaDataParams), Class_MetaDataParams)};
// Builds UCoreTestBase once, after UObject and the package, then returns the cached class.
UClass* Z_Construct_UClass_UCoreTestBase()
{
	if (!Z_Registration_Info_UClass_UCoreTestBase.OuterSingleton)
	{
		UECodeGen_Private::ConstructUClass(Z_Registration_Info_UClass_UCoreTestBase.OuterSingleton,
										   Z_Construct_UClass_UCoreTestBase_Statics::ClassParams);
	}
	return Z_Registration_Info_UClass_UCoreTestBase.OuterSingleton;
}
template<>
NO_API UClass* StaticClass<UCoreTestBase>()
{
	return UCoreTestBase::StaticClass();
}
DEFINE_VTABLE_PTR_HELPER_CTOR(UCoreTestBase);
UCoreTestBase::~UCoreTestBase() {}
// End Class UCoreTestBase

// Begin Class UCoreTestObject Function OnHit
struct Z_Construct_UFunction_UCoreTestObject_OnHit_Statics
{
	// Mirrors OnHit's arguments in order. A reflected call fills one of these blocks, and each
	// property below finds its argument by offset inside it. Hit is held by value here, while the
	// C++ method takes a const reference.
	struct CoreTestObject_eventOnHit_Parms
	{
		UObject* Source;
		UCoreTestBase* Other;
		UObject* Third;
		int32 Index;
		bool bFromSweep;
		FCoreTestHit Hit;
	};
	static constexpr UECodeGen_Private::FMetaDataPairParam Function_MetaDataParams[] = {
		{"ModuleRelativePath", "CoreUObjectTestTypes.h"},
	};
	// NativeConst records that the C++ parameter is const, since the copy in the parameter block
	// is not.
	static constexpr UECodeGen_Private::FMetaDataPairParam NewProp_Hit_MetaData[] = {
		{"NativeConst", ""},
	};
	static const UECodeGen_Private::FObjectPropertyParams NewProp_Source;
	static const UECodeGen_Private::FObjectPropertyParams NewProp_Other;
	static const UECodeGen_Private::FObjectPropertyParams NewProp_Third;
	static const UECodeGen_Private::FGenericPropertyParams NewProp_Index;
	static void NewProp_bFromSweep_SetBit(void* Obj);
	static const UECodeGen_Private::FBoolPropertyParams NewProp_bFromSweep;
	static const UECodeGen_Private::FStructPropertyParams NewProp_Hit;
	static const UECodeGen_Private::FPropertyParamsBase* const PropPointers[];
	static const UECodeGen_Private::FFunctionParams FuncParams;
};
// Object parameters name their class through a _NoRegister function: Source and Third are typed as
// UObject and Other as UCoreTestBase.
const UECodeGen_Private::FObjectPropertyParams Z_Construct_UFunction_UCoreTestObject_OnHit_Statics::NewProp_Source = {
	{{"Source", nullptr, (EPropertyFlags)0x0010000000000080ull, UECodeGen_Private::EPropertyGenFlags::Object,
	  RF_Public | RF_Transient | RF_MarkAsNative, 1},
	 STRUCT_OFFSET(CoreTestObject_eventOnHit_Parms, Source)},
	Z_Construct_UClass_UObject_NoRegister,
	METADATA_PARAMS(0, nullptr)};
const UECodeGen_Private::FObjectPropertyParams Z_Construct_UFunction_UCoreTestObject_OnHit_Statics::NewProp_Other = {
	{{"Other", nullptr, (EPropertyFlags)0x0010000000000080ull, UECodeGen_Private::EPropertyGenFlags::Object,
	  RF_Public | RF_Transient | RF_MarkAsNative, 1},
	 STRUCT_OFFSET(CoreTestObject_eventOnHit_Parms, Other)},
	Z_Construct_UClass_UCoreTestBase_NoRegister,
	METADATA_PARAMS(0, nullptr)};
const UECodeGen_Private::FObjectPropertyParams Z_Construct_UFunction_UCoreTestObject_OnHit_Statics::NewProp_Third = {
	{{"Third", nullptr, (EPropertyFlags)0x0010000000000080ull, UECodeGen_Private::EPropertyGenFlags::Object,
	  RF_Public | RF_Transient | RF_MarkAsNative, 1},
	 STRUCT_OFFSET(CoreTestObject_eventOnHit_Parms, Third)},
	Z_Construct_UClass_UObject_NoRegister,
	METADATA_PARAMS(0, nullptr)};
const UECodeGen_Private::FGenericPropertyParams Z_Construct_UFunction_UCoreTestObject_OnHit_Statics::NewProp_Index = {
	{{"Index", nullptr, (EPropertyFlags)0x0010000000000080ull, UECodeGen_Private::EPropertyGenFlags::Int,
	  RF_Public | RF_Transient | RF_MarkAsNative, 1},
	 STRUCT_OFFSET(CoreTestObject_eventOnHit_Parms, Index)},
	METADATA_PARAMS(0, nullptr)};
// The bool parameter gets a setter instead of a plain offset; with sizeof(bool) and the parameter
// block size, it lets reflection locate bFromSweep.
void Z_Construct_UFunction_UCoreTestObject_OnHit_Statics::NewProp_bFromSweep_SetBit(void* Obj)
{
	((CoreTestObject_eventOnHit_Parms*)Obj)->bFromSweep = 1;
}
const UECodeGen_Private::FBoolPropertyParams Z_Construct_UFunction_UCoreTestObject_OnHit_Statics::NewProp_bFromSweep = {
	{"bFromSweep", nullptr, (EPropertyFlags)0x0010000000000080ull,
	 UECodeGen_Private::EPropertyGenFlags::Bool | UECodeGen_Private::EPropertyGenFlags::NativeBool,
	 RF_Public | RF_Transient | RF_MarkAsNative, 1},
	sizeof(bool),
	sizeof(CoreTestObject_eventOnHit_Parms),
	&NewProp_bFromSweep_SetBit,
	METADATA_PARAMS(0, nullptr)};
// Takes its type from Z_Construct_UScriptStruct_FCoreTestHit, which builds that script struct on
// first use.
const UECodeGen_Private::FStructPropertyParams Z_Construct_UFunction_UCoreTestObject_OnHit_Statics::NewProp_Hit = {
	{{"Hit", nullptr, (EPropertyFlags)0x0010000008000182ull, UECodeGen_Private::EPropertyGenFlags::Struct,
	  RF_Public | RF_Transient | RF_MarkAsNative, 1},
	 STRUCT_OFFSET(CoreTestObject_eventOnHit_Parms, Hit)},
	Z_Construct_UScriptStruct_FCoreTestHit,
	METADATA_PARAMS(UE_ARRAY_COUNT(NewProp_Hit_MetaData), NewProp_Hit_MetaData)};
// This order must match the order in which execOnHit reads its arguments.
const UECodeGen_Private::FPropertyParamsBase* const
	Z_Construct_UFunction_UCoreTestObject_OnHit_Statics::PropPointers[] = {
		(const UECodeGen_Private::FPropertyParamsBase*)&Z_Construct_UFunction_UCoreTestObject_OnHit_Statics::
			NewProp_Source,
		(const UECodeGen_Private::FPropertyParamsBase*)&Z_Construct_UFunction_UCoreTestObject_OnHit_Statics::
			NewProp_Other,
		(const UECodeGen_Private::FPropertyParamsBase*)&Z_Construct_UFunction_UCoreTestObject_OnHit_Statics::
			NewProp_Third,
		(const UECodeGen_Private::FPropertyParamsBase*)&Z_Construct_UFunction_UCoreTestObject_OnHit_Statics::
			NewProp_Index,
		(const UECodeGen_Private::FPropertyParamsBase*)&Z_Construct_UFunction_UCoreTestObject_OnHit_Statics::
			NewProp_bFromSweep,
		(const UECodeGen_Private::FPropertyParamsBase*)&Z_Construct_UFunction_UCoreTestObject_OnHit_Statics::
			NewProp_Hit,
};
// The outer is the UCoreTestObject class; the parameter block size tells a caller how much space
// to allocate for the arguments of a reflected call.
const UECodeGen_Private::FFunctionParams Z_Construct_UFunction_UCoreTestObject_OnHit_Statics::FuncParams = {
	(UObject * (*)()) Z_Construct_UClass_UCoreTestObject,
	nullptr,
	"OnHit",
	Z_Construct_UFunction_UCoreTestObject_OnHit_Statics::PropPointers,
	UE_ARRAY_COUNT(Z_Construct_UFunction_UCoreTestObject_OnHit_Statics::PropPointers),
	sizeof(Z_Construct_UFunction_UCoreTestObject_OnHit_Statics::CoreTestObject_eventOnHit_Parms),
	RF_Public | RF_Transient | RF_MarkAsNative,
	(EFunctionFlags)0x00420401,
	METADATA_PARAMS(UE_ARRAY_COUNT(Z_Construct_UFunction_UCoreTestObject_OnHit_Statics::Function_MetaDataParams),
					Z_Construct_UFunction_UCoreTestObject_OnHit_Statics::Function_MetaDataParams)};
// Built once into the function-local static; ConstructUFunction takes the pointer's address so it
// can store the result there.
UFunction* Z_Construct_UFunction_UCoreTestObject_OnHit()
{
	static UFunction* ReturnFunction = nullptr;
	if (!ReturnFunction)
	{
		UECodeGen_Private::ConstructUFunction(&ReturnFunction,
											  Z_Construct_UFunction_UCoreTestObject_OnHit_Statics::FuncParams);
	}
	return ReturnFunction;
}
// This exec thunk runs when OnHit is called through reflection: it reads the arguments from the
// stack frame in declaration order, then calls the C++ method.
DEFINE_FUNCTION(UCoreTestObject::execOnHit)
{
	P_GET_OBJECT(UObject, Z_Param_Source);
	P_GET_OBJECT(UCoreTestBase, Z_Param_Other);
	P_GET_OBJECT(UObject, Z_Param_Third);
	P_GET_PROPERTY(FIntProperty, Z_Param_Index);
	P_GET_UBOOL(Z_Param_bFromSweep);
	// Binds Hit by reference to the struct in the frame rather than copying it.
	P_GET_STRUCT_REF(FCoreTestHit, Z_Param_Out_Hit);
	// P_FINISH ends the argument reads; the native call runs between P_NATIVE_BEGIN and
	// P_NATIVE_END.
	P_FINISH;
	P_NATIVE_BEGIN;
	P_THIS->OnHit(Z_Param_Source, Z_Param_Other, Z_Param_Third, Z_Param_Index, Z_Param_bFromSweep, Z_Param_Out_Hit);
	P_NATIVE_END;
}
// End Class UCoreTestObject Function OnHit

// Begin Class UCoreTestObject Function ScaleCount
struct Z_Construct_UFunction_UCoreTestObject_ScaleCount_Statics
{
	// ReturnValue comes after the two inputs, matching its last place in PropPointers.
	struct CoreTestObject_eventScaleCount_Parms
	{
		int32 Count;
		float Factor;
		int32 ReturnValue;
	};
	static constexpr UECodeGen_Private::FMetaDataPairParam Function_MetaDataParams[] = {
		{"Category", "Math"},
		{"ModuleRelativePath", "CoreUObjectTestTypes.h"},
	};
	static const UECodeGen_Private::FGenericPropertyParams NewProp_Count;
	static const UECodeGen_Private::FGenericPropertyParams NewProp_Factor;
	static const UECodeGen_Private::FGenericPropertyParams NewProp_ReturnValue;
	static const UECodeGen_Private::FPropertyParamsBase* const PropPointers[];
	static const UECodeGen_Private::FFunctionParams FuncParams;
};
const UECodeGen_Private::FGenericPropertyParams
	Z_Construct_UFunction_UCoreTestObject_ScaleCount_Statics::NewProp_Count = {
		{{"Count", nullptr, (EPropertyFlags)0x0010000000000080ull, UECodeGen_Private::EPropertyGenFlags::Int,
		  RF_Public | RF_Transient | RF_MarkAsNative, 1},
		 STRUCT_OFFSET(CoreTestObject_eventScaleCount_Parms, Count)},
		METADATA_PARAMS(0, nullptr)};
const UECodeGen_Private::FGenericPropertyParams
	Z_Construct_UFunction_UCoreTestObject_ScaleCount_Statics::NewProp_Factor = {
		{{"Factor", nullptr, (EPropertyFlags)0x0010000000000080ull, UECodeGen_Private::EPropertyGenFlags::Float,
		  RF_Public | RF_Transient | RF_MarkAsNative, 1},
		 STRUCT_OFFSET(CoreTestObject_eventScaleCount_Parms, Factor)},
		METADATA_PARAMS(0, nullptr)};
const UECodeGen_Private::FGenericPropertyParams
	Z_Construct_UFunction_UCoreTestObject_ScaleCount_Statics::NewProp_ReturnValue = {
		{{"ReturnValue", nullptr, (EPropertyFlags)0x0010000000000580ull, UECodeGen_Private::EPropertyGenFlags::Int,
		  RF_Public | RF_Transient | RF_MarkAsNative, 1},
		 STRUCT_OFFSET(CoreTestObject_eventScaleCount_Parms, ReturnValue)},
		METADATA_PARAMS(0, nullptr)};
const UECodeGen_Private::FPropertyParamsBase* const
	Z_Construct_UFunction_UCoreTestObject_ScaleCount_Statics::PropPointers[] = {
		(const UECodeGen_Private::FPropertyParamsBase*)&Z_Construct_UFunction_UCoreTestObject_ScaleCount_Statics::
			NewProp_Count,
		(const UECodeGen_Private::FPropertyParamsBase*)&Z_Construct_UFunction_UCoreTestObject_ScaleCount_Statics::
			NewProp_Factor,
		(const UECodeGen_Private::FPropertyParamsBase*)&Z_Construct_UFunction_UCoreTestObject_ScaleCount_Statics::
			NewProp_ReturnValue,
};
// Laid out like OnHit's table, with the "Math" category carried as metadata; only the function
// flags value differs.
const UECodeGen_Private::FFunctionParams Z_Construct_UFunction_UCoreTestObject_ScaleCount_Statics::FuncParams = {
	(UObject * (*)()) Z_Construct_UClass_UCoreTestObject,
	nullptr,
	"ScaleCount",
	Z_Construct_UFunction_UCoreTestObject_ScaleCount_Statics::PropPointers,
	UE_ARRAY_COUNT(Z_Construct_UFunction_UCoreTestObject_ScaleCount_Statics::PropPointers),
	sizeof(Z_Construct_UFunction_UCoreTestObject_ScaleCount_Statics::CoreTestObject_eventScaleCount_Parms),
	RF_Public | RF_Transient | RF_MarkAsNative,
	(EFunctionFlags)0x04420401,
	METADATA_PARAMS(UE_ARRAY_COUNT(Z_Construct_UFunction_UCoreTestObject_ScaleCount_Statics::Function_MetaDataParams),
					Z_Construct_UFunction_UCoreTestObject_ScaleCount_Statics::Function_MetaDataParams)};
// Built once and cached in the local static, like OnHit's function.
UFunction* Z_Construct_UFunction_UCoreTestObject_ScaleCount()
{
	static UFunction* ReturnFunction = nullptr;
	if (!ReturnFunction)
	{
		UECodeGen_Private::ConstructUFunction(&ReturnFunction,
											  Z_Construct_UFunction_UCoreTestObject_ScaleCount_Statics::FuncParams);
	}
	return ReturnFunction;
}
// Reads Count, then Factor, then writes the int32 result through Z_Param__Result, the return slot
// that the caller supplied.
DEFINE_FUNCTION(UCoreTestObject::execScaleCount)
{
	P_GET_PROPERTY(FIntProperty, Z_Param_Count);
	P_GET_PROPERTY(FFloatProperty, Z_Param_Factor);
	P_FINISH;
	P_NATIVE_BEGIN;
	*(int32*)Z_Param__Result = P_THIS->ScaleCount(Z_Param_Count, Z_Param_Factor);
	P_NATIVE_END;
}
// End Class UCoreTestObject Function ScaleCount

// Begin Class UCoreTestObject
void UCoreTestObject::StaticRegisterNativesUCoreTestObject()
{
	// Binds each function name to its exec thunk on the class, so a UFunction named "OnHit" or
	// "ScaleCount" runs native code.
	UClass* Class = UCoreTestObject::StaticClass();
	// These names must match those in FuncInfo and in each FFunctionParams, or the UFunction would
	// have no native code to call.
	static const FNameNativePtrPair Funcs[] = {
		{"OnHit", &UCoreTestObject::execOnHit},
		{"ScaleCount", &UCoreTestObject::execScaleCount},
	};
	FNativeFunctionRegistrar::RegisterFunctions(Class, Funcs, UE_ARRAY_COUNT(Funcs));
}
IMPLEMENT_CLASS_NO_AUTO_REGISTRATION(UCoreTestObject);
UClass* Z_Construct_UClass_UCoreTestObject_NoRegister()
{
	return UCoreTestObject::StaticClass();
}
struct Z_Construct_UClass_UCoreTestObject_Statics
{
	static constexpr UECodeGen_Private::FMetaDataPairParam Class_MetaDataParams[] = {
		{"HideCategories", "Input"},
		{"IncludePath", "CoreUObjectTestTypes.h"},
		{"ModuleRelativePath", "CoreUObjectTestTypes.h"},
	};
	static constexpr UECodeGen_Private::FMetaDataPairParam NewProp_Speed_MetaData[] = {
		{"Category", "Stats"},
		{"Comment", "// Movement speed\n// in units per second\n"},
		{"ModuleRelativePath", "CoreUObjectTestTypes.h"},
		{"ToolTip", "Movement speed\nin units per second"},
	};
	static constexpr UECodeGen_Private::FMetaDataPairParam NewProp_bArmed_MetaData[] = {
		{"Category", "Stats"},
		{"ModuleRelativePath", "CoreUObjectTestTypes.h"},
	};
	static constexpr UECodeGen_Private::FMetaDataPairParam NewProp_Kind_MetaData[] = {
		{"Category", "Stats"},
		{"ModuleRelativePath", "CoreUObjectTestTypes.h"},
	};
	static constexpr UECodeGen_Private::FMetaDataPairParam NewProp_Extent_MetaData[] = {
		{"Category", "Play Area"},
		{"ModuleRelativePath", "CoreUObjectTestTypes.h"},
	};
	static constexpr UECodeGen_Private::FMetaDataPairParam NewProp_Part_MetaData[] = {
		{"Category", "Parts"},
		{"EditInline", "true"},
		{"ModuleRelativePath", "CoreUObjectTestTypes.h"},
	};
	static constexpr UECodeGen_Private::FMetaDataPairParam NewProp_SpawnClass_MetaData[] = {
		{"Category", "Spawning"},
		{"ModuleRelativePath", "CoreUObjectTestTypes.h"},
	};
	static const UECodeGen_Private::FGenericPropertyParams NewProp_Speed;
	static void NewProp_bArmed_SetBit(void* Obj);
	static const UECodeGen_Private::FBoolPropertyParams NewProp_bArmed;
	static const UECodeGen_Private::FBytePropertyParams NewProp_Kind_Underlying;
	static const UECodeGen_Private::FEnumPropertyParams NewProp_Kind;
	static const UECodeGen_Private::FStructPropertyParams NewProp_Extent;
	static const UECodeGen_Private::FObjectPropertyParams NewProp_Part;
	static const UECodeGen_Private::FClassPropertyParams NewProp_SpawnClass;
	static const UECodeGen_Private::FPropertyParamsBase* const PropPointers[];
	static UObject* (*const DependentSingletons[])();
	// Links each UFunction's construct function to its name, so ConstructUClass builds both and
	// adds them to the class.
	static constexpr UECodeGen_Private::FClassFunctionLinkInfo FuncInfo[] = {
		{&Z_Construct_UFunction_UCoreTestObject_OnHit, "OnHit"},
		{&Z_Construct_UFunction_UCoreTestObject_ScaleCount, "ScaleCount"},
	};
	static constexpr UECodeGen_Private::FCppClassTypeInfoStatic StaticCppClassTypeInfo = {
		TCppClassTypeTraits<UCoreTestObject>::IsAbstract,
	};
	static const UECodeGen_Private::FClassParams ClassParams;
};
const UECodeGen_Private::FGenericPropertyParams Z_Construct_UClass_UCoreTestObject_Statics::NewProp_Speed = {
	{{"Speed", nullptr, (EPropertyFlags)0x0010000000000005ull, UECodeGen_Private::EPropertyGenFlags::Float,
	  RF_Public | RF_Transient | RF_MarkAsNative, 1},
	 STRUCT_OFFSET(UCoreTestObject, Speed)},
	METADATA_PARAMS(UE_ARRAY_COUNT(NewProp_Speed_MetaData), NewProp_Speed_MetaData)};
// Setter for the bool field inside the object, used the same way as bFromSweep's setter.
void Z_Construct_UClass_UCoreTestObject_Statics::NewProp_bArmed_SetBit(void* Obj)
{
	((UCoreTestObject*)Obj)->bArmed = 1;
}
const UECodeGen_Private::FBoolPropertyParams Z_Construct_UClass_UCoreTestObject_Statics::NewProp_bArmed = {
	{"bArmed", nullptr, (EPropertyFlags)0x0010000000020015ull,
	 UECodeGen_Private::EPropertyGenFlags::Bool | UECodeGen_Private::EPropertyGenFlags::NativeBool,
	 RF_Public | RF_Transient | RF_MarkAsNative, 1},
	sizeof(bool),
	sizeof(UCoreTestObject),
	&NewProp_bArmed_SetBit,
	METADATA_PARAMS(UE_ARRAY_COUNT(NewProp_bArmed_MetaData), NewProp_bArmed_MetaData)};
// Describes the enum's byte storage as a property of its own, with offset 0 and no metadata. It
// sits directly before NewProp_Kind in PropPointers because the enum property is paired with the
// entry ahead of it.
const UECodeGen_Private::FBytePropertyParams Z_Construct_UClass_UCoreTestObject_Statics::NewProp_Kind_Underlying = {
	{{"UnderlyingType", nullptr, (EPropertyFlags)0x0000000000000000ull, UECodeGen_Private::EPropertyGenFlags::Byte,
	  RF_Public | RF_Transient | RF_MarkAsNative, 1},
	 0},
	nullptr,
	METADATA_PARAMS(0, nullptr)};
// Kind is stored at its offset as a uint8 and typed by the ECoreTestKind UEnum, which is built on
// demand.
const UECodeGen_Private::FEnumPropertyParams Z_Construct_UClass_UCoreTestObject_Statics::NewProp_Kind = {
	{{"Kind", nullptr, (EPropertyFlags)0x0010000000000001ull, UECodeGen_Private::EPropertyGenFlags::Enum,
	  RF_Public | RF_Transient | RF_MarkAsNative, 1},
	 STRUCT_OFFSET(UCoreTestObject, Kind)},
	Z_Construct_UEnum_CoreUObjectTests_ECoreTestKind,
	METADATA_PARAMS(UE_ARRAY_COUNT(NewProp_Kind_MetaData), NewProp_Kind_MetaData)};
const UECodeGen_Private::FStructPropertyParams Z_Construct_UClass_UCoreTestObject_Statics::NewProp_Extent = {
	{{"Extent", nullptr, (EPropertyFlags)0x0010000000000001ull, UECodeGen_Private::EPropertyGenFlags::Struct,
	  RF_Public | RF_Transient | RF_MarkAsNative, 1},
	 STRUCT_OFFSET(UCoreTestObject, Extent)},
	Z_Construct_UScriptStruct_FVector2D,
	METADATA_PARAMS(UE_ARRAY_COUNT(NewProp_Extent_MetaData), NewProp_Extent_MetaData)};
// The ObjectPtr flag matches the TObjectPtr field, and UCoreTestPart is its class; the Instanced
// specifier shows up as EditInline metadata.
const UECodeGen_Private::FObjectPropertyParams Z_Construct_UClass_UCoreTestObject_Statics::NewProp_Part = {
	{{"Part", nullptr, (EPropertyFlags)0x00160000000A0009ull,
	  UECodeGen_Private::EPropertyGenFlags::Object | UECodeGen_Private::EPropertyGenFlags::ObjectPtr,
	  RF_Public | RF_Transient | RF_MarkAsNative, 1},
	 STRUCT_OFFSET(UCoreTestObject, Part)},
	Z_Construct_UClass_UCoreTestPart_NoRegister,
	METADATA_PARAMS(UE_ARRAY_COUNT(NewProp_Part_MetaData), NewProp_Part_MetaData)};
// Takes two classes: UClass as the property's own class, and UCoreTestBase as the base that every
// assigned class must derive from, as TSubclassOf<UCoreTestBase> requires.
const UECodeGen_Private::FClassPropertyParams Z_Construct_UClass_UCoreTestObject_Statics::NewProp_SpawnClass = {
	{{"SpawnClass", nullptr, (EPropertyFlags)0x0014000000010001ull, UECodeGen_Private::EPropertyGenFlags::Class,
	  RF_Public | RF_Transient | RF_MarkAsNative, 1},
	 STRUCT_OFFSET(UCoreTestObject, SpawnClass)},
	Z_Construct_UClass_UClass,
	Z_Construct_UClass_UCoreTestBase_NoRegister,
	METADATA_PARAMS(UE_ARRAY_COUNT(NewProp_SpawnClass_MetaData), NewProp_SpawnClass_MetaData)};
// Seven entries cover six fields, because Kind also needs its underlying byte property.
const UECodeGen_Private::FPropertyParamsBase* const Z_Construct_UClass_UCoreTestObject_Statics::PropPointers[] = {
	(const UECodeGen_Private::FPropertyParamsBase*)&Z_Construct_UClass_UCoreTestObject_Statics::NewProp_Speed,
	(const UECodeGen_Private::FPropertyParamsBase*)&Z_Construct_UClass_UCoreTestObject_Statics::NewProp_bArmed,
	(const UECodeGen_Private::FPropertyParamsBase*)&Z_Construct_UClass_UCoreTestObject_Statics::NewProp_Kind_Underlying,
	(const UECodeGen_Private::FPropertyParamsBase*)&Z_Construct_UClass_UCoreTestObject_Statics::NewProp_Kind,
	(const UECodeGen_Private::FPropertyParamsBase*)&Z_Construct_UClass_UCoreTestObject_Statics::NewProp_Extent,
	(const UECodeGen_Private::FPropertyParamsBase*)&Z_Construct_UClass_UCoreTestObject_Statics::NewProp_Part,
	(const UECodeGen_Private::FPropertyParamsBase*)&Z_Construct_UClass_UCoreTestObject_Statics::NewProp_SpawnClass,
};
// UCoreTestBase is built before UCoreTestObject, so the superclass, with its BaseValue property,
// is complete first.
UObject* (*const Z_Construct_UClass_UCoreTestObject_Statics::DependentSingletons[])() = {
	(UObject * (*)()) Z_Construct_UClass_UCoreTestBase,
	(UObject * (*)()) Z_Construct_UPackage__Script_CoreUObjectTests,
};
// Unlike the other two classes, this one passes FuncInfo and its count of two, so the class gets
// OnHit and ScaleCount.
const UECodeGen_Private::FClassParams Z_Construct_UClass_UCoreTestObject_Statics::ClassParams = {
	&UCoreTestObject::StaticClass,
	UCoreTestObject::StaticConfigName(),
	&StaticCppClassTypeInfo,
	DependentSingletons,
	FuncInfo,
	PropPointers,
	nullptr,
	UE_ARRAY_COUNT(DependentSingletons),
	UE_ARRAY_COUNT(FuncInfo),
	UE_ARRAY_COUNT(PropPointers),
	0,
	0x008000A8u, /* CLASS_Native | CLASS_MatchedSerializers | CLASS_Transient | CLASS_HasInstancedReference */
	METADATA_PARAMS(UE_ARRAY_COUNT(Class_MetaDataParams), Class_MetaDataParams)};
// Builds UCoreTestObject once, after its superclass and the package, then returns the cached
// class.
UClass* Z_Construct_UClass_UCoreTestObject()
{
	if (!Z_Registration_Info_UClass_UCoreTestObject.OuterSingleton)
	{
		UECodeGen_Private::ConstructUClass(Z_Registration_Info_UClass_UCoreTestObject.OuterSingleton,
										   Z_Construct_UClass_UCoreTestObject_Statics::ClassParams);
	}
	return Z_Registration_Info_UClass_UCoreTestObject.OuterSingleton;
}
template<>
NO_API UClass* StaticClass<UCoreTestObject>()
{
	return UCoreTestObject::StaticClass();
}
DEFINE_VTABLE_PTR_HELPER_CTOR(UCoreTestObject);
// Defined here because the generated macros declare the destructor.
UCoreTestObject::~UCoreTestObject() {}
// End Class UCoreTestObject

// Begin Registration
struct Z_CompiledInDeferFile_FID_Tests_Engine_CoreUObject_CoreUObjectTestTypes_h_Statics
{
	// Queues ECoreTestKind for registration under its name, with ECoreTestKind_StaticEnum as its
	// builder.
	static constexpr FEnumRegisterCompiledInInfo EnumInfo[] = {
		{ECoreTestKind_StaticEnum, TEXT("ECoreTestKind"), &Z_Registration_Info_UEnum_ECoreTestKind,
		 CONSTRUCT_RELOAD_VERSION_INFO(FEnumReloadVersionInfo, 1296419347U)},
	};
	// Each entry pairs a class's construct function with its StaticClass, name, registration
	// record and size.
	static constexpr FClassRegisterCompiledInInfo ClassInfo[] = {
		{Z_Construct_UClass_UCoreTestPart, UCoreTestPart::StaticClass, TEXT("UCoreTestPart"),
		 &Z_Registration_Info_UClass_UCoreTestPart,
		 CONSTRUCT_RELOAD_VERSION_INFO(FClassReloadVersionInfo, sizeof(UCoreTestPart), 3349183209U)},
		{Z_Construct_UClass_UCoreTestBase, UCoreTestBase::StaticClass, TEXT("UCoreTestBase"),
		 &Z_Registration_Info_UClass_UCoreTestBase,
		 CONSTRUCT_RELOAD_VERSION_INFO(FClassReloadVersionInfo, sizeof(UCoreTestBase), 2083371541U)},
		{Z_Construct_UClass_UCoreTestObject, UCoreTestObject::StaticClass, TEXT("UCoreTestObject"),
		 &Z_Registration_Info_UClass_UCoreTestObject,
		 CONSTRUCT_RELOAD_VERSION_INFO(FClassReloadVersionInfo, sizeof(UCoreTestObject), 1742871309U)},
	};
};
// This object is built during static initialization and queues all three classes and the enum
// under "/Script/CoreUObjectTests". The nullptr, 0 pair queues no script structs, so FCoreTestHit
// is built only when NewProp_Hit asks for it.
static FRegisterCompiledInInfo Z_CompiledInDeferFile_FID_Tests_Engine_CoreUObject_CoreUObjectTestTypes_h_2467361013(
	TEXT("/Script/CoreUObjectTests"),
	Z_CompiledInDeferFile_FID_Tests_Engine_CoreUObject_CoreUObjectTestTypes_h_Statics::ClassInfo,
	UE_ARRAY_COUNT(Z_CompiledInDeferFile_FID_Tests_Engine_CoreUObject_CoreUObjectTestTypes_h_Statics::ClassInfo),
	nullptr, 0, Z_CompiledInDeferFile_FID_Tests_Engine_CoreUObject_CoreUObjectTestTypes_h_Statics::EnumInfo,
	UE_ARRAY_COUNT(Z_CompiledInDeferFile_FID_Tests_Engine_CoreUObject_CoreUObjectTestTypes_h_Statics::EnumInfo));
// End Registration
PRAGMA_ENABLE_DEPRECATION_WARNINGS
