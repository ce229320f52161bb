// Where a camera's view puts world points on the screen.

#include <gtest/gtest.h>

#include "ViewProjection.h"

#include <limits>

namespace
{
// A camera high above the origin looking straight down, as a top-down game places it.
FMinimalViewInfo MakeTopDownView(const double Height, const ECameraProjectionMode::Type Mode, const float FOV = 90.0f,
								 const float OrthoWidth = 2000.0f)
{
	// Pitched -90 degrees to look straight down at the origin.
	FMinimalViewInfo View;
	View.Location = FVector(0.0, 0.0, Height);
	View.Rotation = FRotator(-90.0, 0.0, 0.0);
	View.FOV = FOV;
	View.OrthoWidth = OrthoWidth;
	View.ProjectionMode = Mode;
	return View;
}

struct FProjectedPoint
{
	const char* Name;
	FVector World;
	FVector2D Pixel;
};

// The array size is deduced, so every case table works without giving its count.
template<int32 NumCases>
void ExpectProjections(const FViewProjection& Projection, const FProjectedPoint (&Cases)[NumCases])
{
	for (const FProjectedPoint& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FVector2D Pixel;
		// A failed ASSERT here returns only from this helper, which is why the callers wrap it in
		// ASSERT_NO_FATAL_FAILURE.
		ASSERT_TRUE(Projection.Project(Case.World, Pixel));
		EXPECT_NEAR(Pixel.X, Case.Pixel.X, 1e-6);
		EXPECT_NEAR(Pixel.Y, Case.Pixel.Y, 1e-6);
	}
}
} // namespace

TEST(ViewProjection, ATopDownPerspectiveCameraPutsWorldXUpAndWorldYRight)
{
	// 1000 units below a 90 degree camera, the 1000 pixels of the width span 2000 units: 0.5 pixels a unit.
	const FViewProjection Projection(MakeTopDownView(1000.0, ECameraProjectionMode::Perspective), FIntPoint(1000, 500));
	// The centre of 1000x500 is (500, 250); the corner (-400, -800) goes 200 up and 400 left, to
	// (100, 450); at height 500 the distance halves, giving 1 pixel a unit, so (100, 100, 500)
	// lands at (600, 150).
	const FProjectedPoint Cases[] = {
		{"origin at the centre", FVector(0.0, 0.0, 0.0), FVector2D(500.0, 250.0)},
		{"+X is up", FVector(100.0, 0.0, 0.0), FVector2D(500.0, 200.0)},
		{"+Y is right", FVector(0.0, 100.0, 0.0), FVector2D(550.0, 250.0)},
		{"a corner", FVector(-400.0, -800.0, 0.0), FVector2D(100.0, 450.0)},
		{"nearer looks bigger", FVector(100.0, 100.0, 500.0), FVector2D(600.0, 150.0)},
	};
	ASSERT_NO_FATAL_FAILURE(ExpectProjections(Projection, Cases));
	EXPECT_NEAR(Projection.GetPixelsPerUnit(FVector(0.0, 0.0, 0.0)), 0.5, 1e-9);
	EXPECT_NEAR(Projection.GetPixelsPerUnit(FVector(0.0, 0.0, 500.0)), 1.0, 1e-9);
}

TEST(ViewProjection, APerspectiveCameraCannotSeeBehindItsNearPlane)
{
	const FViewProjection Projection(MakeTopDownView(1000.0, ECameraProjectionMode::Perspective), FIntPoint(800, 600));
	FVector2D Pixel(-1.0, -1.0);
	// 1200 units up is 200 above the camera, behind it.
	EXPECT_FALSE(Projection.Project(FVector(0.0, 0.0, 1200.0), Pixel));
	EXPECT_FALSE(Projection.Project(FVector(0.0, 0.0, 1000.0 - FViewProjection::NearClipPlane * 0.5), Pixel));
	// A point that cannot be projected has no scale: 0 pixels a unit.
	EXPECT_EQ(Projection.GetPixelsPerUnit(FVector(0.0, 0.0, 1200.0)), 0.0);
}

