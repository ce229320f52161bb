// Drawing a gathered frame in memory, with the software renderer a screenshot without a window uses.

#include <gtest/gtest.h>

#include "OffscreenCanvas.h"
#include "SceneFrame.h"
#include "SceneRasterizer.h"

#include <limits>

namespace
{
// Each test gets a fresh 200x100 canvas, a rasterizer drawing on it with the default font loaded,
// and an empty frame of the canvas's size.
class FSceneRasterizerTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		FString Error;
		ASSERT_TRUE(Canvas.Create(FIntPoint(200, 100), Error)) << *Error;
		// Made after the canvas, and declared after it, so it is destroyed before the canvas.
		Rasterizer = MakeUnique<FSceneRasterizer>(Canvas);
		ASSERT_TRUE(Rasterizer->LoadFont(FSceneRasterizer::GetDefaultFontPath(), Error)) << *Error;
		Frame.Reset(Canvas.GetSize());
	}

	// Appends the points to the frame's shared Points array and records where they start, so
	// polygons in Shapes and Particles index the same array.
	void AddPolygon(TArray<FScenePolygon>& Polygons, std::initializer_list<FVector2D> Points, const FColor Color)
	{
		FScenePolygon& Polygon = Polygons.AddDefaulted_GetRef();
		Polygon.FirstPoint = Frame.Points.Num();
		Polygon.NumPoints = (int32)Points.size();
		Polygon.Color = Color;
		Frame.Points.Append(Points);
	}

	void Draw()
	{
		Rasterizer->Draw(Frame);
		FIntPoint Size;
		FString Error;
		// The pixels come back packed as RGB, three bytes a pixel, in rows of the canvas width.
		ASSERT_TRUE(Rasterizer->ReadPixels(Size, Pixels, Error)) << *Error;
		ASSERT_EQ(Size, Canvas.GetSize());
	}

	FColor GetPixel(const int32 X, const int32 Y) const
	{
		// For example pixel (40, 40) on the 200-wide canvas starts at byte (40 * 200 + 40) * 3 =
		// 24120.
		const uint8* const Pixel = Pixels.GetData() + (Y * Canvas.GetSize().X + X) * 3;
		return FColor(Pixel[0], Pixel[1], Pixel[2], 255);
	}

	// Counts pixels of exactly this colour in the half-open box from (Left, Top) up to but not
	// including (Right, Bottom).
	int32 CountPixels(const FColor Color, const int32 Left, const int32 Top, const int32 Right,
					  const int32 Bottom) const
	{
		int32 Count = 0;
		for (int32 Y = Top; Y < Bottom; ++Y)
		{
			for (int32 X = Left; X < Right; ++X)
			{
				Count += GetPixel(X, Y) == Color ? 1 : 0;
			}
		}
		return Count;
	}

	FOffscreenCanvas Canvas;
	TUniquePtr<FSceneRasterizer> Rasterizer;
	FSceneFrame Frame;
	TArray<uint8> Pixels;
};
} // namespace

TEST_F(FSceneRasterizerTest, PolygonsFillTheirInsideOnTheBackground)
{
	AddPolygon(Frame.Shapes, {FVector2D(20, 20), FVector2D(60, 20), FVector2D(60, 60), FVector2D(20, 60)}, FColor::Red);
	// A shape smaller than a pixel still shows as a dot.
	AddPolygon(Frame.Particles, {FVector2D(150.2, 50.2), FVector2D(150.4, 50.2), FVector2D(150.3, 50.4)},
			   FColor::Yellow);
	Draw();
	EXPECT_EQ(GetPixel(40, 40), FColor::Red);
	EXPECT_EQ(GetPixel(10, 10), FSceneRasterizer::BackgroundColor);
	EXPECT_EQ(GetPixel(70, 40), FSceneRasterizer::BackgroundColor);
	// Corners on whole pixel edges from 20 to 60 cover exactly 40 by 40 pixels, none more.
	EXPECT_EQ(CountPixels(FColor::Red, 0, 0, 200, 100), 40 * 40);
	// Only required to show up somewhere in a 5x5 window around the sub-pixel triangle.
	EXPECT_GE(CountPixels(FColor::Yellow, 148, 48, 153, 53), 1);
}

