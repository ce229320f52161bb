// The script structs of Core's value types, registered under "/Script/CoreUObject" with their properties.
#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

namespace
{
// Flags given to every property below: plain data that needs nothing beyond zeroing to construct
// and no destructor, matching the struct flags in each StructParams.
constexpr EPropertyFlags ValuePropertyFlags = CPF_Edit | CPF_BlueprintVisible | CPF_ZeroConstructor |
											  CPF_IsPlainOldData | CPF_NoDestructor | CPF_HasGetValueTypeHash |
											  CPF_NativeAccessSpecifierPublic;
// Object flags shared by every generated property and struct in this file.
constexpr EObjectFlags NativeObjectFlags = RF_Public | RF_Transient | RF_MarkAsNative;

// Outer function for all five structs; each is created inside the /Script/CoreUObject package this
// returns.
UObject* CoreUObjectPackage()
{
	return Z_Construct_UPackage__Script_CoreUObject();
}
} // namespace

// FVector

static FStructRegistrationInfo Z_Registration_Info_UScriptStruct_FVector;

// Static description of FVector's reflection data, handed to ConstructUScriptStruct on the first
// construct call.
struct Z_Construct_UScriptStruct_FVector_Statics
{
	// Double property named X with an array size of 1. Its offset comes from STRUCT_OFFSET and is
	// cast to uint16, so it must fit in 16 bits.
	static constexpr UECodeGen_Private::FGenericPropertyParams NewProp_X = {
		{{"X", nullptr, ValuePropertyFlags, UECodeGen_Private::EPropertyGenFlags::Double, NativeObjectFlags, 1},
		 (uint16)STRUCT_OFFSET(FVector, X)},
		METADATA_PARAMS(0, nullptr)};
	static constexpr UECodeGen_Private::FGenericPropertyParams NewProp_Y = {
		{{"Y", nullptr, ValuePropertyFlags, UECodeGen_Private::EPropertyGenFlags::Double, NativeObjectFlags, 1},
		 (uint16)STRUCT_OFFSET(FVector, Y)},
		METADATA_PARAMS(0, nullptr)};
	static constexpr UECodeGen_Private::FGenericPropertyParams NewProp_Z = {
		{{"Z", nullptr, ValuePropertyFlags, UECodeGen_Private::EPropertyGenFlags::Double, NativeObjectFlags, 1},
		 (uint16)STRUCT_OFFSET(FVector, Z)},
		METADATA_PARAMS(0, nullptr)};
	// Defined after the struct so it can take the addresses of the constexpr members; the order
	// listed here is the property order.
	static const UECodeGen_Private::FPropertyParamsBase* const PropPointers[];
	// Makes a new FVector ops object on each call; StructParams hands this function to
	// ConstructUScriptStruct.
	static void* NewStructOps() { return new UScriptStruct::TCppStructOps<FVector>(); }
	// Declared here and defined after the property list it points to.
	static const UECodeGen_Private::FStructParams StructParams;
};
// Three entries, X, Y and Z; UE_ARRAY_COUNT below turns this into a property count of 3.
const UECodeGen_Private::FPropertyParamsBase* const Z_Construct_UScriptStruct_FVector_Statics::PropPointers[] = {
	&Z_Construct_UScriptStruct_FVector_Statics::NewProp_X,
	&Z_Construct_UScriptStruct_FVector_Statics::NewProp_Y,
	&Z_Construct_UScriptStruct_FVector_Statics::NewProp_Z,
};
// Fields in order: outer package function, a null second entry, ops factory, reflected name
// without the F prefix, size and alignment of the C++ type, the property list and its count,
// object flags and struct flags.
const UECodeGen_Private::FStructParams Z_Construct_UScriptStruct_FVector_Statics::StructParams = {
	&CoreUObjectPackage,
	nullptr,
	&Z_Construct_UScriptStruct_FVector_Statics::NewStructOps,
	"Vector",
	sizeof(FVector),
	alignof(FVector),
	Z_Construct_UScriptStruct_FVector_Statics::PropPointers,
	UE_ARRAY_COUNT(Z_Construct_UScriptStruct_FVector_Statics::PropPointers),
	NativeObjectFlags,
	(uint32)(STRUCT_Native | STRUCT_IsPlainOldData | STRUCT_NoDestructor | STRUCT_ZeroConstructor | STRUCT_Atomic |
			 STRUCT_Immutable),
	METADATA_PARAMS(0, nullptr)};
