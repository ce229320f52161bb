/*
 * Tests the dynamic string type and its helpers: printf-style formatting, case-insensitive
 * equality, hashing and sorting, and exact comparison on request. It also covers search, trimming,
 * splitting, joining, number conversion and in-place edits. Most checks compare exact characters,
 * often from a table, so a failing row reports its own text.
 */
#include "CoreTestHelpers.h"

#include <gtest/gtest.h>

#include <climits>

TEST(CoreString, PrintfRendersEachFormatInUse)
{
	const FString Name(TEXT("Korvane"));
	// Results are built while the table is initialized, and the loop compares them
	// case-sensitively so the letter case of %x output is checked too. "%02d" on 123 shows that
	// width is a minimum and never cuts digits, and "%.0f" on 59.7 rounds up to 60.
	const struct
	{
		FString Actual;
		const TCHAR* Expected;
	} Cases[] = {
		{FString::Printf(TEXT("%d"), -42), TEXT("-42")},
		{FString::Printf(TEXT("%02d:%02d"), 3, 7), TEXT("03:07")},
		{FString::Printf(TEXT("%02d"), 123), TEXT("123")},
		{FString::Printf(TEXT("%.2f"), 3.14159), TEXT("3.14")},
		{FString::Printf(TEXT("%.2f"), 2.0f), TEXT("2.00")},
		{FString::Printf(TEXT("%.0f"), 59.7), TEXT("60")},
		{FString::Printf(TEXT("Pilot %s ready"), *Name), TEXT("Pilot Korvane ready")},
		{FString::Printf(TEXT("%i lives"), 3), TEXT("3 lives")},
		{FString::Printf(TEXT("%u"), 4294967295u), TEXT("4294967295")},
		{FString::Printf(TEXT("%f"), 1.5), TEXT("1.500000")},
		{FString::Printf(TEXT("%g"), 0.25), TEXT("0.25")},
		{FString::Printf(TEXT("%g"), 1e20), TEXT("1e+20")},
		{FString::Printf(TEXT("%x"), 255), TEXT("ff")},
		{FString::Printf(TEXT("%lld"), (int64)LLONG_MIN), TEXT("-9223372036854775808")},
		{FString::Printf(TEXT("no arguments")), TEXT("no arguments")},
	};
	for (const auto& Case : Cases)
	{
		EXPECT_TRUE(Case.Actual.Equals(Case.Expected, ESearchCase::CaseSensitive))
			<< "got " << *Case.Actual << ", expected " << Case.Expected;
	}
}

TEST(CoreString, PrintfHandlesResultsLongerThanItsStackBuffer)
{
	const FString Long = FString::ChrN(5000, 'x');
	const FString Result = FString::Printf(TEXT("[%s|%d]"), *Long, 12);
	// The 5000 x's plus "[", "|", "12" and "]" give 5005 characters. Ending in "x|12]" shows the
	// argument after the long one was not lost.
	ASSERT_EQ(Result.Len(), 5000 + 5);
	EXPECT_TRUE(Result.StartsWith(TEXT("[xxx")));
	EXPECT_TRUE(Result.EndsWith(TEXT("x|12]")));
}

TEST(CoreString, EqualityIgnoresCaseButEqualsCanBeExact)
{
	const FString Lower(TEXT("score"));
	const FString Mixed(TEXT("ScOrE"));
	// operator== ignores case while Equals defaults to case-sensitive, so "score" and "ScOrE" are
	// equal by one and not by the other.
	EXPECT_TRUE(Lower == Mixed);
	EXPECT_FALSE(Lower != Mixed);
	EXPECT_TRUE(Lower == TEXT("SCORE"));
	EXPECT_TRUE(TEXT("SCORE") == Lower);
	EXPECT_TRUE(Lower.Equals(Mixed, ESearchCase::IgnoreCase));
	EXPECT_FALSE(Lower.Equals(Mixed));
	EXPECT_FALSE(Lower.Equals(Mixed, ESearchCase::CaseSensitive));
	EXPECT_FALSE(Lower == TEXT("scores"));
	// Case variants must hash alike, or equal keys would land in different buckets. An empty
	// string hashes the same whether default-built or made from "".
	EXPECT_EQ(GetTypeHash(Lower), GetTypeHash(Mixed));
	EXPECT_EQ(GetTypeHash(FString()), GetTypeHash(FString(TEXT(""))));
}