TEST(ViewProjection, AnOrthographicWidthSpansTheViewAtEveryDepth)
{
	// 2000 units across 1000 pixels, whatever the distance, and even behind the camera.
	const FViewProjection Projection(MakeTopDownView(1000.0, ECameraProjectionMode::Orthographic, 90.0f, 2000.0f),
									 FIntPoint(1000, 500));
	EXPECT_TRUE(Projection.IsOrthographic());
	// Above the camera, (-100, 1000, 3000) still projects at 0.5 pixels a unit: X 500 + 500 =
	// 1000, Y 250 + 50 = 300.
	const FProjectedPoint Cases[] = {
		{"on the ground", FVector(200.0, -400.0, 0.0), FVector2D(300.0, 150.0)},
		{"far below", FVector(200.0, -400.0, -5000.0), FVector2D(300.0, 150.0)},
		{"above the camera", FVector(-100.0, 1000.0, 3000.0), FVector2D(1000.0, 300.0)},
	};
	ASSERT_NO_FATAL_FAILURE(ExpectProjections(Projection, Cases));
	EXPECT_NEAR(Projection.GetPixelsPerUnit(FVector(0.0, 0.0, -5000.0)), 0.5, 1e-9);
}

TEST(ViewProjection, TheFieldOfViewIsHorizontalWhateverTheViewsShape)
{
	// A 60 degree camera 1472.24 units up sees 1700 units across: the play area's width in either shape.
	for (const FIntPoint Size : {FIntPoint(1280, 720), FIntPoint(1080, 1080), FIntPoint(600, 1000)})
	{
		SCOPED_TRACE(Size.X);
		// Half of 60 degrees is 30, and 1472.24 * tan(30) is about 850, half of the 1700 units.
		const FViewProjection Projection(MakeTopDownView(1472.24, ECameraProjectionMode::Perspective, 60.0f), Size);
		FVector2D Left;
		FVector2D Right;
		ASSERT_TRUE(Projection.Project(FVector(0.0, -850.0, 0.0), Left));
		ASSERT_TRUE(Projection.Project(FVector(0.0, 850.0, 0.0), Right));
		EXPECT_NEAR(Left.X, 0.0, 0.01);
		EXPECT_NEAR(Right.X, Size.X, 0.01);
		// The left edge point sits at half the view's height, whatever its shape.
		EXPECT_NEAR(Left.Y, Size.Y * 0.5, 1e-6);
	}
}

TEST(ViewProjection, ATurnedCameraTurnsTheScreen)
{
	// Yawed 90 degrees, the camera's up is world +Y and its right world -X.
	FMinimalViewInfo View = MakeTopDownView(1000.0, ECameraProjectionMode::Orthographic, 90.0f, 1000.0f);
	View.Rotation = FRotator(-90.0, 90.0, 0.0);
	const FViewProjection Projection(View, FIntPoint(1000, 1000));
	FVector2D Pixel;
	// At 1 pixel a unit, world +Y 100 goes 100 up to (500, 400) and world +X 100 goes 100 left to
	// (400, 500).
	ASSERT_TRUE(Projection.Project(FVector(0.0, 100.0, 0.0), Pixel));
	EXPECT_NEAR(Pixel.X, 500.0, 1e-6);
	EXPECT_NEAR(Pixel.Y, 400.0, 1e-6);
	ASSERT_TRUE(Projection.Project(FVector(100.0, 0.0, 0.0), Pixel));
	EXPECT_NEAR(Pixel.X, 400.0, 1e-6);
	EXPECT_NEAR(Pixel.Y, 500.0, 1e-6);
}

TEST(ViewProjection, PointsLandingTooFarOutOrNowhereAreNotProjected)
{
	const FViewProjection Projection(MakeTopDownView(1000.0, ECameraProjectionMode::Perspective), FIntPoint(1000, 500));
	const double NaN = std::numeric_limits<double>::quiet_NaN();
	// Points 1e30 out land too far for pixel coordinates; a NaN coordinate or a depth of minus
	// infinity lands nowhere.
	for (const FVector& Point : {FVector(0.0, 1e30, 0.0), FVector(-1e30, 0.0, 0.0), FVector(NaN, 0.0, 0.0),
								 FVector(0.0, 0.0, -std::numeric_limits<double>::infinity())})
	{
		FVector2D Pixel;
		EXPECT_FALSE(Projection.Project(Point, Pixel)) << Point.X << " " << Point.Y << " " << Point.Z;
	}
	// A camera at no finite place sees nothing.
	FMinimalViewInfo Nowhere =
		MakeTopDownView(std::numeric_limits<double>::infinity(), ECameraProjectionMode::Perspective);
	FVector2D Pixel;
	EXPECT_FALSE(FViewProjection(Nowhere, FIntPoint(1000, 500)).Project(FVector(100.0, 100.0, 0.0), Pixel));
	EXPECT_EQ(FViewProjection(Nowhere, FIntPoint(1000, 500)).GetPixelsPerUnit(FVector::ZeroVector), 0.0);
}