// Builds the struct on the first call. ConstructUScriptStruct fills OuterSingleton through its
// reference parameter, and every later call returns that cached pointer instead of building again.
UScriptStruct* Z_Construct_UScriptStruct_FVector()
{
	// OuterSingleton doubles as the built flag: null means not yet constructed.
	if (!Z_Registration_Info_UScriptStruct_FVector.OuterSingleton)
	{
		UECodeGen_Private::ConstructUScriptStruct(Z_Registration_Info_UScriptStruct_FVector.OuterSingleton,
												  Z_Construct_UScriptStruct_FVector_Statics::StructParams);
	}
	return Z_Registration_Info_UScriptStruct_FVector.OuterSingleton;
}
// Routes TBaseStructure<FVector> to the same cached struct, so native callers and the registration
// queue share one object.
UScriptStruct* TBaseStructure<FVector>::Get()
{
	return Z_Construct_UScriptStruct_FVector();
}

// FVector2D

static FStructRegistrationInfo Z_Registration_Info_UScriptStruct_FVector2D;

// Same layout as FVector's statics, but with two double properties, X and Y.
struct Z_Construct_UScriptStruct_FVector2D_Statics
{
	static constexpr UECodeGen_Private::FGenericPropertyParams NewProp_X = {
		{{"X", nullptr, ValuePropertyFlags, UECodeGen_Private::EPropertyGenFlags::Double, NativeObjectFlags, 1},
		 (uint16)STRUCT_OFFSET(FVector2D, X)},
		METADATA_PARAMS(0, nullptr)};
	static constexpr UECodeGen_Private::FGenericPropertyParams NewProp_Y = {
		{{"Y", nullptr, ValuePropertyFlags, UECodeGen_Private::EPropertyGenFlags::Double, NativeObjectFlags, 1},
		 (uint16)STRUCT_OFFSET(FVector2D, Y)},
		METADATA_PARAMS(0, nullptr)};
	static const UECodeGen_Private::FPropertyParamsBase* const PropPointers[];
	static void* NewStructOps() { return new UScriptStruct::TCppStructOps<FVector2D>(); }
	static const UECodeGen_Private::FStructParams StructParams;
};
// Two entries, so the property count passed below is 2.
const UECodeGen_Private::FPropertyParamsBase* const Z_Construct_UScriptStruct_FVector2D_Statics::PropPointers[] = {
	&Z_Construct_UScriptStruct_FVector2D_Statics::NewProp_X,
	&Z_Construct_UScriptStruct_FVector2D_Statics::NewProp_Y,
};
// Registered under the name Vector2D; size and alignment come from FVector2D itself.
const UECodeGen_Private::FStructParams Z_Construct_UScriptStruct_FVector2D_Statics::StructParams = {
	&CoreUObjectPackage,
	nullptr,
	&Z_Construct_UScriptStruct_FVector2D_Statics::NewStructOps,
	"Vector2D",
	sizeof(FVector2D),
	alignof(FVector2D),
	Z_Construct_UScriptStruct_FVector2D_Statics::PropPointers,
	UE_ARRAY_COUNT(Z_Construct_UScriptStruct_FVector2D_Statics::PropPointers),
	NativeObjectFlags,
	(uint32)(STRUCT_Native | STRUCT_IsPlainOldData | STRUCT_NoDestructor | STRUCT_ZeroConstructor | STRUCT_Atomic |
			 STRUCT_Immutable),
	METADATA_PARAMS(0, nullptr)};