TEST(CoreString, OrderingIgnoresCase)
{
	TArray<FString> Names = {TEXT("delta"), TEXT("Alpha"), TEXT("charlie"), TEXT("Bravo")};
	Names.Sort();
	const TArray<FString> Expected = {TEXT("Alpha"), TEXT("Bravo"), TEXT("charlie"), TEXT("delta")};
	for (int32 Index = 0; Index < Expected.Num(); ++Index)
	{
		EXPECT_TRUE(Names[Index].Equals(Expected[Index])) << *Names[Index];
	}
}

TEST(CoreString, EmptyStringsAreTerminatedAndEmpty)
{
	// After every character is removed, operator* must still give a terminated "", just like a
	// default or null-built string.
	FString Empty;
	EXPECT_TRUE(Empty.IsEmpty());
	EXPECT_EQ(Empty.Len(), 0);
	EXPECT_STREQ(*Empty, "");
	FString Built(TEXT("ab"));
	Built.RemoveAt(0, 2);
	EXPECT_TRUE(Built.IsEmpty());
	EXPECT_STREQ(*Built, "");
	EXPECT_TRUE(FString(nullptr).IsEmpty());
}

TEST(CoreString, AppendingKeepsOneTerminator)
{
	FString Text;
	Text += TEXT("Hi");
	Text.AppendChar(' ');
	Text.AppendInt(-12);
	// Append with a count copies only "!", giving "Hi -12!?", 8 characters. The character array
	// holds 9, the extra slot being the single terminator.
	Text.Append(TEXT("!!!"), 1);
	Text += FString(TEXT("?"));
	EXPECT_STREQ(*Text, "Hi -12!?");
	EXPECT_EQ(Text.Len(), 8);
	EXPECT_EQ(Text.GetCharArray().Num(), 9);
	// Appending a string to itself reads its old contents.
	Text += Text;
	EXPECT_STREQ(*Text, "Hi -12!?Hi -12!?");
}

TEST(CoreString, ConcatenationAndPaths)
{
	const FString Dir(TEXT("Content"));
	EXPECT_STREQ(*(Dir + TEXT("/Maps")), "Content/Maps");
	EXPECT_STREQ(*(TEXT("/Game/") + Dir), "/Game/Content");
	EXPECT_STREQ(*(Dir / TEXT("Maps")), "Content/Maps");
	// The "/" operator joins with exactly one separator, even when the left ends and the right
	// starts with a slash.
	EXPECT_STREQ(*(FString(TEXT("Content/")) / TEXT("/Maps")), "Content/Maps");
	EXPECT_STREQ(*(Dir / FString(TEXT("Maps")) / TEXT("Arena.json")), "Content/Maps/Arena.json");
}

TEST(CoreString, FindSearchesBothWaysWithCaseOption)
{
	// In "Enemy_enemy_ENEMY" the words start at 0, 6 and 12, with underscores at 5 and 11. Find
	// ignores case by default, so the first hit is 0 and case-sensitive search gives 6. Searching
	// from the end gives 12, and a start index of 1 skips the hit at 0. A failed FindChar resets
	// Index to INDEX_NONE.
	const FString Text(TEXT("Enemy_enemy_ENEMY"));
	EXPECT_EQ(Text.Find(TEXT("enemy")), 0);
	EXPECT_EQ(Text.Find(TEXT("enemy"), ESearchCase::CaseSensitive), 6);
	EXPECT_EQ(Text.Find(TEXT("enemy"), ESearchCase::IgnoreCase, ESearchDir::FromEnd), 12);
	EXPECT_EQ(Text.Find(TEXT("Enemy"), ESearchCase::CaseSensitive, ESearchDir::FromEnd), 0);
	EXPECT_EQ(Text.Find(TEXT("enemy"), ESearchCase::IgnoreCase, ESearchDir::FromStart, 1), 6);
	EXPECT_EQ(Text.Find(TEXT("boss")), INDEX_NONE);
	EXPECT_TRUE(Text.Contains(TEXT("_ENE")));
	EXPECT_EQ(Text.Find(TEXT("_ENE"), ESearchCase::CaseSensitive), 11);
	int32 Index = INDEX_NONE;
	EXPECT_TRUE(Text.FindChar('_', Index));
	EXPECT_EQ(Index, 5);
	EXPECT_TRUE(Text.FindLastChar('_', Index));
	EXPECT_EQ(Index, 11);
	EXPECT_FALSE(Text.FindChar('#', Index));
	EXPECT_EQ(Index, INDEX_NONE);
}

