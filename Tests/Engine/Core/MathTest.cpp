/*
 * Pins down FMath behaviour. FRand and the range helpers take draws from the C rand() sequence in
 * a fixed way, FRandomStream keeps its own state, and the rounding, Fmod and helper functions
 * return exact expected values. The static_asserts require float inputs to give float results,
 * while double or integer inputs give double. Tests reseed std::srand so that the helper and the
 * reference formula see the same draws.
 */
#include "CoreTestHelpers.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <type_traits>

TEST(CoreMath, FRandIsTheFormulaOverTheRandSequence)
{
	constexpr int32 NumDraws = 1000;
	float Draws[NumDraws];
	// Reseeding and recomputing each draw from rand() shows that FRand uses exactly one rand() per
	// call. The masked numerator can equal the divisor, so 1.0 is a possible result and the upper
	// check is inclusive.
	std::srand(1);
	for (float& Draw : Draws)
	{
		Draw = FMath::FRand();
	}
	std::srand(1);
	for (const float Draw : Draws)
	{
		const float Expected = (float)(std::rand() & 0x00ffffff) / (float)0x00ffffff;
		ASSERT_EQ(Draw, Expected);
		ASSERT_GE(Draw, 0.0f);
		ASSERT_LE(Draw, 1.0f);
	}
	static_assert(std::is_same_v<decltype(FMath::FRand()), float>);
}

TEST(CoreMath, RandomHelpersConsumeOneDrawEach)
{
	std::srand(7);
	const float First = FMath::FRand();
	const float Second = FMath::FRand();
	std::srand(7);
	// After reseeding, FRandRange uses the first draw as 10 + 10*First, and RandRange(1,6) uses
	// the second. Truncating Second*6 gives 0..6, and Min caps a 6, which only a draw of exactly
	// 1.0 produces, at 5.
	EXPECT_EQ(FMath::FRandRange(10.0f, 20.0f), 10.0f + 10.0f * First);
	const int32 Ranged = FMath::RandRange(1, 6);
	EXPECT_EQ(Ranged, 1 + FMath::Min(FMath::TruncToInt(Second * 6.0f), 5));
	for (int32 Draw = 0; Draw < 500; ++Draw)
	{
		const int32 Value = FMath::RandRange(-2, 2);
		ASSERT_GE(Value, -2);
		ASSERT_LE(Value, 2);
	}
	EXPECT_EQ(FMath::RandRange(4, 4), 4);
}

TEST(CoreMath, FmodKeepsTheDividendSignAndToleratesAZeroDivisor)
{
	// Fmod keeps the dividend's sign and ignores the divisor's sign: -7.5 = -3*2 - 1.5 gives -1.5.
	// A zero divisor, or one as tiny as 1e-9, gives 0.
	const struct
	{
		float X;
		float Y;
		float Expected;
	} Cases[] = {
		{7.5f, 2.0f, 1.5f},		   {-7.5f, 2.0f, -1.5f}, {7.5f, -2.0f, 1.5f}, {370.0f, 360.0f, 10.0f},
		{-370.0f, 360.0f, -10.0f}, {5.0f, 0.0f, 0.0f},	 {5.0f, 1e-9f, 0.0f},
	};
	for (const auto& Case : Cases)
	{
		EXPECT_FLOAT_EQ(FMath::Fmod(Case.X, Case.Y), Case.Expected) << Case.X << " mod " << Case.Y;
		EXPECT_DOUBLE_EQ(FMath::Fmod((double)Case.X, (double)Case.Y), (double)Case.Expected);
	}
	static_assert(std::is_same_v<decltype(FMath::Fmod(1.0f, 2.0f)), float>);
	static_assert(std::is_same_v<decltype(FMath::Fmod(1.0, 2.0)), double>);
}

