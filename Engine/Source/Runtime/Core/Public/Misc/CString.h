// TCString: the C string functions under the engine's names (FCString::Strlen, Stricmp, Atoi ...),
// plus the search options strings use.

#pragma once

#include "CoreTypes.h"
#include "Misc/Char.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace ESearchCase
{
// Wrapping the enum in a namespace gives qualified names such as ESearchCase::IgnoreCase, and
// ESearchCase::Type is the type to declare parameters with.
enum Type
{
	CaseSensitive,
	IgnoreCase,
};
}

namespace ESearchDir
{
enum Type
{
	FromStart,
	FromEnd,
};
}

// Each function maps onto a narrow C library call or a short loop over CharType.
template<typename T>
struct TCString
{
	using CharType = T;

	// A null string has length 0.
	static FORCEINLINE int32 Strlen(const CharType* String) { return String ? (int32)std::strlen(String) : 0; }

	static FORCEINLINE int32 Strcmp(const CharType* A, const CharType* B) { return std::strcmp(A, B); }

	static FORCEINLINE int32 Strncmp(const CharType* A, const CharType* B, SIZE_T Count)
	{
		return std::strncmp(A, B, Count);
	}

	// Lowercases each pair and stops at the first difference or at a terminator shared by both
	// strings. It returns the difference of the lowered values: "abc" against "ABD" gives 'c' -
	// 'd' = -1.
	static int32 Stricmp(const CharType* A, const CharType* B)
	{
		for (;; ++A, ++B)
		{
			const int32 CharA = (uint8)TChar<CharType>::ToLower(*A);
			const int32 CharB = (uint8)TChar<CharType>::ToLower(*B);
			if (CharA != CharB || CharA == 0)
			{
				return CharA - CharB;
			}
		}
	}

	// Compares at most Count characters, and Count 0 returns 0. "ab" against "ABC" with Count 2
	// returns 0.
	static int32 Strnicmp(const CharType* A, const CharType* B, SIZE_T Count)
	{
		for (; Count > 0; --Count, ++A, ++B)
		{
			const int32 CharA = (uint8)TChar<CharType>::ToLower(*A);
			const int32 CharB = (uint8)TChar<CharType>::ToLower(*B);
			if (CharA != CharB || CharA == 0)
			{
				return CharA - CharB;
			}
		}
		return 0;
	}

	static FORCEINLINE const CharType* Strstr(const CharType* String, const CharType* Find)
	{
		return std::strstr(String, Find);
	}
	static FORCEINLINE CharType* Strstr(CharType* String, const CharType* Find) { return std::strstr(String, Find); }

	// Tries every start position with Strnicmp over Find's length. Stristr("Hello", "LL") points
	// at "llo". An empty Find matches at String, including when String itself is empty, through
	// the final return.
	static const CharType* Stristr(const CharType* String, const CharType* Find)
	{
		if (!String || !Find)
		{
			return nullptr;
		}
		const SIZE_T FindLength = std::strlen(Find);
		for (const CharType* Start = String; *Start; ++Start)
		{
			if (Strnicmp(Start, Find, FindLength) == 0)
			{
				return Start;
			}
		}
		return FindLength == 0 ? String : nullptr;
	}
	static FORCEINLINE CharType* Stristr(CharType* String, const CharType* Find)
	{
		return const_cast<CharType*>(Stristr(const_cast<const CharType*>(String), Find));
	}

	static FORCEINLINE const CharType* Strchr(const CharType* String, CharType Char)
	{
		return std::strchr(String, Char);
	}
	static FORCEINLINE const CharType* Strrchr(const CharType* String, CharType Char)
	{
		return std::strrchr(String, Char);
	}

	// strtol skips leading whitespace and stops at the first non-digit, so "12abc" gives 12 and
	// "abc" gives 0.
	static FORCEINLINE int32 Atoi(const CharType* String) { return (int32)std::strtol(String, nullptr, 10); }
	static FORCEINLINE int64 Atoi64(const CharType* String) { return std::strtoll(String, nullptr, 10); }
	static FORCEINLINE float Atof(const CharType* String) { return std::strtof(String, nullptr); }
	static FORCEINLINE double Atod(const CharType* String) { return std::strtod(String, nullptr); }

	static FORCEINLINE int32 Strtoi(const CharType* Start, CharType** End, int32 Base)
	{
		return (int32)std::strtol(Start, End, Base);
	}
	static FORCEINLINE int64 Strtoi64(const CharType* Start, CharType** End, int32 Base)
	{
		return std::strtoll(Start, End, Base);
	}
	static FORCEINLINE uint64 Strtoui64(const CharType* Start, CharType** End, int32 Base)
	{
		return std::strtoull(Start, End, Base);
	}

	// "true", "yes" and "on" (any case) and non-zero numbers are true.
	static bool ToBool(const CharType* String)
	{
		if (!String)
		{
			return false;
		}
		if (Stricmp(String, "true") == 0 || Stricmp(String, "yes") == 0 || Stricmp(String, "on") == 0)
		{
			return true;
		}
		return Atoi(String) != 0;
	}

	// Optional sign, digits, at most one decimal point; nothing else.
	static bool IsNumeric(const CharType* Str)
	{
		if (!Str || !*Str)
		{
			return false;
		}
		if (*Str == '-' || *Str == '+')
		{
			++Str;
		}
		bool bHasDot = false;
		bool bHasDigit = false;
		for (; *Str; ++Str)
		{
			if (*Str == '.')
			{
				if (bHasDot)
				{
					return false;
				}
				bHasDot = true;
			}
			else if (TChar<CharType>::IsDigit(*Str))
			{
				bHasDigit = true;
			}
			else
			{
				return false;
			}
		}
		return bHasDigit;
	}

	// Copies at most MaxLen - 1 characters and always terminates the destination.
	static CharType* Strncpy(CharType* Dest, const CharType* Src, int32 MaxLen)
	{
		if (MaxLen <= 0)
		{
			return Dest;
		}
		const SIZE_T Length = std::strlen(Src);
		const SIZE_T ToCopy = Length < (SIZE_T)(MaxLen - 1) ? Length : (SIZE_T)(MaxLen - 1);
		std::memcpy(Dest, Src, ToCopy);
		Dest[ToCopy] = 0;
		return Dest;
	}

	static FORCEINLINE CharType* Strcpy(CharType* Dest, SIZE_T DestCount, const CharType* Src)
	{
		return Strncpy(Dest, Src, (int32)DestCount);
	}

	// Copies only into the space left after the existing text. With DestSize 8, Dest "abc" and Src
	// "defgh", five slots remain, four characters are copied, and the result is "abcdefg". If Dest
	// already fills DestSize, nothing is appended.
	static CharType* Strcat(CharType* Dest, SIZE_T DestSize, const CharType* Src)
	{
		const SIZE_T Length = std::strlen(Dest);
		if (Length < DestSize)
		{
			Strncpy(Dest + Length, Src, (int32)(DestSize - Length));
		}
		return Dest;
	}
};

// FCString works on TCHAR, FCStringAnsi on ANSICHAR and FCStringUtf8 on UTF8CHAR, all through the
// same template.
typedef TCString<TCHAR> FCString;
typedef TCString<ANSICHAR> FCStringAnsi;
typedef TCString<UTF8CHAR> FCStringUtf8;
