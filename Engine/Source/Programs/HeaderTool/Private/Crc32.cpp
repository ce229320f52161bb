/*
 * Computes a table-driven checksum over bytes; inverting the value before and after lets a
 * previous result be passed back as Crc to continue over more data.
 */
#include "Crc32.h"

#include <array>

namespace
{
constexpr std::array<uint32, 256> MakeTable()
{
	std::array<uint32, 256> Table{};
	for (uint32 Index = 0; Index < 256; ++Index)
	{
		uint32 Value = Index;
		for (int32 Bit = 0; Bit < 8; ++Bit)
		{
			Value = (Value & 1u) ? (0xEDB88320u ^ (Value >> 1)) : (Value >> 1);
		}
		Table[Index] = Value;
	}
	return Table;
}

constexpr std::array<uint32, 256> CrcTable = MakeTable();
} // namespace

uint32 FCrc32::Compute(std::string_view Data, uint32 Crc)
{
	Crc = ~Crc;
	for (const char Character : Data)
	{
		Crc = CrcTable[(Crc ^ static_cast<uint8>(Character)) & 0xFFu] ^ (Crc >> 8);
	}
	return ~Crc;
}
