/*
 * Implements FString's out-of-line methods over a TArray<TCHAR> that the shown code keeps either
 * empty or ending in one 0 terminator: Append drops the old terminator, copies and re-adds it, and
 * RemoveAt resets the array once only the terminator is left. Searching, comparison, prefix and
 * suffix tests and replacement share the MatchesAt and CharsEqual helpers, so case sensitivity is
 * chosen in one place. Substring methods clamp their counts with ClampCount and build results
 * through the counted constructor. Printf formats into a stack buffer and formats again into the
 * string's own array when the output is longer; SanitizeFloat and the LexToString overloads build
 * on it. LexFromString converts leniently through FCString, while LexTryParseString accepts only a
 * whole, in-range value with optional surrounding whitespace.
 */
#include "Containers/UnrealString.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace
{
// Limits a character count to [0, Length]; on "abc", a count of 10 becomes 3 and -2 becomes 0.
int32 ClampCount(int32 Count, int32 Length)
{
	return std::clamp(Count, 0, Length);
}

// Case-insensitive comparison lowers both sides with FChar::ToLower before comparing.
bool CharsEqual(TCHAR A, TCHAR B, ESearchCase::Type SearchCase)
{
	return SearchCase == ESearchCase::CaseSensitive ? A == B : FChar::ToLower(A) == FChar::ToLower(B);
}

// Compares exactly PatternLength characters at Text; callers keep that many characters in range
// (Find's loop bound, the length checks in StartsWith and EndsWith).
bool MatchesAt(const TCHAR* Text, const TCHAR* Pattern, int32 PatternLength, ESearchCase::Type SearchCase)
{
	return SearchCase == ESearchCase::CaseSensitive ? FCString::Strncmp(Text, Pattern, PatternLength) == 0
													: FCString::Strnicmp(Text, Pattern, PatternLength) == 0;
}

// '*' matches any run, including an empty one, and '?' matches any single character. Example:
// "abXc" against "a*c" matches 'a', records the star, fails 'c' against 'b' and 'X', retrying one
// text character later each time, and then matches 'c', so the result is true.
bool WildcardMatch(const TCHAR* Text, const TCHAR* Wildcard, ESearchCase::Type SearchCase)
{
	// Iterative glob matching with backtracking to the last '*'.
	const TCHAR* StarPattern = nullptr;
	const TCHAR* StarText = nullptr;
	while (*Text)
	{
		// Records the pattern position after the star and the text position where the star began,
		// so a later mismatch can retry with the star taking one more character.
		if (*Wildcard == '*')
		{
			StarPattern = ++Wildcard;
			StarText = Text;
		}
		else if (*Wildcard == '?' || (*Wildcard && CharsEqual(*Wildcard, *Text, SearchCase)))
		{
			++Wildcard;
			++Text;
		}
		else if (StarPattern)
		{
			// Backtracks: restarts the pattern just after the last star and lets the star absorb
			// one more text character.
			Wildcard = StarPattern;
			Text = ++StarText;
		}
		else
		{
			return false;
		}
	}
	// Trailing stars match the empty remainder, so "abc" matches "abc**".
	while (*Wildcard == '*')
	{
		++Wildcard;
	}
	// Succeeds only when the whole pattern is consumed; an empty text matches only a pattern of
	// stars or an empty pattern.
	return *Wildcard == 0;
}
} // namespace

// A null or empty source leaves Data with no elements, not a lone terminator.
FString::FString(const TCHAR* Str)
{
	if (Str && *Str)
	{
		Append(Str, FCString::Strlen(Str));
	}
}

// Copies at most InCount characters; a null source or a count of zero or less gives an empty
// string.
FString::FString(int32 InCount, const TCHAR* InSrc)
{
	if (InSrc && InCount > 0)
	{
		// Stop at an early terminator, as the engine's counted constructor does.
		const void* Terminator = std::memchr(InSrc, 0, InCount);
		// Example: a count of 5 over "ab" followed by a 0 and "cd" finds the 0 at offset 2 and
		// copies only "ab".
		const int32 Count = Terminator ? (int32)(static_cast<const TCHAR*>(Terminator) - InSrc) : InCount;
		Append(InSrc, Count);
	}
}

// Copies Other's characters and reserves ExtraSlack more elements, so the operator+ overloads
// append without reallocating.
FString::FString(const FString& Other, int32 ExtraSlack) : Data(Other.Data, ExtraSlack) {}

FString& FString::operator=(const TCHAR* Str)
{
	// Str may point into this string's own buffer, which Reset would invalidate, so such a source
	// is copied before assignment.
	if (Str >= Data.GetData() && Str < Data.GetData() + Data.Num())
	{
		const FString Copy(Str);
		return *this = Copy;
	}
	Data.Reset();
	if (Str && *Str)
	{
		Append(Str, FCString::Strlen(Str));
	}
	return *this;
}

