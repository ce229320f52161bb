// A screenshot read back from the PNG file the launcher wrote, with what a test looks for in it.
#pragma once

#include "CoreMinimal.h"

#include <string>

struct FScreenshotImage
{
	int32 Width = 0;
	int32 Height = 0;
	// 3 bytes a pixel, rows top to bottom.
	TArray<uint8> Rgb;

	// Reads an 8-bit RGB PNG with unfiltered rows, as the launcher writes them; false with a message.
	bool Load(const std::string& Filename, std::string& OutError);

	FColor At(int32 X, int32 Y) const
	{
		const uint8* const Pixel = Rgb.GetData() + (Y * Width + X) * 3;
		return FColor(Pixel[0], Pixel[1], Pixel[2], 255);
	}
};

// A rectangle of pixels: [Left, Right) x [Top, Bottom).
struct FPixelRect
{
	int32 Left = 0;
	int32 Top = 0;
	int32 Right = 0;
	int32 Bottom = 0;
};

// The pixels of a rectangle that pass a test: how many, and their mean position.
struct FPixelCount
{
	int32 Count = 0;
	FVector2D Centre = FVector2D::ZeroVector;
};

template<typename PredicateType>
FPixelCount CountPixels(const FScreenshotImage& Image, const FPixelRect& Rect, PredicateType Predicate)
{
	FPixelCount Result;
	for (int32 Y = FMath::Max(Rect.Top, 0); Y < FMath::Min(Rect.Bottom, Image.Height); ++Y)
	{
		for (int32 X = FMath::Max(Rect.Left, 0); X < FMath::Min(Rect.Right, Image.Width); ++X)
		{
			if (Predicate(Image.At(X, Y)))
			{
				++Result.Count;
				Result.Centre += FVector2D(X, Y);
			}
		}
	}
	if (Result.Count > 0)
	{
		Result.Centre /= (double)Result.Count;
	}
	return Result;
}