TEST_F(FSceneRasterizerTest, LaterShapesCoverEarlierOnesAndLinesCoverShapes)
{
	AddPolygon(Frame.Shapes, {FVector2D(10, 10), FVector2D(90, 10), FVector2D(90, 90), FVector2D(10, 90)}, FColor::Red);
	AddPolygon(Frame.Shapes, {FVector2D(30, 30), FVector2D(70, 30), FVector2D(70, 70), FVector2D(30, 70)},
			   FColor::Blue);
	Frame.Lines.Add(FSceneLine{FVector2D(0, 50), FVector2D(200, 50), FColor::Green, 4.0f});
	Draw();
	EXPECT_EQ(GetPixel(20, 20), FColor::Red);
	EXPECT_EQ(GetPixel(40, 40), FColor::Blue);
	// The line covers the blue square beneath it.
	EXPECT_EQ(GetPixel(40, 50), FColor::Green);
	// 4 pixels thick, from y 48 to 52.
	EXPECT_EQ(CountPixels(FColor::Green, 150, 0, 151, 100), 4);
}

TEST_F(FSceneRasterizerTest, AGlowAddsItsLightOverShapesFadingToNothingAtItsRadius)
{
	// At the centre the glow's red 100 adds to the fill's 200 and stops at 255, giving (255, 200,
	// 40).
	const FColor Fill(200, 0, 0, 255);
	AddPolygon(Frame.Shapes, {FVector2D(45, 45), FVector2D(55, 45), FVector2D(55, 55), FVector2D(45, 55)}, Fill);
	Frame.Glows.Add(FSceneGlow{FVector2D(50.5, 50.5), 20.0, FColor(100, 200, 40, 255)});
	// Light adds up to full brightness and no further.
	Frame.Glows.Add(FSceneGlow{FVector2D(150.5, 50.5), 10.0, FColor(200, 200, 200, 255)});
	Frame.Glows.Add(FSceneGlow{FVector2D(150.5, 50.5), 10.0, FColor(200, 200, 200, 255)});
	Draw();

	// Over the shape's fill at the centre, in the glow's full colour.
	EXPECT_EQ(GetPixel(50, 50), FColor(255, 200, 40, 255));
	// Fading outward alike in every direction, over the background beyond the shape.
	const FColor Background = FSceneRasterizer::BackgroundColor;
	// The glow centre at 50.5 sits on pixel (50, 50)'s centre, so pixels 38 and 62 along either
	// axis lie the same distance from it.
	const FColor Right = GetPixel(62, 50);
	EXPECT_GT(Right.G, Background.G);
	EXPECT_EQ(GetPixel(38, 50), Right);
	EXPECT_EQ(GetPixel(50, 62), Right);
	EXPECT_GT(GetPixel(58, 50).G, Right.G);
	EXPECT_GT(Right.G, GetPixel(66, 50).G);
	// Nothing at its radius and beyond.
	EXPECT_EQ(GetPixel(71, 50), Background);
	EXPECT_EQ(GetPixel(50, 29), Background);
	EXPECT_EQ(GetPixel(65, 65), Background);

	EXPECT_EQ(GetPixel(150, 50), FColor(255, 255, 255, 255));
}

TEST_F(FSceneRasterizerTest, AGlowAtTheEdgeLightsOnlyWhatIsOnTheCanvas)
{
	// One glow centred on the bottom-left pixel, the other off the canvas past its top-right
	// corner, close enough that its light still reaches pixel (199, 0).
	Frame.Glows.Add(FSceneGlow{FVector2D(0.5, 99.5), 30.0, FColor(0, 0, 200, 255)});
	Frame.Glows.Add(FSceneGlow{FVector2D(210.5, -5.5), 30.0, FColor(0, 0, 200, 255)});
	Draw();
	const FColor Background = FSceneRasterizer::BackgroundColor;
	// At its own centre the glow adds its full 200 of blue to the background.
	EXPECT_EQ(GetPixel(0, 99), FColor(Background.R, Background.G, Background.B + 200, 255));
	EXPECT_GT(GetPixel(199, 0).B, Background.B);
}

