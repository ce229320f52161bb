/*
 * Reads a PNG by walking its chunks after the 8-byte signature: IHDR gives the size and format,
 * the data of every IDAT is joined in order, and other chunks are skipped. The joined data is
 * inflated with zlib's uncompress into rows of one filter byte followed by Width*3 RGB bytes, and
 * each row's pixels are copied into Rgb. Anything but 8-bit RGB without interlacing and with
 * filter 0 on every row returns false with a message.
 */
#include "ScreenshotImage.h"

#include <zlib.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace
{
uint32 ReadBigEndian(const uint8* Bytes)
{
	// PNG stores its lengths and sizes most significant byte first.
	return (uint32(Bytes[0]) << 24) | (uint32(Bytes[1]) << 16) | (uint32(Bytes[2]) << 8) | uint32(Bytes[3]);
}
} // namespace

bool FScreenshotImage::Load(const std::string& Filename, std::string& OutError)
{
	std::ifstream Stream(Filename, std::ios::binary);
	const std::vector<uint8> File((std::istreambuf_iterator<char>(Stream)), std::istreambuf_iterator<char>());
	static const uint8 Signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
	if (File.size() < 8 || std::memcmp(File.data(), Signature, 8) != 0)
	{
		OutError = Filename + ": no PNG file";
		return false;
	}
	std::vector<uint8> Compressed;
	size_t Offset = 8;
	// A chunk is 4 bytes of length, 4 of type, its data and 4 of CRC: 12 bytes beyond the data.
	while (Offset + 12 <= File.size())
	{
		const uint32 Length = ReadBigEndian(File.data() + Offset);
		const std::string Type(reinterpret_cast<const char*>(File.data() + Offset + 4), 4);
		const uint8* const Data = File.data() + Offset + 8;
		// Checked before the data is used, so a cut-off file is refused instead of read past its
		// end.
		if (Offset + 12 + Length > File.size())
		{
			OutError = Filename + ": chunk " + Type + " runs past the end";
			return false;
		}
		if (Type == "IHDR")
		{
			Width = (int32)ReadBigEndian(Data);
			Height = (int32)ReadBigEndian(Data + 4);
			// Bytes 8, 9 and 12 of IHDR are the bit depth, the colour type (2 is RGB) and the
			// interlace method.
			if (Data[8] != 8 || Data[9] != 2 || Data[12] != 0)
			{
				OutError = Filename + ": not an 8-bit RGB picture without interlacing";
				return false;
			}
		}
		else if (Type == "IDAT")
		{
			Compressed.insert(Compressed.end(), Data, Data + Length);
		}
		Offset += 12 + Length;
	}
	// A 4-pixel-wide picture has rows of 4*3+1 = 13 bytes.
	const size_t RowSize = (size_t)Width * 3 + 1;
	std::vector<uint8> Raw(RowSize * Height);
	uLongf RawSize = (uLongf)Raw.size();
	// Width and Height stay 0 when no IHDR was seen; the inflated size must equal the expected
	// size exactly.
	if (Width <= 0 || Height <= 0 ||
		uncompress(Raw.data(), &RawSize, Compressed.data(), (uLong)Compressed.size()) != Z_OK || RawSize != Raw.size())
	{
		OutError = Filename + ": the pixels do not inflate to the picture's size";
		return false;
	}
	Rgb.SetNumUninitialized(Width * Height * 3);
	for (int32 Row = 0; Row < Height; ++Row)
	{
		// Filter 0 leaves the bytes as the pixels; any other filter would have to be undone
		// against the neighbouring bytes.
		if (Raw[Row * RowSize] != 0)
		{
			OutError = Filename + ": a row with a filter";
			return false;
		}
		std::memcpy(Rgb.GetData() + Row * Width * 3, Raw.data() + Row * RowSize + 1, Width * 3);
	}
	return true;
}
