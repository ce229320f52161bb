/*
 * Gives FHitResult its reset, accessor and reversal helpers, and builds its reflection by hand.
 * One parameter record per reflected member is made from that member's offset in the struct. The
 * records are gathered into PropPointers and described together by StructParams.
 * Z_Construct_UScriptStruct_FHitResult builds the UScriptStruct from them on its first call and
 * returns the same one afterwards.
 */
#include "Engine/HitResult.h"

#include "Components/PrimitiveComponent.h"
#include "GameFramework/Actor.h"
#include "UObject/GeneratedCppIncludes.h"

// The trace endpoints are saved before the whole hit is replaced by a fresh one carrying InTime,
// then restored if asked.
void FHitResult::Reset(const float InTime, const bool bPreserveTraceData)
{
	const FVector SavedTraceStart = TraceStart;
	const FVector SavedTraceEnd = TraceEnd;
	*this = FHitResult(InTime);
	if (bPreserveTraceData)
	{
		TraceStart = SavedTraceStart;
		TraceEnd = SavedTraceEnd;
	}
}

AActor* FHitResult::GetActor() const
{
	return Actor.Get();
}

UPrimitiveComponent* FHitResult::GetComponent() const
{
	return Component.Get();
}

// Copies the hit with both normals negated, so a Normal of (0,0,1) becomes (0,0,-1); points, time
// and the other fields are unchanged.
FHitResult FHitResult::GetReversedHit(const FHitResult& Hit)
{
	FHitResult Result(Hit);
	Result.Normal = -Result.Normal;
	Result.ImpactNormal = -Result.ImpactNormal;
	return Result;
}

// The struct's reflection, written by hand as the header tool would for a USTRUCT: the value members a hit
// carries, so that a hit passed to a reflected function (an overlap handler) is copied and built through it.
UPackage* Z_Construct_UPackage__Script_Engine();

namespace
{
using namespace UECodeGen_Private;

// Every member is exposed as public and read-only to Blueprint.
constexpr EPropertyFlags HitPropertyFlags =
	CPF_BlueprintVisible | CPF_BlueprintReadOnly | CPF_NativeAccessSpecifierPublic;
constexpr EObjectFlags HitPropertyObjectFlags = RF_Public | RF_Transient | RF_MarkAsNative;

// The offset is narrowed to uint16, which holds only while each member starts below byte 65536 of
// the struct.
FGenericPropertyParams MakeGeneric(const char* Name, EPropertyGenFlags Kind, SIZE_T Offset)
{
	FGenericPropertyParams Params{};
	Params.NameUTF8 = Name;
	Params.PropertyFlags = HitPropertyFlags;
	Params.Flags = Kind;
	Params.ObjectFlags = HitPropertyObjectFlags;
	Params.ArrayDim = 1;
	Params.Offset = (uint16)Offset;
	return Params;
}

// Vector members point at FVector's own struct construction function.
FStructPropertyParams MakeVector(const char* Name, SIZE_T Offset)
{
	FStructPropertyParams Params{};
	Params.NameUTF8 = Name;
	Params.PropertyFlags = HitPropertyFlags;
	Params.Flags = EPropertyGenFlags::Struct;
	Params.ObjectFlags = HitPropertyObjectFlags;
	Params.ArrayDim = 1;
	Params.Offset = (uint16)Offset;
	Params.ScriptStructFunc = Z_Construct_UScriptStruct_FVector;
	return Params;
}

// No offset is given for a bool. Its place is found through SetBit, which sets just that member in
// a struct-sized buffer, and this is why SizeOfOuter is filled in.
FBoolPropertyParams MakeBool(const char* Name, void (*SetBit)(void*))
{
	FBoolPropertyParams Params{};
	Params.NameUTF8 = Name;
	Params.PropertyFlags = HitPropertyFlags;
	Params.Flags = EPropertyGenFlags::Bool | EPropertyGenFlags::NativeBool;
	Params.ObjectFlags = HitPropertyObjectFlags;
	Params.ArrayDim = 1;
	Params.ElementSize = sizeof(bool);
	Params.SizeOfOuter = sizeof(FHitResult);
	Params.SetBitFunc = SetBit;
	return Params;
}

struct FHitResultStatics
{
	static void SetBlockingHit(void* Obj) { ((FHitResult*)Obj)->bBlockingHit = true; }
	static void SetStartPenetrating(void* Obj) { ((FHitResult*)Obj)->bStartPenetrating = true; }
	// Gives the reflection C++ operations for constructing, copying and destroying FHitResult.
	static void* NewStructOps() { return new UScriptStruct::TCppStructOps<FHitResult>(); }

