/*
 * Gathers a world's view at the canvas's size, rasterises it off screen and saves the pixels as a
 * PNG; Open builds the canvas and rasteriser, and Write needs Open to have succeeded.
 */
#include "SceneScreenshot.h"

#include "PngWriter.h"
#include "SceneGatherer.h"
#include "SceneRasterizer.h"

bool WriteRenderedPicture(const FSceneRasterizer& Rasterizer, const FString& Filename, FString& OutError)
{
	FIntPoint Size;
	TArray<uint8> Rgb;
	// Short-circuits: a failed read writes no file and leaves its own message in OutError.
	return Rasterizer.ReadPixels(Size, Rgb, OutError) && WritePng(Filename, Size.X, Size.Y, Rgb, OutError);
}

FSceneScreenshot::FSceneScreenshot() = default;

FSceneScreenshot::~FSceneScreenshot()
{
	// The rasteriser's textures belong to the canvas's renderer: they go first.
	Rasterizer.Reset();
}

bool FSceneScreenshot::Open(const FIntPoint Size, const FString& FontPath, FString& OutError)
{
	if (!Canvas.Create(Size, OutError))
	{
		return false;
	}
	Rasterizer = MakeUnique<FSceneRasterizer>(Canvas);
	return Rasterizer->LoadFont(FontPath, OutError);
}

bool FSceneScreenshot::Write(const UWorld* World, const FString& Filename, FString& OutError)
{
	GatherScene(World, Canvas.GetSize(), Frame);
	Rasterizer->Draw(Frame);
	return WriteRenderedPicture(*Rasterizer, Filename, OutError);
}
