// FString: the engine's growable string of TCHARs (UTF-8 code units here).
//
// As in the engine, ==, != and < ignore case (so do hashing and TMap/TSet keys); Equals and Compare
// take the case mode explicitly and default to case-sensitive.

#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Misc/AssertionMacros.h"
#include "Misc/CString.h"
#include "Misc/Char.h"
#include "Templates/UnrealTemplate.h"

#include <cstddef>
#include <limits>
#include <type_traits>

class FString;

namespace UE::Core::Private
{
// Arguments a printf-style call can take: no class objects (pass *String, not a String).
template<typename T>
inline constexpr bool TIsValidVariadicArg =
	std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_pointer_v<T> || std::is_null_pointer_v<T>;
} // namespace UE::Core::Private

// Data holds the characters followed by one terminating TCHAR; an empty Data array is also a valid
// empty string.
class FString
{
public:
	using ElementType = TCHAR;
	using DataType = TArray<TCHAR>;

	FString() = default;
	FString(const FString&) = default;
	FString(FString&&) = default;
	FString& operator=(const FString&) = default;
	FString& operator=(FString&& Other) = default;

	// Not explicit, so a TCHAR literal converts to an FString implicitly.
	CORE_API FString(const TCHAR* Str);
	CORE_API explicit FString(int32 InCount, const TCHAR* InSrc);
	// Copies Other and leaves room for ExtraSlack more characters.
	CORE_API FString(const FString& Other, int32 ExtraSlack);
	CORE_API FString& operator=(const TCHAR* Str);

	// Access.

	FORCEINLINE const TCHAR* operator*() const { return Data.Num() ? Data.GetData() : TEXT(""); }
	// The array includes the terminator. Edits made through it must leave the terminator last,
	// because Len() counts every element but the final one.
	FORCEINLINE DataType& GetCharArray() { return Data; }
	FORCEINLINE const DataType& GetCharArray() const { return Data; }
	// "abc" is stored as four TCHARs, giving 4 - 1 = 3; a string that was never filled has no
	// elements and gives 0.
	FORCEINLINE int32 Len() const { return Data.Num() ? Data.Num() - 1 : 0; }
	// Covers both empty forms: no elements at all, or the terminator alone.
	FORCEINLINE bool IsEmpty() const { return Data.Num() <= 1; }
	// The terminator's position is excluded, so operator[] cannot reach it.
	FORCEINLINE bool IsValidIndex(int32 Index) const { return Index >= 0 && Index < Len(); }
	FORCEINLINE SIZE_T GetAllocatedSize() const { return Data.GetAllocatedSize(); }

	FORCEINLINE TCHAR& operator[](int32 Index)
	{
		checkf(IsValidIndex(Index), TEXT("String index out of bounds: %d into a string of length %d"), Index, Len());
		return Data.GetData()[Index];
	}
	FORCEINLINE const TCHAR& operator[](int32 Index) const
	{
		checkf(IsValidIndex(Index), TEXT("String index out of bounds: %d into a string of length %d"), Index, Len());
		return Data.GetData()[Index];
	}

	// The range holds the characters only; end stops before the terminator.
	FORCEINLINE TCHAR* begin() { return Data.GetData(); }
	FORCEINLINE const TCHAR* begin() const { return Data.GetData(); }
	FORCEINLINE TCHAR* end() { return Data.GetData() + Len(); }
	FORCEINLINE const TCHAR* end() const { return Data.GetData() + Len(); }

	// Size.

	FORCEINLINE void Empty(int32 Slack = 0) { Data.Empty(Slack ? Slack + 1 : 0); }
	// One extra TCHAR is kept for the terminator: Reset(10) reserves 11, while 0 asks for none.
	FORCEINLINE void Reset(int32 NewReservedSize = 0) { Data.Reset(NewReservedSize ? NewReservedSize + 1 : 0); }
	// Likewise adds one for the terminator, so Reserve(10) reserves 11 TCHARs.
	FORCEINLINE void Reserve(int32 CharacterCount) { Data.Reserve(CharacterCount + 1); }
	FORCEINLINE void Shrink() { Data.Shrink(); }