// Cached like the FVector one: a null OuterSingleton triggers construction, otherwise the stored
// struct is returned.
UScriptStruct* Z_Construct_UScriptStruct_FVector2D()
{
	if (!Z_Registration_Info_UScriptStruct_FVector2D.OuterSingleton)
	{
		UECodeGen_Private::ConstructUScriptStruct(Z_Registration_Info_UScriptStruct_FVector2D.OuterSingleton,
												  Z_Construct_UScriptStruct_FVector2D_Statics::StructParams);
	}
	return Z_Registration_Info_UScriptStruct_FVector2D.OuterSingleton;
}
// Returns the cached FVector2D struct, constructing it first if needed.
UScriptStruct* TBaseStructure<FVector2D>::Get()
{
	return Z_Construct_UScriptStruct_FVector2D();
}

// FRotator

static FStructRegistrationInfo Z_Registration_Info_UScriptStruct_FRotator;

// Three double properties named Pitch, Yaw and Roll.
struct Z_Construct_UScriptStruct_FRotator_Statics
{
	static constexpr UECodeGen_Private::FGenericPropertyParams NewProp_Pitch = {
		{{"Pitch", nullptr, ValuePropertyFlags, UECodeGen_Private::EPropertyGenFlags::Double, NativeObjectFlags, 1},
		 (uint16)STRUCT_OFFSET(FRotator, Pitch)},
		METADATA_PARAMS(0, nullptr)};
	static constexpr UECodeGen_Private::FGenericPropertyParams NewProp_Yaw = {
		{{"Yaw", nullptr, ValuePropertyFlags, UECodeGen_Private::EPropertyGenFlags::Double, NativeObjectFlags, 1},
		 (uint16)STRUCT_OFFSET(FRotator, Yaw)},
		METADATA_PARAMS(0, nullptr)};
	static constexpr UECodeGen_Private::FGenericPropertyParams NewProp_Roll = {
		{{"Roll", nullptr, ValuePropertyFlags, UECodeGen_Private::EPropertyGenFlags::Double, NativeObjectFlags, 1},
		 (uint16)STRUCT_OFFSET(FRotator, Roll)},
		METADATA_PARAMS(0, nullptr)};
	static const UECodeGen_Private::FPropertyParamsBase* const PropPointers[];
	static void* NewStructOps() { return new UScriptStruct::TCppStructOps<FRotator>(); }
	static const UECodeGen_Private::FStructParams StructParams;
};
// Listed as Pitch, Yaw, Roll. This sets the property order, while each offset still comes from the
// C++ member.
const UECodeGen_Private::FPropertyParamsBase* const Z_Construct_UScriptStruct_FRotator_Statics::PropPointers[] = {
	&Z_Construct_UScriptStruct_FRotator_Statics::NewProp_Pitch,
	&Z_Construct_UScriptStruct_FRotator_Statics::NewProp_Yaw,
	&Z_Construct_UScriptStruct_FRotator_Statics::NewProp_Roll,
};
// Name Rotator, with a property count of 3 from the array above.
const UECodeGen_Private::FStructParams Z_Construct_UScriptStruct_FRotator_Statics::StructParams = {
	&CoreUObjectPackage,
	nullptr,
	&Z_Construct_UScriptStruct_FRotator_Statics::NewStructOps,
	"Rotator",
	sizeof(FRotator),
	alignof(FRotator),
	Z_Construct_UScriptStruct_FRotator_Statics::PropPointers,
	UE_ARRAY_COUNT(Z_Construct_UScriptStruct_FRotator_Statics::PropPointers),
	NativeObjectFlags,
	(uint32)(STRUCT_Native | STRUCT_IsPlainOldData | STRUCT_NoDestructor | STRUCT_ZeroConstructor | STRUCT_Atomic |
			 STRUCT_Immutable),
	METADATA_PARAMS(0, nullptr)};
