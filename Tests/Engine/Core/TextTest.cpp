/*
 * Tests text formatting: integers with thousands grouping, positional and named placeholders,
 * floats cut to three fractional digits and backtick escapes. It also covers number formatting
 * options, copy identity versus equality, and the kind each argument value records. Each result
 * goes through FText::Format or AsNumber and is compared as a plain string.
 */
#include "CoreTestHelpers.h"

#include <gtest/gtest.h>

#include <climits>

TEST(CoreText, FormatRendersIntegersWithGrouping)
{
	const struct
	{
		int64 Value;
		const TCHAR* Expected;
	} Cases[] = {
		{0, TEXT("0")},
		{7, TEXT("7")},
		{999, TEXT("999")},
		{1000, TEXT("1,000")},
		{1250, TEXT("1,250")},
		{-1250, TEXT("-1,250")},
		{1234567, TEXT("1,234,567")},
		{INT_MIN, TEXT("-2,147,483,648")},
		{INT_MAX, TEXT("2,147,483,647")},
		{LLONG_MIN, TEXT("-9,223,372,036,854,775,808")},
	};
	const FTextFormat Pattern(FText::FromString(TEXT("{0}")));
	for (const auto& Case : Cases)
	{
		EXPECT_STREQ(*FText::Format(Pattern, Case.Value).ToString(), Case.Expected);
		// The int32 paths run only for rows in range, so LLONG_MIN is checked through int64 alone.
		// The unsigned 4000000000 is above INT_MAX and needs uint32.
		if (Case.Value >= INT_MIN && Case.Value <= INT_MAX)
		{
			EXPECT_STREQ(*FText::Format(Pattern, (int32)Case.Value).ToString(), Case.Expected);
			EXPECT_STREQ(*FText::AsNumber((int32)Case.Value).ToString(), Case.Expected);
		}
	}
	EXPECT_STREQ(*FText::Format(Pattern, 4000000000u).ToString(), "4,000,000,000");
}

TEST(CoreText, FormatReplacesPlaceholdersInsideText)
{
	const FText Score = FText::Format(LOCTEXT("Score", "Score: {0} pts"), 1250);
	EXPECT_STREQ(*Score.ToString(), "Score: 1,250 pts");
	// Placeholders index the arguments, so {1} may come before {0} and repeat.
	const FText Two = FText::Format(FText::FromString(TEXT("{1} of {0}, then {1}")), 3, FText::FromString(TEXT("two")));
	EXPECT_STREQ(*Two.ToString(), "two of 3, then two");
	FFormatOrderedArguments Ordered;
	Ordered.Add(FText::FromString(TEXT("Wave")));
	Ordered.Add(12);
	EXPECT_STREQ(*FText::Format(NSLOCTEXT("Hud", "Wave", "{0} {1}!"), Ordered).ToString(), "Wave 12!");
}

TEST(CoreText, FormatWithNamedArguments)
{
	FFormatNamedArguments Args;
	Args.Add(TEXT("Lives"), 3);
	Args.Add(TEXT("Name"), FText::FromString(TEXT("Ace")));
	// Named lookup ignores case, so {lives} finds "Lives". A name with no argument stays in the
	// output as written.
	const FText Result = FText::Format(FText::FromString(TEXT("{Name} has {lives} lives ({Missing})")), Args);
	EXPECT_STREQ(*Result.ToString(), "Ace has 3 lives ({Missing})");
	EXPECT_STREQ(*FText::FormatNamed(FText::FromString(TEXT("{A}-{B}")), TEXT("A"), 1, TEXT("B"), 2000).ToString(),
				 "1-2,000");
}

TEST(CoreText, FormatRendersFloatsWithUpToThreeDecimals)
{
	const FTextFormat Pattern(FText::FromString(TEXT("{0}")));
	const struct
	{
		double Value;
		const TCHAR* Expected;
	} Cases[] = {
		{1.5, TEXT("1.5")},
		{2.0, TEXT("2")},
		{0.1, TEXT("0.1")},
		{3.14159, TEXT("3.142")},
		{1234.5678, TEXT("1,234.568")},
		{-0.0001, TEXT("0")},
		{-2.25, TEXT("-2.25")},
	};
	for (const auto& Case : Cases)
	{
		EXPECT_STREQ(*FText::Format(Pattern, Case.Value).ToString(), Case.Expected) << Case.Value;
	}
	EXPECT_STREQ(*FText::Format(Pattern, 0.1f).ToString(), "0.1");
	EXPECT_STREQ(*FText::AsNumber(2.5f).ToString(), "2.5");
}