	// Appending.

	CORE_API FString& Append(const TCHAR* Text, int32 Count);
	CORE_API FString& Append(const TCHAR* Text);
	// Passes Len(), so Text's terminator is not copied.
	FORCEINLINE FString& Append(const FString& Text) { return Append(*Text, Text.Len()); }
	FORCEINLINE FString& AppendChars(const TCHAR* Text, int32 Count) { return Append(Text, Count); }
	CORE_API FString& AppendChar(TCHAR InChar);
	CORE_API void AppendInt(int32 InNum);

	FORCEINLINE FString& operator+=(const TCHAR* Str) { return Append(Str); }
	FORCEINLINE FString& operator+=(const FString& Str) { return Append(Str); }
	FORCEINLINE FString& operator+=(TCHAR InChar) { return AppendChar(InChar); }

	// Appends a path component with exactly one '/' between.
	CORE_API void PathAppend(const TCHAR* Str, int32 StrLength);
	FORCEINLINE FString& operator/=(const TCHAR* Str)
	{
		// Str must not be null, because its length is taken with Strlen before PathAppend runs.
		PathAppend(Str, FCString::Strlen(Str));
		return *this;
	}
	FORCEINLINE FString& operator/=(const FString& Str)
	{
		PathAppend(*Str, Str.Len());
		return *this;
	}

	// In a + b + c, the temporary a + b binds to the FString&& overloads.
	CORE_API friend FString operator+(const FString& Lhs, const FString& Rhs);
	CORE_API friend FString operator+(FString&& Lhs, const FString& Rhs);
	CORE_API friend FString operator+(const FString& Lhs, const TCHAR* Rhs);
	CORE_API friend FString operator+(FString&& Lhs, const TCHAR* Rhs);
	CORE_API friend FString operator+(const TCHAR* Lhs, const FString& Rhs);
	CORE_API friend FString operator+(const TCHAR* Lhs, FString&& Rhs);
	// Joins paths the way /= does, but returns a new string.
	CORE_API friend FString operator/(const FString& Lhs, const TCHAR* Rhs);
	CORE_API friend FString operator/(const FString& Lhs, const FString& Rhs);
	CORE_API friend FString operator/(const TCHAR* Lhs, const FString& Rhs);

	// Comparing.

	CORE_API bool Equals(const FString& Other, ESearchCase::Type SearchCase = ESearchCase::CaseSensitive) const;
	// Equals and Compare default to case-sensitive, while the operators below always ignore case.
	CORE_API int32 Compare(const FString& Other, ESearchCase::Type SearchCase = ESearchCase::CaseSensitive) const;

	// "Abc" == "aBC" is true here, yet "Abc".Equals("aBC") is false in the default mode.
	FORCEINLINE friend bool operator==(const FString& Lhs, const FString& Rhs)
	{
		return Lhs.Equals(Rhs, ESearchCase::IgnoreCase);
	}
	FORCEINLINE friend bool operator==(const FString& Lhs, const TCHAR* Rhs)
	{
		// A null Rhs is treated as an empty string, so an empty FString compares equal to nullptr.
		return FCString::Stricmp(*Lhs, Rhs ? Rhs : TEXT("")) == 0;
	}
	FORCEINLINE friend bool operator==(const TCHAR* Lhs, const FString& Rhs) { return Rhs == Lhs; }
	FORCEINLINE friend bool operator!=(const FString& Lhs, const FString& Rhs) { return !(Lhs == Rhs); }
	FORCEINLINE friend bool operator!=(const FString& Lhs, const TCHAR* Rhs) { return !(Lhs == Rhs); }
	FORCEINLINE friend bool operator!=(const TCHAR* Lhs, const FString& Rhs) { return !(Rhs == Lhs); }
	// Ordering ignores case too, so "Apple" and "apple" are equivalent under < and the other
	// relational operators.
	FORCEINLINE friend bool operator<(const FString& Lhs, const FString& Rhs)
	{
		return FCString::Stricmp(*Lhs, *Rhs) < 0;
	}
	FORCEINLINE friend bool operator<=(const FString& Lhs, const FString& Rhs)
	{
		return FCString::Stricmp(*Lhs, *Rhs) <= 0;
	}
	FORCEINLINE friend bool operator>(const FString& Lhs, const FString& Rhs)
	{
		return FCString::Stricmp(*Lhs, *Rhs) > 0;
	}
	FORCEINLINE friend bool operator>=(const FString& Lhs, const FString& Rhs)
	{
		return FCString::Stricmp(*Lhs, *Rhs) >= 0;
	}

