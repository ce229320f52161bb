// CRC-32 (IEEE 802.3, reflected), the checksum behind the version hashes and unique symbol names.
#pragma once

#include "HeaderToolTypes.h"

#include <string_view>

struct FCrc32
{
	static uint32 Compute(std::string_view Data, uint32 Crc = 0);
};
