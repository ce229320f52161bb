// CoreUObject's own reflected classes, registered by hand in the shape generated code has, and the
// "/Script/CoreUObject" package.
#include "UObject/Class.h"
#include "UObject/CoreNative.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

// Holds the package once it is built; OuterSingleton stays null until the first call to the
// function below, and that null test is how the function builds the package only once.
static FPackageRegistrationInfo Z_Registration_Info_UPackage__Script_CoreUObject;

// Returns the same package on every call, building it on the first. Each intrinsic class lists
// this function among its dependencies, so the package can be asked for before anything else
// exists.
UPackage* Z_Construct_UPackage__Script_CoreUObject()
{
	if (!Z_Registration_Info_UPackage__Script_CoreUObject.OuterSingleton)
	{
		// Static, so the record is built once and outlives the call; only the name and the
		// PKG_CompiledIn flag are set, and the remaining fields are null or zero.
		static const UECodeGen_Private::FPackageParams PackageParams = {
			"/Script/CoreUObject", nullptr, 0, PKG_CompiledIn | 0x00000000, 0, 0,
		};
		// OuterSingleton is handed over as the slot to fill; the return below reads it back, and
		// later calls skip this branch.
		UECodeGen_Private::ConstructUPackage(Z_Registration_Info_UPackage__Script_CoreUObject.OuterSingleton,
											 PackageParams);
	}
	return Z_Registration_Info_UPackage__Script_CoreUObject.OuterSingleton;
}

// Static object whose construction, at static initialization, gives the package constructor, its
// name and its registration record to the compiled-in registration, with a reload version of zero.
static FRegisterCompiledInInfo Z_CompiledInDeferPackage_UPackage__Script_CoreUObject(
	Z_Construct_UPackage__Script_CoreUObject, TEXT("/Script/CoreUObject"),
	Z_Registration_Info_UPackage__Script_CoreUObject, CONSTRUCT_RELOAD_VERSION_INFO(FPackageReloadVersionInfo, 0, 0));

// Registration of one intrinsic class: its bare class (GetPrivateStaticClass), and its full class built from a
// class record whose dependencies are its base (if any) and the package.
#define IMPLEMENT_INTRINSIC_CLASS(TClass, ...)                                                                         \
	IMPLEMENT_CLASS_NO_AUTO_REGISTRATION(TClass)                                                                       \
	UClass* Z_Construct_UClass_##TClass##_NoRegister()                                                                 \
	{                                                                                                                  \
		return TClass::StaticClass();                                                                                  \
	}                                                                                                                  \
	struct Z_Construct_UClass_##TClass##_Statics                                                                       \
	{                                                                                                                  \
		static UObject* (*const DependentSingletons[])();                                                              \
		static const UECodeGen_Private::FClassParams ClassParams;                                                      \
	};                                                                                                                 \
	UObject* (*const Z_Construct_UClass_##TClass##_Statics::DependentSingletons[])() = {                               \
		__VA_ARGS__(UObject * (*)()) Z_Construct_UPackage__Script_CoreUObject};                                        \
	const UECodeGen_Private::FClassParams Z_Construct_UClass_##TClass##_Statics::ClassParams = {                       \
		&TClass::StaticClass,                                                                                          \
		TClass::StaticConfigName(),                                                                                    \
		nullptr,                                                                                                       \
		DependentSingletons,                                                                                           \
		nullptr,                                                                                                       \
		nullptr,                                                                                                       \
		nullptr,                                                                                                       \
		UE_ARRAY_COUNT(DependentSingletons),                                                                           \
		0,                                                                                                             \
		0,                                                                                                             \
		0,                                                                                                             \
		(uint32)(CLASS_Native | CLASS_Intrinsic | CLASS_MatchedSerializers | CLASS_RequiredAPI),                       \
		METADATA_PARAMS(0, nullptr)};                                                                                  \
	UClass* Z_Construct_UClass_##TClass()                                                                              \
	{                                                                                                                  \
		if (!Z_Registration_Info_UClass_##TClass.OuterSingleton)                                                       \
		{                                                                                                              \
			UECodeGen_Private::ConstructUClass(Z_Registration_Info_UClass_##TClass.OuterSingleton,                     \
											   Z_Construct_UClass_##TClass##_Statics::ClassParams);                    \
		}                                                                                                              \
		return Z_Registration_Info_UClass_##TClass.OuterSingleton;                                                     \
	}

// UObject is the root, so its dependency list holds only the package. Every other class passes its
// base's constructor followed by a comma, which the macro puts before the package entry. For
// UClass the list becomes {Z_Construct_UClass_UStruct, Z_Construct_UPackage__Script_CoreUObject},
// and UE_ARRAY_COUNT gives 2.
IMPLEMENT_INTRINSIC_CLASS(UObject)
IMPLEMENT_INTRINSIC_CLASS(UField, (UObject * (*)()) Z_Construct_UClass_UObject, )
IMPLEMENT_INTRINSIC_CLASS(UStruct, (UObject * (*)()) Z_Construct_UClass_UField, )
IMPLEMENT_INTRINSIC_CLASS(UScriptStruct, (UObject * (*)()) Z_Construct_UClass_UStruct, )
IMPLEMENT_INTRINSIC_CLASS(UClass, (UObject * (*)()) Z_Construct_UClass_UStruct, )
IMPLEMENT_INTRINSIC_CLASS(UFunction, (UObject * (*)()) Z_Construct_UClass_UStruct, )
IMPLEMENT_INTRINSIC_CLASS(UEnum, (UObject * (*)()) Z_Construct_UClass_UField, )
IMPLEMENT_INTRINSIC_CLASS(UPackage, (UObject * (*)()) Z_Construct_UClass_UObject, )

#undef IMPLEMENT_INTRINSIC_CLASS

#define INTRINSIC_CLASS_INFO(TClass)                                                                                   \
	{                                                                                                                  \
		Z_Construct_UClass_##TClass, TClass::StaticClass, TEXT(#TClass), &Z_Registration_Info_UClass_##TClass,         \
			CONSTRUCT_RELOAD_VERSION_INFO(FClassReloadVersionInfo, sizeof(TClass), 0)                                  \
	}

struct Z_CompiledInDeferFile_CoreUObject_Intrinsics_Statics
{
	// One entry per class implemented above, in the same order. Each entry gives the full class
	// constructor, the bare class getter, the class name, the registration record and a reload
	// version built from the class's size.
	static constexpr FClassRegisterCompiledInInfo ClassInfo[] = {
		INTRINSIC_CLASS_INFO(UObject),		 INTRINSIC_CLASS_INFO(UField),	 INTRINSIC_CLASS_INFO(UStruct),
		INTRINSIC_CLASS_INFO(UScriptStruct), INTRINSIC_CLASS_INFO(UClass),	 INTRINSIC_CLASS_INFO(UFunction),
		INTRINSIC_CLASS_INFO(UEnum),		 INTRINSIC_CLASS_INFO(UPackage),
	};
};

#undef INTRINSIC_CLASS_INFO

// Gives the class table to registration under the package's name; the remaining lists are null
// with zero counts.
static FRegisterCompiledInInfo Z_CompiledInDeferFile_CoreUObject_Intrinsics(
	TEXT("/Script/CoreUObject"), Z_CompiledInDeferFile_CoreUObject_Intrinsics_Statics::ClassInfo,
	UE_ARRAY_COUNT(Z_CompiledInDeferFile_CoreUObject_Intrinsics_Statics::ClassInfo), nullptr, 0, nullptr, 0);