void FString::Terminate()
{
	// An empty array is left empty, and a 0 is added only when the last element is not already
	// one.
	if (Data.Num() > 0 && Data.Last() != 0)
	{
		Data.Add(0);
	}
}

FString& FString::Append(const TCHAR* Text, int32 Count)
{
	check(Count >= 0);
	// A count of 0 returns before the null check, so Append(nullptr, 0) is accepted.
	if (Count == 0)
	{
		return *this;
	}
	check(Text != nullptr);
	const int32 OldLength = Len();
	if (Data.Num() > 0)
	{
		// Removes the terminator so the new characters take its place.
		Data.RemoveAt(Data.Num() - 1);
	}
	// Append copies first if Text lies inside our own buffer.
	Data.Append(Text, Count);
	// Restores the terminator after the appended characters.
	Data.Add(0);
	check(Len() == OldLength + Count);
	return *this;
}

FString& FString::Append(const TCHAR* Text)
{
	return Append(Text, FCString::Strlen(Text));
}

FString& FString::AppendChar(TCHAR InChar)
{
	// A 0 would place a second terminator inside the string.
	check(InChar != 0);
	if (Data.Num() == 0)
	{
		// An empty string has no terminator yet, so both the character and the terminator are
		// added.
		Data.Add(InChar);
		Data.Add(0);
	}
	else
	{
		// Overwrites the old terminator with the character and then terminates again.
		Data.Last() = InChar;
		Data.Add(0);
	}
	return *this;
}

void FString::AppendInt(int32 InNum)
{
	// 16 bytes hold the longest int32 text, "-2147483648" (11 characters), plus its terminator.
	char Buffer[16];
	const int Written = std::snprintf(Buffer, sizeof(Buffer), "%d", InNum);
	Append(Buffer, Written);
}

// Joins with exactly one separator at the seam: "a" + "b", "a/" + "b" and "a/" + "/b" all give
// "a/b". A trailing '/' or '\\' on this string counts as a separator, but only a leading '/' on
// Str does. An empty base gets no separator, and an empty Str only ensures a trailing one.
void FString::PathAppend(const TCHAR* Str, int32 StrLength)
{
	const int32 DataNum = Len();
	if (StrLength == 0)
	{
		if (DataNum > 0 && Data[DataNum - 1] != '/' && Data[DataNum - 1] != '\\')
		{
			AppendChar('/');
		}
		return;
	}
	if (DataNum > 0)
	{
		const bool bEndsWithSlash = Data[DataNum - 1] == '/' || Data[DataNum - 1] == '\\';
		const bool bStartsWithSlash = Str[0] == '/';
		if (bEndsWithSlash && bStartsWithSlash)
		{
			++Str;
			--StrLength;
		}
		else if (!bEndsWithSlash && !bStartsWithSlash)
		{
			AppendChar('/');
		}
	}
	Append(Str, StrLength);
}

FString operator+(const FString& Lhs, const FString& Rhs)
{
	// Reserves Rhs.Len() of slack so the append does not reallocate.
	FString Result(Lhs, Rhs.Len());
	Result += Rhs;
	return Result;
}

FString operator+(FString&& Lhs, const FString& Rhs)
{
	// Appends into the temporary and moves it out, so Lhs's buffer is reused without a copy.
	Lhs += Rhs;
	return MoveTemp(Lhs);
}

FString operator+(const FString& Lhs, const TCHAR* Rhs)
{
	FString Result(Lhs, FCString::Strlen(Rhs));
	Result += Rhs;
	return Result;
}

FString operator+(FString&& Lhs, const TCHAR* Rhs)
{
	Lhs += Rhs;
	return MoveTemp(Lhs);
}

FString operator+(const TCHAR* Lhs, const FString& Rhs)
{
	FString Result(Lhs);
	Result += Rhs;
	return Result;
}

FString operator+(const TCHAR* Lhs, FString&& Rhs)
{
	// Inserts Lhs at the front of the temporary so Rhs's buffer is reused.
	Rhs.InsertAt(0, FString(Lhs));
	return MoveTemp(Rhs);
}

FString operator/(const FString& Lhs, const TCHAR* Rhs)
{
	FString Result(Lhs);
	Result /= Rhs;
	return Result;
}

FString operator/(const FString& Lhs, const FString& Rhs)
{
	FString Result(Lhs);
	Result /= Rhs;
	return Result;
}

FString operator/(const TCHAR* Lhs, const FString& Rhs)
{
	FString Result(Lhs);
	Result /= Rhs;
	return Result;
}

bool FString::Equals(const FString& Other, ESearchCase::Type SearchCase) const
{
	// Strings of different lengths cannot be equal, so they are rejected without comparing
	// characters.
	if (Len() != Other.Len())
	{
		return false;
	}
	return Compare(Other, SearchCase) == 0;
}

