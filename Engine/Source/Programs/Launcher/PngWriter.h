// Writes pictures as PNG files: 8-bit RGB, no interlacing, the image data deflated by zlib.
#pragma once

#include "CoreMinimal.h"

// The PNG file's bytes for Width x Height pixels of 3 bytes each (red, green, blue), rows top to bottom.
TArray<uint8> EncodePng(int32 Width, int32 Height, const TArray<uint8>& Rgb);

// Writes the picture to a file; false with a message naming the file.
bool WritePng(const FString& Filename, int32 Width, int32 Height, const TArray<uint8>& Rgb, FString& OutError);
