// PNG files as the screenshots are written: read back chunk by chunk, checked and inflated.

#include <gtest/gtest.h>

#include "PngWriter.h"

#include <zlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace
{
// One chunk as read back: its four-letter type, its payload without the length or CRC fields, and
// whether the stored CRC agrees with one computed over type and payload.
struct FPngChunk
{
	std::string Type;
	std::vector<uint8> Data;
	bool bCrcMatches = false;
};

// Reads four bytes as a big-endian unsigned number, the byte order PNG uses for chunk lengths,
// CRCs and the header's width and height; for example 00 00 01 02 gives 258. The caller must have
// four readable bytes there.
uint32 ReadBigEndian(const uint8* Bytes)
{
	return (uint32(Bytes[0]) << 24) | (uint32(Bytes[1]) << 16) | (uint32(Bytes[2]) << 8) | uint32(Bytes[3]);
}

// The chunks after the signature; empty when the signature is wrong or a chunk runs past the end.
std::vector<FPngChunk> ReadChunks(const TArray<uint8>& Png)
{
	// The eight-byte PNG signature that must open the file before any chunk is read.
	static const uint8 Signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
	std::vector<FPngChunk> Chunks;
	if (Png.Num() < 8 || std::memcmp(Png.GetData(), Signature, 8) != 0)
	{
		return Chunks;
	}
	int32 Offset = 8;
	// Each chunk is a 4-byte length, a 4-byte type, Length bytes of data and a 4-byte CRC, so 12
	// bytes plus its data; a tail shorter than 12 bytes ends the loop and is then caught by the
	// final offset check.
	while (Offset + 12 <= Png.Num())
	{
		const uint32 Length = ReadBigEndian(Png.GetData() + Offset);
		// Widened to 64 bits so a huge length read from the bytes cannot wrap the sum and slip
		// past the bound; one chunk running past the end empties the whole result.
		if (Offset + 12 + (int64)Length > Png.Num())
		{
			return {};
		}
		const uint8* const TypeAndData = Png.GetData() + Offset + 4;
		FPngChunk Chunk;
		Chunk.Type.assign(reinterpret_cast<const char*>(TypeAndData), 4);
		Chunk.Data.assign(TypeAndData + 4, TypeAndData + 4 + Length);
		// The CRC covers the type and the data but not the length field; a mismatch is only
		// recorded, not fatal, so the test can report which chunk it was.
		Chunk.bCrcMatches = crc32(0L, TypeAndData, 4 + Length) == ReadBigEndian(TypeAndData + 4 + Length);
		Chunks.push_back(Chunk);
		// For example the 13-byte IHDR moves the offset from 8 to 8 + 12 + 13 = 33.
		Offset += 12 + (int32)Length;
	}
	// Bytes left over after the last whole chunk make the file count as malformed too.
	return Offset == Png.Num() ? Chunks : std::vector<FPngChunk>();
}

// A picture whose every pixel differs: red by column, green by row, blue by both.
TArray<uint8> MakeGradient(const int32 Width, const int32 Height)
{
	// Rows from top to bottom, three bytes a pixel, no padding: Width * Height * 3 bytes in all.
	TArray<uint8> Rgb;
	for (int32 Y = 0; Y < Height; ++Y)
	{
		for (int32 X = 0; X < Width; ++X)
		{
			// The uint8 casts wrap at 256; for example pixel (3, 2) is (21, 26, 7), and blue is 1
			// rather than 0 along the first row and column.
			Rgb.Append({(uint8)(X * 7), (uint8)(Y * 13), (uint8)(X * Y + 1)});
		}
	}
	return Rgb;
}
} // namespace

