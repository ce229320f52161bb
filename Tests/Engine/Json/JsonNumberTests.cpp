/*
 * Checks JSON numbers: text must parse to exactly the expected double and be written back as the
 * shortest text that reads as the same bits. TryGetNumber must refuse fractions, out-of-range
 * values and non-numbers, leaving its target untouched.
 */
#include "JsonTestHelpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

using namespace JsonTest;

namespace
{
struct FNumberCase
{
	const char* Text;
	double Value;
	const char* Written;
};

bool IsSameDouble(const double Lhs, const double Rhs)
{
	// Comparing the bytes tells -0 from 0, which == treats as equal.
	return std::memcmp(&Lhs, &Rhs, sizeof(double)) == 0;
}

TSharedPtr<FJsonValue> ParseNumber(const char* Text)
{
	const FParseResult Result = Parse(FString(Text));
	EXPECT_TRUE(Result.Value.IsValid()) << Text << ": " << ToStd(Result.Error);
	// A parse failure is recorded, and a null value is returned so the loop goes on; its type
	// check then fails for that case.
	return Result.Value.IsValid() ? Result.Value : MakeShared<FJsonValueNull>();
}
} // namespace

TEST(JsonNumber, ParsesExactlyAndWritesTheShortestTextThatReadsBack)
{
	// Written text switches to an exponent at 1e21 and below 1e-6, so 1e20 and 0.000001 are
	// spelled out but 1e21 and 1e-7 are not. "1.0" and "2.50e+2" lose their needless digits.
	const FNumberCase Cases[] = {
		{"0.1", 0.1, "0.1"},
		{"1e-7", 1e-7, "1e-7"},
		{"60", 60.0, "60"},
		{"-0", -0.0, "-0"},
		{"1e308", 1e308, "1e308"},
		{"9007199254740992", 9007199254740992.0, "9007199254740992"},
		{"-9007199254740991", -9007199254740991.0, "-9007199254740991"},
		{"0.30000000000000004", 0.1 + 0.2, "0.30000000000000004"},
		{"1.7976931348623157e308", std::numeric_limits<double>::max(), "1.7976931348623157e308"},
		{"5e-324", std::numeric_limits<double>::denorm_min(), "5e-324"},
		{"-12.5", -12.5, "-12.5"},
		{"1.0", 1.0, "1"},
		{"1E3", 1000.0, "1000"},
		{"2.50e+2", 250.0, "250"},
		{"1e20", 1e20, "100000000000000000000"},
		{"1e21", 1e21, "1e21"},
		{"1000000", 1e6, "1000000"},
		{"0.000001", 1e-6, "0.000001"},
		{"0.0000001", 1e-7, "1e-7"},
		{"-1.5e-300", -1.5e-300, "-1.5e-300"},
		{"123456.789", 123456.789, "123456.789"},
	};

	for (const FNumberCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Text);
		const TSharedPtr<FJsonValue> Value = ParseNumber(Case.Text);
		ASSERT_EQ(Value->Type, EJson::Number);
		EXPECT_TRUE(IsSameDouble(Value->AsNumber(), Case.Value)) << Value->AsNumber();
		EXPECT_EQ(WriteCondensed(Value), Case.Written);

		// What is written reads back as the very same double.
		EXPECT_TRUE(IsSameDouble(ParseNumber(Case.Written)->AsNumber(), Case.Value));
	}
}

TEST(JsonNumber, EveryIntegerUpTo2Pow53WritesWithoutAFraction)
{
	// Up to 2^53, every integer is exact in a double. Exponent 53 covers 9007199254740991,
	// 9007199254740992 and its negative, and Exponent 0 gives 0, 1 and -1.
	for (int32 Exponent = 0; Exponent <= 53; ++Exponent)
	{
		const int64 PowerOfTwo = int64(1) << Exponent;
		for (const int64 Integer : {PowerOfTwo - 1, PowerOfTwo, -PowerOfTwo})
		{
			const std::string Expected = std::to_string(Integer);
			EXPECT_EQ(WriteCondensed(MakeShared<FJsonValueNumber>(static_cast<double>(Integer))), Expected);
			int64 Read = 0;
			ASSERT_TRUE(ParseNumber(Expected.c_str())->TryGetNumber(Read)) << Expected;
			EXPECT_EQ(Read, Integer);
		}
	}
}

