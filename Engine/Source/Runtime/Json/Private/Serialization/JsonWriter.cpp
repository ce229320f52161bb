#include "Serialization/JsonWriter.h"

#include <charconv>
#include <cmath>

namespace
{
/**
 * The C++ library writes exponents with a sign and at least two digits ("1e-07", "1e+308"); the short form
 * ("1e-7", "1e308") reads back the same.
 */
FString TrimExponentZeros(const char* Text, const int32 Length)
{
	FString Result;
	int32 Index = 0;
	while (Index < Length)
	{
		const char Char = Text[Index++];
		Result.AppendChar(static_cast<TCHAR>(Char));
		if (Char == 'e')
		{
			if (Index < Length && Text[Index] == '-')
			{
				Result.AppendChar(static_cast<TCHAR>(Text[Index++]));
			}
			else if (Index < Length && Text[Index] == '+')
			{
				++Index;
			}
			while (Index + 1 < Length && Text[Index] == '0')
			{
				++Index;
			}
		}
	}
	return Result;
}

/**
 * Plain digits between 1e-6 and 1e21 and an exponent outside, as JavaScript writes numbers: whole numbers such
 * as 60 or 1000000 never turn into exponents, and the digits are the fewest that read back as the same value.
 */
template<class FNumber>
FString FormatShortest(const FNumber Value)
{
	check(std::isfinite(Value));
	const FNumber Magnitude = std::fabs(Value);
	const bool bPlain = Magnitude == FNumber(0) || (Magnitude >= FNumber(1e-6) && Magnitude < FNumber(1e21));

	char Buffer[512];
	const std::to_chars_result Result = std::to_chars(
		Buffer, Buffer + sizeof(Buffer), Value, bPlain ? std::chars_format::fixed : std::chars_format::scientific);
	check(Result.ec == std::errc());
	return TrimExponentZeros(Buffer, static_cast<int32>(Result.ptr - Buffer));
}
} // namespace

namespace UE::Json
{
FString FormatNumber(const double Value)
{
	return FormatShortest(Value);
}

FString FormatNumber(const float Value)
{
	return FormatShortest(Value);
}
} // namespace UE::Json

FString EscapeJsonString(const FString& StringVal)
{
	FString Result;
	Result.Reserve(StringVal.Len() + 2);
	for (int32 Index = 0; Index < StringVal.Len(); ++Index)
	{
		const TCHAR Char = (*StringVal)[Index];
		switch (Char)
		{
			case '"':
				Result += TEXT("\\\"");
				break;
			case '\\':
				Result += TEXT("\\\\");
				break;
			case '\b':
				Result += TEXT("\\b");
				break;
			case '\f':
				Result += TEXT("\\f");
				break;
			case '\n':
				Result += TEXT("\\n");
				break;
			case '\r':
				Result += TEXT("\\r");
				break;
			case '\t':
				Result += TEXT("\\t");
				break;
			default:
				if (static_cast<uint8>(Char) < 0x20)
				{
					Result += FString::Printf(TEXT("\\u%04x"), static_cast<uint32>(static_cast<uint8>(Char)));
				}
				else
				{
					Result.AppendChar(Char);
				}
				break;
		}
	}
	return Result;
}