TEST(PngWriter, WritesAnRgbPictureThatReadsBackPixelForPixel)
{
	const int32 Width = 37;
	const int32 Height = 11;
	const TArray<uint8> Rgb = MakeGradient(Width, Height);
	const std::vector<FPngChunk> Chunks = ReadChunks(EncodePng(Width, Height, Rgb));

	// Exactly three chunks: the whole picture in a single IDAT and no extra chunks between them.
	ASSERT_EQ(Chunks.size(), 3u);
	EXPECT_EQ(Chunks[0].Type, "IHDR");
	EXPECT_EQ(Chunks[1].Type, "IDAT");
	EXPECT_EQ(Chunks[2].Type, "IEND");
	for (const FPngChunk& Chunk : Chunks)
	{
		EXPECT_TRUE(Chunk.bCrcMatches) << Chunk.Type;
	}
	const std::vector<uint8>& Header = Chunks[0].Data;
	ASSERT_EQ(Header.size(), 13u);
	// IHDR data starts with the width and then the height, four big-endian bytes each.
	EXPECT_EQ(ReadBigEndian(Header.data()), (uint32)Width);
	EXPECT_EQ(ReadBigEndian(Header.data() + 4), (uint32)Height);
	// 8 bits, RGB, deflate, standard filters, no interlace.
	EXPECT_EQ(std::vector<uint8>(Header.begin() + 8, Header.end()), std::vector<uint8>({8, 2, 0, 0, 0}));
	EXPECT_TRUE(Chunks[2].Data.empty());

	// Each row: its filter type (0, none), then its pixels.
	std::vector<uint8> Raw((Width * 3 + 1) * Height);
	// uncompress takes the buffer's capacity in and hands back the count it wrote, so equal sizes
	// afterwards mean the stream held exactly (37 * 3 + 1) * 11 = 1232 bytes.
	uLongf RawSize = (uLongf)Raw.size();
	// The IDAT payload is one zlib stream; Z_OK also requires that it fits the buffer.
	ASSERT_EQ(uncompress(Raw.data(), &RawSize, Chunks[1].Data.data(), (uLong)Chunks[1].Data.size()), Z_OK);
	ASSERT_EQ(RawSize, Raw.size());
	for (int32 Row = 0; Row < Height; ++Row)
	{
		// Each stored row is one filter byte followed by 37 * 3 = 111 pixel bytes.
		const uint8* const Line = Raw.data() + Row * (Width * 3 + 1);
		EXPECT_EQ(Line[0], 0);
		// With filter type 0 the pixel bytes are stored unchanged, so they must equal the input
		// row byte for byte.
		EXPECT_EQ(std::memcmp(Line + 1, Rgb.GetData() + Row * Width * 3, Width * 3), 0) << "row " << Row;
	}
}

TEST(PngWriter, WritesTheFileItIsGiven)
{
	// A fixed name in the system temp folder; the file is removed before the comparison so a
	// failed expectation does not leave it behind.
	const std::filesystem::path Path = std::filesystem::temp_directory_path() / "KorvanePngWriterTest.png";
	const TArray<uint8> Rgb = MakeGradient(4, 3);
	FString Error;
	ASSERT_TRUE(WritePng(UTF8_TO_TCHAR(Path.c_str()), 4, 3, Rgb, Error)) << *Error;
	std::ifstream Stream(Path, std::ios::binary);
	const std::vector<uint8> Written((std::istreambuf_iterator<char>(Stream)), std::istreambuf_iterator<char>());
	std::filesystem::remove(Path);
	// The written file must be byte for byte what EncodePng returns for the same input.
	const TArray<uint8> Expected = EncodePng(4, 3, Rgb);
	EXPECT_EQ(Written, std::vector<uint8>(Expected.GetData(), Expected.GetData() + Expected.Num()));
}

TEST(PngWriter, RefusesWhatItCannotWriteNamingTheFile)
{
	FString Error;
	// The folder does not exist, so the file cannot be opened; the error must start with the path
	// it was given.
	EXPECT_FALSE(WritePng(TEXT("/nonexistent/folder/shot.png"), 4, 3, MakeGradient(4, 3), Error));
	EXPECT_TRUE(Error.StartsWith(TEXT("/nonexistent/folder/shot.png: cannot be written"))) << *Error;

	// A 4x3 picture needs 4 * 3 * 3 = 36 bytes, but a 4x2 gradient holds only 24, so the call is
	// refused.
	EXPECT_FALSE(WritePng(TEXT("short.png"), 4, 3, MakeGradient(4, 2), Error));
	EXPECT_TRUE(Error.StartsWith(TEXT("short.png: a 4x3 picture needs 36 bytes of pixels, got 24"))) << *Error;
	// A refused size must leave no file behind in the working folder.
	EXPECT_FALSE(std::filesystem::exists("short.png"));
}