	// Searching.

	CORE_API int32 Find(const TCHAR* SubStr, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase,
						ESearchDir::Type SearchDir = ESearchDir::FromStart, int32 StartPosition = INDEX_NONE) const;
	// Searching defaults to ignoring case, unlike Equals; a StartPosition of INDEX_NONE is the
	// default.
	FORCEINLINE int32 Find(const FString& SubStr, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase,
						   ESearchDir::Type SearchDir = ESearchDir::FromStart, int32 StartPosition = INDEX_NONE) const
	{
		return Find(*SubStr, SearchCase, SearchDir, StartPosition);
	}

	// Contains is true exactly when Find gives a position other than INDEX_NONE.
	FORCEINLINE bool Contains(const TCHAR* SubStr, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase,
							  ESearchDir::Type SearchDir = ESearchDir::FromStart) const
	{
		return Find(SubStr, SearchCase, SearchDir) != INDEX_NONE;
	}
	FORCEINLINE bool Contains(const FString& SubStr, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase,
							  ESearchDir::Type SearchDir = ESearchDir::FromStart) const
	{
		return Find(*SubStr, SearchCase, SearchDir) != INDEX_NONE;
	}

	// The position comes back through Index, and the return says whether InChar was found.
	CORE_API bool FindChar(TCHAR InChar, int32& Index) const;
	CORE_API bool FindLastChar(TCHAR InChar, int32& Index) const;