TEST(CoreMath, CeilFloorRoundAndTruncate)
{
	// Halves round upward, so 2.5 gives 3 and -2.5 gives -2, while Trunc moves toward zero, so
	// -1.2 gives -1.
	const struct
	{
		float Value;
		int32 Ceil;
		int32 Floor;
		int32 Round;
		int32 Trunc;
	} Cases[] = {
		{59.2f, 60, 59, 59, 59}, {3.0f, 3, 3, 3, 3},	  {0.3f, 1, 0, 0, 0}, {0.0f, 0, 0, 0, 0},
		{-0.4f, 0, -1, 0, 0},	 {-1.2f, -1, -2, -1, -1}, {2.5f, 3, 2, 3, 2}, {-2.5f, -2, -3, -2, -2},
	};
	for (const auto& Case : Cases)
	{
		EXPECT_EQ(FMath::CeilToInt(Case.Value), Case.Ceil) << Case.Value;
		EXPECT_EQ(FMath::CeilToInt((double)Case.Value), Case.Ceil) << Case.Value;
		EXPECT_EQ(FMath::FloorToInt(Case.Value), Case.Floor) << Case.Value;
		EXPECT_EQ(FMath::RoundToInt(Case.Value), Case.Round) << Case.Value;
		EXPECT_EQ(FMath::TruncToInt(Case.Value), Case.Trunc) << Case.Value;
	}
	static_assert(std::is_same_v<decltype(FMath::CeilToInt(1.0f)), int32>);
	// The double overload returns int64.
	static_assert(std::is_same_v<decltype(FMath::CeilToInt(1.0)), int64>);
	// Frac subtracts the floor, so -1.25 gives 0.75, while Fractional keeps the sign and gives
	// -0.25.
	EXPECT_FLOAT_EQ(FMath::Frac(-1.25f), 0.75f);
	EXPECT_FLOAT_EQ(FMath::Fractional(-1.25f), -0.25f);
	EXPECT_FLOAT_EQ(FMath::CeilToFloat(1.1f), 2.0f);
	EXPECT_FLOAT_EQ(FMath::FloorToFloat(-1.1f), -2.0f);
}

TEST(CoreMath, SinglePrecisionStaysSinglePrecision)
{
	static_assert(std::is_same_v<decltype(FMath::Sqrt(2.0f)), float>);
	static_assert(std::is_same_v<decltype(FMath::Sin(2.0f)), float>);
	static_assert(std::is_same_v<decltype(FMath::Atan2(1.0f, 2.0f)), float>);
	static_assert(std::is_same_v<decltype(FMath::Pow(2.0f, 3.0f)), float>);
	static_assert(std::is_same_v<decltype(FMath::DegreesToRadians(90.0f)), float>);
	static_assert(std::is_same_v<decltype(FMath::Sqrt(2.0)), double>);
	static_assert(std::is_same_v<decltype(FMath::Sqrt(2)), double>);
	// Mixing float and double in Max promotes to double, and an int passed to Sqrt also gives
	// double.
	static_assert(std::is_same_v<decltype(FMath::Max(1.0f, 2.0)), double>);
	// A float computed in double and rounded back would differ in the last place for this input.
	const float Angle = 0.7853982f;
	float SinValue = 0.f;
	float CosValue = 0.f;
	FMath::SinCos(&SinValue, &CosValue, Angle);
	EXPECT_EQ(SinValue, std::sin(Angle));
	EXPECT_EQ(CosValue, std::cos(Angle));
	EXPECT_EQ(FMath::Sqrt(2.0f), std::sqrt(2.0f));
	EXPECT_EQ(FMath::InvSqrt(4.0f), 0.5f);
}