TEST(CoreText, BacktickEscapesBracesAndUnknownPlaceholdersStay)
{
	const FTextFormat Pattern(FText::FromString(TEXT("`{0`} is {0}, `` stays, {3} has no argument")));
	// A backtick before a brace makes it literal, and two backticks give one. An unclosed
	// placeholder makes the pattern invalid, and formatting it returns the pattern text.
	// GetFormatArgumentNames lists each name once, in order of first use.
	EXPECT_STREQ(*FText::Format(Pattern, 5).ToString(), "{0} is 5, ` stays, {3} has no argument");
	const FTextFormat Unclosed(FText::FromString(TEXT("oops {0")));
	EXPECT_FALSE(Unclosed.IsValid());
	EXPECT_STREQ(*FText::Format(Unclosed, 1).ToString(), "oops {0");
	TArray<FString> Names;
	FTextFormat(FText::FromString(TEXT("{A}{0}{A}"))).GetFormatArgumentNames(Names);
	ASSERT_EQ(Names.Num(), 2);
	EXPECT_STREQ(*Names[0], "A");
	EXPECT_STREQ(*Names[1], "0");
}

TEST(CoreText, NumberFormattingOptions)
{
	FNumberFormattingOptions NoGrouping;
	NoGrouping.SetUseGrouping(false);
	EXPECT_STREQ(*FText::AsNumber(1234567, &NoGrouping).ToString(), "1234567");
	FNumberFormattingOptions TwoDecimals;
	TwoDecimals.SetMinimumFractionalDigits(2).SetMaximumFractionalDigits(2);
	EXPECT_STREQ(*FText::AsNumber(3.0, &TwoDecimals).ToString(), "3.00");
	EXPECT_STREQ(*FText::AsNumber(7, &TwoDecimals).ToString(), "7.00");
	FNumberFormattingOptions Padded;
	Padded.SetMinimumIntegralDigits(3).SetUseGrouping(false);
	EXPECT_STREQ(*FText::AsNumber(7, &Padded).ToString(), "007");
	FNumberFormattingOptions Whole;
	Whole.SetMaximumFractionalDigits(0);
	// Default rounding takes halves to the even neighbour, so 2.5 gives 2 and 3.5 gives 4.
	// HalfFromZero turns 2.5 into 3.
	EXPECT_STREQ(*FText::AsNumber(2.5, &Whole).ToString(), "2");
	EXPECT_STREQ(*FText::AsNumber(3.5, &Whole).ToString(), "4");
	Whole.SetRoundingMode(ERoundingMode::HalfFromZero);
	EXPECT_STREQ(*FText::AsNumber(2.5, &Whole).ToString(), "3");
	// AsPercent scales by 100, so 0.25 prints as "25%".
	EXPECT_STREQ(*FText::AsPercent(0.25).ToString(), "25%");
}

TEST(CoreText, CopiesShareAndCompare)
{
	const FText Original = FText::FromString(TEXT("Game Over"));
	const FText Copy = Original;
	// A copy counts as identical to its source. Text built separately from the same characters is
	// only equal, and EqualTo is case-sensitive.
	EXPECT_TRUE(Copy.IdenticalTo(Original));
	EXPECT_TRUE(Copy.EqualTo(FText::FromString(TEXT("Game Over"))));
	EXPECT_FALSE(Copy.IdenticalTo(FText::FromString(TEXT("Game Over"))));
	EXPECT_FALSE(Copy.EqualTo(FText::FromString(TEXT("game over"))));
	EXPECT_TRUE(Copy.EqualToCaseIgnored(FText::FromString(TEXT("game over"))));
	EXPECT_TRUE(FText().IsEmpty());
	EXPECT_TRUE(FText::GetEmpty().IsEmpty());
	EXPECT_TRUE(FText::FromString(TEXT(" \t")).IsEmptyOrWhitespace());
	EXPECT_STREQ(*FText::FromName(FName(TEXT("CoreTextTest_Name"))).ToString(), "CoreTextTest_Name");
	EXPECT_STREQ(*FText::TrimPrecedingAndTrailing(FText::FromString(TEXT("  x "))).ToString(), "x");
	EXPECT_STREQ(*INVTEXT("Fixed").ToString(), "Fixed");
	const TArray<FText> Parts = {FText::FromString(TEXT("a")), FText::FromString(TEXT("b"))};
	EXPECT_STREQ(*FText::Join(FText::FromString(TEXT(", ")), Parts).ToString(), "a, b");
}

TEST(CoreText, ArgumentValuesKeepTheirKind)
{
	// Each argument keeps its C++ kind, with signed and unsigned 32-bit integers told apart, and
	// float and double too.
	EXPECT_EQ(FFormatArgumentValue(int32(5)).GetType(), EFormatArgumentType::Int);
	EXPECT_EQ(FFormatArgumentValue(int32(-5)).GetIntValue(), -5);
	EXPECT_EQ(FFormatArgumentValue(uint32(5)).GetType(), EFormatArgumentType::UInt);
	EXPECT_EQ(FFormatArgumentValue(1.5f).GetType(), EFormatArgumentType::Float);
	EXPECT_EQ(FFormatArgumentValue(1.5).GetType(), EFormatArgumentType::Double);
	EXPECT_EQ(FFormatArgumentValue(FText::FromString(TEXT("t"))).GetType(), EFormatArgumentType::Text);
}