	template<typename Predicate>
	int32 FindLastCharByPredicate(Predicate Pred, int32 Count) const
	{
		// Count limits the search to the first Count characters; a Count outside 0 to Len() fails
		// the check.
		check(Count >= 0 && Count <= Len());
		// Scans backwards: for "a/b/c" with a '/' test and Count 3, indices 2 and then 1 are
		// tried, and 1 is returned. A Count of 0 returns INDEX_NONE without reading anything.
		for (int32 Index = Count - 1; Index >= 0; --Index)
		{
			if (Pred(Data.GetData()[Index]))
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}
	template<typename Predicate>
	FORCEINLINE int32 FindLastCharByPredicate(Predicate Pred) const
	{
		// Searches the whole string.
		return FindLastCharByPredicate(Pred, Len());
	}

	// Prefix and suffix tests default to ignoring case.
	CORE_API bool StartsWith(const TCHAR* InPrefix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const;
	CORE_API bool StartsWith(const FString& InPrefix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const;
	CORE_API bool EndsWith(const TCHAR* InSuffix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const;
	CORE_API bool EndsWith(const FString& InSuffix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const;

	// '*' matches any run of characters, '?' any one character.
	CORE_API bool MatchesWildcard(const TCHAR* Wildcard, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const;
	FORCEINLINE bool MatchesWildcard(const FString& Wildcard,
									 ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const
	{
		return MatchesWildcard(*Wildcard, SearchCase);
	}

	// Substrings. Counts and positions are clamped to the string.

	CORE_API FString Left(int32 Count) const;
	CORE_API FString LeftChop(int32 Count) const;
	CORE_API FString Right(int32 Count) const;
	CORE_API FString RightChop(int32 Count) const;
	// The default Count, the largest int32, makes Mid run to the end of the string.
	CORE_API FString Mid(int32 Start, int32 Count = std::numeric_limits<int32>::max()) const;

	// The bAllowShrinking flags are ignored; each Inline form assigns a new string to this one.
	FORCEINLINE void LeftInline(int32 Count, bool /*bAllowShrinking*/ = true) { *this = Left(Count); }
	FORCEINLINE void LeftChopInline(int32 Count, bool /*bAllowShrinking*/ = true) { *this = LeftChop(Count); }
	FORCEINLINE void RightInline(int32 Count, bool /*bAllowShrinking*/ = true) { *this = Right(Count); }
	FORCEINLINE void RightChopInline(int32 Count, bool /*bAllowShrinking*/ = true) { *this = RightChop(Count); }
	FORCEINLINE void MidInline(int32 Start, int32 Count = std::numeric_limits<int32>::max(),
							   bool /*bAllowShrinking*/ = true)
	{
		*this = Mid(Start, Count);
	}

	// Splits around the first (or last) occurrence of InS; false, with the outputs untouched, if absent.
	CORE_API bool Split(const FString& InS, FString* LeftS, FString* RightS,
						ESearchCase::Type SearchCase = ESearchCase::IgnoreCase,
						ESearchDir::Type SearchDir = ESearchDir::FromStart) const;

	// Case.

	CORE_API FString ToUpper() const&;
	// The && overloads are the ones picked for temporaries.
	CORE_API FString ToUpper() &&;
	CORE_API void ToUpperInline();
	CORE_API FString ToLower() const&;
	CORE_API FString ToLower() &&;
	CORE_API void ToLowerInline();

	// Trimming whitespace.

	CORE_API void TrimStartInline();
	CORE_API void TrimEndInline();
	FORCEINLINE void TrimStartAndEndInline()
	{
		TrimEndInline();
		TrimStartInline();
	}
	CORE_API FString TrimStart() const&;
	CORE_API FString TrimStart() &&;
	CORE_API FString TrimEnd() const&;
	CORE_API FString TrimEnd() &&;
	CORE_API FString TrimStartAndEnd() const&;
	CORE_API FString TrimStartAndEnd() &&;
	// When given, bQuotesRemoved reports whether quotes came off.
	CORE_API FString TrimQuotes(bool* bQuotesRemoved = nullptr) const;
	CORE_API void TrimQuotesInline(bool* bQuotesRemoved = nullptr);

	// Editing.

	CORE_API FString Replace(const TCHAR* From, const TCHAR* To,
							 ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const;
	// Like Replace and ReplaceCharInline, it defaults to ignoring case.
	CORE_API int32 ReplaceInline(const TCHAR* SearchText, const TCHAR* ReplacementText,
								 ESearchCase::Type SearchCase = ESearchCase::IgnoreCase);
	CORE_API void ReplaceCharInline(TCHAR SearchChar, TCHAR ReplacementChar,
									ESearchCase::Type SearchCase = ESearchCase::IgnoreCase);

	CORE_API void InsertAt(int32 Index, TCHAR Character);
	CORE_API void InsertAt(int32 Index, const FString& Characters);
	CORE_API void RemoveAt(int32 Index, int32 Count = 1, bool bAllowShrinking = true);
	// Like the other prefix and suffix helpers, these default to ignoring case.
	CORE_API bool RemoveFromStart(const TCHAR* InPrefix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase);
	CORE_API bool RemoveFromStart(const FString& InPrefix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase);
	CORE_API bool RemoveFromEnd(const TCHAR* InSuffix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase);
	CORE_API bool RemoveFromEnd(const FString& InSuffix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase);

	// Reverse is const and returns a new string, while ReverseString is non-const and works on
	// this one.
	CORE_API FString Reverse() const;
	CORE_API void ReverseString();
	CORE_API FString LeftPad(int32 ChCount) const;
	CORE_API FString RightPad(int32 ChCount) const;

	// Splitting into parts. Each clears OutArray first and returns the number of parts.

	CORE_API int32 ParseIntoArray(TArray<FString>& OutArray, const TCHAR* Delimiter, bool bCullEmpty = true) const;
	// DelimArray holds NumDelims delimiter strings.
	CORE_API int32 ParseIntoArray(TArray<FString>& OutArray, const TCHAR* const* DelimArray, int32 NumDelims,
								  bool bCullEmpty = true) const;
	CORE_API int32 ParseIntoArrayLines(TArray<FString>& OutArray, bool bCullEmpty = true) const;
	// ExtraDelimiter may be left null, which is the default.
	CORE_API int32 ParseIntoArrayWS(TArray<FString>& OutArray, const TCHAR* ExtraDelimiter = nullptr,
									bool bCullEmpty = true) const;

	// Conversion.

	CORE_API bool IsNumeric() const;
	// operator* gives "" when Data is empty, so FCString::ToBool is never passed a null pointer.
	FORCEINLINE bool ToBool() const { return FCString::ToBool(**this); }

	// Construction helpers.

	CORE_API static FString Chr(TCHAR Ch);
	CORE_API static FString ChrN(int32 NumCharacters, TCHAR Char);
	CORE_API static FString FromInt(int32 Num);
	// Shortest "%f" rendering: trailing zeros dropped, at least InMinFractionalDigits kept ("2.0", "1.5").
	CORE_API static FString SanitizeFloat(double InFloat, const int32 InMinFractionalDigits = 1);

	// printf-style formatting (vsnprintf): pass *String for %s, never the FString itself.
	template<typename FmtType, typename... Types>
	requires std::is_convertible_v<const FmtType&, const TCHAR*>
	static FString Printf(const FmtType& Fmt, Types... Args)
	{
		// Every argument type must be arithmetic, an enum, a pointer or nullptr; passing an
		// FString fails to compile with the message below. Arguments are taken by value, so
		// Printf(TEXT("%s=%d"), *Name, 3) passes a const TCHAR* and an int.
		static_assert((UE::Core::Private::TIsValidVariadicArg<Types> && ...),
					  "Invalid argument(s) passed to FString::Printf: pass *String for a %s, not the FString");
		// The format is checked where it is a literal (UE_LOG, direct PrintfImpl calls); here it is a parameter.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"
		return PrintfImpl((const TCHAR*)Fmt, Args...);
#pragma GCC diagnostic pop
	}
	// The format attribute lets the compiler check a literal format against the arguments that
	// follow it.
	CORE_API static FString PrintfImpl(const TCHAR* Fmt, ...) __attribute__((format(printf, 1, 2)));

	// Joins the elements of a range (strings, or anything LexToString accepts) with a separator.
	template<typename RangeType>
	static FString Join(const RangeType& Range, const TCHAR* Separator)
	{
		FString Result;
		// A separator goes before each element except the first: {1, 2, 3} with ", " gives "1, 2,
		// 3", and an empty range gives an empty string.
		bool bFirst = true;
		for (const auto& Element : Range)
		{
			if (!bFirst)
			{
				Result += Separator;
			}
			bFirst = false;
			AppendElement(Result, Element);
		}
		return Result;
	}

	template<typename RangeType, typename ProjectionType>
	static FString JoinBy(const RangeType& Range, const TCHAR* Separator, ProjectionType Projection)
	{
		FString Result;
		bool bFirst = true;
		for (const auto& Element : Range)
		{
			if (!bFirst)
			{
				Result += Separator;
			}
			bFirst = false;
			// The projection's result, not the element itself, is what gets appended.
			AppendElement(Result, Projection(Element));
		}
		return Result;
	}

	// Found by argument-dependent lookup, which is how TSet and TMap hash FString keys.
	CORE_API friend uint32 GetTypeHash(const FString& S);

private:
	// Defined at the end of the file.
	template<typename ValueType>
	static void AppendElement(FString& Result, const ValueType& Element);

	// Makes sure the terminator is there after an edit of Data.
	CORE_API void Terminate();

	// The only data member; every length and index is derived from it.
	DataType Data;
};

// Lexical conversion to and from strings.

FORCEINLINE FString LexToString(const FString& Value)
{
	return Value;
}
FORCEINLINE FString LexToString(FString&& Value)
{
	return MoveTemp(Value);
}
FORCEINLINE FString LexToString(const TCHAR* Value)
{
	return FString(Value);
}
FORCEINLINE FString LexToString(bool Value)
{
	// Writes the words "true" and "false", not digits.
	return Value ? TEXT("true") : TEXT("false");
}
FORCEINLINE FString LexToString(TCHAR Value)
{
	// TCHAR is a character type, so it becomes a one-character string rather than a number.
	return FString::Chr(Value);
}
CORE_API FString LexToString(int8 Value);
CORE_API FString LexToString(uint8 Value);
CORE_API FString LexToString(int16 Value);
CORE_API FString LexToString(uint16 Value);
CORE_API FString LexToString(int32 Value);
CORE_API FString LexToString(uint32 Value);
CORE_API FString LexToString(int64 Value);
CORE_API FString LexToString(uint64 Value);
CORE_API FString LexToString(long Value);
CORE_API FString LexToString(unsigned long Value);
CORE_API FString LexToString(float Value);
CORE_API FString LexToString(double Value);

// Parses as much as the C library would; LexTryParseString also demands that all of it was a number.
CORE_API void LexFromString(int8& OutValue, const TCHAR* Buffer);
CORE_API void LexFromString(uint8& OutValue, const TCHAR* Buffer);
CORE_API void LexFromString(int16& OutValue, const TCHAR* Buffer);
CORE_API void LexFromString(uint16& OutValue, const TCHAR* Buffer);
CORE_API void LexFromString(int32& OutValue, const TCHAR* Buffer);
CORE_API void LexFromString(uint32& OutValue, const TCHAR* Buffer);
CORE_API void LexFromString(int64& OutValue, const TCHAR* Buffer);
CORE_API void LexFromString(uint64& OutValue, const TCHAR* Buffer);
CORE_API void LexFromString(float& OutValue, const TCHAR* Buffer);
CORE_API void LexFromString(double& OutValue, const TCHAR* Buffer);
CORE_API void LexFromString(bool& OutValue, const TCHAR* Buffer);
CORE_API void LexFromString(FString& OutValue, const TCHAR* Buffer);

// Unlike LexFromString, these report success through their return value.
CORE_API bool LexTryParseString(int32& OutValue, const TCHAR* Buffer);
CORE_API bool LexTryParseString(int64& OutValue, const TCHAR* Buffer);
CORE_API bool LexTryParseString(uint32& OutValue, const TCHAR* Buffer);
CORE_API bool LexTryParseString(uint64& OutValue, const TCHAR* Buffer);
CORE_API bool LexTryParseString(float& OutValue, const TCHAR* Buffer);
CORE_API bool LexTryParseString(double& OutValue, const TCHAR* Buffer);
CORE_API bool LexTryParseString(bool& OutValue, const TCHAR* Buffer);

template<typename T>
FORCEINLINE void LexFromString(T& OutValue, const FString& Buffer)
{
	// Passes the string's characters, which are "" when the string is empty.
	LexFromString(OutValue, *Buffer);
}

template<typename T>
FORCEINLINE bool LexTryParseString(T& OutValue, const FString& Buffer)
{
	return LexTryParseString(OutValue, *Buffer);
}

// The older spelling of the same conversions.
namespace Lex
{
// Each of these forwards to the Lex-prefixed function of the same kind.
template<typename T>
FORCEINLINE FString ToString(const T& Value)
{
	return LexToString(Value);
}

template<typename T>
FORCEINLINE void FromString(T& OutValue, const TCHAR* Buffer)
{
	LexFromString(OutValue, Buffer);
}

template<typename T>
FORCEINLINE bool TryParseString(T& OutValue, const TCHAR* Buffer)
{
	return LexTryParseString(OutValue, Buffer);
}
} // namespace Lex

template<typename ValueType>
void FString::AppendElement(FString& Result, const ValueType& Element)
{
	// Strings and anything convertible to const TCHAR* are appended as text; every other type must
	// have a LexToString overload, or the call fails to compile.
	if constexpr (std::is_convertible_v<const ValueType&, const TCHAR*> || std::is_same_v<ValueType, FString>)
	{
		Result += Element;
	}
	else
	{
		Result += LexToString(Element);
	}
}
