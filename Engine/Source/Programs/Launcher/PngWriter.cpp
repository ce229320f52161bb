/*
 * Builds a PNG in memory and writes it to a file: EncodePng puts a filter byte before each RGB
 * row, deflates the rows with zlib at its fastest level, and wraps the result in IHDR, IDAT and
 * IEND chunks after the signature. WritePng checks the buffer's size itself before encoding, since
 * EncodePng only asserts it.
 */
#include "PngWriter.h"

#include <zlib.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace
{
const uint8 PngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// IHDR: 8 bits a channel, colour type 2 (RGB), deflate, adaptive filtering, no interlace.
constexpr uint8 BitDepth = 8;
constexpr uint8 ColorTypeRgb = 2;
// Each row starts with its filter type; 0 leaves it as it is.
constexpr uint8 FilterNone = 0;

// PNG stores its integers most significant byte first; for example 960 becomes 00 00 03 C0.
void AppendBigEndian(TArray<uint8>& Out, const uint32 Value)
{
	Out.Add((uint8)(Value >> 24));
	Out.Add((uint8)(Value >> 16));
	Out.Add((uint8)(Value >> 8));
	Out.Add((uint8)Value);
}

// A chunk: its length, its type and data, and the CRC of the type and data.
void AppendChunk(TArray<uint8>& Out, const char (&Type)[5], const uint8* Data, const uint32 Size)
{
	AppendBigEndian(Out, Size);
	const int32 TypeStart = Out.Num();
	Out.Append(reinterpret_cast<const uint8*>(Type), 4);
	if (Size > 0)
	{
		Out.Append(Data, (int32)Size);
	}
	// The CRC covers the type and data but not the length, so it starts at TypeStart.
	const uLong Crc = crc32(0L, Out.GetData() + TypeStart, (uInt)(4 + Size));
	AppendBigEndian(Out, (uint32)Crc);
}
} // namespace

TArray<uint8> EncodePng(const int32 Width, const int32 Height, const TArray<uint8>& Rgb)
{
	check(Width > 0 && Height > 0 && Rgb.Num() == Width * Height * 3);
	const int32 RowSize = Width * 3;
	TArray<uint8> Filtered;
	// Each row takes one filter byte more than its pixels: a picture 960 wide gives 2881 bytes a
	// row.
	Filtered.SetNumUninitialized((RowSize + 1) * Height);
	for (int32 Row = 0; Row < Height; ++Row)
	{
		uint8* const Target = Filtered.GetData() + Row * (RowSize + 1);
		Target[0] = FilterNone;
		std::memcpy(Target + 1, Rgb.GetData() + Row * RowSize, RowSize);
	}
	// compressBound gives the most deflate can need; compress2 then sets CompressedSize to the
	// bytes it used, which is what IDAT takes.
	uLongf CompressedSize = compressBound((uLong)Filtered.Num());
	TArray<uint8> Compressed;
	Compressed.SetNumUninitialized((int32)CompressedSize);
	const int Result =
		compress2(Compressed.GetData(), &CompressedSize, Filtered.GetData(), (uLong)Filtered.Num(), Z_BEST_SPEED);
	check(Result == Z_OK);

	TArray<uint8> Png;
	Png.Append(PngSignature, 8);
	TArray<uint8> Header;
	AppendBigEndian(Header, (uint32)Width);
	AppendBigEndian(Header, (uint32)Height);
	// Compression method, filter method and interlace method follow, all 0.
	Header.Append({BitDepth, ColorTypeRgb, 0, 0, 0});
	AppendChunk(Png, "IHDR", Header.GetData(), (uint32)Header.Num());
	AppendChunk(Png, "IDAT", Compressed.GetData(), (uint32)CompressedSize);
	AppendChunk(Png, "IEND", nullptr, 0);
	return Png;
}

bool WritePng(const FString& Filename, const int32 Width, const int32 Height, const TArray<uint8>& Rgb,
			  FString& OutError)
{
	if (Width <= 0 || Height <= 0 || Rgb.Num() != Width * Height * 3)
	{
		OutError = FString::Printf(TEXT("%s: a %dx%d picture needs %d bytes of pixels, got %d"), *Filename, Width,
								   Height, FMath::Max(Width, 0) * FMath::Max(Height, 0) * 3, Rgb.Num());
		return false;
	}
	const TArray<uint8> Png = EncodePng(Width, Height, Rgb);
	FILE* const File = std::fopen(TCHAR_TO_UTF8(*Filename), "wb");
	if (!File)
	{
		OutError = FString::Printf(TEXT("%s: cannot be written: %s"), *Filename, UTF8_TO_TCHAR(std::strerror(errno)));
		return false;
	}
	const bool bWritten = std::fwrite(Png.GetData(), 1, Png.Num(), File) == (size_t)Png.Num();
	// The file is closed even when writing failed; a failed close can mean buffered bytes never
	// reached it.
	const bool bClosed = std::fclose(File) == 0;
	if (!bWritten || !bClosed)
	{
		OutError = FString::Printf(TEXT("%s: cannot be written completely"), *Filename);
		return false;
	}
	return true;
}
