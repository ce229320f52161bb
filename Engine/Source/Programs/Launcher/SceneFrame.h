// FSceneFrame: what the window draws for one frame, already in pixels of the view (origin at the top-left
// corner, y down), back to front: shapes, their glow, particles, debug lines, widgets, on-screen messages.
#pragma once

#include "CoreMinimal.h"

// How far from the view's corner (pixels) a point may lie and still be drawn: drawing works in integer pixels,
// and a shape further out, or at no number at all, is left out rather than turned into a wrong integer.
constexpr double MaxScenePixelCoordinate = 16777216.0;

inline bool IsDrawablePixel(const FVector2D& Pixel)
{
	// Written so that NaN fails.
	return FMath::Abs(Pixel.X) <= MaxScenePixelCoordinate && FMath::Abs(Pixel.Y) <= MaxScenePixelCoordinate;
}

// A filled convex polygon: a run of the frame's points.
struct FScenePolygon
{
	int32 FirstPoint = 0;
	int32 NumPoints = 0;
	FColor Color = FColor::White;
	// Distance from the camera, for drawing far to near.
	double Depth = 0.0;
};

// The light a glowing shape sheds around itself: added to what is behind it, brightest at the centre and
// fading to nothing at the radius.
struct FSceneGlow
{
	FVector2D Centre = FVector2D::ZeroVector;
	// Pixels.
	double Radius = 0.0;
	// The light added at the centre.
	FColor Color = FColor::Black;
};

struct FSceneLine
{
	FVector2D Start = FVector2D::ZeroVector;
	FVector2D End = FVector2D::ZeroVector;
	FColor Color = FColor::White;
	// Pixels.
	float Thickness = 1.0f;
};

// A filled rectangle of the screen's overlay (an image widget).
struct FSceneRect
{
	FVector2D Position = FVector2D::ZeroVector;
	FVector2D Size = FVector2D::ZeroVector;
	FColor Color = FColor::White;
};

// A line of text whose top-left corner is Position; BoxSize is the room its widget gives it.
struct FSceneText
{
	FString Text;
	FVector2D Position = FVector2D::ZeroVector;
	FVector2D BoxSize = FVector2D::ZeroVector;
	// The font's size in pixels (the height of its em square).
	float PixelSize = 16.0f;
	FColor Color = FColor::White;
	// Centred across the box instead of starting at its left edge.
	bool bCentred = false;
};

struct FSceneFrame
{
	FIntPoint ViewSize = FIntPoint(0, 0);
	TArray<FVector2D> Points;
	// The world's meshes, far to near, then its particles.
	TArray<FScenePolygon> Shapes;
	// Drawn over every shape, as bloom spreads over whatever is near a bright light.
	TArray<FSceneGlow> Glows;
	TArray<FScenePolygon> Particles;
	TArray<FSceneLine> Lines;
	// The overlay, drawn above the world: rectangles, then texts, each back to front.
	TArray<FSceneRect> Rects;
	TArray<FSceneText> Texts;

	void Reset(const FIntPoint InViewSize)
	{
		ViewSize = InViewSize;
		Points.Reset();
		Shapes.Reset();
		Glows.Reset();
		Particles.Reset();
		Lines.Reset();
		Rects.Reset();
		Texts.Reset();
	}

	// The centre of a polygon's points (their mean).
	FVector2D GetCentre(const FScenePolygon& Polygon) const
	{
		FVector2D Sum = FVector2D::ZeroVector;
		for (int32 Index = 0; Index < Polygon.NumPoints; ++Index)
		{
			Sum += Points[Polygon.FirstPoint + Index];
		}
		return Polygon.NumPoints > 0 ? Sum / (double)Polygon.NumPoints : Sum;
	}
};