int32 FString::Compare(const FString& Other, ESearchCase::Type SearchCase) const
{
	// Returns negative, zero or positive in the manner of strcmp, comparing the terminated
	// character arrays.
	return SearchCase == ESearchCase::CaseSensitive ? FCString::Strcmp(**this, *Other)
													: FCString::Stricmp(**this, *Other);
}

// Returns the index of the first match (FromStart) or the last match (FromEnd), or INDEX_NONE. An
// empty SubStr matches at once: at the clamped start when searching forwards, or at End - 1 when
// searching backwards.
int32 FString::Find(const TCHAR* SubStr, ESearchCase::Type SearchCase, ESearchDir::Type SearchDir,
					int32 StartPosition) const
{
	if (SubStr == nullptr)
	{
		return INDEX_NONE;
	}
	const int32 Length = Len();
	const int32 SubLength = FCString::Strlen(SubStr);
	if (SearchDir == ESearchDir::FromStart)
	{
		// An unset StartPosition means 0, and any other value is clamped to [0, Length - 1].
		// Example: "abcabc" searched for "bc" from the start gives 1.
		const int32 Start = StartPosition == INDEX_NONE ? 0 : std::clamp(StartPosition, 0, std::max(Length - 1, 0));
		for (int32 Index = Start; Index + SubLength <= Length; ++Index)
		{
			if (MatchesAt(**this + Index, SubStr, SubLength, SearchCase))
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}
	// From the end: the match must finish before StartPosition (the whole string when unset).
	const int32 End = (StartPosition < 0 || StartPosition >= Length) ? Length : StartPosition;
	// Scans backwards from the last index where a match still fits before End. Example: on
	// "abcabc", searching "bc" with StartPosition 4 tries index 2 ("ca") and then index 1, which
	// gives 1; the match at 4 is skipped because it ends at 6.
	for (int32 Index = End - std::max(SubLength, 1); Index >= 0; --Index)
	{
		if (MatchesAt(**this + Index, SubStr, SubLength, SearchCase))
		{
			return Index;
		}
	}
	return INDEX_NONE;
}

bool FString::FindChar(TCHAR InChar, int32& Index) const
{
	const int32 Length = Len();
	// Only the Len() characters are scanned, so the terminator is never reported, even when InChar
	// is 0.
	for (int32 Position = 0; Position < Length; ++Position)
	{
		if (Data[Position] == InChar)
		{
			Index = Position;
			return true;
		}
	}
	Index = INDEX_NONE;
	return false;
}

bool FString::FindLastChar(TCHAR InChar, int32& Index) const
{
	for (int32 Position = Len() - 1; Position >= 0; --Position)
	{
		if (Data[Position] == InChar)
		{
			Index = Position;
			return true;
		}
	}
	Index = INDEX_NONE;
	return false;
}

bool FString::StartsWith(const TCHAR* InPrefix, ESearchCase::Type SearchCase) const
{
	// A null or empty prefix gives false, not true; EndsWith behaves the same way.
	if (!InPrefix || !*InPrefix)
	{
		return false;
	}
	const int32 PrefixLength = FCString::Strlen(InPrefix);
	return PrefixLength <= Len() && MatchesAt(**this, InPrefix, PrefixLength, SearchCase);
}

bool FString::StartsWith(const FString& InPrefix, ESearchCase::Type SearchCase) const
{
	return StartsWith(*InPrefix, SearchCase);
}

bool FString::EndsWith(const TCHAR* InSuffix, ESearchCase::Type SearchCase) const
{
	if (!InSuffix || !*InSuffix)
	{
		return false;
	}
	const int32 SuffixLength = FCString::Strlen(InSuffix);
	return SuffixLength <= Len() && MatchesAt(**this + Len() - SuffixLength, InSuffix, SuffixLength, SearchCase);
}

bool FString::EndsWith(const FString& InSuffix, ESearchCase::Type SearchCase) const
{
	return EndsWith(*InSuffix, SearchCase);
}

bool FString::MatchesWildcard(const TCHAR* Wildcard, ESearchCase::Type SearchCase) const
{
	// A null pattern is treated as empty, so it matches only an empty string.
	return WildcardMatch(**this, Wildcard ? Wildcard : TEXT(""), SearchCase);
}

FString FString::Left(int32 Count) const
{
	return FString(ClampCount(Count, Len()), **this);
}

FString FString::LeftChop(int32 Count) const
{
	// "abcde".LeftChop(2) gives "abc". A count above the length gives an empty string, and a
	// negative count keeps the whole string.
	return FString(ClampCount(Len() - Count, Len()), **this);
}

FString FString::Right(int32 Count) const
{
	const int32 Clamped = ClampCount(Count, Len());
	// "abcde".Right(2) starts at index 3 and gives "de". The tail runs to the terminator, so the
	// uncounted constructor suffices.
	return FString(**this + Len() - Clamped);
}

FString FString::RightChop(int32 Count) const
{
	const int32 Clamped = ClampCount(Count, Len());
	// "abcde".RightChop(2) starts at index 2 and gives "cde".
	return FString(**this + Clamped);
}

FString FString::Mid(int32 Start, int32 Count) const
{
	// A negative count gives an empty string.
	if (Count < 0)
	{
		return FString();
	}
	const int32 Length = Len();
	// Negative starts eat into the count, as in the engine.
	const int64 End = std::min<int64>((int64)Start + Count, Length);
	const int32 ClampedStart = ClampCount(Start, Length);
	const int32 ClampedEnd = (int32)std::clamp<int64>(End, ClampedStart, Length);
	return FString(ClampedEnd - ClampedStart, **this + ClampedStart);
}

bool FString::Split(const FString& InS, FString* LeftS, FString* RightS, ESearchCase::Type SearchCase,
					ESearchDir::Type SearchDir) const
{
	// The delimiter itself goes to neither side; "a=b=c" split on "=" gives "a" and "b=c" from the
	// start, or "a=b" and "c" from the end.
	const int32 Index = Find(InS, SearchCase, SearchDir);
	if (Index == INDEX_NONE)
	{
		return false;
	}
	// Both parts are built before either output is written, so LeftS or RightS may point at this
	// string. Nothing is written when the delimiter is missing.
	const FString Before = Left(Index);
	const FString After = Mid(Index + InS.Len());
	if (LeftS)
	{
		*LeftS = Before;
	}
	if (RightS)
	{
		*RightS = After;
	}
	return true;
}

void FString::ToUpperInline()
{
	for (TCHAR& Char : *this)
	{
		Char = FChar::ToUpper(Char);
	}
}

void FString::ToLowerInline()
{
	for (TCHAR& Char : *this)
	{
		Char = FChar::ToLower(Char);
	}
}

FString FString::ToUpper() const&
{
	FString Result(*this);
	Result.ToUpperInline();
	return Result;
}

// The rvalue overloads modify this temporary in place and move it out, which avoids the copy that
// the const& overloads make.
FString FString::ToUpper() &&
{
	ToUpperInline();
	return MoveTemp(*this);
}

FString FString::ToLower() const&
{
	FString Result(*this);
	Result.ToLowerInline();
	return Result;
}

FString FString::ToLower() &&
{
	ToLowerInline();
	return MoveTemp(*this);
}

void FString::TrimStartInline()
{
	int32 Position = 0;
	// Counts the leading whitespace first so that a single RemoveAt shifts the characters once. An
	// all-whitespace string ends up empty.
	while (Position < Len() && FChar::IsWhitespace(Data[Position]))
	{
		++Position;
	}
	if (Position > 0)
	{
		RemoveAt(0, Position);
	}
}

void FString::TrimEndInline()
{
	int32 End = Len();
	while (End > 0 && FChar::IsWhitespace(Data[End - 1]))
	{
		--End;
	}
	if (End < Len())
	{
		RemoveAt(End, Len() - End);
	}
}

FString FString::TrimStart() const&
{
	FString Result(*this);
	Result.TrimStartInline();
	return Result;
}

FString FString::TrimStart() &&
{
	TrimStartInline();
	return MoveTemp(*this);
}

FString FString::TrimEnd() const&
{
	FString Result(*this);
	Result.TrimEndInline();
	return Result;
}

FString FString::TrimEnd() &&
{
	TrimEndInline();
	return MoveTemp(*this);
}

FString FString::TrimStartAndEnd() const&
{
	FString Result(*this);
	Result.TrimStartAndEndInline();
	return Result;
}

FString FString::TrimStartAndEnd() &&
{
	TrimStartAndEndInline();
	return MoveTemp(*this);
}

FString FString::TrimQuotes(bool* bQuotesRemoved) const
{
	FString Result(*this);
	Result.TrimQuotesInline(bQuotesRemoved);
	return Result;
}

// Removes at most one quote from each end, independently: a leading quote alone is still removed,
// and a string that is a single quote becomes empty after the end check, leaving nothing for the
// start check.
void FString::TrimQuotesInline(bool* bQuotesRemoved)
{
	bool bRemoved = false;
	if (Len() > 0 && Data[Len() - 1] == '"')
	{
		RemoveAt(Len() - 1);
		bRemoved = true;
	}
	if (Len() > 0 && Data[0] == '"')
	{
		RemoveAt(0);
		bRemoved = true;
	}
	if (bQuotesRemoved)
	{
		*bQuotesRemoved = bRemoved;
	}
}

FString FString::Replace(const TCHAR* From, const TCHAR* To, ESearchCase::Type SearchCase) const
{
	FString Result(*this);
	Result.ReplaceInline(From, To, SearchCase);
	return Result;
}

// Returns the number of replacements. Matches are found left to right without overlap, and
// scanning resumes after each match, so replacement text is never rescanned. Example: "aaa" with
// "aa" replaced by "b" gives "ba" and returns 1. A null ReplacementText deletes the matches.
int32 FString::ReplaceInline(const TCHAR* SearchText, const TCHAR* ReplacementText, ESearchCase::Type SearchCase)
{
	const int32 SearchLength = FCString::Strlen(SearchText);
	// An empty search text or an empty string leaves this string unchanged and returns 0.
	if (SearchLength == 0 || IsEmpty())
	{
		return 0;
	}
	// Work from copies: either argument may point into this string.
	const FString Search(SearchText);
	const FString Replacement(ReplacementText ? ReplacementText : TEXT(""));
	FString Result;
	Result.Reserve(Len());
	int32 NumReplaced = 0;
	int32 Position = 0;
	while (Position < Len())
	{
		if (Position + SearchLength <= Len() && MatchesAt(**this + Position, *Search, SearchLength, SearchCase))
		{
			Result += Replacement;
			Position += SearchLength;
			++NumReplaced;
		}
		else
		{
			Result.AppendChar(Data[Position]);
			++Position;
		}
	}
	// The string is replaced only when something matched, so an unmatched call keeps the original
	// buffer.
	if (NumReplaced > 0)
	{
		*this = MoveTemp(Result);
	}
	return NumReplaced;
}

void FString::ReplaceCharInline(TCHAR SearchChar, TCHAR ReplacementChar, ESearchCase::Type SearchCase)
{
	// A 0 would put a terminator inside the string.
	check(ReplacementChar != 0);
	for (TCHAR& Char : *this)
	{
		if (CharsEqual(Char, SearchChar, SearchCase))
		{
			Char = ReplacementChar;
		}
	}
}

void FString::InsertAt(int32 Index, TCHAR Character)
{
	check(Character != 0);
	// Index == Len() is allowed and inserts at the end, before the terminator.
	checkf(Index >= 0 && Index <= Len(), TEXT("String insert index %d out of bounds for length %d"), Index, Len());
	// An empty string has no terminator to insert before, so AppendChar adds the character and the
	// terminator together.
	if (Data.Num() == 0)
	{
		AppendChar(Character);
		return;
	}
	Data.Insert(Character, Index);
}

void FString::InsertAt(int32 Index, const FString& Characters)
{
	checkf(Index >= 0 && Index <= Len(), TEXT("String insert index %d out of bounds for length %d"), Index, Len());
	if (Characters.IsEmpty())
	{
		return;
	}
	if (Data.Num() == 0)
	{
		Append(Characters);
		return;
	}
	// The insertion lands at or before the terminator, because Index is at most Len().
	Data.Insert(*Characters, Characters.Len(), Index);
}

void FString::RemoveAt(int32 Index, int32 Count, bool bAllowShrinking)
{
	// Index + Count <= Len() keeps the terminator out of the removed range.
	checkf(Index >= 0 && Count >= 0 && Index + Count <= Len(),
		   TEXT("String remove of %d characters at %d out of bounds for length %d"), Count, Index, Len());
	if (Count == 0)
	{
		return;
	}
	Data.RemoveAt(Index, Count);
	// Removing every character leaves only the terminator, which is dropped to restore the empty
	// form with no elements.
	if (Data.Num() == 1)
	{
		Data.Reset();
	}
}

bool FString::RemoveFromStart(const TCHAR* InPrefix, ESearchCase::Type SearchCase)
{
	// A missing or empty prefix leaves the string unchanged and returns false.
	if (!StartsWith(InPrefix, SearchCase))
	{
		return false;
	}
	RemoveAt(0, FCString::Strlen(InPrefix));
	return true;
}

bool FString::RemoveFromStart(const FString& InPrefix, ESearchCase::Type SearchCase)
{
	return RemoveFromStart(*InPrefix, SearchCase);
}

bool FString::RemoveFromEnd(const TCHAR* InSuffix, ESearchCase::Type SearchCase)
{
	if (!EndsWith(InSuffix, SearchCase))
	{
		return false;
	}
	const int32 SuffixLength = FCString::Strlen(InSuffix);
	RemoveAt(Len() - SuffixLength, SuffixLength);
	return true;
}

bool FString::RemoveFromEnd(const FString& InSuffix, ESearchCase::Type SearchCase)
{
	return RemoveFromEnd(*InSuffix, SearchCase);
}

FString FString::Reverse() const
{
	FString Result(*this);
	Result.ReverseString();
	return Result;
}

void FString::ReverseString()
{
	std::reverse(begin(), end());
}

FString FString::LeftPad(int32 ChCount) const
{
	// Pads with spaces up to ChCount and never truncates: "ab".LeftPad(5) gives "   ab".
	const int32 Pad = ChCount - Len();
	return Pad > 0 ? ChrN(Pad, ' ') + *this : *this;
}

FString FString::RightPad(int32 ChCount) const
{
	const int32 Pad = ChCount - Len();
	return Pad > 0 ? *this + ChrN(Pad, ' ') : *this;
}

// "a,,b" split on "," gives "a", "" and "b", or only "a" and "b" when bCullEmpty is set; "a,"
// gives "a" and "" without culling. An empty string or an empty delimiter gives no elements at
// all.
int32 FString::ParseIntoArray(TArray<FString>& OutArray, const TCHAR* Delimiter, bool bCullEmpty) const
{
	check(Delimiter != nullptr);
	OutArray.Reset();
	const int32 DelimiterLength = FCString::Strlen(Delimiter);
	const TCHAR* Start = **this;
	if (*Start && DelimiterLength)
	{
		while (const TCHAR* At = FCString::Strstr(Start, Delimiter))
		{
			if (!bCullEmpty || At > Start)
			{
				OutArray.Emplace((int32)(At - Start), Start);
			}
			Start = At + DelimiterLength;
		}
		// Adds the text after the last delimiter, or the whole string when no delimiter occurs.
		if (!bCullEmpty || *Start)
		{
			OutArray.Emplace(Start);
		}
	}
	return OutArray.Num();
}

// At each position, the first delimiter in DelimArray order that matches wins, and empty
// delimiters are skipped. Unlike the single-delimiter overload, an empty string gives one empty
// element when bCullEmpty is false.
int32 FString::ParseIntoArray(TArray<FString>& OutArray, const TCHAR* const* DelimArray, int32 NumDelims,
							  bool bCullEmpty) const
{
	OutArray.Reset();
	const TCHAR* Start = **this;
	const TCHAR* Current = Start;
	while (*Current)
	{
		int32 MatchedLength = 0;
		for (int32 DelimIndex = 0; DelimIndex < NumDelims; ++DelimIndex)
		{
			const int32 DelimLength = FCString::Strlen(DelimArray[DelimIndex]);
			if (DelimLength > 0 && FCString::Strncmp(Current, DelimArray[DelimIndex], DelimLength) == 0)
			{
				MatchedLength = DelimLength;
				break;
			}
		}
		if (MatchedLength > 0)
		{
			if (!bCullEmpty || Current > Start)
			{
				OutArray.Emplace((int32)(Current - Start), Start);
			}
			Current += MatchedLength;
			Start = Current;
		}
		else
		{
			++Current;
		}
	}
	if (!bCullEmpty || Current > Start)
	{
		OutArray.Emplace((int32)(Current - Start), Start);
	}
	return OutArray.Num();
}

int32 FString::ParseIntoArrayLines(TArray<FString>& OutArray, bool bCullEmpty) const
{
	// "\r\n" comes before "\r" so that a CRLF pair counts as one break rather than two.
	static const TCHAR* const LineEndings[] = {TEXT("\r\n"), TEXT("\r"), TEXT("\n")};
	return ParseIntoArray(OutArray, LineEndings, UE_ARRAY_COUNT(LineEndings), bCullEmpty);
}

int32 FString::ParseIntoArrayWS(TArray<FString>& OutArray, const TCHAR* ExtraDelimiter, bool bCullEmpty) const
{
	const TCHAR* Delimiters[] = {TEXT(" "), TEXT("\t"), TEXT("\r"), TEXT("\n"), TEXT("")};
	// Slot 4 holds ExtraDelimiter and is counted only when that delimiter is non-empty, so a null
	// extra is never read.
	const int32 NumDelims = ExtraDelimiter && *ExtraDelimiter ? 5 : 4;
	Delimiters[4] = ExtraDelimiter;
	return ParseIntoArray(OutArray, Delimiters, NumDelims, bCullEmpty);
}

bool FString::IsNumeric() const
{
	return FCString::IsNumeric(**this);
}

FString FString::Chr(TCHAR Ch)
{
	FString Result;
	// Chr(0) gives an empty string rather than one with an embedded terminator.
	if (Ch)
	{
		Result.AppendChar(Ch);
	}
	return Result;
}

FString FString::ChrN(int32 NumCharacters, TCHAR Char)
{
	check(NumCharacters >= 0);
	FString Result;
	if (NumCharacters > 0 && Char)
	{
		// Fills NumCharacters + 1 elements and turns the last into the terminator; ChrN(3, 'x')
		// gives "xxx" in 4 elements.
		Result.Data.Init(Char, NumCharacters + 1);
		Result.Data.Last() = 0;
	}
	return Result;
}

FString FString::FromInt(int32 Num)
{
	FString Result;
	Result.AppendInt(Num);
	return Result;
}

FString FString::SanitizeFloat(double InFloat, const int32 InMinFractionalDigits)
{
	// "-0.0" reads as a bug in a display; the sign of zero carries no meaning here.
	if (InFloat == 0.0)
	{
		// -0.0 compares equal to 0.0, so this replaces it with positive zero.
		InFloat = 0.0;
	}
	FString Result = Printf(TEXT("%f"), InFloat);
	if (!Result.IsNumeric())
	{
		return Result;
	}
	int32 DotIndex = INDEX_NONE;
	if (!Result.FindChar('.', DotIndex))
	{
		return Result;
	}
	int32 TrimIndex = Result.Len();
	while (TrimIndex > DotIndex + 1 && Result[TrimIndex - 1] == '0')
	{
		--TrimIndex;
	}
	// When every fractional digit was 0, the dot is dropped as well.
	if (TrimIndex == DotIndex + 1)
	{
		--TrimIndex;
	}
	Result.LeftInline(TrimIndex);
	if (InMinFractionalDigits > 0)
	{
		// Puts back the dot removed above before padding with zeros.
		if (TrimIndex == DotIndex)
		{
			Result.AppendChar('.');
		}
		const int32 NumFractional = Result.Len() - DotIndex - 1;
		for (int32 Pad = NumFractional; Pad < InMinFractionalDigits; ++Pad)
		{
			Result.AppendChar('0');
		}
	}
	return Result;
}

FString FString::PrintfImpl(const TCHAR* Fmt, ...)
{
	char Buffer[512];
	va_list Args;
	va_start(Args, Fmt);
	va_list ArgsCopy;
	// The first vsnprintf consumes Args, so a copy is kept for the second pass.
	va_copy(ArgsCopy, Args);
	const int Needed = std::vsnprintf(Buffer, sizeof(Buffer), Fmt, Args);
	va_end(Args);
	FString Result;
	// A negative result means formatting failed, and an empty string is returned.
	if (Needed < 0)
	{
		va_end(ArgsCopy);
		return Result;
	}
	if ((size_t)Needed < sizeof(Buffer))
	{
		va_end(ArgsCopy);
		Result.Append(Buffer, Needed);
		return Result;
	}
	// Needed + 1 leaves room for the terminator, which vsnprintf writes at index Needed, so Data
	// ends in 0.
	Result.Data.SetNumUninitialized(Needed + 1);
	std::vsnprintf(Result.Data.GetData(), (size_t)Needed + 1, Fmt, ArgsCopy);
	va_end(ArgsCopy);
	return Result;
}

uint32 GetTypeHash(const FString& S)
{
	// FNV-1a over lower-cased characters, matching the case-insensitive ==.
	uint32 Hash = 2166136261u;
	for (const TCHAR Char : S)
	{
		Hash ^= (uint8)FChar::ToLower(Char);
		Hash *= 16777619u;
	}
	return Hash;
}

// Lexical conversions.

FString LexToString(int8 Value)
{
	// Narrow types are widened to int32 or uint32 so the value matches the "%d" or "%u" format.
	return FString::Printf(TEXT("%d"), (int32)Value);
}
FString LexToString(uint8 Value)
{
	return FString::Printf(TEXT("%u"), (uint32)Value);
}
FString LexToString(int16 Value)
{
	return FString::Printf(TEXT("%d"), (int32)Value);
}
FString LexToString(uint16 Value)
{
	return FString::Printf(TEXT("%u"), (uint32)Value);
}
FString LexToString(int32 Value)
{
	return FString::Printf(TEXT("%d"), Value);
}
FString LexToString(uint32 Value)
{
	return FString::Printf(TEXT("%u"), Value);
}
FString LexToString(int64 Value)
{
	return FString::Printf(TEXT("%lld"), Value);
}
FString LexToString(uint64 Value)
{
	return FString::Printf(TEXT("%llu"), Value);
}
FString LexToString(long Value)
{
	return FString::Printf(TEXT("%ld"), Value);
}
FString LexToString(unsigned long Value)
{
	return FString::Printf(TEXT("%lu"), Value);
}
FString LexToString(float Value)
{
	// Floating values go through SanitizeFloat, so 1.0f gives "1".
	return FString::SanitizeFloat(Value);
}
FString LexToString(double Value)
{
	return FString::SanitizeFloat(Value);
}

namespace
{
// Fails on null or empty input, on text with no number, on ERANGE, on anything but whitespace
// after the number, and on integers outside T's range. Example: " 42 " gives 42, "42x" fails, and
// "3000000000" parses as a long long but fails the int32 check. OutValue is left unchanged on
// failure.
template<typename T, typename ParseType>
bool TryParseWhole(T& OutValue, const TCHAR* Buffer, ParseType Parse)
{
	if (!Buffer || !*Buffer)
	{
		return false;
	}
	const TCHAR* Start = Buffer;
	while (FChar::IsWhitespace(*Start))
	{
		++Start;
	}
	char* End = nullptr;
	// Clears errno so that a stale ERANGE from an earlier call is not read as this parse's
	// overflow.
	errno = 0;
	const auto Parsed = Parse(Start, &End);
	if (End == Start || errno == ERANGE)
	{
		return false;
	}
	while (FChar::IsWhitespace(*End))
	{
		++End;
	}
	if (*End != 0)
	{
		return false;
	}
	if constexpr (std::is_integral_v<T>)
	{
		if (Parsed < (decltype(Parsed))std::numeric_limits<T>::lowest() ||
			Parsed > (decltype(Parsed))std::numeric_limits<T>::max())
		{
			return false;
		}
	}
	OutValue = (T)Parsed;
	return true;
}
} // namespace

// These conversions report no error, and the narrow results come from a plain cast with no range
// check.
void LexFromString(int8& OutValue, const TCHAR* Buffer)
{
	OutValue = (int8)FCString::Atoi(Buffer);
}
void LexFromString(uint8& OutValue, const TCHAR* Buffer)
{
	OutValue = (uint8)FCString::Atoi(Buffer);
}
void LexFromString(int16& OutValue, const TCHAR* Buffer)
{
	OutValue = (int16)FCString::Atoi(Buffer);
}
void LexFromString(uint16& OutValue, const TCHAR* Buffer)
{
	OutValue = (uint16)FCString::Atoi(Buffer);
}
void LexFromString(int32& OutValue, const TCHAR* Buffer)
{
	OutValue = FCString::Atoi(Buffer);
}
void LexFromString(uint32& OutValue, const TCHAR* Buffer)
{
	// Goes through Strtoui64 so that values above the int32 maximum still parse.
	OutValue = (uint32)FCString::Strtoui64(Buffer, nullptr, 10);
}
void LexFromString(int64& OutValue, const TCHAR* Buffer)
{
	OutValue = FCString::Atoi64(Buffer);
}
void LexFromString(uint64& OutValue, const TCHAR* Buffer)
{
	OutValue = FCString::Strtoui64(Buffer, nullptr, 10);
}
void LexFromString(float& OutValue, const TCHAR* Buffer)
{
	OutValue = FCString::Atof(Buffer);
}
void LexFromString(double& OutValue, const TCHAR* Buffer)
{
	OutValue = FCString::Atod(Buffer);
}
void LexFromString(bool& OutValue, const TCHAR* Buffer)
{
	OutValue = FCString::ToBool(Buffer);
}
void LexFromString(FString& OutValue, const TCHAR* Buffer)
{
	OutValue = Buffer;
}

bool LexTryParseString(int32& OutValue, const TCHAR* Buffer)
{
	return TryParseWhole(OutValue, Buffer, [](const char* S, char** E) { return std::strtoll(S, E, 10); });
}
bool LexTryParseString(int64& OutValue, const TCHAR* Buffer)
{
	return TryParseWhole(OutValue, Buffer, [](const char* S, char** E) { return std::strtoll(S, E, 10); });
}
bool LexTryParseString(uint32& OutValue, const TCHAR* Buffer)
{
	// Any '-' rejects the text, because strtoull accepts a leading minus and negates, which would
	// turn "-1" into the largest value.
	if (Buffer && FCString::Strchr(Buffer, '-'))
	{
		return false;
	}
	return TryParseWhole(OutValue, Buffer, [](const char* S, char** E) { return std::strtoull(S, E, 10); });
}
bool LexTryParseString(uint64& OutValue, const TCHAR* Buffer)
{
	if (Buffer && FCString::Strchr(Buffer, '-'))
	{
		return false;
	}
	return TryParseWhole(OutValue, Buffer, [](const char* S, char** E) { return std::strtoull(S, E, 10); });
}
bool LexTryParseString(float& OutValue, const TCHAR* Buffer)
{
	return TryParseWhole(OutValue, Buffer, [](const char* S, char** E) { return std::strtof(S, E); });
}
bool LexTryParseString(double& OutValue, const TCHAR* Buffer)
{
	return TryParseWhole(OutValue, Buffer, [](const char* S, char** E) { return std::strtod(S, E); });
}
bool LexTryParseString(bool& OutValue, const TCHAR* Buffer)
{
	if (!Buffer)
	{
		return false;
	}
	// The words are matched case-insensitively against the whole buffer, so " yes" with a leading
	// space falls through to the number parse and fails.
	if (FCString::Stricmp(Buffer, TEXT("true")) == 0 || FCString::Stricmp(Buffer, TEXT("yes")) == 0 ||
		FCString::Stricmp(Buffer, TEXT("on")) == 0)
	{
		OutValue = true;
		return true;
	}
	if (FCString::Stricmp(Buffer, TEXT("false")) == 0 || FCString::Stricmp(Buffer, TEXT("no")) == 0 ||
		FCString::Stricmp(Buffer, TEXT("off")) == 0)
	{
		OutValue = false;
		return true;
	}
	int64 Number = 0;
	// Otherwise a whole integer is accepted and any non-zero value is true: "2" gives true, while
	// "1.5" fails.
	if (LexTryParseString(Number, Buffer))
	{
		OutValue = Number != 0;
		return true;
	}
	return false;
}