// Lazy, and cached in Z_Registration_Info_UScriptStruct_FRotator.OuterSingleton.
UScriptStruct* Z_Construct_UScriptStruct_FRotator()
{
	if (!Z_Registration_Info_UScriptStruct_FRotator.OuterSingleton)
	{
		UECodeGen_Private::ConstructUScriptStruct(Z_Registration_Info_UScriptStruct_FRotator.OuterSingleton,
												  Z_Construct_UScriptStruct_FRotator_Statics::StructParams);
	}
	return Z_Registration_Info_UScriptStruct_FRotator.OuterSingleton;
}
// Gives native callers the FRotator struct through the cached construct function.
UScriptStruct* TBaseStructure<FRotator>::Get()
{
	return Z_Construct_UScriptStruct_FRotator();
}

// FLinearColor

static FStructRegistrationInfo Z_Registration_Info_UScriptStruct_FLinearColor;

// Four properties shaped like the vector ones, but of Float kind rather than Double.
struct Z_Construct_UScriptStruct_FLinearColor_Statics
{
	// EPropertyGenFlags::Float here, so the property built for R is a float one; G, B and A follow
	// the same form.
	static constexpr UECodeGen_Private::FGenericPropertyParams NewProp_R = {
		{{"R", nullptr, ValuePropertyFlags, UECodeGen_Private::EPropertyGenFlags::Float, NativeObjectFlags, 1},
		 (uint16)STRUCT_OFFSET(FLinearColor, R)},
		METADATA_PARAMS(0, nullptr)};
	static constexpr UECodeGen_Private::FGenericPropertyParams NewProp_G = {
		{{"G", nullptr, ValuePropertyFlags, UECodeGen_Private::EPropertyGenFlags::Float, NativeObjectFlags, 1},
		 (uint16)STRUCT_OFFSET(FLinearColor, G)},
		METADATA_PARAMS(0, nullptr)};
	static constexpr UECodeGen_Private::FGenericPropertyParams NewProp_B = {
		{{"B", nullptr, ValuePropertyFlags, UECodeGen_Private::EPropertyGenFlags::Float, NativeObjectFlags, 1},
		 (uint16)STRUCT_OFFSET(FLinearColor, B)},
		METADATA_PARAMS(0, nullptr)};
	static constexpr UECodeGen_Private::FGenericPropertyParams NewProp_A = {
		{{"A", nullptr, ValuePropertyFlags, UECodeGen_Private::EPropertyGenFlags::Float, NativeObjectFlags, 1},
		 (uint16)STRUCT_OFFSET(FLinearColor, A)},
		METADATA_PARAMS(0, nullptr)};
	static const UECodeGen_Private::FPropertyParamsBase* const PropPointers[];
	static void* NewStructOps() { return new UScriptStruct::TCppStructOps<FLinearColor>(); }
	static const UECodeGen_Private::FStructParams StructParams;
};
// Four entries in R, G, B, A order.
const UECodeGen_Private::FPropertyParamsBase* const Z_Construct_UScriptStruct_FLinearColor_Statics::PropPointers[] = {
	&Z_Construct_UScriptStruct_FLinearColor_Statics::NewProp_R,
	&Z_Construct_UScriptStruct_FLinearColor_Statics::NewProp_G,
	&Z_Construct_UScriptStruct_FLinearColor_Statics::NewProp_B,
	&Z_Construct_UScriptStruct_FLinearColor_Statics::NewProp_A,
};
// Same flags as the other structs; the property count is 4.
const UECodeGen_Private::FStructParams Z_Construct_UScriptStruct_FLinearColor_Statics::StructParams = {
	&CoreUObjectPackage,
	nullptr,
	&Z_Construct_UScriptStruct_FLinearColor_Statics::NewStructOps,
	"LinearColor",
	sizeof(FLinearColor),
	alignof(FLinearColor),
	Z_Construct_UScriptStruct_FLinearColor_Statics::PropPointers,
	UE_ARRAY_COUNT(Z_Construct_UScriptStruct_FLinearColor_Statics::PropPointers),
	NativeObjectFlags,
	(uint32)(STRUCT_Native | STRUCT_IsPlainOldData | STRUCT_NoDestructor | STRUCT_ZeroConstructor | STRUCT_Atomic |
			 STRUCT_Immutable),
	METADATA_PARAMS(0, nullptr)};