TEST(CoreString, PrefixSuffixAndWildcards)
{
	const FString Path(TEXT("/Game/Maps/Arena"));
	// StartsWith and EndsWith ignore case by default, and an empty suffix counts as no match. A
	// wildcard must cover the whole string: "*ren?" matches because "?" takes the final "a", while
	// "*ren" fails on that "a".
	EXPECT_TRUE(Path.StartsWith(TEXT("/game")));
	EXPECT_FALSE(Path.StartsWith(TEXT("/game"), ESearchCase::CaseSensitive));
	EXPECT_TRUE(Path.EndsWith(TEXT("ARENA")));
	EXPECT_FALSE(Path.EndsWith(TEXT("")));
	EXPECT_TRUE(Path.MatchesWildcard(TEXT("/Game/*/Arena")));
	EXPECT_TRUE(Path.MatchesWildcard(TEXT("*ren?")));
	EXPECT_FALSE(Path.MatchesWildcard(TEXT("*ren")));
	FString Trimmed = Path;
	// RemoveFromEnd also ignores case, so "/arena" strips "/Arena".
	EXPECT_TRUE(Trimmed.RemoveFromStart(TEXT("/Game/")));
	EXPECT_TRUE(Trimmed.RemoveFromEnd(TEXT("/arena")));
	EXPECT_STREQ(*Trimmed, "Maps");
	EXPECT_FALSE(Trimmed.RemoveFromStart(TEXT("X")));
}

TEST(CoreString, SubstringsClampToTheString)
{
	const FString Text(TEXT("Korvane"));
	// Indices and counts outside the string clamp instead of failing. A negative count gives "",
	// and start -2 with count 4 keeps only indices 0 and 1, "Ko". A start past the end gives "".
	const struct
	{
		FString Actual;
		const TCHAR* Expected;
	} Cases[] = {
		{Text.Left(3), TEXT("Kor")},	   {Text.Left(99), TEXT("Korvane")},  {Text.Left(-1), TEXT("")},
		{Text.LeftChop(2), TEXT("Korva")}, {Text.LeftChop(99), TEXT("")},	  {Text.Right(4), TEXT("vane")},
		{Text.Right(99), TEXT("Korvane")}, {Text.RightChop(3), TEXT("vane")}, {Text.RightChop(99), TEXT("")},
		{Text.Mid(2, 3), TEXT("rva")},	   {Text.Mid(4), TEXT("ane")},		  {Text.Mid(5, 99), TEXT("ne")},
		{Text.Mid(-2, 4), TEXT("Ko")},	   {Text.Mid(10, 2), TEXT("")},
	};
	for (const auto& Case : Cases)
	{
		EXPECT_TRUE(Case.Actual.Equals(Case.Expected))
			<< "got '" << *Case.Actual << "', expected '" << Case.Expected << "'";
	}
}

TEST(CoreString, CaseTrimAndReplace)
{
	EXPECT_STREQ(*FString(TEXT("Game Over 3")).ToUpper(), "GAME OVER 3");
	EXPECT_STREQ(*FString(TEXT("Game Over 3")).ToLower(), "game over 3");
	EXPECT_STREQ(*FString(TEXT(" \t wave 2 \r\n")).TrimStartAndEnd(), "wave 2");
	EXPECT_STREQ(*FString(TEXT("  x ")).TrimStart(), "x ");
	EXPECT_STREQ(*FString(TEXT("  x ")).TrimEnd(), "  x");
	EXPECT_STREQ(*FString(TEXT(" \t ")).TrimStartAndEnd(), "");
	// Replace ignores case by default, so both "a" and "A" become "xy". With CaseSensitive the
	// final "A" stays.
	EXPECT_STREQ(*FString(TEXT("a.b.A")).Replace(TEXT("a"), TEXT("xy")), "xy.b.xy");
	EXPECT_STREQ(*FString(TEXT("a.b.A")).Replace(TEXT("a"), TEXT(""), ESearchCase::CaseSensitive), ".b.A");
	FString Inline(TEXT("aaa"));
	// ReplaceInline returns the number of replacements and does not rescan inserted text, so "aaa"
	// becomes six a's after 3 replacements. An empty search string replaces nothing and returns 0.
	EXPECT_EQ(Inline.ReplaceInline(TEXT("a"), TEXT("aa")), 3);
	EXPECT_STREQ(*Inline, "aaaaaa");
	EXPECT_EQ(Inline.ReplaceInline(TEXT(""), TEXT("x")), 0);
	EXPECT_STREQ(*FString(TEXT("\"quoted\"")).TrimQuotes(), "quoted");
}

