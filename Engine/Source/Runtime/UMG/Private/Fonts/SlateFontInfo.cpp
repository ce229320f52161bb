/*
 * Builds FSlateFontInfo's reflection on first request and returns it from StaticStruct. Two fields
 * are described, TypefaceFontName as a name and Size as a float, each by its byte offset in the
 * struct; reflection sees no other member.
 */
#include "Fonts/SlateFontInfo.h"

#include "UObject/GeneratedCppIncludes.h"

// The struct's reflection, written by hand as the header tool would for a USTRUCT, so that a text block's font
// is copied with the text block and can be read through reflection.
UPackage* Z_Construct_UPackage__Script_UMG();

namespace
{
using namespace UECodeGen_Private;

// Every described field is editable, visible to Blueprints and marked public.
constexpr EPropertyFlags FontPropertyFlags = CPF_Edit | CPF_BlueprintVisible | CPF_NativeAccessSpecifierPublic;
constexpr EObjectFlags FontPropertyObjectFlags = RF_Public | RF_Transient | RF_MarkAsNative;

struct FSlateFontInfoStatics
{
	// Lets reflection construct, copy and destroy the struct through its C++ operations.
	static void* NewStructOps() { return new UScriptStruct::TCppStructOps<FSlateFontInfo>(); }

	static const FGenericPropertyParams TypefaceFontName;
	static const FGenericPropertyParams Size;
	static const FPropertyParamsBase* const PropPointers[];
	static const FStructParams StructParams;
};

// The offset is narrowed to 16 bits, which holds while the field lies in the struct's first 65535
// bytes.
const FGenericPropertyParams FSlateFontInfoStatics::TypefaceFontName = {
	{{"TypefaceFontName", nullptr, FontPropertyFlags, EPropertyGenFlags::Name, FontPropertyObjectFlags, 1},
	 (uint16)STRUCT_OFFSET(FSlateFontInfo, TypefaceFontName)},
	nullptr,
	0,
};

const FGenericPropertyParams FSlateFontInfoStatics::Size = {
	{{"Size", nullptr, FontPropertyFlags, EPropertyGenFlags::Float, FontPropertyObjectFlags, 1},
	 (uint16)STRUCT_OFFSET(FSlateFontInfo, Size)},
	nullptr,
	0,
};

// The field count in StructParams is taken from this array, so a field added here is counted with
// it.
const FPropertyParamsBase* const FSlateFontInfoStatics::PropPointers[] = {
	&FSlateFontInfoStatics::TypefaceFontName,
	&FSlateFontInfoStatics::Size,
};

// Size and alignment come from the C++ type itself, so reflection lays the struct out as the
// compiler does.
const FStructParams FSlateFontInfoStatics::StructParams = {
	(UObject * (*)()) Z_Construct_UPackage__Script_UMG,
	nullptr,
	&FSlateFontInfoStatics::NewStructOps,
	"SlateFontInfo",
	sizeof(FSlateFontInfo),
	alignof(FSlateFontInfo),
	FSlateFontInfoStatics::PropPointers,
	(int32)UE_ARRAY_COUNT(FSlateFontInfoStatics::PropPointers),
	RF_Public | RF_Transient | RF_MarkAsNative,
	(uint32)STRUCT_Native,
	nullptr,
	0,
};
} // namespace

UScriptStruct* Z_Construct_UScriptStruct_FSlateFontInfo()
{
	// Built on the first call; every later call returns the same struct.
	static UScriptStruct* Struct = nullptr;
	if (!Struct)
	{
		UECodeGen_Private::ConstructUScriptStruct(Struct, FSlateFontInfoStatics::StructParams);
	}
	return Struct;
}

// Every request for the struct's reflection goes through the one builder.
UScriptStruct* FSlateFontInfo::StaticStruct()
{
	return Z_Construct_UScriptStruct_FSlateFontInfo();
}
