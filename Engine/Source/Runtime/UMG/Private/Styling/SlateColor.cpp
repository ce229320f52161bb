/*
 * Builds FSlateColor's reflection on demand and returns it from StaticStruct. It describes two
 * fields: the specified colour as a nested FLinearColor struct and the use rule as a byte, each at
 * its byte offset, so a colour property can be read and copied member by member.
 */
#include "Styling/SlateColor.h"

#include "UObject/GeneratedCppIncludes.h"

// The struct's reflection, written by hand as the header tool would for a USTRUCT, so that a colour property
// of a widget is copied with the widget and can be read through reflection.
UPackage* Z_Construct_UPackage__Script_UMG();

struct FSlateColorStatics
{
	static void* NewStructOps() { return new UScriptStruct::TCppStructOps<FSlateColor>(); }

	static const UECodeGen_Private::FStructPropertyParams SpecifiedColor;
	static const UECodeGen_Private::FBytePropertyParams ColorUseRule;
	static const UECodeGen_Private::FPropertyParamsBase* const PropPointers[];
	static const UECodeGen_Private::FStructParams StructParams;
};

namespace
{
using namespace UECodeGen_Private;

// Unlike the font fields, these are marked protected for reflection.
constexpr EPropertyFlags ColorPropertyFlags = CPF_Edit | CPF_BlueprintVisible | CPF_NativeAccessSpecifierProtected;
constexpr EObjectFlags ColorPropertyObjectFlags = RF_Public | RF_Transient | RF_MarkAsNative;
} // namespace

// A struct property whose type comes from FLinearColor's own reflection builder, given here as a
// function.
const FStructPropertyParams FSlateColorStatics::SpecifiedColor = {
	{{"SpecifiedColor", nullptr, ColorPropertyFlags, EPropertyGenFlags::Struct, ColorPropertyObjectFlags, 1},
	 (uint16)STRUCT_OFFSET(FSlateColor, SpecifiedColor)},
	Z_Construct_UScriptStruct_FLinearColor,
	nullptr,
	0,
};

// Described as a plain byte with no enum function, so reflection sees only the stored number.
const FBytePropertyParams FSlateColorStatics::ColorUseRule = {
	{{"ColorUseRule", nullptr, ColorPropertyFlags, EPropertyGenFlags::Byte, ColorPropertyObjectFlags, 1},
	 (uint16)STRUCT_OFFSET(FSlateColor, ColorUseRule)},
	nullptr,
	nullptr,
	0,
};

const FPropertyParamsBase* const FSlateColorStatics::PropPointers[] = {
	&FSlateColorStatics::SpecifiedColor,
	&FSlateColorStatics::ColorUseRule,
};

const FStructParams FSlateColorStatics::StructParams = {
	(UObject * (*)()) Z_Construct_UPackage__Script_UMG,
	nullptr,
	&FSlateColorStatics::NewStructOps,
	"SlateColor",
	sizeof(FSlateColor),
	alignof(FSlateColor),
	FSlateColorStatics::PropPointers,
	(int32)UE_ARRAY_COUNT(FSlateColorStatics::PropPointers),
	RF_Public | RF_Transient | RF_MarkAsNative,
	(uint32)STRUCT_Native,
	nullptr,
	0,
};

// Built on the first call; later calls return the same struct.
UScriptStruct* Z_Construct_UScriptStruct_FSlateColor()
{
	static UScriptStruct* Struct = nullptr;
	if (!Struct)
	{
		UECodeGen_Private::ConstructUScriptStruct(Struct, FSlateColorStatics::StructParams);
	}
	return Struct;
}

// Forwards to the one builder, so StaticStruct and the builder agree.
UScriptStruct* FSlateColor::StaticStruct()
{
	return Z_Construct_UScriptStruct_FSlateColor();
}