TEST(JsonNumber, FloatsWriteTheirOwnShortestText)
{
	EXPECT_EQ(ToStd(UE::Json::FormatNumber(0.1f)), "0.1");
	// Widening 0.1f to double exposes its full value, so shortest text is chosen per type.
	EXPECT_EQ(ToStd(UE::Json::FormatNumber(static_cast<double>(0.1f))), "0.10000000149011612");
	EXPECT_EQ(ToStd(UE::Json::FormatNumber(1e-10f)), "1e-10");
	EXPECT_EQ(ToStd(UE::Json::FormatNumber(3.0e38f)), "3e38");
}

TEST(JsonNumber, IntegerReadsRefuseFractionsAndValuesOutOfRange)
{
	struct FIntegerCase
	{
		const char* Text;
		bool bInt32;
		bool bInt64;
		bool bUInt8;
		int64 Value;
	};
	// 3e10 fits int64 but not int32. 9223372036854775807 fails for int64 because as a double it
	// rounds up to 2^63, while -2^63 is exact and fits. -0 reads as 0 everywhere.
	const FIntegerCase Cases[] = {
		{"1.5", false, false, false, 0},
		{"3e10", false, true, false, 30000000000},
		{"2147483647", true, true, false, 2147483647},
		{"2147483648", false, true, false, 2147483648},
		{"-2147483648", true, true, false, -2147483648LL},
		{"-2147483649", false, true, false, -2147483649LL},
		{"255", true, true, true, 255},
		{"256", true, true, false, 256},
		{"-1", true, true, false, -1},
		{"-0", true, true, true, 0},
		{"1e2", true, true, true, 100},
		{"-9223372036854775808", false, true, false, std::numeric_limits<int64>::min()},
		{"9223372036854775807", false, false, false, 0},
		{"1e300", false, false, false, 0},
		{"0.9999999999999999", false, false, false, 0},
	};

	for (const FIntegerCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Text);
		const TSharedPtr<FJsonValue> Value = ParseNumber(Case.Text);

		// Each target starts at 7 so a refused read is seen to leave it unchanged.
		int32 Int32 = 7;
		EXPECT_EQ(Value->TryGetNumber(Int32), Case.bInt32);
		EXPECT_EQ(Int32, Case.bInt32 ? Case.Value : 7);

		int64 Int64 = 7;
		EXPECT_EQ(Value->TryGetNumber(Int64), Case.bInt64);
		EXPECT_EQ(Int64, Case.bInt64 ? Case.Value : 7);

		uint8 Byte = 7;
		EXPECT_EQ(Value->TryGetNumber(Byte), Case.bUInt8);
		EXPECT_EQ(Byte, Case.bUInt8 ? Case.Value : 7);
	}
}

TEST(JsonNumber, FloatReadsRefuseValuesBeyondFloatRange)
{
	float Float = 0.0f;
	EXPECT_TRUE(ParseNumber("0.1")->TryGetNumber(Float));
	EXPECT_EQ(Float, 0.1f);
	EXPECT_TRUE(ParseNumber("-3.4e38")->TryGetNumber(Float));
	EXPECT_EQ(Float, -3.4e38f);
	// 1e39 lies beyond float's largest value, about 3.4e38.
	EXPECT_FALSE(ParseNumber("1e39")->TryGetNumber(Float));
	EXPECT_FALSE(ParseNumber("-1e300")->TryGetNumber(Float));
}

TEST(JsonNumber, OnlyNumbersReadAsNumbers)
{
	// Strings, booleans, null, arrays and objects each parse fine but must refuse every numeric
	// read.
	for (const char* const Text : {"\"5\"", "true", "null", "[5]", "{\"n\": 5}"})
	{
		SCOPED_TRACE(Text);
		const TSharedPtr<FJsonValue> Value = ParseNumber(Text);
		double Double = 7.0;
		int32 Int32 = 7;
		float Float = 7.0f;
		EXPECT_FALSE(Value->TryGetNumber(Double));
		EXPECT_FALSE(Value->TryGetNumber(Int32));
		EXPECT_FALSE(Value->TryGetNumber(Float));
		EXPECT_EQ(Double, 7.0);
		EXPECT_EQ(Int32, 7);
	}
}