TEST(CoreString, SplitAroundFirstOrLastSeparator)
{
	const FString Pair(TEXT("Key=Value=More"));
	FString Left;
	FString Right;
	ASSERT_TRUE(Pair.Split(TEXT("="), &Left, &Right));
	EXPECT_STREQ(*Left, "Key");
	EXPECT_STREQ(*Right, "Value=More");
	// Searching from the end splits at the last "=". A missing separator returns false with Left
	// unchanged, and a null pointer skips that output.
	ASSERT_TRUE(Pair.Split(TEXT("="), &Left, &Right, ESearchCase::IgnoreCase, ESearchDir::FromEnd));
	EXPECT_STREQ(*Left, "Key=Value");
	EXPECT_STREQ(*Right, "More");
	Left = TEXT("untouched");
	EXPECT_FALSE(Pair.Split(TEXT("#"), &Left, nullptr));
	EXPECT_STREQ(*Left, "untouched");
}

TEST(CoreString, ParseIntoArrayCullsEmptyPartsOnRequest)
{
	TArray<FString> Parts;
	// Empty parts are dropped by default, so "a,,b," gives 2 parts. Passing false keeps them: "a",
	// "", "b", "". The line parser treats "\r\n" and "\n" alike.
	EXPECT_EQ(FString(TEXT("a,,b,")).ParseIntoArray(Parts, TEXT(",")), 2);
	EXPECT_STREQ(*Parts[0], "a");
	EXPECT_STREQ(*Parts[1], "b");
	EXPECT_EQ(FString(TEXT("a,,b,")).ParseIntoArray(Parts, TEXT(","), false), 4);
	EXPECT_STREQ(*Parts[1], "");
	EXPECT_STREQ(*Parts[3], "");
	EXPECT_EQ(FString(TEXT("one::two")).ParseIntoArray(Parts, TEXT("::")), 2);
	EXPECT_STREQ(*Parts[1], "two");
	EXPECT_EQ(FString().ParseIntoArray(Parts, TEXT(",")), 0);
	EXPECT_EQ(FString(TEXT("l1\r\nl2\nl3")).ParseIntoArrayLines(Parts), 3);
	EXPECT_STREQ(*Parts[2], "l3");
	EXPECT_EQ(FString(TEXT(" x\t y  z ")).ParseIntoArrayWS(Parts), 3);
	EXPECT_STREQ(*Parts[1], "y");
}

TEST(CoreString, JoinAcceptsStringsAndOtherValues)
{
	const TArray<FString> Words = {TEXT("a"), TEXT("b"), TEXT("c")};
	EXPECT_STREQ(*FString::Join(Words, TEXT(", ")), "a, b, c");
	EXPECT_STREQ(*FString::Join(TArray<FString>(), TEXT(",")), "");
	const TArray<int32> Numbers = {1, -2, 3};
	EXPECT_STREQ(*FString::Join(Numbers, TEXT("+")), "1+-2+3");
	// JoinBy maps each element through the lambda before joining, so 1, -2, 3 become "10 -20 30".
	EXPECT_STREQ(*FString::JoinBy(Numbers, TEXT(" "), [](int32 N) { return FString::FromInt(N * 10); }), "10 -20 30");
}