TEST_F(FSceneRasterizerTest, WhatLiesAtNoPlaceThePictureCanHoldIsLeftOut)
{
	const double NaN = std::numeric_limits<double>::quiet_NaN();
	const double Infinity = std::numeric_limits<double>::infinity();
	const double Far = 1e12;
	// Each is mostly on the canvas, but for one point at no number or too far out for the integers of pixels.
	for (const double Out : {NaN, Infinity, -Infinity, Far, -Far})
	{
		AddPolygon(Frame.Shapes, {FVector2D(10, 10), FVector2D(90, 10), FVector2D(Out, 90), FVector2D(10, 90)},
				   FColor::Red);
		AddPolygon(Frame.Particles, {FVector2D(10, 10), FVector2D(Out, Out), FVector2D(10, 90)}, FColor::Red);
		Frame.Glows.Add(FSceneGlow{FVector2D(Out, 50), 20.0, FColor::Red});
		Frame.Glows.Add(FSceneGlow{FVector2D(50, 50), Out, FColor::Red});
		Frame.Lines.Add(FSceneLine{FVector2D(50, 50), FVector2D(Out, 50), FColor::Red, 4.0f});
		Frame.Lines.Add(FSceneLine{FVector2D(50, 50), FVector2D(150, 50), FColor::Red, (float)Out});
		Frame.Rects.Add(FSceneRect{FVector2D(50, 50), FVector2D(Out, 20), FColor::Red});
		FSceneText Text{TEXT("Score: 0"), FVector2D(10, 10), FVector2D(150, 30), 24.0f, FColor::Red};
		Text.Position.Y = Out;
		Frame.Texts.Add(Text);
		Text.Position.Y = 10;
		Text.PixelSize = (float)Out;
		Frame.Texts.Add(Text);
	}
	// What is at a drawable place is drawn all the same.
	AddPolygon(Frame.Shapes, {FVector2D(150, 10), FVector2D(190, 10), FVector2D(190, 90), FVector2D(150, 90)},
			   FColor::Blue);
	Draw();
	// Every item with a bad value is left out whole, not clipped, so not a single red pixel shows.
	EXPECT_EQ(CountPixels(FColor::Red, 0, 0, 200, 100), 0);
	// Columns 0 to 139, where all the red items would have been, stay background.
	EXPECT_EQ(CountPixels(FSceneRasterizer::BackgroundColor, 0, 0, 140, 100), 140 * 100);
	// The blue square at a drawable place still covers its 40 by 80 pixels.
	EXPECT_EQ(CountPixels(FColor::Blue, 0, 0, 200, 100), 40 * 80);
}

TEST_F(FSceneRasterizerTest, TextIsDrawnInItsColourFromItsCorner)
{
	// Text at corner (10, 10) in a 150 by 30 box, 24 pixels high.
	Frame.Texts.Add(
		FSceneText{TEXT("Score: 0"), FVector2D(10, 10), FVector2D(150, 30), 24.0f, FColor(255, 0, 255, 255)});
	Draw();
	const FColor Magenta(255, 0, 255, 255);
	EXPECT_GT(CountPixels(Magenta, 10, 10, 160, 40), 50);
	// No text pixel falls below y 45 or left of x 10: the text starts at its corner.
	EXPECT_EQ(CountPixels(Magenta, 0, 45, 200, 100), 0);
	EXPECT_EQ(CountPixels(Magenta, 0, 0, 10, 100), 0);
}

TEST_F(FSceneRasterizerTest, CentredTextSitsInTheMiddleOfItsBox)
{
	// The box spans the whole 200-pixel width, so centred text falls between x 80 and 120.
	FSceneText Text{TEXT("II"), FVector2D(0, 40), FVector2D(200, 30), 20.0f, FColor::White};
	Text.bCentred = true;
	Frame.Texts.Add(Text);
	Draw();
	EXPECT_EQ(CountPixels(FColor::White, 0, 0, 80, 100), 0);
	EXPECT_EQ(CountPixels(FColor::White, 120, 0, 200, 100), 0);
	EXPECT_GT(CountPixels(FColor::White, 80, 40, 120, 70), 10);
}

TEST(SceneRasterizerFont, AFontThatCannotBeOpenedIsAnErrorNamingTheFile)
{
	FOffscreenCanvas Canvas;
	FString Error;
	ASSERT_TRUE(Canvas.Create(FIntPoint(64, 64), Error)) << *Error;
	FSceneRasterizer Rasterizer(Canvas);
	// The error names the font path and mentions the --font option.
	EXPECT_FALSE(Rasterizer.LoadFont(TEXT("/nonexistent/Missing.ttf"), Error));
	EXPECT_TRUE(Error.StartsWith(TEXT("cannot open the font '/nonexistent/Missing.ttf'"))) << *Error;
	EXPECT_TRUE(Error.Contains(TEXT("--font"))) << *Error;
}