	static const FGenericPropertyParams FaceIndex;
	static const FGenericPropertyParams Time;
	static const FGenericPropertyParams Distance;
	static const FStructPropertyParams Location;
	static const FStructPropertyParams ImpactPoint;
	static const FStructPropertyParams Normal;
	static const FStructPropertyParams ImpactNormal;
	static const FStructPropertyParams TraceStart;
	static const FStructPropertyParams TraceEnd;
	static const FGenericPropertyParams PenetrationDepth;
	static const FGenericPropertyParams Item;
	static const FGenericPropertyParams BoneName;
	static const FBoolPropertyParams BlockingHit;
	static const FBoolPropertyParams StartPenetrating;
	static const FPropertyParamsBase* const PropPointers[];
	static const FStructParams StructParams;
};

const FGenericPropertyParams FHitResultStatics::FaceIndex =
	MakeGeneric("FaceIndex", EPropertyGenFlags::Int, STRUCT_OFFSET(FHitResult, FaceIndex));
const FGenericPropertyParams FHitResultStatics::Time =
	MakeGeneric("Time", EPropertyGenFlags::Float, STRUCT_OFFSET(FHitResult, Time));
const FGenericPropertyParams FHitResultStatics::Distance =
	MakeGeneric("Distance", EPropertyGenFlags::Float, STRUCT_OFFSET(FHitResult, Distance));
const FStructPropertyParams FHitResultStatics::Location = MakeVector("Location", STRUCT_OFFSET(FHitResult, Location));
const FStructPropertyParams FHitResultStatics::ImpactPoint =
	MakeVector("ImpactPoint", STRUCT_OFFSET(FHitResult, ImpactPoint));
const FStructPropertyParams FHitResultStatics::Normal = MakeVector("Normal", STRUCT_OFFSET(FHitResult, Normal));
const FStructPropertyParams FHitResultStatics::ImpactNormal =
	MakeVector("ImpactNormal", STRUCT_OFFSET(FHitResult, ImpactNormal));
const FStructPropertyParams FHitResultStatics::TraceStart =
	MakeVector("TraceStart", STRUCT_OFFSET(FHitResult, TraceStart));
const FStructPropertyParams FHitResultStatics::TraceEnd = MakeVector("TraceEnd", STRUCT_OFFSET(FHitResult, TraceEnd));
const FGenericPropertyParams FHitResultStatics::PenetrationDepth =
	MakeGeneric("PenetrationDepth", EPropertyGenFlags::Float, STRUCT_OFFSET(FHitResult, PenetrationDepth));
const FGenericPropertyParams FHitResultStatics::Item =
	MakeGeneric("Item", EPropertyGenFlags::Int, STRUCT_OFFSET(FHitResult, Item));
const FGenericPropertyParams FHitResultStatics::BoneName =
	MakeGeneric("BoneName", EPropertyGenFlags::Name, STRUCT_OFFSET(FHitResult, BoneName));
const FBoolPropertyParams FHitResultStatics::BlockingHit = MakeBool("bBlockingHit", &SetBlockingHit);
const FBoolPropertyParams FHitResultStatics::StartPenetrating = MakeBool("bStartPenetrating", &SetStartPenetrating);

// The count passed to StructParams comes from this array, so a new parameter record takes effect
// only once it is listed here.
const FPropertyParamsBase* const FHitResultStatics::PropPointers[] = {
	&FaceIndex,	 &Time,		&Distance,		   &Location, &ImpactPoint, &Normal,	  &ImpactNormal,
	&TraceStart, &TraceEnd, &PenetrationDepth, &Item,	  &BoneName,	&BlockingHit, &StartPenetrating,
};

// In order: the Engine script package as outer, no super struct, the struct ops, the name
// "HitResult", its size and alignment, the properties and their count, object flags, native struct
// flags, and no metadata.
const FStructParams FHitResultStatics::StructParams = {
	(UObject * (*)()) Z_Construct_UPackage__Script_Engine,
	nullptr,
	&FHitResultStatics::NewStructOps,
	"HitResult",
	sizeof(FHitResult),
	alignof(FHitResult),
	FHitResultStatics::PropPointers,
	(int32)UE_ARRAY_COUNT(FHitResultStatics::PropPointers),
	RF_Public | RF_Transient | RF_MarkAsNative,
	(uint32)STRUCT_Native,
	nullptr,
	0,
};
} // namespace

UScriptStruct* Z_Construct_UScriptStruct_FHitResult()
{
	// The function-local static caches the struct: the first call builds it, and later calls
	// return the same pointer.
	static UScriptStruct* Struct = nullptr;
	if (!Struct)
	{
		UECodeGen_Private::ConstructUScriptStruct(Struct, FHitResultStatics::StructParams);
	}
	return Struct;
}

// Forwards to the construction function, so StaticStruct also builds the struct on first use.
UScriptStruct* FHitResult::StaticStruct()
{
	return Z_Construct_UScriptStruct_FHitResult();
}