TEST(CoreString, NumbersToAndFromStrings)
{
	EXPECT_STREQ(*FString::FromInt(-7), "-7");
	const struct
	{
		double Value;
		const TCHAR* Expected;
	} Floats[] = {{2.0, TEXT("2.0")},
				  {1.5, TEXT("1.5")},
				  {-0.0, TEXT("0.0")},
				  {0.125, TEXT("0.125")},
				  {1234567.25, TEXT("1234567.25")},
				  {1.0 / 3.0, TEXT("0.333333")}};
	for (const auto& Case : Floats)
	{
		EXPECT_STREQ(*FString::SanitizeFloat(Case.Value), Case.Expected);
	}
	EXPECT_STREQ(*FString::SanitizeFloat(2.0, 0), "2");
	EXPECT_STREQ(*FString::SanitizeFloat(2.5, 3), "2.500");
	EXPECT_STREQ(*LexToString(true), "true");
	EXPECT_STREQ(*LexToString(42), "42");
	EXPECT_STREQ(*LexToString(2.5f), "2.5");

	int32 Int = 0;
	// LexFromString reads the leading digits of "123abc" and ignores the rest. LexTryParseString
	// rejects trailing text and values too big for int32, but accepts surrounding spaces.
	LexFromString(Int, TEXT("123abc"));
	EXPECT_EQ(Int, 123);
	Lex::FromString(Int, TEXT("-9"));
	EXPECT_EQ(Int, -9);
	float Float = 0.f;
	LexFromString(Float, TEXT("2.25"));
	EXPECT_FLOAT_EQ(Float, 2.25f);
	EXPECT_FALSE(LexTryParseString(Int, TEXT("12x")));
	EXPECT_FALSE(LexTryParseString(Int, TEXT("99999999999")));
	EXPECT_TRUE(LexTryParseString(Int, TEXT(" 17 ")));
	EXPECT_EQ(Int, 17);
	EXPECT_EQ(FCString::Atoi(TEXT("42 apples")), 42);
	EXPECT_FLOAT_EQ(FCString::Atof(TEXT("0.5")), 0.5f);
	char* End = nullptr;
	// Base 16 reads "ff" as 255 and leaves End on the first character it could not use.
	EXPECT_EQ(FCString::Strtoi(TEXT("ff!"), &End, 16), 255);
	EXPECT_EQ(*End, '!');
	EXPECT_TRUE(FString(TEXT("-12.5")).IsNumeric());
	EXPECT_FALSE(FString(TEXT("1.2.3")).IsNumeric());
	EXPECT_FALSE(FString(TEXT("-")).IsNumeric());
}

TEST(CoreString, CStringAndCharHelpers)
{
	EXPECT_EQ(FCString::Strlen(TEXT("abc")), 3);
	EXPECT_EQ(FCString::Strlen(nullptr), 0);
	EXPECT_EQ(FCString::Stricmp(TEXT("ABC"), TEXT("abc")), 0);
	EXPECT_LT(FCString::Stricmp(TEXT("abc"), TEXT("ABD")), 0);
	EXPECT_NE(FCString::Strcmp(TEXT("ABC"), TEXT("abc")), 0);
	EXPECT_EQ(FCString::Strncmp(TEXT("abcX"), TEXT("abcY"), 3), 0);
	EXPECT_TRUE(FChar::IsDigit('7'));
	EXPECT_FALSE(FChar::IsDigit('a'));
	EXPECT_TRUE(FChar::IsAlpha('Q'));
	// A code above the ASCII range is not counted as a letter.
	EXPECT_FALSE(FChar::IsAlpha((TCHAR)0xC3));
	EXPECT_TRUE(FChar::IsWhitespace('\t'));
	EXPECT_EQ(FChar::ToUpper('q'), 'Q');
	EXPECT_EQ(FChar::ToLower('Q'), 'q');
	EXPECT_EQ(FChar::ToUpper('1'), '1');
}

TEST(CoreString, InsertRemoveAndPad)
{
	FString Text(TEXT("ace"));
	// "ace" becomes "abce" and then "abcde", and removing 3 characters from index 1 leaves "ae".
	// Padding counts total width, so "7" padded to 3 gets two spaces.
	Text.InsertAt(1, 'b');
	Text.InsertAt(3, FString(TEXT("d")));
	EXPECT_STREQ(*Text, "abcde");
	Text.RemoveAt(1, 3);
	EXPECT_STREQ(*Text, "ae");
	EXPECT_STREQ(*FString(TEXT("7")).LeftPad(3), "  7");
	EXPECT_STREQ(*FString(TEXT("7")).RightPad(2), "7 ");
	EXPECT_STREQ(*FString(TEXT("abc")).Reverse(), "cba");
	EXPECT_STREQ(*FString::ChrN(3, '-'), "---");
}
