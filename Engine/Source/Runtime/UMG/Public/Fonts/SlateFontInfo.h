// FSlateFontInfo: the font a text is drawn with: a typeface of the default font family and a size.
#pragma once

#include "CoreMinimal.h"

class UScriptStruct;

struct UMG_API FSlateFontInfo
{
	FSlateFontInfo() = default;
	FSlateFontInfo(const FName InTypefaceFontName, const float InSize)
		: TypefaceFontName(InTypefaceFontName), Size(InSize)
	{
	}

	// "Regular", "Bold"...; None takes the family's default face.
	FName TypefaceFontName;
	// Height in slate units (points at 96 DPI).
	float Size = 24.0f;

	bool operator==(const FSlateFontInfo& Other) const
	{
		return TypefaceFontName == Other.TypefaceFontName && Size == Other.Size;
	}
	bool operator!=(const FSlateFontInfo& Other) const { return !(*this == Other); }

	static UScriptStruct* StaticStruct();
};

UMG_API UScriptStruct* Z_Construct_UScriptStruct_FSlateFontInfo();