// Constructed once and cached, like the other structs in this file.
UScriptStruct* Z_Construct_UScriptStruct_FLinearColor()
{
	if (!Z_Registration_Info_UScriptStruct_FLinearColor.OuterSingleton)
	{
		UECodeGen_Private::ConstructUScriptStruct(Z_Registration_Info_UScriptStruct_FLinearColor.OuterSingleton,
												  Z_Construct_UScriptStruct_FLinearColor_Statics::StructParams);
	}
	return Z_Registration_Info_UScriptStruct_FLinearColor.OuterSingleton;
}
// TBaseStructure access for FLinearColor, sharing the cached object.
UScriptStruct* TBaseStructure<FLinearColor>::Get()
{
	return Z_Construct_UScriptStruct_FLinearColor();
}

// FColor

static FStructRegistrationInfo Z_Registration_Info_UScriptStruct_FColor;

// Byte properties use FBytePropertyParams, which takes one more field than the double and float
// form; that field is null for all four channels.
struct Z_Construct_UScriptStruct_FColor_Statics
{
	// STRUCT_OFFSET places B wherever the C++ member lies, whatever its place in the list.
	static constexpr UECodeGen_Private::FBytePropertyParams NewProp_B = {
		{{"B", nullptr, ValuePropertyFlags, UECodeGen_Private::EPropertyGenFlags::Byte, NativeObjectFlags, 1},
		 (uint16)STRUCT_OFFSET(FColor, B)},
		nullptr,
		METADATA_PARAMS(0, nullptr)};
	static constexpr UECodeGen_Private::FBytePropertyParams NewProp_G = {
		{{"G", nullptr, ValuePropertyFlags, UECodeGen_Private::EPropertyGenFlags::Byte, NativeObjectFlags, 1},
		 (uint16)STRUCT_OFFSET(FColor, G)},
		nullptr,
		METADATA_PARAMS(0, nullptr)};
	static constexpr UECodeGen_Private::FBytePropertyParams NewProp_R = {
		{{"R", nullptr, ValuePropertyFlags, UECodeGen_Private::EPropertyGenFlags::Byte, NativeObjectFlags, 1},
		 (uint16)STRUCT_OFFSET(FColor, R)},
		nullptr,
		METADATA_PARAMS(0, nullptr)};
	static constexpr UECodeGen_Private::FBytePropertyParams NewProp_A = {
		{{"A", nullptr, ValuePropertyFlags, UECodeGen_Private::EPropertyGenFlags::Byte, NativeObjectFlags, 1},
		 (uint16)STRUCT_OFFSET(FColor, A)},
		nullptr,
		METADATA_PARAMS(0, nullptr)};
	static const UECodeGen_Private::FPropertyParamsBase* const PropPointers[];
	static void* NewStructOps() { return new UScriptStruct::TCppStructOps<FColor>(); }
	static const UECodeGen_Private::FStructParams StructParams;
};
// Listed as B, G, R, A; the reflected property order follows this list.
const UECodeGen_Private::FPropertyParamsBase* const Z_Construct_UScriptStruct_FColor_Statics::PropPointers[] = {
	&Z_Construct_UScriptStruct_FColor_Statics::NewProp_B,
	&Z_Construct_UScriptStruct_FColor_Statics::NewProp_G,
	&Z_Construct_UScriptStruct_FColor_Statics::NewProp_R,
	&Z_Construct_UScriptStruct_FColor_Statics::NewProp_A,
};
// Registered as Color with four byte properties.
const UECodeGen_Private::FStructParams Z_Construct_UScriptStruct_FColor_Statics::StructParams = {
	&CoreUObjectPackage,
	nullptr,
	&Z_Construct_UScriptStruct_FColor_Statics::NewStructOps,
	"Color",
	sizeof(FColor),
	alignof(FColor),
	Z_Construct_UScriptStruct_FColor_Statics::PropPointers,
	UE_ARRAY_COUNT(Z_Construct_UScriptStruct_FColor_Statics::PropPointers),
	NativeObjectFlags,
	(uint32)(STRUCT_Native | STRUCT_IsPlainOldData | STRUCT_NoDestructor | STRUCT_ZeroConstructor | STRUCT_Atomic |
			 STRUCT_Immutable),
	METADATA_PARAMS(0, nullptr)};
