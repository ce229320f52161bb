// FSceneRasterizer: draws a gathered frame onto a canvas in memory, which a window then shows and a screenshot
// writes: filled polygons, glows, thick lines, rectangles and text in a TrueType font.
#pragma once

#include "CoreMinimal.h"

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

class FOffscreenCanvas;
struct FSceneFrame;
struct FSceneGlow;
struct FScenePolygon;
struct FSceneText;
struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;
typedef struct _TTF_Font TTF_Font;

class FSceneRasterizer
{
public:
	// What is behind everything.
	static const FColor BackgroundColor;

	explicit FSceneRasterizer(FOffscreenCanvas& InCanvas);
	~FSceneRasterizer();

	FSceneRasterizer(const FSceneRasterizer&) = delete;
	FSceneRasterizer& operator=(const FSceneRasterizer&) = delete;

	// Opens the TrueType font texts are drawn in; false with a message naming the file.
	bool LoadFont(const FString& FontPath, FString& OutError);

	// Clears the target and draws the frame onto it.
	void Draw(const FSceneFrame& Frame);

	// The pixels of the canvas: 3 bytes (red, green, blue) a pixel, rows top to bottom.
	bool ReadPixels(FIntPoint& OutSize, TArray<uint8>& OutRgb, FString& OutError) const;

	// The DejaVu Sans of the fonts-dejavu-core package.
	static FString GetDefaultFontPath();

private:
	// A glow of one radius and colour, made once: the light it adds to each pixel of its square, as the canvas
	// stores pixels (rows of Stride pixels, padded with darkness), and the run of each row that adds any.
	struct FGlowSprite
	{
		int32 Radius = 0;
		int32 Stride = 0;
		std::vector<uint32> Pixels;
		std::vector<int32> RowFirst;
		std::vector<int32> RowLast;
	};

	struct FTextTexture
	{
		SDL_Texture* Texture = nullptr;
		int32 Width = 0;
		int32 Height = 0;
		uint64 LastUsedFrame = 0;
	};

	void FillPolygons(const FSceneFrame& Frame, const TArray<FScenePolygon>& Polygons);
	void AddPolygonSpans(const FVector2D* Points, int32 NumPoints, FIntPoint ViewSize);
	void FlushSpans(FColor Color);
	void DrawGlows(const FSceneFrame& Frame);
	const FGlowSprite& GetGlowSprite(int32 Radius, FColor Color);
	void AddLines(const FSceneFrame& Frame);
	void AddRects(const FSceneFrame& Frame);
	void AddQuad(const FVector2D (&Corners)[4], FColor Color);
	void FlushGeometry();
	void DrawText(const FSceneText& Text);
	TTF_Font* GetFont(int32 PixelSize);
	const FTextTexture* GetTextTexture(const FString& Text, int32 PixelSize);
	void ForgetUnusedTexts();

	FOffscreenCanvas& Canvas;
	SDL_Renderer* Renderer = nullptr;
	std::unordered_map<uint64, FGlowSprite> GlowSprites;
	std::string FontPath;
	std::map<int32, TTF_Font*> Fonts;
	std::unordered_map<std::string, FTextTexture> TextTextures;
	uint64 FrameNumber = 0;
	// The triangles of the geometry being batched.
	std::vector<SDL_Vertex> Vertices;
	std::vector<int> Indices;
	// The rows of pixels of the polygons being batched.
	std::vector<SDL_Rect> Spans;
};
