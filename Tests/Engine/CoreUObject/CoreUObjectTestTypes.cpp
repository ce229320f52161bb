/*
 * Holds the native bodies of the test classes and registers FCoreTestHit with reflection by hand.
 * The constructor gives each UCoreTestObject its own Part subobject. OnHit records every argument
 * into the Last fields and then runs OnHitHook, so tests can check what a reflected call delivered
 * and act from inside it. UCoreTestPart appends to the static DestroyLog from both destroy stages;
 * the fixture empties that log before each test.
 */
#include "CoreUObjectTestTypes.h"

#include "UObject/Class.h"
#include "UObject/Package.h"

UCoreTestObject::UCoreTestObject()
{
	// This must run in the constructor, where default subobjects are made, so each new object gets
	// its own Part.
	Part = CreateDefaultSubobject<UCoreTestPart>(TEXT("Part"));
}

int32 UCoreTestObject::ScaleCount(int32 Count, float Factor)
{
	// The product is truncated toward zero: 7 * 1.5f = 10.5 becomes 10, and -7 * 1.5f becomes -10.
	return (int32)((float)Count * Factor);
}

void UCoreTestObject::OnHit(UObject* Source, UCoreTestBase* Other, UObject* Third, int32 Index, bool bFromSweep,
							const FCoreTestHit& Hit)
{
	++HitCalls;
	LastSource = Source;
	LastOther = Other;
	LastThird = Third;
	LastIndex = Index;
	bLastFromSweep = bFromSweep;
	LastHit = Hit;
	// The hook runs last, so it already sees this call's values stored; an empty hook is skipped.
	if (OnHitHook)
	{
		OnHitHook(Index);
	}
}

// FCoreTestHit, described to reflection the way a module registers a native struct.
UPackage* Z_Construct_UPackage__Script_CoreUObjectTests();

namespace
{
UObject* CoreTestHitOuter()
{
	// Gives the struct the test package as its outer, building the package on demand.
	return Z_Construct_UPackage__Script_CoreUObjectTests();
}

void* NewCoreTestHitOps()
{
	// The ops object lets reflection create and handle FCoreTestHit values through the struct's
	// C++ type.
	return new UScriptStruct::TCppStructOps<FCoreTestHit>();
}

void SetBlockingHitBit(void* Obj)
{
	((FCoreTestHit*)Obj)->bBlockingHit = 1;
}

// All four properties share these object and property flags.
constexpr EObjectFlags NativeFlags = RF_Public | RF_Transient | RF_MarkAsNative;
constexpr EPropertyFlags FieldFlags = CPF_Edit | CPF_BlueprintVisible | CPF_NativeAccessSpecifierPublic;

const UECodeGen_Private::FGenericPropertyParams TimeProperty = {
	{{"Time", nullptr, FieldFlags, UECodeGen_Private::EPropertyGenFlags::Float, NativeFlags, 1},
	 (uint16)STRUCT_OFFSET(FCoreTestHit, Time)},
	METADATA_PARAMS(0, nullptr)};
const UECodeGen_Private::FGenericPropertyParams ItemProperty = {
	{{"Item", nullptr, FieldFlags, UECodeGen_Private::EPropertyGenFlags::Int, NativeFlags, 1},
	 (uint16)STRUCT_OFFSET(FCoreTestHit, Item)},
	METADATA_PARAMS(0, nullptr)};
const UECodeGen_Private::FBoolPropertyParams BlockingHitProperty = {
	{"bBlockingHit", nullptr, FieldFlags,
	 UECodeGen_Private::EPropertyGenFlags::Bool | UECodeGen_Private::EPropertyGenFlags::NativeBool, NativeFlags, 1},
	sizeof(bool),
	sizeof(FCoreTestHit),
	&SetBlockingHitBit,
	METADATA_PARAMS(0, nullptr)};
const UECodeGen_Private::FStructPropertyParams LocationProperty = {
	{{"Location", nullptr, FieldFlags, UECodeGen_Private::EPropertyGenFlags::Struct, NativeFlags, 1},
	 (uint16)STRUCT_OFFSET(FCoreTestHit, Location)},
	Z_Construct_UScriptStruct_FVector2D,
	METADATA_PARAMS(0, nullptr)};
// Properties are created in the order of this array.
const UECodeGen_Private::FPropertyParamsBase* const CoreTestHitProperties[] = {&TimeProperty, &ItemProperty,
																			   &BlockingHitProperty, &LocationProperty};

const UECodeGen_Private::FStructParams CoreTestHitParams = {&CoreTestHitOuter,
															nullptr,
															&NewCoreTestHitOps,
															"CoreTestHit",
															sizeof(FCoreTestHit),
															alignof(FCoreTestHit),
															CoreTestHitProperties,
															UE_ARRAY_COUNT(CoreTestHitProperties),
															NativeFlags,
															STRUCT_Native,
															METADATA_PARAMS(0, nullptr)};
} // namespace

UScriptStruct* Z_Construct_UScriptStruct_FCoreTestHit()
{
	static UScriptStruct* Struct = nullptr;
	// The struct is built on the first call and cached in the function-local static after that.
	if (!Struct)
	{
		UECodeGen_Private::ConstructUScriptStruct(Struct, CoreTestHitParams);
	}
	return Struct;
}

TArray<FString> UCoreTestPart::DestroyLog;

void UCoreTestPart::BeginDestroy()
{
	// The entry is logged before Super runs, so each destroy stage adds its line in the order the
	// garbage collector reaches it.
	DestroyLog.Add(TEXT("BeginDestroy ") + GetName());
	Super::BeginDestroy();
}

void UCoreTestPart::FinishDestroy()
{
	DestroyLog.Add(TEXT("FinishDestroy ") + GetName());
	Super::FinishDestroy();
}