TEST(CoreMath, EverydayHelpers)
{
	EXPECT_EQ(FMath::Clamp(15, 0, 10), 10);
	EXPECT_EQ(FMath::Clamp(-5, 0, 10), 0);
	EXPECT_FLOAT_EQ(FMath::Clamp(0.5f, 0.f, 1.f), 0.5f);
	EXPECT_EQ(FMath::Max3(1, 7, 3), 7);
	EXPECT_EQ(FMath::Min3(4, 2, 9), 2);
	EXPECT_EQ(FMath::Abs(-3), 3);
	EXPECT_EQ(FMath::Sign(-2.5f), -1.0f);
	EXPECT_EQ(FMath::Sign(0), 0);
	EXPECT_EQ(FMath::Square(4), 16);
	EXPECT_FLOAT_EQ(FMath::Lerp(10.f, 20.f, 0.25f), 12.5f);
	EXPECT_TRUE(FMath::IsNearlyEqual(1.0f, 1.0f + 1e-9f));
	EXPECT_FALSE(FMath::IsNearlyEqual(1.0f, 1.1f));
	EXPECT_TRUE(FMath::IsNearlyEqual(1.0f, 1.05f, 0.1f));
	EXPECT_TRUE(FMath::IsNearlyZero(1e-9f));
	EXPECT_FALSE(FMath::IsNearlyZero(1e-3));
	EXPECT_TRUE(FMath::IsPowerOfTwo(64));
	EXPECT_FALSE(FMath::IsPowerOfTwo(48));
	EXPECT_EQ(FMath::DivideAndRoundUp(10, 3), 4);
	// 370 - 360 = 10 and -190 + 360 = 170.
	EXPECT_FLOAT_EQ(FMath::UnwindDegrees(370.f), 10.f);
	EXPECT_FLOAT_EQ(FMath::UnwindDegrees(-190.f), 170.f);
	EXPECT_FLOAT_EQ(FMath::RadiansToDegrees(UE_PI), 180.f);
	EXPECT_NEAR(FMath::DegreesToRadians(180.0), UE_DOUBLE_PI, 1e-12);
	// FInterpTo covers the fraction DeltaTime*Speed = 0.5 of the remaining 10, giving 5.
	// FInterpConstantTo moves a fixed Speed*DeltaTime = 2.
	EXPECT_FLOAT_EQ(FMath::FInterpTo(0.f, 10.f, 0.1f, 5.f), 5.f);
	EXPECT_FLOAT_EQ(FMath::FInterpConstantTo(0.f, 10.f, 0.1f, 20.f), 2.f);
	// 5 is halfway through 0..10, which maps to 150. 50 lies beyond the input range and clamps to
	// 200.
	EXPECT_DOUBLE_EQ(FMath::GetMappedRangeValueClamped(FVector2D(0, 10), FVector2D(100, 200), 5.0), 150.0);
	EXPECT_DOUBLE_EQ(FMath::GetMappedRangeValueClamped(FVector2D(0, 10), FVector2D(100, 200), 50.0), 200.0);
	EXPECT_TRUE(FMath::IsNaN(std::nan("")));
	EXPECT_TRUE(PI == UE_PI && SMALL_NUMBER == UE_SMALL_NUMBER && KINDA_SMALL_NUMBER == UE_KINDA_SMALL_NUMBER);
	EXPECT_GT(UE_BIG_NUMBER, 1e38f);
}

TEST(CoreMath, RandomStreamIsIndependentOfRand)
{
	// Stores the first rand() value after seed 3 and reseeds. After 100 stream draws, rand() must
	// still return that first value, proving FRandomStream never advances the C generator.
	std::srand(3);
	const int Expected = std::rand();
	std::srand(3);
	FRandomStream Stream(42);
	FRandomStream Same(42);
	for (int32 Draw = 0; Draw < 100; ++Draw)
	{
		const float Value = Stream.FRand();
		ASSERT_EQ(Value, Same.FRand());
		ASSERT_GE(Value, 0.f);
		ASSERT_LT(Value, 1.f);
	}
	EXPECT_EQ(std::rand(), Expected);
	// Reset returns each stream to its seed, so the two streams agree again.
	Stream.Reset();
	Same.Reset();
	EXPECT_EQ(Stream.RandRange(0, 100), Same.RandRange(0, 100));
}