// The first call builds the FColor struct; later calls return the cached pointer.
UScriptStruct* Z_Construct_UScriptStruct_FColor()
{
	if (!Z_Registration_Info_UScriptStruct_FColor.OuterSingleton)
	{
		UECodeGen_Private::ConstructUScriptStruct(Z_Registration_Info_UScriptStruct_FColor.OuterSingleton,
												  Z_Construct_UScriptStruct_FColor_Statics::StructParams);
	}
	return Z_Registration_Info_UScriptStruct_FColor.OuterSingleton;
}
// Returns the cached FColor struct to native callers.
UScriptStruct* TBaseStructure<FColor>::Get()
{
	return Z_Construct_UScriptStruct_FColor();
}

// Records for the five structs, each giving its construct function, reflected name, registration
// info and version info.
struct Z_CompiledInDeferFile_CoreUObject_NativeStructs_Statics
{
	// The version info carries each type's size. RegisterCompiledInInfo copies it into the
	// pointed-to registration info before it queues the record.
	static constexpr FStructRegisterCompiledInInfo StructInfo[] = {
		{Z_Construct_UScriptStruct_FVector, TEXT("Vector"), &Z_Registration_Info_UScriptStruct_FVector,
		 CONSTRUCT_RELOAD_VERSION_INFO(FStructReloadVersionInfo, sizeof(FVector), 0)},
		{Z_Construct_UScriptStruct_FVector2D, TEXT("Vector2D"), &Z_Registration_Info_UScriptStruct_FVector2D,
		 CONSTRUCT_RELOAD_VERSION_INFO(FStructReloadVersionInfo, sizeof(FVector2D), 0)},
		{Z_Construct_UScriptStruct_FRotator, TEXT("Rotator"), &Z_Registration_Info_UScriptStruct_FRotator,
		 CONSTRUCT_RELOAD_VERSION_INFO(FStructReloadVersionInfo, sizeof(FRotator), 0)},
		{Z_Construct_UScriptStruct_FLinearColor, TEXT("LinearColor"), &Z_Registration_Info_UScriptStruct_FLinearColor,
		 CONSTRUCT_RELOAD_VERSION_INFO(FStructReloadVersionInfo, sizeof(FLinearColor), 0)},
		{Z_Construct_UScriptStruct_FColor, TEXT("Color"), &Z_Registration_Info_UScriptStruct_FColor,
		 CONSTRUCT_RELOAD_VERSION_INFO(FStructReloadVersionInfo, sizeof(FColor), 0)},
	};
};

// Constructed during static initialization. The arguments follow the seven-argument
// RegisterCompiledInInfo: no classes, the five struct records and no enums.
// ProcessNewlyLoadedUObjects later builds each queued struct by calling the record's first field,
// and since construction is cached, this yields the same object as TBaseStructure.
static FRegisterCompiledInInfo Z_CompiledInDeferFile_CoreUObject_NativeStructs(
	TEXT("/Script/CoreUObject"), nullptr, 0, Z_CompiledInDeferFile_CoreUObject_NativeStructs_Statics::StructInfo,
	UE_ARRAY_COUNT(Z_CompiledInDeferFile_CoreUObject_NativeStructs_Statics::StructInfo), nullptr, 0);
